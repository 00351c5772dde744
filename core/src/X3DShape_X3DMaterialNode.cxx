/*
 * Supplies run-time type registration and the destructor for the base of material nodes.
 */
#include <movri/core/X3DShape_X3DMaterialNode.hxx>

namespace movri {

IMPLEMENT_STANDARD_RTTIEXT (X3DShape_X3DMaterialNode, X3DCore_X3DNode)

X3DShape_X3DMaterialNode::~X3DShape_X3DMaterialNode() = default;

}
