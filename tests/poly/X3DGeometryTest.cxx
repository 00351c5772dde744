// X3D to interactive-object conversion and the X3D geometry objects.

#include "PolyTestTools.hxx"

#include "../../src/X3DAIS/X3DAIS_FeatureEdgeMap.hxx"

#include <movri/ModelPrs_InteractiveObjectFactoryHelper.hxx>
#include <movri/X3DAIS_Helper.hxx>
#include <movri/X3DAIS_IndexedFaceSet.hxx>
#include <movri/X3DAIS_InteractiveObjectFactory.hxx>
#include <movri/X3DAIS_LineSet.hxx>
#include <movri/X3DAIS_PointSet.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_Point.hxx>
#include <movri/core/X3DBase_SceneGraph.hxx>
#include <movri/core/X3DGrouping_Group.hxx>
#include <movri/core/X3DGrouping_Transform.hxx>
#include <movri/core/X3DRendering_Color.hxx>
#include <movri/core/X3DRendering_LineSet.hxx>
#include <movri/core/X3DRendering_Normal.hxx>
#include <movri/core/X3DRendering_PointSet.hxx>
#include <movri/core/X3DShape_Material.hxx>
#include <movri/core/X3DShape_Shape.hxx>

#include <AIS_ConnectedInteractive.hxx>
#include <AIS_MultipleConnectedInteractive.hxx>
#include <Graphic3d_AspectMarker3d.hxx>
#include <Graphic3d_Group.hxx>
#include <OpenGl_Group.hxx>
#include <OpenGl_PrimitiveArray.hxx>
#include <PrsMgr_Presentation.hxx>
#include <Select3D_SensitiveEntity.hxx>
#include <SelectMgr_Selection.hxx>
#include <SelectMgr_SensitiveEntity.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

using namespace movri;
using namespace movri::internal;

namespace {

Handle(Prs3d_Drawer) X3DDrawer()
{
    Handle(Prs3d_Drawer) aDrawer = new Prs3d_Drawer();
    X3DAIS_Helper::Setup (aDrawer);
    return aDrawer;
}

Handle(X3DRendering_PointSet) PointSet (const std::vector<gp_XYZ>& thePoints)
{
    Handle(X3DRendering_PointSet) aSet = new X3DRendering_PointSet();
    Handle(X3DRendering_Coordinate) aCoord = new X3DRendering_Coordinate();
    for (const gp_XYZ& aP : thePoints) { aCoord->Append (aP); }
    aSet->SetCoord (aCoord);
    return aSet;
}

// The appearance is empty, not null, so conversions of these shapes go through an appearance
// without material or properties.
Handle(X3DShape_Shape) ShapeOf (const Handle(X3DRendering_X3DGeometryNode)& theGeometry)
{
    return new X3DShape_Shape (theGeometry, new X3DShape_Appearance());
}

//! Two triangles sharing the edge (0,0,0)-(1,0,0) whose normals differ by theAngle.
Handle(X3DGeometry3D_IndexedFaceSet) Hinge (double theAngle)
{
    // The first normal is (0, 0, 1), the second (0, sin, cos) of theAngle, so the angle between
    // them is theAngle itself: 0 is flat, values near pi fold the second face back onto the first.
    // The shared edge runs 0-1 in one face and 1-0 in the other, which gives both the same
    // orientation.
    return polytest::MakeFaceSet ({ gp_XYZ (0, 0, 0), gp_XYZ (1, 0, 0), gp_XYZ (0.5, 1, 0),
                                    gp_XYZ (0.5, -std::cos (theAngle), std::sin (theAngle)) },
                                  { { 0, 1, 2 }, { 1, 0, 3 } });
}

//! A closed smooth sphere of unit radius: two poles, theRings - 1 rings of theSectors points.
Handle(X3DGeometry3D_IndexedFaceSet) Sphere (int theRings, int theSectors)
{
    // The poles take the indices 0 and 1, which is why the ring points start at 2.
    std::vector<gp_XYZ> aPoints { gp_XYZ (0, 0, 1), gp_XYZ (0, 0, -1) };
    for (int i = 1; i < theRings; ++i) {
        const double aTheta = M_PI * i / theRings;
        for (int j = 0; j < theSectors; ++j) {
            const double aPhi = 2 * M_PI * j / theSectors;
            aPoints.emplace_back (std::sin (aTheta) * std::cos (aPhi), std::sin (aTheta) * std::sin (aPhi), std::cos (aTheta));
        }
    }
    // Rings count from 1, and the modulo closes a ring: with 40 sectors, sector 40 of ring 1 gives
    // 2 again, and sector 0 of ring 2 gives 42.
    auto anIndex = [&] (int theRing, int theSector) { return 2 + (theRing - 1) * theSectors + theSector % theSectors; };
    std::vector<std::vector<int>> aFaces;
    for (int j = 0; j < theSectors; ++j) {
        aFaces.push_back ({ 0, anIndex (1, j), anIndex (1, j + 1) });
        aFaces.push_back ({ 1, anIndex (theRings - 1, j + 1), anIndex (theRings - 1, j) });
        // Two triangles per cell between neighbouring rings. Together with the two pole fans this
        // makes 2 * theSectors * (theRings - 1) triangles, 3120 for a 40 x 40 sphere, and leaves
        // no border edge.
        for (int i = 1; i + 1 < theRings; ++i) {
            aFaces.push_back ({ anIndex (i, j), anIndex (i + 1, j), anIndex (i + 1, j + 1) });
            aFaces.push_back ({ anIndex (i, j), anIndex (i + 1, j + 1), anIndex (i, j + 1) });
        }
    }
    return polytest::MakeFaceSet (aPoints, aFaces);
}

// Displays the object in one mode and returns the presentation computed for it. Selection mode -1
// activates no selection, and the false argument leaves the viewer without an update, so a test
// sees the effects of the presentation alone.
Handle(PrsMgr_Presentation) Presentation (const Handle(AIS_InteractiveContext)& theContext,
                                          const Handle(AIS_InteractiveObject)& theObject, int theMode)
{
    theContext->Display (theObject, theMode, -1, false);
    return theContext->MainPrsMgr()->Presentation (theObject, theMode);
}

}

