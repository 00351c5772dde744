/*
 * Checks bounding boxes, meshing and moving of B-rep shapes against figures worked out by hand for
 * simple boxes, spheres and edges. The box tests pass shapes, representations and vertex sets to
 * Compute, which adds to the box it is given. In the mesher tests a triangulation is stored inside
 * the shape, HoldsTriangulation tells whether it is good enough, BuildTriangulation keeps or
 * replaces it, and Compute turns it into triangle sets. Whether a mesh was kept is judged by
 * handle identity, so a handle to the old one has to be taken first.
 */
#include "../core/TestLoggerSink.hxx"

#include <movri/core/Algo_Shape.hxx>
#include <movri/core/Base_ProgressStatus.hxx>
#include <movri/core/ModelAlgo_BoundingBox.hxx>
#include <movri/core/ModelAlgo_BRepMesher.hxx>
#include <movri/core/ModelAlgo_BRepMesherImpl.hxx>
#include <movri/core/ModelAlgo_TransformationApplier.hxx>
#include <movri/core/ModelData_Axis1Placement.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_IndexedTriangleSet.hxx>
#include <movri/core/ModelData_PolyRepresentation.hxx>
#include <movri/core/ModelData_PolyVertexSetImpl.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <BRepTools.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>

#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace movri;

namespace {

const double THE_PI = 3.14159265358979323846;

ModelData_Body MakeBox() { return ModelData_Body (BRepPrimAPI_MakeBox (1., 2., 3.).Shape()); }

void ExpectBox (const ModelData_Box& theBox, const ModelData_Point& theMin, const ModelData_Point& theMax, double theTol)
{
    // A box to which nothing was added reads as infinite, so this comes first; the ASSERT leaves
    // only this helper, and the calling test goes on.
    ASSERT_FALSE (theBox.IsInfinite());
    EXPECT_NEAR (theBox.XMin(), theMin.X(), theTol);
    EXPECT_NEAR (theBox.YMin(), theMin.Y(), theTol);
    EXPECT_NEAR (theBox.ZMin(), theMin.Z(), theTol);
    EXPECT_NEAR (theBox.XMax(), theMax.X(), theTol);
    EXPECT_NEAR (theBox.YMax(), theMax.Y(), theTol);
    EXPECT_NEAR (theBox.ZMax(), theMax.Z(), theTol);
}

}

TEST (ModelAlgo_BoundingBoxTest, BoxShapeUnderTransformations)
{
    const ModelData_Body aBody = MakeBox();
    struct Case { const char* name; ModelData_Transformation trsf; ModelData_Point min; ModelData_Point max; };
    // The scale acts on the shape before the move: the corner (1,2,3) becomes (2,4,6) and then
    // (3,5,7). In the other order it would end at (4,6,8).
    ModelData_Transformation aScaled (ModelData_Vector (1., 1., 1.));
    aScaled.SetScaleFactor (2.);
    // The quarter turn takes (x,y) to (-y,x), so y from 0 to 2 becomes x from -2 to 0, and x from
    // 0 to 1 becomes y.
    const Case aCases[] = {
        { "identity",    ModelData_Transformation(), ModelData_Point (0., 0., 0.), ModelData_Point (1., 2., 3.) },
        { "translation", ModelData_Transformation (ModelData_Vector (10., -5., 1.)),
                         ModelData_Point (10., -5., 1.), ModelData_Point (11., -3., 4.) },
        { "quarter turn about Z", ModelData_Transformation (ModelData_Axis1Placement(), THE_PI / 2.),
                         ModelData_Point (-2., 0., 0.), ModelData_Point (0., 1., 3.) },
        { "scale 2 then move", aScaled, ModelData_Point (1., 1., 1.), ModelData_Point (3., 5., 7.) },
    };
    for (const Case& aCase : aCases) {
        ModelData_Box aBox;
        ModelAlgo_BoundingBox::Compute (aBody, aCase.trsf, aBox);
        SCOPED_TRACE (aCase.name);
        ExpectBox (aBox, aCase.min, aCase.max, 1e-5);
    }
}

