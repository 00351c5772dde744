// The X3D stand-in: transforms, boxes, merging and the conversion of the
// core's polygonal sets.

#include "PolyTestTools.hxx"

#include <movri/core/ModelData_IndexedTriangleSet.hxx>
#include <movri/core/ModelData_IndexedTriangleSetImpl.hxx>
#include <movri/core/ModelData_PolyLineSet.hxx>
#include <movri/core/ModelData_PolyPointSet.hxx>
#include <movri/core/ModelData_PolyShapeList.hxx>
#include <movri/core/X3DBase_SceneGraph.hxx>
#include <movri/core/X3DExp_IndexedFaceSetMerger.hxx>
#include <movri/core/X3DExp_NodeBoundingBoxCalculator.hxx>
#include <movri/core/X3DExp_PolyShapeConverter.hxx>
#include <movri/core/X3DGeometry3D_IndexedFaceSetHelper.hxx>
#include <movri/core/X3DGrouping_Group.hxx>
#include <movri/core/X3DGrouping_Transform.hxx>
#include <movri/core/X3DRendering_LineSet.hxx>
#include <movri/core/X3DRendering_PointSet.hxx>
#include <movri/core/X3DShape_Shape.hxx>
#include <movri/core/ModelData_Point.hxx>

#include <gtest/gtest.h>

using namespace movri;

// Builds small node graphs, by hand or from polygonal sets, and compares what the library computes
// from them with numbers worked out in advance. The conversion tests walk from the converter's
// node down to the shape and then to its geometry, downcasting at each step, and compare handles
// or array addresses to see what is reused. Each test makes its own nodes. The unit coefficient is
// the exception: it is set through a static call, so the box test puts it back to 1 before going
// on.
TEST (X3DSceneGraph, TransformConvertsTranslationRotationScaleAndCentre)
{
    X3DGrouping_Transform aNode;
    gp_Trsf aTrsf;
    X3DGrouping_Transform::Convert (aNode, aTrsf);
    EXPECT_EQ (aTrsf.Form(), gp_Identity);

    aNode.SetTranslation (gp_XYZ (1, 2, 3));
    aNode.SetRotation (gp_XYZ (0, 0, 1), M_PI / 2);
    aNode.SetScale (2.0);
    // The centre makes the expected point depend on the order of the steps. If it were ignored,
    // (2, 0, 0) would scale to (4, 0, 0), turn to (0, 4, 0) and end at (1, 6, 3).
    aNode.SetCenter (gp_XYZ (1, 0, 0));
    X3DGrouping_Transform::Convert (aNode, aTrsf);
    // (2, 0, 0): -C -> (1,0,0), S -> (2,0,0), R -> (0,2,0), C -> (1,2,0), T -> (2,4,3)
    gp_XYZ aP (2, 0, 0);
    aTrsf.Transforms (aP);
    EXPECT_NEAR (aP.X(), 2.0, 1e-12);
    EXPECT_NEAR (aP.Y(), 4.0, 1e-12);
    EXPECT_NEAR (aP.Z(), 3.0, 1e-12);

    // A zero scale would flatten everything to one point, and a zero vector gives no rotation
    // axis. Both are refused by the setters, before any conversion takes place.
    EXPECT_THROW (aNode.SetScale (0.0), Base_Exception);
    EXPECT_THROW (aNode.SetRotation (gp_XYZ (0, 0, 0), 1.0), Base_Exception);
}