// A node that yields nothing to show gives null and not an empty container, even when a group has
// children but none of them contributes.
TEST (X3DConversion, NullNodeAndEmptyGroupGiveNull)
{
    EXPECT_TRUE (X3DAIS_InteractiveObjectFactory::Create (nullptr, X3DDrawer()).IsNull());
    EXPECT_TRUE (X3DAIS_InteractiveObjectFactory::Create (new X3DGrouping_Group(), X3DDrawer()).IsNull());
    Handle(X3DGrouping_Group) aGroup = new X3DGrouping_Group();
    aGroup->AddChild (new X3DShape_Shape()); // a Shape without geometry contributes nothing
    aGroup->AddChild (new X3DGrouping_Transform());
    EXPECT_TRUE (X3DAIS_InteractiveObjectFactory::Create (aGroup, X3DDrawer()).IsNull());
}

TEST (X3DConversion, ShapeGivesItsGeometryObjectWithTheDrawer)
{
    Handle(Prs3d_Drawer) aDrawer = X3DDrawer();
    const Handle(AIS_InteractiveObject) anObject =
        X3DAIS_InteractiveObjectFactory::Create (ShapeOf (PointSet ({ gp_XYZ (0, 0, 0) })), aDrawer);
    ASSERT_TRUE (anObject->IsKind (STANDARD_TYPE (X3DAIS_PointSet)));
    // Compares handles: the object has to carry the very drawer passed in, not one with equal
    // settings.
    EXPECT_EQ (anObject->Attributes(), aDrawer);
}

TEST (X3DConversion, TransformPlacesByTheUnitCoefficientAndIdentityAddsNoContainer)
{
    Handle(X3DGrouping_Transform) aTransform = new X3DGrouping_Transform();
    aTransform->SetTranslation (gp_XYZ (1, 0, 0));
    aTransform->AddChild (ShapeOf (PointSet ({ gp_XYZ (0, 0, 0) })));
    // The coefficient is global, so it is set just around Create and put back to 1 before the
    // first ASSERT. A failing check then cannot leave a scale of 1000 to later tests.
    X3DBase_SceneGraph::SetUnitCoef (1000.0);
    const Handle(AIS_InteractiveObject) anObject = X3DAIS_InteractiveObjectFactory::Create (aTransform, X3DDrawer());
    X3DBase_SceneGraph::SetUnitCoef (1.0);
    const Handle(AIS_MultipleConnectedInteractive) aContainer = Handle(AIS_MultipleConnectedInteractive)::DownCast (anObject);
    ASSERT_FALSE (aContainer.IsNull());
    ASSERT_EQ (aContainer->Children().Size(), 1);
    const Handle(PrsMgr_PresentableObject)& aChild = aContainer->Children().First();
    // A translation of 1 times the coefficient 1000 places the child at 1000.
    EXPECT_NEAR (aChild->LocalTransformation().TranslationPart().X(), 1000.0, 1e-9);
    EXPECT_EQ (aContainer->HilightAttributes(), ModelPrs_InteractiveObjectFactoryHelper::HilightDrawer());

    Handle(X3DGrouping_Transform) anIdentity = new X3DGrouping_Transform();
    anIdentity->AddChild (ShapeOf (PointSet ({ gp_XYZ (0, 0, 0) })));
    // Without a translation there is nothing to place, and the result is the point set itself
    // instead of a container around it.
    EXPECT_TRUE (X3DAIS_InteractiveObjectFactory::Create (anIdentity, X3DDrawer())->IsKind (STANDARD_TYPE (X3DAIS_PointSet)));
}

TEST (X3DConversion, LaterSiblingsJoinAnEarlierContainer)
{
    Handle(X3DGrouping_Transform) aTransform = new X3DGrouping_Transform();
    // The translation must not be zero here: an identity Transform makes no container, and the
    // following Shape would have none to join.
    aTransform->SetTranslation (gp_XYZ (0, 0, 5));
    aTransform->AddChild (ShapeOf (PointSet ({ gp_XYZ (0, 0, 0) })));
    Handle(X3DGrouping_Group) aGroup = new X3DGrouping_Group();
    aGroup->AddChild (aTransform);
    aGroup->AddChild (ShapeOf (Hinge (0.3)));
    const Handle(AIS_MultipleConnectedInteractive) aResult =
        Handle(AIS_MultipleConnectedInteractive)::DownCast (X3DAIS_InteractiveObjectFactory::Create (aGroup, X3DDrawer()));
    ASSERT_FALSE (aResult.IsNull());
    EXPECT_EQ (aResult->Children().Size(), 2); // the Transform's container took the Shape directly
}

