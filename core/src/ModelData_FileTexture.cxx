#include <movri/core/ModelData_FileTexture.hxx>

#include "ModelData_FileTextureImpl.hxx"

#include <movri/core/ModelData_TextureVisitor.hxx>

namespace movri {

void ModelData_FileTextureImpl::Accept (ModelData_TextureVisitor& theVisitor, const ModelData_Texture& theSelf) const
{
    // The handle holds this implementation, so it is a file texture (no state of its own).
    theVisitor (static_cast<const ModelData_FileTexture&> (theSelf));
}

ModelData_FileTexture::ModelData_FileTexture (const Base_UTF16String& theFilePath)
    : ModelData_Texture (new ModelData_FileTextureImpl (theFilePath))
{}

Base_UTF16String ModelData_FileTexture::FilePath() const
{
    const ModelData_FileTextureImpl* anImpl = dynamic_cast<const ModelData_FileTextureImpl*> (Impl());
    return anImpl ? anImpl->myPath : Base_UTF16String();
}

}
