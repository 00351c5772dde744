/*
 * Tells whether a shape already carries the mesh data asked for by a mode mask, without meshing
 * anything. Faces are tested first, then edges, and the first element without data ends the search
 * with false.
 */
#include <movri/core/Algo_Shape.hxx>

#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>

namespace movri {

bool Algo_Shape::ContainsTriangulation (const ModelData_Shape& theShape, int theMode)
{
    return ContainsTriangulation (theShape.ToOCC(), theMode);
}

// A null shape gives false, but a shape with no faces or edges to test gives true, and so does a
// mode with neither bit set.
bool Algo_Shape::ContainsTriangulation (const TopoDS_Shape& theShape, int theMode)
{
    if (theShape.IsNull()) {
        return false;
    }
    if ((theMode & Faces) != 0) {
        for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
            TopLoc_Location aLoc;
            const Handle(Poly_Triangulation)& aTri = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc);
            if (aTri.IsNull()) {
                return false;
            }
        }
    }
    if ((theMode & Edges) != 0) {
        TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
        // Lists each edge once with the faces that use it. A free edge gets an empty face list, so
        // it can pass only through its own 3D polygon.
        TopExp::MapShapesAndAncestors (theShape, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
        for (int i = 1; i <= anEdgeFaces.Extent(); ++i) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anEdgeFaces.FindKey (i));
            // A degenerated edge, such as the pole of a sphere, shrinks to a point in 3D, so a
            // missing polygon does not count against it.
            if (BRep_Tool::Degenerated (anEdge)) {
                continue;
            }
            TopLoc_Location aLoc;
            if (!BRep_Tool::Polygon3D (anEdge, aLoc).IsNull()) {
                continue;
            }
            bool hasPolygon = false;
            for (TopTools_ListOfShape::Iterator aFaceIt (anEdgeFaces.FindFromIndex (i)); aFaceIt.More() && !hasPolygon;
                 aFaceIt.Next()) {
                TopLoc_Location aFaceLoc;
                const TopoDS_Face& aFace = TopoDS::Face (aFaceIt.Value());
                const Handle(Poly_Triangulation)& aTri = BRep_Tool::Triangulation (aFace, aFaceLoc);
                // The edge's polygon is looked up by triangulation and location together, so the
                // location just filled in for this face must be passed on.
                hasPolygon = !aTri.IsNull() && !BRep_Tool::PolygonOnTriangulation (anEdge, aTri, aFaceLoc).IsNull();
            }
            if (!hasPolygon) {
                return false;
            }
        }
    }
    return true;
}

}