TEST (X3DFaceSet, DisplayModeTable)
{
    Handle(AIS_InteractiveContext) aContext = polytest::MakeContext();
    // mode, groups: 0 edges; 1 triangles; 2 both; 3 feature edges; 4 both; others nothing
    const std::vector<std::pair<int, int>> aTable = { { 0, 1 }, { 1, 1 }, { 2, 2 }, { 3, 1 }, { 4, 2 }, { 5, 0 }, { -1, 0 } };
    for (const auto& aCase : aTable) {
        // A new object for each mode, so that arrays built for an earlier mode cannot add groups
        // to a later one.
        Handle(X3DAIS_IndexedFaceSet) anObject = new X3DAIS_IndexedFaceSet (Hinge (0.3), nullptr);
        anObject->SetAttributes (X3DDrawer());
        const Handle(PrsMgr_Presentation) aPrs = Presentation (aContext, anObject, aCase.first);
        ASSERT_FALSE (aPrs.IsNull()) << "mode " << aCase.first;
        // Counts groups, not arrays: a mode that shows both triangles and lines puts them into one
        // group each.
        EXPECT_EQ (aPrs->Groups().Size(), aCase.second) << "mode " << aCase.first;
        aContext->Remove (anObject, false);
    }
}

// Normals are weighed without regard to their sign, so the angle is folded at a right angle: pi -
// 0.2 counts as 0.2 and stays hidden, pi - 0.3 counts as 0.3 and passes the threshold of 0.25.
TEST (X3DFaceSet, CreaseThresholdBordersAndOppositeNormals)
{
    // (angle, edge indices in mode 3): four border edges, plus the shared one above 0.25 rad
    const std::vector<std::pair<double, int>> aTable = { { 0.2, 8 }, { 0.3, 10 }, { M_PI - 0.2, 8 }, { M_PI - 0.3, 10 } };
    for (const auto& aCase : aTable) {
        Handle(X3DAIS_IndexedFaceSet) anObject = new X3DAIS_IndexedFaceSet (Hinge (aCase.first), nullptr);
        anObject->BuildPrimitiveArrays (3);
        ASSERT_FALSE (anObject->Edges().IsNull());
        // EdgeNumber counts indices, two per segment: four borders give 8, and the shared edge
        // makes it 10.
        EXPECT_EQ (anObject->Edges()->EdgeNumber(), aCase.second) << "angle " << aCase.first;
        EXPECT_TRUE (anObject->Triangles().IsNull());
    }
    // Coincident faces with opposite normals hide every common edge: nothing left.
    Handle(X3DAIS_IndexedFaceSet) aFolded = new X3DAIS_IndexedFaceSet (polytest::MakeFaceSet ({ gp_XYZ (0, 0, 0), gp_XYZ (1, 0, 0), gp_XYZ (0, 1, 0) },
                                                          { { 0, 1, 2 }, { 2, 1, 0 } }), nullptr);
    // All three edges belong to both faces, so there is no border, and normals at an angle of pi
    // count as parallel.
    aFolded->BuildPrimitiveArrays (3);
    EXPECT_TRUE (aFolded->Edges().IsNull());
}

TEST (X3DFaceSet, FeatureEdgesJoinCornersByPositionAndWeighEveryFaceOfAnEdge)
{
    // A flat square of two triangles; the second names the shared ends by
    // copies of their positions (one of them as negative zero): the shared
    // edge is one interior edge all the same and shows no line.
    Handle(X3DAIS_IndexedFaceSet) aSquare = new X3DAIS_IndexedFaceSet (
        polytest::MakeFaceSet ({ gp_XYZ (0, 0, 0), gp_XYZ (1, 0, 0), gp_XYZ (1, 1, 0), gp_XYZ (0, 1, 0),
                                 gp_XYZ (-0.0, 0, 0), gp_XYZ (1, 1, 0) },
                               { { 0, 1, 2 }, { 4, 5, 3 } }),
        nullptr);
    aSquare->BuildPrimitiveArrays (3);
    ASSERT_FALSE (aSquare->Edges().IsNull());
    // The four sides give 4 * 2 indices. Had the corners been matched by index, the diagonal would
    // have appeared as a border of each triangle, making six segments and 12 indices.
    EXPECT_EQ (aSquare->Edges()->EdgeNumber(), 8);

    // A fin on the square's diagonal: three faces share it, and the largest
    // angle among them (a right angle) makes it a feature edge.
    Handle(X3DAIS_IndexedFaceSet) aFin = new X3DAIS_IndexedFaceSet (
        polytest::MakeFaceSet ({ gp_XYZ (0, 0, 0), gp_XYZ (1, 0, 0), gp_XYZ (1, 1, 0), gp_XYZ (0, 1, 0), gp_XYZ (0.5, 0.5, 1) },
                               { { 0, 1, 2 }, { 0, 2, 3 }, { 2, 0, 4 } }),
        nullptr);
    aFin->BuildPrimitiveArrays (3);
    ASSERT_FALSE (aFin->Edges().IsNull());
    // Four square borders, two fin borders and the diagonal.
    EXPECT_EQ (aFin->Edges()->EdgeNumber(), 14);
}

