/*
 * Stores one diffuse texture handle, which starts out null and is exchanged as a whole.
 */
#ifndef _ModelData_TextureSetImpl_HeaderFile
#define _ModelData_TextureSetImpl_HeaderFile

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/ModelData_Texture.hxx>

namespace movri {

//! Implementation of ModelData_TextureSet.
class MOVRICORE_EXPORT ModelData_TextureSetImpl : public Base_HandledObject
{
public:
    ModelData_TextureSetImpl() = default;
    ~ModelData_TextureSetImpl() override;

    const ModelData_Texture& DiffuseTexture() const noexcept { return myDiffuse; }
    // Passing a null texture clears the slot; a reference obtained earlier from DiffuseTexture()
    // shows the new value.
    void SetDiffuseTexture (const ModelData_Texture& theTexture) { myDiffuse = theTexture; }

private:
    ModelData_Texture myDiffuse;
};

}

#endif
