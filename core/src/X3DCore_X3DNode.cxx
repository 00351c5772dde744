/*
 * Sets up OCCT run-time type information for the node base class.
 */
#include <movri/core/X3DCore_X3DNode.hxx>

namespace movri {

IMPLEMENT_STANDARD_RTTIEXT (X3DCore_X3DNode, Standard_Transient)

X3DCore_X3DNode::~X3DCore_X3DNode() = default;

}