TEST (X3DFaceSet, ClosedSmoothSurfaceHasNoFeatureEdges)
{
    // With 40 sectors, neighbouring normals differ by at most about 2 * pi / 40 = 0.157, below the
    // crease threshold of 0.25. A coarse sphere would show lines: 20 sectors already give about
    // 0.31 near the equator.
    Handle(X3DAIS_IndexedFaceSet) anObject = new X3DAIS_IndexedFaceSet (Sphere (40, 40), nullptr);
    anObject->BuildPrimitiveArrays (3);
    EXPECT_TRUE (anObject->Edges().IsNull());
    // The same object can be built again in another mode. Mode 0 takes the edges regardless of
    // angle, so the null result before came from the surface and not from a lack of edges.
    anObject->BuildPrimitiveArrays (0);
    EXPECT_FALSE (anObject->Edges().IsNull());
}

// A corner that is not a number is a position of its own: its faces have no
// normal to weigh, so their common edge shows no line, and the borders do.
TEST (X3DFaceSet, CornerThatIsNotANumberIsAPositionOfItsOwn)
{
    // NaN is unequal even to itself, so a plain comparison of coordinates cannot bring two
    // mentions of such a corner together.
    const double aNaN = std::nan ("");
    Handle(X3DAIS_IndexedFaceSet) anObject = new X3DAIS_IndexedFaceSet (
        polytest::MakeFaceSet ({ gp_XYZ (0, 0, 0), gp_XYZ (1, 0, 0), gp_XYZ (1, 1, 0), gp_XYZ (0, 1, 0), gp_XYZ (aNaN, 0, 0) },
                               { { 0, 1, 2 }, { 0, 2, 3 }, { 1, 4, 2 } }),
        nullptr);
    anObject->BuildPrimitiveArrays (3);
    ASSERT_FALSE (anObject->Edges().IsNull());
    // Borders are 0-1, 2-3, 3-0, 1-4 and 4-2. The diagonal 0-2 is flat, and 1-2 is shared with the
    // face that has no usable normal, so neither is drawn.
    EXPECT_EQ (anObject->Edges()->EdgeNumber(), 2 * 5);
}

// A closed smooth surface has no feature edges: a Compute in mode 4 after the
// precomputation draws the triangles built then instead of building again.
TEST (X3DFaceSet, PrecomputedMeshWithoutFeatureEdgesIsNotBuiltAgainForItsPresentation)
{
    // With 30 sectors the normals differ by at most about 0.21, still below 0.25, so the
    // precomputation finds no feature edges. The missing edges must not be taken for a sign that
    // nothing was built yet.
    Handle(X3DAIS_IndexedFaceSet) anObject = new X3DAIS_IndexedFaceSet (Sphere (30, 30), nullptr);
    anObject->SetAttributes (X3DDrawer());
    anObject->PrecomputePrimitives (ModelPrs_DM_ShadedWithFeatureEdges);
    ASSERT_TRUE (anObject->Edges().IsNull());
    ASSERT_FALSE (anObject->Triangles().IsNull());
    // Holds on to the vertex buffer from the precomputation. Its identity, compared with the drawn
    // array's buffer below, tells reuse from a second build with equal contents.
    const Handle(Graphic3d_Buffer) aBuilt = anObject->Triangles()->Attributes();

    Handle(AIS_InteractiveContext) aContext = polytest::MakeContext();
    const Handle(PrsMgr_Presentation) aPrs = Presentation (aContext, anObject, ModelPrs_DM_ShadedWithFeatureEdges);
    ASSERT_FALSE (aPrs.IsNull());
    // One group where the hinge in mode 4 has two: the triangles are there, and no group is made
    // for the absent lines.
    ASSERT_EQ (aPrs->Groups().Size(), 1);
    const Handle(OpenGl_Group) aGroup = Handle(OpenGl_Group)::DownCast (aPrs->Groups().First());
    ASSERT_FALSE (aGroup.IsNull());
    ASSERT_NE (aGroup->FirstNode(), nullptr);
    // The context uses an OpenGL driver even though nothing is drawn, so the group's first element
    // can be looked at directly. The cast gives null if that element is something other than a
    // primitive array.
    const OpenGl_PrimitiveArray* aDrawn = dynamic_cast<const OpenGl_PrimitiveArray*> (aGroup->FirstNode()->elem);
    ASSERT_NE (aDrawn, nullptr);
    EXPECT_EQ (aDrawn->Attributes(), aBuilt);
    aContext->Remove (anObject, false);
}

