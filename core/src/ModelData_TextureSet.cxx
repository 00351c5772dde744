/*
 * Implements a handle to a set holding a diffuse texture. Reading from a null set gives a null
 * texture, while setting one creates the set first.
 */
#include <movri/core/ModelData_TextureSet.hxx>

#include <movri/core/ModelData_TextureSetImpl.hxx>

namespace movri {

ModelData_TextureSet::ModelData_TextureSet (const ModelData_Texture& theDiffuseTexture)
    : Base_PublicObject (new ModelData_TextureSetImpl())
{
    // The set exists even when the given texture is null.
    Impl<ModelData_TextureSetImpl>()->SetDiffuseTexture (theDiffuseTexture);
}

ModelData_Texture ModelData_TextureSet::DiffuseTexture() const
{
    const ModelData_TextureSetImpl* anImpl = Impl<ModelData_TextureSetImpl>();
    return anImpl ? anImpl->DiffuseTexture() : ModelData_Texture();
}

void ModelData_TextureSet::SetDiffuseTexture (const ModelData_Texture& theTexture)
{
    if (IsNull()) {
        SetImpl (new ModelData_TextureSetImpl());
    }
    Impl<ModelData_TextureSetImpl>()->SetDiffuseTexture (theTexture);
}

}
