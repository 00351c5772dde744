/*
 * Registers the node type below X3DTexturing_X3DTextureTransformNode and dispatches visitors to
 * it, with VisitLeave following VisitEnter directly.
 */
#include <movri/core/X3DTexturing_TextureTransform.hxx>

#include <movri/core/X3DBase_NodeVisitor.hxx>


namespace movri {

IMPLEMENT_STANDARD_RTTIEXT (X3DTexturing_TextureTransform, X3DTexturing_X3DTextureTransformNode)

X3DTexturing_TextureTransform::~X3DTexturing_TextureTransform() = default;

void X3DTexturing_TextureTransform::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    theVisitor.VisitEnter (*this);
    theVisitor.VisitLeave (*this);
}

}
