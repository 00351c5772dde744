/*
 * Forwards texture calls to the implementation. On a null texture, reading gives default
 * parameters and Accept makes no visitor call, but SetParameters throws.
 */
#include <movri/core/ModelData_Texture.hxx>

#include "ModelData_TextureImpl.hxx"

#include <movri/core/Base_Exception.hxx>

namespace movri {

ModelData_TextureParameters ModelData_Texture::Parameters() const
{
    const ModelData_TextureImpl* anImpl = Impl<ModelData_TextureImpl>();
    return anImpl ? anImpl->Parameters() : ModelData_TextureParameters();
}

void ModelData_Texture::SetParameters (const ModelData_TextureParameters& theParameters)
{
    ModelData_TextureImpl* anImpl = Impl<ModelData_TextureImpl>();
    if (!anImpl) {
        throw Base_Exception ("ModelData_Texture::SetParameters: the texture is null");
    }
    anImpl->SetParameters (theParameters);
}

void ModelData_Texture::Accept (ModelData_TextureVisitor& theVisitor) const
{
    if (const ModelData_TextureImpl* anImpl = Impl<ModelData_TextureImpl>()) {
        // Passes this handle along so that the implementation can present it to the visitor as its
        // concrete kind.
        anImpl->Accept (theVisitor, *this);
    }
}

}
