/*
 * Describes polylines as runs of consecutive coordinates, with a vertex count and a first index
 * kept for each polyline. AddVertexCount fills both lists together, and a lookup turns a polyline
 * and a vertex into a coordinate index, which the base class resolves to a point.
 */
#include <movri/core/X3DRendering_LineSet.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Point.hxx>
#include <movri/core/X3DBase_NodeVisitor.hxx>

#include <Standard_OutOfRange.hxx>

namespace movri {

IMPLEMENT_STANDARD_RTTIEXT (X3DRendering_LineSet, X3DRendering_X3DGeometryNode)

X3DRendering_LineSet::~X3DRendering_LineSet() = default;

void X3DRendering_LineSet::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    if (theVisitor.VisitEnter (*this)) {
        AcceptBaseChildren (theVisitor);
    }
    theVisitor.VisitLeave (*this);
}

int X3DRendering_LineSet::NumberOfVertices (int thePolyline) const
{
    if (thePolyline < 0 || thePolyline >= NumberOfPolylines()) {
        throw Standard_OutOfRange ("X3DRendering_LineSet: polyline out of range");
    }
    return myCounts[static_cast<size_t> (thePolyline)];
}

int X3DRendering_LineSet::CoordinateIndex (int thePolyline, int theVertex) const
{
    const int aCount = NumberOfVertices (thePolyline);
    if (theVertex < 0 || theVertex >= aCount) {
        throw Standard_OutOfRange ("X3DRendering_LineSet: vertex out of range");
    }
    // With counts 3 and 2 the starts are 0 and 3, so vertex 1 of polyline 1 is coordinate 4.
    return myStarts[static_cast<size_t> (thePolyline)] + theVertex;
}

ModelData_Point X3DRendering_LineSet::Coordinate (int thePolyline, int theVertex) const
{
    return X3DRendering_X3DGeometryNode::Coordinate (CoordinateIndex (thePolyline, theVertex));
}

void X3DRendering_LineSet::AddVertexCount (int theCount)
{
    if (theCount < 0) {
        throw Base_Exception ("X3DRendering_LineSet::AddVertexCount: negative vertex count");
    }
    // The new run begins where the previous one ends. myStarts and myCounts must grow together, as
    // the test on one list guards back() on both.
    const int aStart = myCounts.empty() ? 0 : myStarts.back() + myCounts.back();
    myStarts.push_back (aStart);
    myCounts.push_back (theCount);
}

}