// Sizes have to be right for faces of different lengths. A face of n corners becomes a fan of n -
// 2 triangles, and a segment of two corners adds none.
TEST (X3DFaceSet, TrianglesAreSizedForFansAndDegenerateFacesStayInside)
{
    // A pentagon, a quad, a degenerate triangle (repeated corner) and a lone segment.
    Handle(X3DGeometry3D_IndexedFaceSet) aSet = polytest::MakeFaceSet (
        { gp_XYZ (0, 0, 0), gp_XYZ (2, 0, 0), gp_XYZ (3, 1, 0), gp_XYZ (1, 2, 0), gp_XYZ (-1, 1, 0), gp_XYZ (0, 5, 0) },
        { { 0, 1, 2, 3, 4 }, { 0, 1, 2, 3 }, { 0, 5, 5 }, { 1, 5 } });
    for (int aMode : { 0, 1, 2, 3, 4 }) {
        Handle(X3DAIS_IndexedFaceSet) anObject = new X3DAIS_IndexedFaceSet (aSet, nullptr);
        anObject->BuildPrimitiveArrays (aMode);
        if (aMode == 1 || aMode == 2 || aMode == 4) {
            ASSERT_FALSE (anObject->Triangles().IsNull());
            // Pentagon 3, quad 2, degenerate triangle 1, segment 0: 6 triangles with three
            // vertices apiece, 18 in all. The repeated corner does not take its triangle out of
            // the count.
            EXPECT_EQ (anObject->Triangles()->VertexNumber(), 3 * (3 + 2 + 1));
            EXPECT_TRUE (anObject->Triangles()->IsValid());
        }
        // Modes 0, 2, 3 and 4 have lines for this face set. The lone segment and the repeated
        // corner must not push the line array past the size it was given.
        if (aMode != 1) {
            ASSERT_FALSE (anObject->Edges().IsNull()) << aMode;
            EXPECT_TRUE (anObject->Edges()->IsValid());
        }
    }
}

// One normal for each corner. A zero vector and one of length 1e-8 both become the Z direction,
// since normalizing them has no meaningful result, while (2, 0, 0) is scaled to X.
TEST (X3DFaceSet, ZeroNormalShadesAlongZ)
{
    Handle(X3DGeometry3D_IndexedFaceSet) aSet = polytest::MakeFaceSet (
        { gp_XYZ (0, 0, 0), gp_XYZ (1, 0, 0), gp_XYZ (0, 1, 0) }, { { 0, 1, 2 } });
    Handle(X3DRendering_Normal) aNormals = new X3DRendering_Normal();
    aNormals->Append (NCollection_Vec3<float> (0.f, 0.f, 0.f));
    aNormals->Append (NCollection_Vec3<float> (2.f, 0.f, 0.f));
    aNormals->Append (NCollection_Vec3<float> (1e-8f, 0.f, 0.f));
    aSet->SetNormal (aNormals);
    Handle(X3DAIS_IndexedFaceSet) anObject = new X3DAIS_IndexedFaceSet (aSet, nullptr);
    anObject->BuildPrimitiveArrays (1);
    ASSERT_FALSE (anObject->Triangles().IsNull());
    // Vertices in an OCCT primitive array count from 1, so these are the corners 0, 1 and 2 of the
    // face.
    EXPECT_TRUE (anObject->Triangles()->VertexNormal (1).IsEqual (gp::DZ(), 1e-6));
    EXPECT_TRUE (anObject->Triangles()->VertexNormal (2).IsEqual (gp::DX(), 1e-6));
    EXPECT_TRUE (anObject->Triangles()->VertexNormal (3).IsEqual (gp::DZ(), 1e-6));
}

TEST (X3DFaceSet, SelectionNeedsShadedTrianglesAndReleasesThem)
{
    Handle(X3DAIS_IndexedFaceSet) anObject = new X3DAIS_IndexedFaceSet (Hinge (0.3), nullptr);
    Handle(SelectMgr_Selection) aSelection = new SelectMgr_Selection (0);
    // Wireframe builds no triangles, and ComputeSelection does not make up for it, so the
    // selection stays empty.
    anObject->BuildPrimitiveArrays (0);
    anObject->ComputeSelection (aSelection, 0);
    EXPECT_TRUE (aSelection->IsEmpty());

    anObject->PrecomputePrimitives (ModelPrs_DM_Shaded);
    anObject->PrecomputePrimitives (ModelPrs_DM_Wireframe); // does nothing: first call only
    EXPECT_FALSE (anObject->Triangles().IsNull());
    // Edges would be present had the second call with wireframe taken effect.
    EXPECT_TRUE (anObject->Edges().IsNull());
    anObject->ComputeSelection (aSelection, 0);
    EXPECT_EQ (aSelection->Entities().Size(), 1);
    // Making the sensitive entity empties the object's triangles. That is why the second selection
    // below, with no new build in between, finds nothing.
    EXPECT_TRUE (anObject->Triangles().IsNull());
    Handle(SelectMgr_Selection) aSecond = new SelectMgr_Selection (0);
    anObject->ComputeSelection (aSecond, 0);
    EXPECT_TRUE (aSecond->IsEmpty());
}

