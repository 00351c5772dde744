/*
 * Declares the texture implementation that stores an image file path and takes part in visitor
 * dispatch.
 */
#ifndef _ModelData_FileTextureImpl_HeaderFile
#define _ModelData_FileTextureImpl_HeaderFile

#include "ModelData_TextureImpl.hxx"

#include <movri/core/Base_UTF16String.hxx>

namespace movri {

//! Implementation of ModelData_FileTexture: the image file path.
class ModelData_FileTextureImpl : public ModelData_TextureImpl
{
public:
    explicit ModelData_FileTextureImpl (const Base_UTF16String& thePath) : myPath (thePath) {}
    // theSelf must be the handle that holds this object, since it is downcast to
    // ModelData_FileTexture for the visitor.
    void Accept (ModelData_TextureVisitor& theVisitor, const ModelData_Texture& theSelf) const override;

    Base_UTF16String myPath;
};

}

#endif
