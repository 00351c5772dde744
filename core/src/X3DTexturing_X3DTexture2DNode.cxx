/*
 * Registers this type with OCCT's run-time type information, below X3DTexturing_X3DTextureNode.
 */
#include <movri/core/X3DTexturing_X3DTexture2DNode.hxx>

namespace movri {

IMPLEMENT_STANDARD_RTTIEXT (X3DTexturing_X3DTexture2DNode, X3DTexturing_X3DTextureNode)

X3DTexturing_X3DTexture2DNode::~X3DTexturing_X3DTexture2DNode() = default;

}
