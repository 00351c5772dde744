/*
 * Keeps the ordered child list shared by grouping nodes and passes visitors along it. AddChild
 * ignores null handles, which lets AcceptChildren call each child without a test.
 */
#include <movri/core/X3DGrouping_X3DGroupingNode.hxx>

namespace movri {

IMPLEMENT_STANDARD_RTTIEXT (X3DGrouping_X3DGroupingNode, X3DCore_X3DNode)

X3DGrouping_X3DGroupingNode::~X3DGrouping_X3DGroupingNode() = default;

void X3DGrouping_X3DGroupingNode::AddChild (const opencascade::handle<X3DCore_X3DNode>& theChild)
{
    if (!theChild.IsNull()) {
        myChildren.push_back (theChild);
    }
}

void X3DGrouping_X3DGroupingNode::AcceptChildren (X3DBase_NodeVisitor& theVisitor) const
{
    for (const auto& aChild : myChildren) {
        aChild->Accept (theVisitor);
    }
}

}
