/*
 * Connects an image to the texture visitor mechanism: the implementation keeps the pixmap, and its
 * Accept hands the visitor the texture handle cast to the pixmap kind.
 */
#ifndef _ModelData_PixMapTextureImpl_HeaderFile
#define _ModelData_PixMapTextureImpl_HeaderFile

#include "ModelData_TextureImpl.hxx"

#include <movri/core/ModelData_PixMap.hxx>

namespace movri {

//! Implementation of ModelData_PixMapTexture: the shared image.
class ModelData_PixMapTextureImpl : public ModelData_TextureImpl
{
public:
    explicit ModelData_PixMapTextureImpl (const ModelData_PixMap& thePixMap) : myPixMap (thePixMap) {}
    // theSelf must be the handle that holds this object, since it is downcast without a check.
    void Accept (ModelData_TextureVisitor& theVisitor, const ModelData_Texture& theSelf) const override;

    ModelData_PixMap myPixMap;
};

}

#endif