namespace {

//! A roof over a square grid of theCells x theCells unit cells, two triangles a
//! cell: its ridge along the middle column of grid lines is a crease (slopes
//! of one half), so its feature edges are the border and the ridge. Welded,
//! neighbouring triangles share their corners; else every triangle has its own
//! copies (those at x = 0 as negative zero), as an STL file without merging.
Handle(X3DGeometry3D_IndexedFaceSet) Roof (int theCells, bool theIsWelded)
{
    // The height is 0.5 * |i - theCells / 2|, so with 4 cells the columns lie at 1, 0.5, 0, 0.5
    // and 1. The slopes meet in the middle at 2 * atan (0.5), about 0.93 rad, far above the crease
    // threshold. theCells should be even, as the integer division otherwise moves the crease off
    // the middle.
    auto aPoint = [theCells, theIsWelded] (int theI, int theJ) {
        return gp_XYZ (theI == 0 && !theIsWelded ? -0.0 : theI, theJ, 0.5 * std::abs (theI - theCells / 2));
    };
    std::vector<gp_XYZ> aPoints;
    std::vector<std::vector<int>> aFaces;
    // Does two different things. Unwelded, a call appends a new point and returns its index, which
    // makes 6 points per cell. Welded, it only computes the index of a grid point that has to be
    // stored row by row: with 4 cells, (1, 2) is 2 * 5 + 1 = 11.
    auto anIndex = [&] (int theI, int theJ) {
        if (!theIsWelded) {
            aPoints.push_back (aPoint (theI, theJ));
            return int (aPoints.size()) - 1;
        }
        return theJ * (theCells + 1) + theI;
    };
    if (theIsWelded) {
        for (int j = 0; j <= theCells; ++j) {
            for (int i = 0; i <= theCells; ++i) {
                aPoints.push_back (aPoint (i, j));
            }
        }
    }
    for (int j = 0; j < theCells; ++j) {
        for (int i = 0; i < theCells; ++i) {
            const int a = anIndex (i, j), b = anIndex (i + 1, j), c = anIndex (i + 1, j + 1);
            aFaces.push_back ({ a, b, c });
            // Asks again for the two corners of the diagonal. Welded, d and e equal a and c;
            // unwelded, they are new copies at the same positions.
            const int d = anIndex (i, j), e = anIndex (i + 1, j + 1), f = anIndex (i, j + 1);
            aFaces.push_back ({ d, e, f });
        }
    }
    return polytest::MakeFaceSet (aPoints, aFaces);
}

//! The feature edges of mode 3 as pairs of end positions, each pair ordered.
std::set<std::pair<std::tuple<double, double, double>, std::tuple<double, double, double>>> FeatureEdgePositions (
    const Handle(X3DAIS_IndexedFaceSet)& theObject)
{
    std::set<std::pair<std::tuple<double, double, double>, std::tuple<double, double, double>>> anEdges;
    const Handle(Graphic3d_ArrayOfSegments)& aSegments = theObject->Edges();
    // Indices count from 1, and two neighbouring ones form a segment, hence the step of 2. With a
    // null array the loop ends at once and the set stays empty.
    for (int i = 1; !aSegments.IsNull() && i + 1 <= aSegments->EdgeNumber(); i += 2) {
        auto anEnd = [&] (int theEdge) {
            const gp_Pnt aP = aSegments->Vertice (aSegments->Edge (theEdge));
            // Turns negative zero into zero, so that welded and unwelded meshes give the same ends
            // along x = 0.
            return std::make_tuple (aP.X() == 0. ? 0. : aP.X(), aP.Y(), aP.Z());
        };
        // std::minmax returns references to the two temporary ends. They live until this statement
        // is over, and insert copies them by then; keeping the result in an auto variable would
        // leave it dangling.
        anEdges.insert (std::minmax (anEnd (i), anEnd (i + 1)));
    }
    return anEdges;
}

}

// Built side by side over parts of the faces, the feature edges of a mesh are
// its border and its creases, whether its triangles share their corners or
// carry copies of them.
TEST (X3DFaceSet, FeatureEdgesOfAWeldedAndAnUnweldedMeshAreTheBorderAndTheCrease)
{
    const int aCells = 120;
    Handle(X3DAIS_IndexedFaceSet) aWelded = new X3DAIS_IndexedFaceSet (Roof (aCells, true), nullptr);
    Handle(X3DAIS_IndexedFaceSet) anUnwelded = new X3DAIS_IndexedFaceSet (Roof (aCells, false), nullptr);
    aWelded->BuildPrimitiveArrays (3);
    anUnwelded->BuildPrimitiveArrays (3);
    const auto anEdges = FeatureEdgePositions (aWelded);
    // 480 border segments and 120 along the crease, 600 in all. As a set, this drops repeated
    // edges, so the number also shows that none is missing.
    EXPECT_EQ (anEdges.size(), std::size_t (4 * aCells + aCells));
    EXPECT_EQ (FeatureEdgePositions (anUnwelded), anEdges);
    for (const auto& anEdge : anEdges) {
        // An edge of constant x is on the border at x = 0 or 120, one of constant y at y = 0 or
        // 120. Exact comparison works because the grid coordinates are whole numbers that float
        // and double both hold exactly.
        const bool isBorder = std::get<0> (anEdge.first) == std::get<0> (anEdge.second)
                                ? std::get<0> (anEdge.first) == 0. || std::get<0> (anEdge.first) == aCells
                                : std::get<1> (anEdge.first) == std::get<1> (anEdge.second)
                                      && (std::get<1> (anEdge.first) == 0. || std::get<1> (anEdge.first) == aCells);
        const bool isRidge = std::get<0> (anEdge.first) == aCells / 2 && std::get<0> (anEdge.second) == aCells / 2;
        EXPECT_TRUE (isBorder || isRidge);
    }
    // The segments' vertices are the ends of the edges only: the border's and the ridge's inner ones.
    EXPECT_EQ (aWelded->Edges()->VertexNumber(), 4 * aCells + aCells - 1);
}

