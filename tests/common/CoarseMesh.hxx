#ifndef _movri_test_CoarseMesh_HeaderFile
#define _movri_test_CoarseMesh_HeaderFile

// A body that carries a triangulation much coarser than the default mesher
// parameters ask for, as models meshed by another program do.

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

namespace movri {
namespace test {

//! The number of triangles on the first face of the shape (0 without a triangulation).
inline int FirstFaceTriangles (const TopoDS_Shape& theShape)
{
    TopLoc_Location aLocation;
    const Handle(Poly_Triangulation)& aTri =
        BRep_Tool::Triangulation (TopoDS::Face (TopExp_Explorer (theShape, TopAbs_FACE).Current()), aLocation);
    return aTri.IsNull() ? 0 : aTri->NbTriangles();
}

//! A sphere of radius 50 meshed with a deflection of 20 and an angle of 1.5.
inline TopoDS_Shape CoarselyMeshedSphere()
{
    const TopoDS_Shape aSphere = BRepPrimAPI_MakeSphere (50.).Shape();
    BRepMesh_IncrementalMesh (aSphere, 20., Standard_False, 1.5);
    return aSphere;
}

}
}

#endif
