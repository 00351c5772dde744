#ifndef _X3DRendering_LineSet_HeaderFile
#define _X3DRendering_LineSet_HeaderFile

#include <movri/core/X3DRendering_X3DGeometryNode.hxx>

#include <vector>

namespace movri {

//! Polylines over the coordinate list: polyline p takes the next
//! NumberOfVertices(p) coordinates in order.
class MOVRICORE_EXPORT X3DRendering_LineSet : public X3DRendering_X3DGeometryNode
{
    DEFINE_STANDARD_RTTIEXT (X3DRendering_LineSet, X3DRendering_X3DGeometryNode)
public:
    X3DRendering_LineSet() = default;
    ~X3DRendering_LineSet() override;

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    using X3DRendering_X3DGeometryNode::NumberOfVertices;
    using X3DRendering_X3DGeometryNode::Coordinate;

    int NumberOfPolylines() const { return static_cast<int> (myCounts.size()); }
    //! Vertex count of a polyline; throws Standard_OutOfRange outside.
    int NumberOfVertices (int thePolyline) const;
    //! Vertex theVertex of polyline thePolyline; throws Standard_OutOfRange
    //! outside the polyline or the coordinate list.
    ModelData_Point Coordinate (int thePolyline, int theVertex) const;
    //! Index into the coordinate list of that vertex.
    int CoordinateIndex (int thePolyline, int theVertex) const;

    //! Appends a polyline of theCount vertices; throws Base_Exception for a
    //! negative count.
    void AddVertexCount (int theCount);

private:
    std::vector<int> myCounts;
    std::vector<int> myStarts;
};

}

#endif