TEST (ModelAlgo_BoundingBoxTest, AccumulatesAndSkipsNullContent)
{
    ModelData_Box aBox;
    // Null content must leave the box in its starting state and not pull in a point such as the
    // origin.
    ModelAlgo_BoundingBox::Compute (ModelData_Shape(), ModelData_Transformation(), aBox);
    ModelAlgo_BoundingBox::Compute (ModelData_Representation(), ModelData_Transformation(), aBox);
    EXPECT_TRUE (aBox.IsInfinite());

    ModelAlgo_BoundingBox::Compute (MakeBox(), aBox);
    ModelAlgo_BoundingBox::Compute (MakeBox(), ModelData_Transformation (ModelData_Vector (5., 0., 0.)), aBox);
    ExpectBox (aBox, ModelData_Point (0., 0., 0.), ModelData_Point (6., 2., 3.), 1e-5);
}

TEST (ModelAlgo_BoundingBoxTest, Representations)
{
    ModelData_Box aBRepBox;
    ModelAlgo_BoundingBox::Compute (ModelData_BRepRepresentation (MakeBox()),
                                    ModelData_Transformation (ModelData_Vector (0., 0., 10.)), aBRepBox);
    ExpectBox (aBRepBox, ModelData_Point (0., 0., 10.), ModelData_Point (1., 2., 13.), 1e-5);

    // A vertex set's own placement applies under the given transformation.
    ModelData_IndexedTriangleSet aSet;
    aSet.AddCoordinates ({ ModelData_Point (0., 0., 0.), ModelData_Point (1., 0., 0.), ModelData_Point (0., 1., 0.) });
    // The set carries its own shift of 1 along z and Compute adds 2 along x, so the point (1,0,0)
    // ends at (3,0,1).
    aSet.VertexSetImpl()->SetTransformation (ModelData_Transformation (ModelData_Vector (0., 0., 1.)));
    ModelData_PolyRepresentation aPoly;
    aPoly.Add (aSet);
    ModelData_Box aPolyBox;
    ModelAlgo_BoundingBox::Compute (aPoly, ModelData_Transformation (ModelData_Vector (2., 0., 0.)), aPolyBox);
    ExpectBox (aPolyBox, ModelData_Point (2., 0., 1.), ModelData_Point (3., 1., 1.), 1e-12);
}

// An edge whose range runs backwards (which the B-rep reader refuses, but a
// host may build) makes OCCT's curve adaptor throw: the box leaves it out,
// says so in one log line, and holds the rest.
TEST (ModelAlgo_BoundingBoxTest, WhatOCCTCannotEvaluateIsLeftOutWithALogLine)
{
    // The edge lies far from the box, at x from 20 to 30, so if any of it were counted the
    // expected maximum x of 1 would fail.
    const TopoDS_Edge aBackwards = BRepBuilderAPI_MakeEdge (gp_Pnt (20., 0., 0.), gp_Pnt (30., 5., 0.)).Edge();
    BRep_Builder aBuilder;
    aBuilder.Range (aBackwards, 10., 0.);
    TopoDS_Compound aPair;
    aBuilder.MakeCompound (aPair);
    aBuilder.Add (aPair, MakeBox().ToOCC());
    aBuilder.Add (aPair, aBackwards);

    // The sink belongs to the process-wide logger. It is put back before the ASSERT below, which
    // would otherwise leave the recording sink installed on failure; EXPECT_NO_THROW catches an
    // exception, so the restoring line is reached.
    const std::shared_ptr<Base_LoggerSink> aPrevious = Base_Logger::GlobalInstance().Sink();
    const auto aSink = std::make_shared<movri_test::RecordingSink>();
    Base_Logger::GlobalInstance().SetSink (aSink);
    ModelData_Box aBox;
    EXPECT_NO_THROW (ModelAlgo_BoundingBox::Compute (ModelData_Shape (aPair), ModelData_Transformation (ModelData_Vector (0., 0., 10.)), aBox));
    Base_Logger::GlobalInstance().SetSink (aPrevious);
    ExpectBox (aBox, ModelData_Point (0., 0., 10.), ModelData_Point (1., 2., 13.), 1e-5);
    const std::vector<movri_test::LogRecord> aRecords = aSink->Records();
    ASSERT_EQ (aRecords.size(), 1u);
    EXPECT_EQ (aRecords[0].Text, "ModelAlgo_BoundingBox: 1 face or edge is left out of a box: OCCT cannot evaluate its geometry");
}