// A face set of more triangles than one array holds: the triangles go into
// several arrays in the faces' order, a shaded Compute lets them go (the
// presentation keeps them), and picking still finds every triangle.
TEST (X3DFaceSet, ManyTrianglesGoIntoSeveralArraysThatTheObjectLetsGoOnceShown)
{
    // Large enough to need a second array, which the ASSERT below makes sure of should the limit
    // per array change.
    const int aCells = 520;  // 540,800 triangles
    const int aNbTriangles = 2 * aCells * aCells;
    ASSERT_GT (aNbTriangles, X3DAIS_IndexedFaceSet::THE_TRIANGLES_PER_ARRAY);
    Handle(X3DGeometry3D_IndexedFaceSet) aSet = Roof (aCells, true);
    Handle(X3DAIS_IndexedFaceSet) anObject = new X3DAIS_IndexedFaceSet (aSet, nullptr);
    anObject->SetAttributes (X3DDrawer());
    anObject->PrecomputePrimitives (ModelPrs_DM_ShadedWithFeatureEdges);
    // Has to be examined before the object is displayed, because the shaded presentation empties
    // the object's list.
    const std::vector<Handle(Graphic3d_ArrayOfTriangles)>& anArrays = anObject->TriangleArrays();
    ASSERT_EQ (anArrays.size(), 2u);
    // Triangles alone are drawn flat from shared vertices: each array holds
    // the coordinates of its triangles once and the corners as indices.
    EXPECT_EQ (anArrays[0]->EdgeNumber(), 3 * X3DAIS_IndexedFaceSet::THE_TRIANGLES_PER_ARRAY);
    // The second array is sized for the remaining triangles and not for the full limit.
    EXPECT_EQ (anArrays[1]->EdgeNumber(), 3 * (aNbTriangles - X3DAIS_IndexedFaceSet::THE_TRIANGLES_PER_ARRAY));
    // Points along the cut between the arrays are stored in both. The bound grants two grid rows
    // for them, 2 * 521 = 1042, on top of the 271,441 points of the mesh; separate corners for
    // each triangle would need over 1.6 million.
    EXPECT_LE (anArrays[0]->VertexNumber() + anArrays[1]->VertexNumber(), aSet->NumberOfVertices() + 2 * (aCells + 1));
    EXPECT_FALSE (anArrays[0]->HasVertexNormals());
    // The first triangle of the second array and the last one of the first.
    const int aFace = X3DAIS_IndexedFaceSet::THE_TRIANGLES_PER_ARRAY;
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE (anArrays[1]->Vertice (anArrays[1]->Edge (1 + k)).IsEqual (gp_Pnt (aSet->Coordinate (aFace, k).XYZ()), 1e-6)) << k;
        // With N indices counted from 1, the last triangle uses N - 2, N - 1 and N.
        EXPECT_TRUE (anArrays[0]->Vertice (anArrays[0]->Edge (anArrays[0]->EdgeNumber() - 2 + k))
                         .IsEqual (gp_Pnt (aSet->Coordinate (aFace - 1, k).XYZ()), 1e-6)) << k;
    }

    Handle(AIS_InteractiveContext) aContext = polytest::MakeContext();
    const Handle(PrsMgr_Presentation) aPrs = Presentation (aContext, anObject, ModelPrs_DM_ShadedWithFeatureEdges);
    ASSERT_FALSE (aPrs.IsNull());
    // Two groups, just as for the small hinge in mode 4: splitting the triangles into two arrays
    // does not add a group.
    ASSERT_EQ (aPrs->Groups().Size(), 2);
    EXPECT_TRUE (anObject->TriangleArrays().empty());
    EXPECT_TRUE (anObject->Edges().IsNull());

    Handle(SelectMgr_Selection) aSelection = new SelectMgr_Selection (0);
    // The arrays are gone by now, so the selection cannot depend on them. Before any presentation
    // the object behaves differently, as the earlier selection test shows.
    anObject->ComputeSelection (aSelection, 0);
    ASSERT_EQ (aSelection->Entities().Size(), 1);
    const Handle(Select3D_SensitiveEntity)& aSensitive = aSelection->Entities().First()->BaseSensitive();
    EXPECT_EQ (aSensitive->NbSubElements(), aNbTriangles);
    const Select3D_BndBox3d aBox = aSensitive->BoundingBox();
    // The grid reaches x = 520, and its outer columns are 0.5 * 260 = 130 high. Reaching the far
    // side shows that the triangles of the second array are included.
    EXPECT_NEAR (aBox.CornerMax().x(), aCells, 1e-6);
    EXPECT_NEAR (aBox.CornerMax().z(), 0.5 * (aCells / 2), 1e-6);
    aContext->Remove (anObject, false);
}

// Keys hold an edge without direction and treat both zeros as one. The hash has to follow the same
// rules: equal keys with different hashes would land in different buckets, and a shared edge would
// look like two borders.
TEST (X3DFaceSet, FeatureEdgeHashAgreesWithEquality)
{
    typedef X3DAIS_FeatureEdgeMap Map;
    const Map::Key aKey = Map::MakeKey (gp_XYZ (1, 2, 3), gp_XYZ (-0.0, 0.5, 7));
    const Map::Key aReversed = Map::MakeKey (gp_XYZ (0.0, 0.5, 7), gp_XYZ (1, 2, 3));
    EXPECT_TRUE (Map::KeyEqual() (aKey, aReversed));
    EXPECT_EQ (Map::KeyHash() (aKey), Map::KeyHash() (aReversed));
    // Differs by 1e-7 in one coordinate, which already makes another key: no tolerance is applied.
    // Rounded to float, both values would be 7, so the key must keep doubles.
    const Map::Key anOther = Map::MakeKey (gp_XYZ (1, 2, 3), gp_XYZ (0.0, 0.5, 7.0000001));
    EXPECT_FALSE (Map::KeyEqual() (aKey, anOther));
}

