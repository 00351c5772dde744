#include <movri/core/ModelData_PixMapTexture.hxx>

#include "ModelData_PixMapTextureImpl.hxx"

#include <movri/core/ModelData_TextureVisitor.hxx>

namespace movri {

void ModelData_PixMapTextureImpl::Accept (ModelData_TextureVisitor& theVisitor, const ModelData_Texture& theSelf) const
{
    // The handle holds this implementation, so it is a pixmap texture (no state of its own).
    theVisitor (static_cast<const ModelData_PixMapTexture&> (theSelf));
}

ModelData_PixMapTexture::ModelData_PixMapTexture (const ModelData_PixMap& thePixMap)
    : ModelData_Texture (new ModelData_PixMapTextureImpl (thePixMap))
{}

ModelData_PixMap ModelData_PixMapTexture::PixMap() const
{
    const ModelData_PixMapTextureImpl* anImpl = dynamic_cast<const ModelData_PixMapTextureImpl*> (Impl());
    return anImpl ? anImpl->myPixMap : ModelData_PixMap();
}

}