TEST (ModelAlgo_BRepMesherTest, MeshesABodyOnceAndProducesTriangles)
{
    const ModelData_Body aBody (BRepPrimAPI_MakeSphere (5.).Shape());
    EXPECT_FALSE (Algo_Shape::ContainsTriangulation (aBody, 3));
    EXPECT_FALSE (Algo_Shape::ContainsTriangulation (ModelData_Shape(), 3));

    ModelAlgo_BRepMesher aMesher;
    EXPECT_EQ (aMesher.Parameters(), ModelAlgo_BRepMesherParameters (ModelAlgo_BRepMesherParameters::Medium, true));
    EXPECT_EQ (int (aMesher.Parameters().GetGranularity()), 2);
    EXPECT_TRUE (aMesher.MesherImpl()->BuildTriangulation (aBody));
    // The mesh is stored in the shape and not in the mesher, so the same body now reports it.
    EXPECT_TRUE (Algo_Shape::ContainsTriangulation (aBody, 3));
    EXPECT_TRUE (Algo_Shape::ContainsTriangulation (aBody, Algo_Shape::Faces));

    const ModelData_PolyShapeList aMesh = aMesher.Compute (aBody);
    ASSERT_EQ (aMesh.Size(), 1u);
    const ModelData_IndexedTriangleSet aSet = ModelData_IndexedTriangleSet::Cast (aMesh[0]);
    ASSERT_FALSE (aSet.IsNull());
    EXPECT_GT (aSet.NumberOfFaces(), 50u);
    ASSERT_TRUE (aSet.HasNormals());
    EXPECT_FALSE (aSet.HasUVCoordinates());
    for (std::size_t aFace = 0; aFace < aSet.NumberOfFaces(); aFace += 7) {
        const ModelData_Point aPoint = aSet.Coordinate (aFace, 0);
        EXPECT_NEAR (aPoint.Distance (ModelData_Point()), 5., 1e-6);
        // Normals of a sphere point away from its centre.
        const ModelData_Vector aNormal = aSet.VertexNormal (aFace, 0);
        EXPECT_NEAR (aNormal.Modulus(), 1., 1e-6);
        // The normal has length 1 and the point lies 5 from the centre, so the product is 5 times
        // the cosine of the angle between them; above 4.9 allows about 11 degrees.
        EXPECT_GT (aNormal.X() * aPoint.X() + aNormal.Y() * aPoint.Y() + aNormal.Z() * aPoint.Z(), 4.9);
        // Triangles at the poles may be degenerate (zero normal); the others face outwards.
        const ModelData_Vector aFaceNormal = aSet.FaceNormal (aFace);
        if (aFaceNormal.SquareModulus() > 0.) {
            EXPECT_GT (aFaceNormal.X() * aPoint.X() + aFaceNormal.Y() * aPoint.Y() + aFaceNormal.Z() * aPoint.Z(), 0.);
        }
    }
}

