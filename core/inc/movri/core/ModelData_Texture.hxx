#ifndef _ModelData_Texture_HeaderFile
#define _ModelData_Texture_HeaderFile

#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/ModelData_TextureParameters.hxx>

namespace movri {

class ModelData_TextureVisitor;

//! Base of the texture kinds (file, pixmap), a shared handle. Null by default.
class MOVRICORE_EXPORT ModelData_Texture : public Base_PublicObject
{
public:
    ModelData_Texture() = default;

    //! Placement, wrap, filter and blend parameters; defaults for a null texture.
    ModelData_TextureParameters Parameters() const;
    //! Throws Base_Exception for a null texture.
    void SetParameters (const ModelData_TextureParameters& theParameters);

    //! Calls the visitor with the concrete kind; nothing for a null texture.
    void Accept (ModelData_TextureVisitor& theVisitor) const;

protected:
    explicit ModelData_Texture (Base_HandledObject* theImpl) : Base_PublicObject (theImpl) {}
};

}

#endif
