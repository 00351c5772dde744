/*
 * Registers this type, a direct child of X3DCore_X3DNode, with OCCT's run-time type information.
 */
#include <movri/core/X3DTexturing_X3DTextureTransformNode.hxx>

namespace movri {

IMPLEMENT_STANDARD_RTTIEXT (X3DTexturing_X3DTextureTransformNode, X3DCore_X3DNode)

X3DTexturing_X3DTextureTransformNode::~X3DTexturing_X3DTextureTransformNode() = default;

}