namespace {

//! The triangulation of the first face of the shape.
Handle(Poly_Triangulation) FirstTriangulation (const TopoDS_Shape& theShape)
{
    // Triangulation fills in the location through this argument. It goes unused since callers
    // compare the stored object and its triangle count, which do not depend on placement. The
    // shape must have a face, or Current has nothing to return.
    TopLoc_Location aLocation;
    return BRep_Tool::Triangulation (TopoDS::Face (TopExp_Explorer (theShape, TopAbs_FACE).Current()), aLocation);
}

}

// A stored triangulation made with a larger deflection than the parameters ask
// for is meshed again, as OCCT's own presentations decide; a fine enough one
// is kept as it is.
TEST (ModelAlgo_BRepMesherTest, CoarseStoredTriangulationIsMeshedAgainAndAFineOneKept)
{
    const TopoDS_Shape aCoarse = BRepPrimAPI_MakeSphere (5.).Shape();
    const TopoDS_Shape aFine   = BRepPrimAPI_MakeSphere (5.).Shape();
    // The angle of 1.5 is given too because the default angular limit of OCCT would refine the
    // mesh in spite of the large deflection.
    BRepMesh_IncrementalMesh (aCoarse, 2., Standard_False, 1.5);
    BRepMesh_IncrementalMesh (aFine, 0.005);
    // These handles keep the first meshes alive, so they can still be counted and compared after
    // the shapes have been meshed again.
    const Handle(Poly_Triangulation) aCoarseMesh = FirstTriangulation (aCoarse), aFineMesh = FirstTriangulation (aFine);
    ASSERT_FALSE (aCoarseMesh.IsNull());
    ASSERT_TRUE (Algo_Shape::ContainsTriangulation (aCoarse, 3));

    ModelAlgo_BRepMesher aMesher;
    EXPECT_FALSE (aMesher.HoldsTriangulation (ModelData_Body (aCoarse)));
    EXPECT_TRUE (aMesher.HoldsTriangulation (ModelData_Body (aFine)));
    EXPECT_FALSE (aMesher.HoldsTriangulation (ModelData_Body (BRepPrimAPI_MakeSphere (5.).Shape()))) << "not meshed at all";
    // A null body counts as held because there is nothing left to mesh, whereas
    // ContainsTriangulation answers false for a null shape.
    EXPECT_TRUE (aMesher.HoldsTriangulation (ModelData_Body()));
    ModelAlgo_BRepMesherParameters aLoose (ModelAlgo_BRepMesherParameters::Custom, true);
    // The mesh was made with a deflection of 2, within the 3 allowed here, so the same
    // triangulation that failed the default parameters passes.
    aLoose.SetChordalDeflection (3.);
    EXPECT_TRUE (ModelAlgo_BRepMesher (aLoose).HoldsTriangulation (ModelData_Body (aCoarse))) << "fine enough for a deflection of 3";

    EXPECT_TRUE (aMesher.BuildTriangulation (ModelData_Body (aCoarse)));
    EXPECT_GT (FirstTriangulation (aCoarse)->NbTriangles(), 4 * aCoarseMesh->NbTriangles());
    EXPECT_TRUE (aMesher.HoldsTriangulation (ModelData_Body (aCoarse)));
    EXPECT_TRUE (aMesher.BuildTriangulation (ModelData_Body (aFine)));
    // Handles compare by the object they point to, so equality means that no new mesh was made,
    // not even an identical one.
    EXPECT_EQ (FirstTriangulation (aFine), aFineMesh) << "kept";
}

