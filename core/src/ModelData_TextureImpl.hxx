#ifndef _ModelData_TextureImpl_HeaderFile
#define _ModelData_TextureImpl_HeaderFile

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/ModelData_TextureParameters.hxx>

#include <mutex>

namespace movri {

class ModelData_Texture;
class ModelData_TextureVisitor;

//! Base of the texture implementations: the parameters and the visit of the concrete kind.
class ModelData_TextureImpl : public Base_HandledObject
{
public:
    //! Calls the visitor with theSelf seen as the concrete kind.
    virtual void Accept (ModelData_TextureVisitor& theVisitor, const ModelData_Texture& theSelf) const = 0;

    ModelData_TextureParameters Parameters() const
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        return myParameters;
    }
    void SetParameters (const ModelData_TextureParameters& theParameters)
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        myParameters = theParameters;
    }

private:
    mutable std::mutex          myMutex;
    ModelData_TextureParameters myParameters;
};

}

#endif
