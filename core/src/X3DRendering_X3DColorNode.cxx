/*
 * Supplies run-time type registration and the destructor for the base of colour nodes.
 */
#include <movri/core/X3DRendering_X3DColorNode.hxx>

namespace movri {

IMPLEMENT_STANDARD_RTTIEXT (X3DRendering_X3DColorNode, X3DCore_X3DNode)

X3DRendering_X3DColorNode::~X3DRendering_X3DColorNode() = default;

}
