/*
 * Passes a visitor through a point set, whose only children here are the coordinates and colours
 * visited by the base class.
 */
#include <movri/core/X3DRendering_PointSet.hxx>

#include <movri/core/X3DBase_NodeVisitor.hxx>

namespace movri {

IMPLEMENT_STANDARD_RTTIEXT (X3DRendering_PointSet, X3DRendering_X3DGeometryNode)

X3DRendering_PointSet::~X3DRendering_PointSet() = default;

void X3DRendering_PointSet::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    if (theVisitor.VisitEnter (*this)) {
        AcceptBaseChildren (theVisitor);
    }
    theVisitor.VisitLeave (*this);
}

}
