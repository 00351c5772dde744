/*
 * Provides what geometry nodes share: point lookup through the coordinate node and the visiting of
 * coordinates and colours. Derived classes call AcceptBaseChildren from their own Accept, between
 * VisitEnter and VisitLeave.
 */
#include <movri/core/X3DRendering_X3DGeometryNode.hxx>

#include <movri/core/ModelData_Point.hxx>

#include <Standard_OutOfRange.hxx>

namespace movri {

IMPLEMENT_STANDARD_RTTIEXT (X3DRendering_X3DGeometryNode, X3DCore_X3DNode)

X3DRendering_X3DGeometryNode::~X3DRendering_X3DGeometryNode() = default;

ModelData_Point X3DRendering_X3DGeometryNode::Coordinate (int theIndex) const
{
    // A missing coordinate node is reported with the same exception type as a bad index.
    if (myCoord.IsNull()) {
        throw Standard_OutOfRange ("X3DRendering_X3DGeometryNode: no coordinates");
    }
    return myCoord->Value (theIndex);
}

void X3DRendering_X3DGeometryNode::AcceptBaseChildren (X3DBase_NodeVisitor& theVisitor) const
{
    if (!myCoord.IsNull()) { myCoord->Accept (theVisitor); }
    if (!myColor.IsNull()) { myColor->Accept (theVisitor); }
}

}
