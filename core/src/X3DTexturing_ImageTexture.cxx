/*
 * Passes a visitor through an image texture and on to its texture properties, if there are any.
 */
#include <movri/core/X3DTexturing_ImageTexture.hxx>

#include <movri/core/X3DBase_NodeVisitor.hxx>

namespace movri {

IMPLEMENT_STANDARD_RTTIEXT (X3DTexturing_ImageTexture, X3DTexturing_X3DTexture2DNode)

X3DTexturing_ImageTexture::~X3DTexturing_ImageTexture() = default;

void X3DTexturing_ImageTexture::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    // VisitEnter must stand first in the condition, so that it is called even when there are no
    // properties.
    if (theVisitor.VisitEnter (*this) && !TextureProperties().IsNull()) {
        TextureProperties()->Accept (theVisitor);
    }
    theVisitor.VisitLeave (*this);
}

}