// OCCT's mesher asks no finer a mesh of a face than twice the face's
// tolerance, and meshes a face again when the polygon of one of its edges is
// coarser than the deflection asked: HoldsTriangulation tells what the mesher
// will do with a stored triangulation on a face of a large tolerance. A
// triangulation read from a file is weighed by the deflection it has, which
// on such a face is more than the deflection it was made with.
TEST (ModelAlgo_BRepMesherTest, AStoredTriangulationOnAFaceOfLargeToleranceIsKeptOrMeshedAgainAsOCCTsMesherDoes)
{
    constexpr double THE_MESHERS_OWN = 0.;           // the stored triangulation is made by the mesher under test
    const struct Case
    {
        const char* Name;
        double      FaceTolerance;
        double      StoredDeflection;                // far coarser than the medium granularity asks of a sphere of radius 5, or THE_MESHERS_OWN
        bool        IsKept;
    } aCases[] = {
        { "coarse mesh, small tolerance", 1e-7, 1., false },
        { "coarse mesh whose face deflection twice the tolerance allows, on coarse edges", 0.6, 1., false },
        { "the mesher's own mesh, coarser than asked where twice the tolerance allows it", 0.6, THE_MESHERS_OWN, true },
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        TopoDS_Shape aSphere = BRepPrimAPI_MakeSphere (5.).Shape();
        // The tolerance has to be set before meshing because the mesher reads it. With 0.6 the
        // face may deviate by 1.2, so a stored deflection of 1 passes for the face, and it is the
        // coarse edge polygons that make the second case fail.
        BRep_Builder().UpdateFace (TopoDS::Face (TopExp_Explorer (aSphere, TopAbs_FACE).Current()), aCase.FaceTolerance);
        ModelAlgo_BRepMesher aMesher;
        if (aCase.StoredDeflection == THE_MESHERS_OWN) {
            ASSERT_TRUE (aMesher.BuildTriangulation (ModelData_Body (aSphere)));
        } else {
            BRepMesh_IncrementalMesh (aSphere, aCase.StoredDeflection);
        }
        std::stringstream aFile;
        BRepTools::Write (aSphere, aFile);
        // The round trip replaces aSphere with a new shape, so the stored triangulation is fetched
        // after it; a handle taken earlier would not match.
        BRepTools::Read (aSphere, aFile, BRep_Builder());
        const Handle(Poly_Triangulation) aStored = FirstTriangulation (aSphere);
        ASSERT_FALSE (aStored.IsNull());

        // Asked before BuildTriangulation, which may replace the mesh and so change the answer.
        EXPECT_EQ (aMesher.HoldsTriangulation (ModelData_Body (aSphere)), aCase.IsKept);
        EXPECT_TRUE (aMesher.BuildTriangulation (ModelData_Body (aSphere)));
        EXPECT_EQ (FirstTriangulation (aSphere) == aStored, aCase.IsKept) << "what OCCT's mesher did";
    }
}

TEST (ModelAlgo_BRepMesherTest, FaceSetsUVAndReversedFaces)
{
    const ModelData_Body aBody = MakeBox();
    ModelAlgo_BRepMesher aMesher (ModelAlgo_BRepMesherParameters(), true, false);
    const ModelData_PolyShapeList aMesh = aMesher.Compute (aBody);
    ASSERT_EQ (aMesh.Size(), 6u);
    ModelData_Box aBox;
    for (const ModelData_PolyVertexSet& aVertexSet : aMesh) {
        const ModelData_IndexedTriangleSet aSet = ModelData_IndexedTriangleSet::Cast (aVertexSet);
        ASSERT_EQ (aSet.NumberOfFaces(), 2u);
        EXPECT_TRUE (aSet.HasUVCoordinates());
        const ModelData_Point aCentre (0.5, 1., 1.5);
        for (std::size_t aFace = 0; aFace < aSet.NumberOfFaces(); ++aFace) {
            // Box faces point outwards, also those that are reversed in the solid.
            const ModelData_Vector anOut = aSet.Coordinate (aFace, 0) - aCentre;
            const ModelData_Vector aNormal = aSet.FaceNormal (aFace);
            // The vector runs from the box centre to a corner, so a positive product means
            // outwards. On the face x = 1 the corner (1,0,0) gives (0.5,-1,-1.5), and with normal
            // (1,0,0) the product is 0.5.
            EXPECT_GT (aNormal.X() * anOut.X() + aNormal.Y() * anOut.Y() + aNormal.Z() * anOut.Z(), 0.);
            const ModelData_Vector aVertexNormal = aSet.VertexNormal (aFace, 1);
            // On a flat face the two normals agree, so this catches a reversed face where one was
            // turned and the other was not.
            EXPECT_GT (aVertexNormal.X() * aNormal.X() + aVertexNormal.Y() * aNormal.Y() + aVertexNormal.Z() * aNormal.Z(), 0.99);
        }
        ModelAlgo_BoundingBox::Compute (aSet, ModelData_Transformation(), aBox);
    }
    ExpectBox (aBox, ModelData_Point (0., 0., 0.), ModelData_Point (1., 2., 3.), 1e-12);
    EXPECT_TRUE (aMesher.Compute (ModelData_Body()).IsEmpty());
}

