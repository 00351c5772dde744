/*
 * Registers this type with OCCT's run-time type information, below X3DCore_X3DNode.
 */
#include <movri/core/X3DTexturing_X3DTextureNode.hxx>

namespace movri {

IMPLEMENT_STANDARD_RTTIEXT (X3DTexturing_X3DTextureNode, X3DCore_X3DNode)

X3DTexturing_X3DTextureNode::~X3DTexturing_X3DTextureNode() = default;

}
