#ifndef _X3DRendering_X3DGeometryNode_HeaderFile
#define _X3DRendering_X3DGeometryNode_HeaderFile

#include <movri/core/X3DRendering_Coordinate.hxx>
#include <movri/core/X3DRendering_Color.hxx>

namespace movri {

//! Base of the geometry nodes (indexed face sets, line sets, point sets): a
//! coordinate node and an optional colour node (either may be null; a missing
//! coordinate node counts as no vertices). Visiting order of the children:
//! coordinate, colour, then the kind's own nodes.
class MOVRICORE_EXPORT X3DRendering_X3DGeometryNode : public X3DCore_X3DNode
{
    DEFINE_STANDARD_RTTIEXT (X3DRendering_X3DGeometryNode, X3DCore_X3DNode)
public:
    ~X3DRendering_X3DGeometryNode() override;

    const opencascade::handle<X3DRendering_Coordinate>& Coord() const { return myCoord; }
    void SetCoord (const opencascade::handle<X3DRendering_Coordinate>& theNode) { myCoord = theNode; }

    const opencascade::handle<X3DRendering_X3DColorNode>& Color() const { return myColor; }
    void SetColor (const opencascade::handle<X3DRendering_X3DColorNode>& theNode) { myColor = theNode; }

    //! The number of coordinates.
    int NumberOfVertices() const { return myCoord.IsNull() ? 0 : myCoord->Size(); }
    //! Coordinate theIndex (0-based); throws Standard_OutOfRange outside.
    ModelData_Point Coordinate (int theIndex) const;

protected:
    X3DRendering_X3DGeometryNode() = default;

    //! Visits the coordinate and colour nodes.
    void AcceptBaseChildren (X3DBase_NodeVisitor& theVisitor) const;

private:
    opencascade::handle<X3DRendering_Coordinate>  myCoord;
    opencascade::handle<X3DRendering_X3DColorNode> myColor;
};

}

#endif
