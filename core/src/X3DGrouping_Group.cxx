/*
 * Passes a visitor through a plain group: the children are walked if VisitEnter agrees, and
 * VisitLeave is called in both cases.
 */
#include <movri/core/X3DGrouping_Group.hxx>

#include <movri/core/X3DBase_NodeVisitor.hxx>

namespace movri {

IMPLEMENT_STANDARD_RTTIEXT (X3DGrouping_Group, X3DGrouping_X3DGroupingNode)

X3DGrouping_Group::~X3DGrouping_Group() = default;

void X3DGrouping_Group::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    if (theVisitor.VisitEnter (*this)) {
        AcceptChildren (theVisitor);
    }
    theVisitor.VisitLeave (*this);
}

}
