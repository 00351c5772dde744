/*
 * Passes a visitor through a list of textures in their stored order. Null entries are skipped here
 * and not removed, so the positions of the other textures stay as they were.
 */
#include <movri/core/X3DTexturing_MultiTexture.hxx>

#include <movri/core/X3DBase_NodeVisitor.hxx>

namespace movri {

IMPLEMENT_STANDARD_RTTIEXT (X3DTexturing_MultiTexture, X3DTexturing_X3DTextureNode)

X3DTexturing_MultiTexture::~X3DTexturing_MultiTexture() = default;

void X3DTexturing_MultiTexture::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    if (theVisitor.VisitEnter (*this)) {
        for (const auto& aTexture : myTextures) {
            if (!aTexture.IsNull()) {
                aTexture->Accept (theVisitor);
            }
        }
    }
    theVisitor.VisitLeave (*this);
}

}