TEST (ModelAlgo_BRepMesherTest, FreeEdgesCountAsMeshedOnceDiscretised)
{
    const ModelData_Body aWire (BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (1., 1., 0.)).Edge());
    // The value 3 asks about free edges as well: it fails for this edge, while Faces alone is met
    // because there is no face to lack a mesh.
    EXPECT_FALSE (Algo_Shape::ContainsTriangulation (aWire, 3));
    EXPECT_TRUE (Algo_Shape::ContainsTriangulation (aWire, Algo_Shape::Faces));
    ModelAlgo_BRepMesher aMesher;
    EXPECT_TRUE (aMesher.BuildTriangulation (aWire));
    EXPECT_TRUE (Algo_Shape::ContainsTriangulation (aWire, 3));
    // No faces: the mesh holds no triangle set.
    EXPECT_TRUE (aMesher.Compute (aWire).IsEmpty());
}

TEST (ModelAlgo_BRepMesherTest, CancelledStatusStopsMeshing)
{
    const ModelData_Body aBody (BRepPrimAPI_MakeSphere (1.).Shape());
    ModelAlgo_BRepMesher aMesher;
    Base_ProgressStatus aStatus;
    aStatus.Cancel();
    // The mesher must be given the status before it starts; a cancelled one makes
    // BuildTriangulation answer false and leaves the shape without a triangulation.
    aMesher.ProgressStatus() = aStatus;
    EXPECT_FALSE (aMesher.BuildTriangulation (aBody));
    EXPECT_FALSE (Algo_Shape::ContainsTriangulation (aBody, 3));
    EXPECT_TRUE (aMesher.Compute (aBody).IsEmpty());
}

TEST (ModelAlgo_TransformationApplierTest, MovesShapes)
{
    const ModelData_Body aBody = MakeBox();
    const ModelData_Shape aMoved = ModelAlgo_TransformationApplier::Transform (
        aBody, ModelData_Transformation (ModelData_Vector (0., 3., 0.)));
    // A translation changes only the location, so the moved shape shares its geometry with the
    // source, and a change to that geometry would show in both.
    EXPECT_TRUE (aMoved.ToOCC().TShape() == aBody.ToOCC().TShape());
    ModelData_Box aBox;
    ModelAlgo_BoundingBox::Compute (aMoved, aBox);
    ExpectBox (aBox, ModelData_Point (0., 3., 0.), ModelData_Point (1., 5., 3.), 1e-5);

    ModelData_Transformation aScale;
    aScale.SetScaleFactor (0.5);
    ModelData_Box aScaledBox;
    // Scaling is about the origin, so the corner there stays and (1,2,3) becomes (0.5,1,1.5).
    ModelAlgo_BoundingBox::Compute (ModelAlgo_TransformationApplier::Transform (aBody, aScale), aScaledBox);
    ExpectBox (aScaledBox, ModelData_Point (0., 0., 0.), ModelData_Point (0.5, 1., 1.5), 1e-5);
    EXPECT_TRUE (ModelAlgo_TransformationApplier::Transform (ModelData_Shape(), aScale).IsNull());
}