TEST (X3DSceneGraph, BoundingBoxFollowsTransformsAndUnitCoefficient)
{
    Handle(X3DGrouping_Transform) aTransform = new X3DGrouping_Transform();
    aTransform->SetTranslation (gp_XYZ (10, 0, 0));
    Handle(X3DRendering_PointSet) aPoints = new X3DRendering_PointSet();
    Handle(X3DRendering_Coordinate) aCoord = new X3DRendering_Coordinate();
    aCoord->Append (gp_XYZ (0, 0, 0));
    aCoord->Append (gp_XYZ (1, 2, 3));
    aPoints->SetCoord (aCoord);
    aTransform->AddChild (new X3DShape_Shape (aPoints, nullptr));

    Bnd_Box aBox = X3DExp_NodeBoundingBoxCalculator::Compute (aTransform);
    // Bnd_Box::Get throws on a void box, so this check has to stop the test first.
    ASSERT_FALSE (aBox.IsVoid());
    double x0, y0, z0, x1, y1, z1;
    aBox.Get (x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR (x0, 10, 1e-6); EXPECT_NEAR (x1, 11, 1e-6); EXPECT_NEAR (z1, 3, 1e-6);

    // The coefficient has to scale the translation as well as the points: x runs from 10 * 1000 to
    // 11 * 1000. Scaling the points alone would give 10 to 1010.
    X3DBase_SceneGraph::SetUnitCoef (1000.0);
    aBox = X3DExp_NodeBoundingBoxCalculator::Compute (aTransform);
    X3DBase_SceneGraph::SetUnitCoef (1.0);
    aBox.Get (x0, y0, z0, x1, y1, z1);
    EXPECT_NEAR (x0, 10000, 1e-3); EXPECT_NEAR (x1, 11000, 1e-3);

    // An empty group and a null handle both give a void box rather than an exception.
    EXPECT_TRUE (X3DExp_NodeBoundingBoxCalculator::Compute (new X3DGrouping_Group()).IsVoid());
    EXPECT_TRUE (X3DExp_NodeBoundingBoxCalculator::Compute (nullptr).IsVoid());
    EXPECT_THROW (X3DBase_SceneGraph::SetUnitCoef (0.0), Base_Exception);
}

TEST (X3DSceneGraph, FaceSetAccessorsCheckTheirIndices)
{
    // The second face names vertex 7 although there are only four points. Building the set accepts
    // this, so the upper bound is checked on access.
    Handle(X3DGeometry3D_IndexedFaceSet) aSet = polytest::MakeFaceSet (
        { gp_XYZ (0, 0, 0), gp_XYZ (1, 0, 0), gp_XYZ (1, 1, 0), gp_XYZ (0, 1, 0) }, { { 0, 1, 2, 3 }, { 0, 1, 7 } });
    EXPECT_EQ (aSet->NumberOfFaces(), 2);
    EXPECT_EQ (aSet->TotalNumberOfFaceVertices(), 7);
    // A face with n corners gives n - 2 fan triangles: 2 for the quad and 1 for the triangle.
    EXPECT_EQ (X3DGeometry3D_IndexedFaceSetHelper (*aSet).TotalNumberOfFanTriangles(), 3);
    const NCollection_Vec3<float> aNormal = aSet->FaceNormal (0);
    EXPECT_NEAR (aNormal.z(), 1.f, 1e-6f);
    // Index 7 is past the coordinates: the accessor throws instead of reading past the list.
    EXPECT_THROW (aSet->Coordinate (1, 2), Standard_OutOfRange);
    // Face 0 has corners 0 to 3, so 4 is the first bad corner; likewise 2 is the first bad face
    // below.
    EXPECT_THROW (aSet->CoordinateIndex (0, 4), Standard_OutOfRange);
    EXPECT_THROW (aSet->NumberOfVertices (2), Standard_OutOfRange);
    // Unlike the too large 7, a negative index is refused as soon as the face is added.
    EXPECT_THROW (aSet->AddFace (std::vector<int> { 0, -1, 2 }), Base_Exception);
}

TEST (X3DSceneGraph, MergerConcatenatesFaceSetsAndOffsetsIndices)
{
    X3DExp_IndexedFaceSetMerger::FaceSetList aList;
    aList.push_back (polytest::MakeFaceSet ({ gp_XYZ (0, 0, 0), gp_XYZ (1, 0, 0), gp_XYZ (0, 1, 0) }, { { 0, 1, 2 } }));
    // A null entry is skipped and must not shift the offset of the set after it.
    aList.push_back (nullptr);
    aList.push_back (polytest::MakeFaceSet ({ gp_XYZ (5, 0, 0), gp_XYZ (6, 0, 0), gp_XYZ (5, 1, 0) }, { { 2, 1, 0 } }));
    Handle(X3DGeometry3D_IndexedFaceSet) aMerged = X3DExp_IndexedFaceSetMerger::Merge (aList, true);
    ASSERT_FALSE (aMerged.IsNull());
    EXPECT_EQ (aMerged->NumberOfVertices(), 6);
    EXPECT_EQ (aMerged->NumberOfFaces(), 2);
    // The first set brings 3 vertices, so the second face { 2, 1, 0 } becomes { 5, 4, 3 }. Without
    // the offset, corner 0 would read (0, 1, 0) and the X below would be 0 instead of 5.
    EXPECT_EQ (aMerged->CoordinateIndex (1, 0), 5);
    EXPECT_DOUBLE_EQ (aMerged->Coordinate (1, 0).X(), 5.0);
    // Merging nothing gives an empty set, not a null handle, so the result can be used directly.
    EXPECT_EQ (X3DExp_IndexedFaceSetMerger::Merge (X3DExp_IndexedFaceSetMerger::FaceSetList(), true)->NumberOfFaces(), 0);
}

TEST (X3DSceneGraph, PolySetsConvertToNodesAndAreCachedUntilChanged)
{
    ModelData_IndexedTriangleSet aTriangles;
    aTriangles.AddTriangles ({ ModelData_Point (0, 0, 0), ModelData_Point (1, 0, 0), ModelData_Point (0, 1, 0) }, { 0, 1, 2 },
                             {}, {}, { ModelData_Color (1, 0, 0), ModelData_Color (0, 1, 0), ModelData_Color (0, 0, 1) });
    ModelData_PolyLineSet aLines;
    aLines.AddPolyLine ({ ModelData_Point (0, 0, 0), ModelData_Point (1, 1, 1), ModelData_Point (2, 0, 0) });
    aLines.AddPolyLine (ModelData_Point (0, 0, 5), ModelData_Point (1, 0, 5));
    ModelData_PolyPointSet aPoints;
    aPoints.AddPoint (ModelData_Point (3, 3, 3));

    const Handle(X3DShape_Shape) aTriShape = Handle(X3DShape_Shape)::DownCast (X3DExp_PolyShapeConverter::Node (aTriangles));
    ASSERT_FALSE (aTriShape.IsNull());
    const Handle(X3DGeometry3D_IndexedFaceSet) aFaceSet = Handle(X3DGeometry3D_IndexedFaceSet)::DownCast (aTriShape->Geometry());
    ASSERT_FALSE (aFaceSet.IsNull());
    EXPECT_EQ (aFaceSet->NumberOfFaces(), 1);
    // Colours are given one per vertex, and corner 1 of the face uses vertex 1, the green one.
    EXPECT_FLOAT_EQ (aFaceSet->VertexColor (0, 1).G(), 1.f);
    EXPECT_TRUE (aTriShape->Appearance().IsNull());

    const Handle(X3DShape_Shape) aLineShape = Handle(X3DShape_Shape)::DownCast (X3DExp_PolyShapeConverter::Node (aLines));
    const Handle(X3DRendering_LineSet) aLineSet = Handle(X3DRendering_LineSet)::DownCast (aLineShape->Geometry());
    ASSERT_FALSE (aLineSet.IsNull());
    EXPECT_EQ (aLineSet->NumberOfPolylines(), 2);
    EXPECT_EQ (aLineSet->NumberOfVertices (1), 2);
    // The second index counts within the polyline: (1, 0) is the first point of the second line,
    // not of the whole set.
    EXPECT_DOUBLE_EQ (aLineSet->Coordinate (1, 0).Z(), 5.0);

    // The node is handed out again while the set is unchanged.
    EXPECT_EQ (X3DExp_PolyShapeConverter::Node (aLines), aLineShape);
    // Changing the appearance alone, with the same points, must be enough to drop the cached node.
    aLines.SetAppearance (ModelData_Appearance (ModelData_Color (1, 0, 0)));
    const Handle(X3DShape_Shape) aChanged = Handle(X3DShape_Shape)::DownCast (X3DExp_PolyShapeConverter::Node (aLines));
    // aLineShape still holds the old node, so the new one cannot reuse its address and the
    // comparison is reliable.
    EXPECT_NE (aChanged, aLineShape);
    ASSERT_FALSE (aChanged->Appearance().IsNull());

    ModelData_PolyShapeList aList;
    aList.Append (aTriangles);
    aList.Append (aLines);
    aList.Append (aPoints);
    const Handle(X3DGrouping_Group) aGroup = Handle(X3DGrouping_Group)::DownCast (X3DExp_PolyShapeConverter::Node (aList));
    ASSERT_FALSE (aGroup.IsNull());
    // One child for each shape in the list. The group is cached like the node of a single set.
    EXPECT_EQ (aGroup->NumberOfChildren(), 3);
    EXPECT_EQ (X3DExp_PolyShapeConverter::Node (aList), aGroup);

    // Empty input converts to a null handle, not to an empty shape or group, so callers have to
    // test for it.
    EXPECT_TRUE (X3DExp_PolyShapeConverter::Node (ModelData_PolyPointSet()).IsNull());
    EXPECT_TRUE (X3DExp_PolyShapeConverter::Node (ModelData_PolyShapeList()).IsNull());
}

TEST (X3DSceneGraph, FaceSetSharesTheTrianglesWhichStayAsTheyWereWhenTheSetChangesOrGoes)
{
    // Held by pointer so that the set can be destroyed while the node lives on.
    auto aSet = std::make_unique<ModelData_IndexedTriangleSet>();
    aSet->AddTriangles ({ ModelData_Point (0, 0, 0), ModelData_Point (1, 0, 0), ModelData_Point (0, 1, 0) }, { 0, 1, 2 });
    const Handle(X3DShape_Shape) aShape = Handle(X3DShape_Shape)::DownCast (X3DExp_PolyShapeConverter::Node (*aSet));
    ASSERT_FALSE (aShape.IsNull());
    const Handle(X3DGeometry3D_IndexedFaceSet) aFaceSet = Handle(X3DGeometry3D_IndexedFaceSet)::DownCast (aShape->Geometry());
    ASSERT_FALSE (aFaceSet.IsNull());
    // No copy: the node reads the set's own arrays.
    EXPECT_EQ (static_cast<const void*> (aFaceSet->Coord()->Points().data()),
               static_cast<const void*> (aSet->TriangleSetImpl()->Coordinates().data()));
    EXPECT_EQ (static_cast<const void*> (aFaceSet->CoordinateIndices().data()),
               static_cast<const void*> (aSet->TriangleSetImpl()->Indices().data()));

    // A change of the set is not seen by the node it was shown through.
    aSet->AddTriangles ({ ModelData_Point (5, 5, 5), ModelData_Point (6, 5, 5), ModelData_Point (5, 6, 5) }, { 0, 2, 1 });
    EXPECT_EQ (aSet->NumberOfVertices(), 6u);
    EXPECT_EQ (aSet->NumberOfFaces(), 2u);
    // Since the arrays were shared, the set has to move to its own copy before it appends. Growing
    // them in place would show 6 vertices and 2 faces here too.
    EXPECT_EQ (aFaceSet->NumberOfVertices(), 3);
    EXPECT_EQ (aFaceSet->NumberOfFaces(), 1);

    // The node keeps its values after the set is gone.
    aSet.reset();
    // Only the node can keep the arrays alive now, so it must share their ownership and not just
    // point into the set.
    ASSERT_EQ (aFaceSet->NumberOfFaces(), 1);
    EXPECT_EQ (aFaceSet->CoordinateIndex (0, 2), 2);
    EXPECT_DOUBLE_EQ (aFaceSet->Coordinate (0, 1).X(), 1.0);
    EXPECT_DOUBLE_EQ (aFaceSet->Coordinate (0, 2).Y(), 1.0);
}
