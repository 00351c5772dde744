/*
 * Gives checked access to the points that geometry nodes refer to by index. XYZ goes through
 * Value, so both throw on a bad index, and both return copies, which stay valid if the points
 * change later.
 */
#include <movri/core/X3DRendering_Coordinate.hxx>

#include <movri/core/ModelData_Point.hxx>
#include <movri/core/X3DBase_NodeVisitor.hxx>

#include <Standard_OutOfRange.hxx>

namespace movri {

IMPLEMENT_STANDARD_RTTIEXT (X3DRendering_Coordinate, X3DCore_X3DNode)

X3DRendering_Coordinate::~X3DRendering_Coordinate() = default;

void X3DRendering_Coordinate::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    theVisitor.VisitEnter (*this);
    theVisitor.VisitLeave (*this);
}

gp_XYZ X3DRendering_Coordinate::XYZ (int theIndex) const
{
    return Value (theIndex).XYZ();
}

ModelData_Point X3DRendering_Coordinate::Value (int theIndex) const
{
    if (theIndex < 0 || theIndex >= Size()) {
        throw Standard_OutOfRange ("X3DRendering_Coordinate: index out of range");
    }
    return myPoints.Get()[static_cast<size_t> (theIndex)];
}

}