// Three points with two colours make two groups, the second one holding the last two points. Were
// the groups to share one aspect object, the colour set last would show in both.
TEST (X3DLineAndPointSets, EveryColourGroupKeepsItsColour)
{
    Handle(AIS_InteractiveContext) aContext = polytest::MakeContext();
    Handle(X3DRendering_PointSet) aSet = PointSet ({ gp_XYZ (0, 0, 0), gp_XYZ (1, 0, 0), gp_XYZ (2, 0, 0) });
    Handle(X3DRendering_Color) aColors = new X3DRendering_Color();
    aColors->Append (ModelData_Color (1, 0, 0));
    aColors->Append (ModelData_Color (0, 0, 1)); // the third point takes the last colour
    aSet->SetColor (aColors);
    Handle(X3DAIS_PointSet) anObject = new X3DAIS_PointSet (aSet, nullptr);
    anObject->SetAttributes (X3DDrawer());
    const Handle(PrsMgr_Presentation) aPrs = Presentation (aContext, anObject, 0);
    ASSERT_EQ (aPrs->Groups().Size(), 2);
    // A set, so the check does not depend on the order in which the groups were created.
    std::set<std::tuple<double, double, double>> aSeen;
    for (const Handle(Graphic3d_Group)& aGroup : aPrs->Groups()) {
        const Quantity_Color aColor = aGroup->Aspects()->ColorRGBA().GetRGB();
        aSeen.insert (std::make_tuple (aColor.Red(), aColor.Green(), aColor.Blue()));
    }
    EXPECT_EQ (aSeen.size(), 2u);
    EXPECT_EQ (aSeen.count (std::make_tuple (1.0, 0.0, 0.0)), 1u);
    EXPECT_EQ (aSeen.count (std::make_tuple (0.0, 0.0, 1.0)), 1u);

    // An empty colour list draws nothing.
    Handle(X3DRendering_PointSet) anEmpty = PointSet ({ gp_XYZ (0, 0, 0) });
    anEmpty->SetColor (new X3DRendering_Color());
    Handle(X3DAIS_PointSet) aNothing = new X3DAIS_PointSet (anEmpty, nullptr);
    aNothing->SetAttributes (X3DDrawer());
    // The presentation exists but has no groups, unlike a point set without a colour node, which
    // is drawn in the material or default colour.
    EXPECT_EQ (Presentation (aContext, aNothing, 0)->Groups().Size(), 0);
}

// The material has a green diffuse and a red emissive colour to tell apart which one is used:
// lines take the diffuse colour, points the emissive one.
TEST (X3DLineAndPointSets, MaterialColoursLinesAndPoints)
{
    Handle(AIS_InteractiveContext) aContext = polytest::MakeContext();
    Handle(X3DShape_Appearance) anAppearance = new X3DShape_Appearance();
    Handle(X3DShape_Material) aMaterial = new X3DShape_Material();
    aMaterial->SetDiffuseColor (ModelData_Color (0, 1, 0));
    aMaterial->SetEmissiveColor (ModelData_Color (1, 0, 0));
    anAppearance->SetMaterial (aMaterial);

    Handle(X3DRendering_LineSet) aLines = new X3DRendering_LineSet();
    Handle(X3DRendering_Coordinate) aCoord = new X3DRendering_Coordinate();
    aCoord->Append (gp_XYZ (0, 0, 0)); aCoord->Append (gp_XYZ (1, 0, 0)); aCoord->Append (gp_XYZ (1, 1, 0));
    aLines->SetCoord (aCoord);
    // One polyline through the three points; the count says how many coordinates, taken in order,
    // belong to it.
    aLines->AddVertexCount (3);
    Handle(X3DAIS_LineSet) aLineObject = new X3DAIS_LineSet (aLines, anAppearance);
    aLineObject->SetAttributes (X3DDrawer());
    // The same object is shown in one mode after another and must look alike: a line set has no
    // shaded form of its own.
    for (int aMode : { 0, 1, 4 }) {
        const Handle(PrsMgr_Presentation) aPrs = Presentation (aContext, aLineObject, aMode);
        ASSERT_EQ (aPrs->Groups().Size(), 1);
        EXPECT_TRUE (aPrs->Groups().First()->Aspects()->ColorRGBA().GetRGB().IsEqual (Quantity_NOC_GREEN));
    }
    Handle(X3DAIS_PointSet) aPointObject = new X3DAIS_PointSet (PointSet ({ gp_XYZ (0, 0, 0) }), anAppearance);
    aPointObject->SetAttributes (X3DDrawer());
    const Handle(PrsMgr_Presentation) aPrs = Presentation (aContext, aPointObject, 0);
    ASSERT_EQ (aPrs->Groups().Size(), 1);
    EXPECT_TRUE (aPrs->Groups().First()->Aspects()->ColorRGBA().GetRGB().IsEqual (Quantity_NOC_RED));
}
