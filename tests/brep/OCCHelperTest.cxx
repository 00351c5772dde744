/*
 * Checks the helpers that turn model data into OCCT arrays, sensitive entities, locations and
 * context settings. Most tests call a helper on small hand-made input and read the result
 * directly, with no viewer. Those on the fixture need a live context, because they compare against
 * selections and drawers that a displayed object owns. Empty or missing input is tested next to
 * the regular cases, and the expected answer there is a null handle, false, an identity or an
 * empty map.
 */
#include "BRepTestFixture.hxx"

#include <movri/ModelPrs_InteractiveObjectFactoryHelper.hxx>
#include <movri/ModelPrs_OCCHelper.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_IndexedTriangleSet.hxx>
#include <movri/core/ModelData_Instance.hxx>
#include <movri/core/ModelData_Part.hxx>
#include <movri/core/ModelData_Point.hxx>
#include <movri/core/ModelData_PolyLineSet.hxx>
#include <movri/core/ModelData_PolyPointSet.hxx>
#include <movri/core/ModelData_Transformation.hxx>
#include <movri/core/ModelData_Vector.hxx>

#include <AIS_Shape.hxx>
#include <Graphic3d_BoundBuffer.hxx>
#include <Select3D_SensitiveCurve.hxx>
#include <SelectMgr_SensitiveEntity.hxx>
#include <TopLoc_Location.hxx>

using namespace movri;
using namespace movri::internal;

// The expected scale is the same on both axes and fits 20 divided by the largest extent: 20 / 40 =
// 0.5 for the first box and 20 / 80 = 0.25 for the flat one. A box without a usable extent must
// give 1, as a division would have no meaningful result.
TEST (OCCHelperTest, HatchTextureScale)
{
    struct Case { ModelData_Box Box; float Scale; };
    const Case aCases[] = {
        { ModelData_Box (ModelData_Point (0, 0, 0), ModelData_Point (10, 40, 5)), 0.5f },
        { ModelData_Box (ModelData_Point (1, 1, 1), ModelData_Point (1, 1, 1)), 1.f },   // no extent
        { ModelData_Box (ModelData_Point (0, 0, 0), ModelData_Point (0, 0, 80)), 0.25f }, // flat
        { ModelData_Box(), 1.f },                                                        // infinite
    };
    for (const Case& aCase : aCases) {
        const Graphic3d_Vec2 aScale = ModelPrs_OCCHelper::HatchTextureScale (aCase.Box);
        EXPECT_FLOAT_EQ (aScale.x(), aCase.Scale);
        EXPECT_FLOAT_EQ (aScale.y(), aCase.Scale);
    }
}

TEST (OCCHelperTest, PolylinesSkipShortLines)
{
    ModelData_PolyLineSet aSet;
    aSet.AddPolyLine ({ ModelData_Point (0, 0, 0), ModelData_Point (1, 0, 0), ModelData_Point (2, 0, 0) });
    // A single point makes no segment, so this line must leave neither a bound nor a vertex
    // behind.
    aSet.AddPolyLine ({ ModelData_Point (9, 9, 9) });
    aSet.AddPolyLine ({ ModelData_Point (4, 0, 0), ModelData_Point (5, 0, 0) });
    const Handle(Graphic3d_ArrayOfPolylines) anArray = ModelPrs_OCCHelper::ToPolylines (aSet);
    ASSERT_FALSE (anArray.IsNull());
    // Asserted, not just expected, because the bounds are read by index next.
    ASSERT_EQ (anArray->BoundNumber(), 2);
    EXPECT_EQ (anArray->Bound (1), 3);
    EXPECT_EQ (anArray->Bound (2), 2);
    EXPECT_EQ (anArray->VertexNumber(), 5);
    // Vertices are numbered from 1 and run on across the bounds: the first line takes 1 to 3, so
    // the last line starts at 4, directly after it.
    EXPECT_DOUBLE_EQ (anArray->Vertice (4).X(), 4.);
    EXPECT_DOUBLE_EQ (anArray->Vertice (5).X(), 5.);
    EXPECT_TRUE (ModelPrs_OCCHelper::ToPolylines (ModelData_PolyLineSet()).IsNull());

    // one curve per bound under the one owner
    ModelPrs_OCCHelper::PrimitiveArrayCache aCache;
    EXPECT_TRUE (ModelPrs_OCCHelper::ToPrimitiveArray (aCache, aSet));
    EXPECT_TRUE (aCache.IsComputed);
    Handle(SelectMgr_Selection) aSelection = new SelectMgr_Selection (0);
    // The cast picks the constructor that takes a selectable object; the owner is needed only for
    // its identity here.
    Handle(SelectMgr_EntityOwner) anOwner = new SelectMgr_EntityOwner ((SelectMgr_SelectableObject*) nullptr);
    ModelPrs_OCCHelper::AddSensitivePrimitives (aCache, aSelection, anOwner);
    // Two bounds in the cached array give two entities, here numbered from 0.
    ASSERT_EQ (aSelection->Entities().Size(), 2);
    EXPECT_EQ (aSelection->Entities()(0)->BaseSensitive()->OwnerId(), anOwner);
    EXPECT_TRUE (aSelection->Entities()(1)->BaseSensitive()->IsKind (STANDARD_TYPE (Select3D_SensitiveCurve)));
}

// The two triangles share points 0 and 1, yet 6 vertices are expected instead of 4: each corner
// gets a vertex of its own, so that it can carry the normal of its face.
TEST (OCCHelperTest, TrianglesNormalsAndColours)
{
    ModelData_IndexedTriangleSet aSet;
    aSet.AddTriangles ({ ModelData_Point (0, 0, 0), ModelData_Point (1, 0, 0), ModelData_Point (0, 1, 0), ModelData_Point (2, 0, 0) },
                       { 0, 1, 2, 0, 1, 3 }, {}, {},
                       { ModelData_Color (1.f, 0.5f, 0.f), ModelData_Color (0.f, 0.f, 1.f), ModelData_Color (2.f, -1.f, 0.5f),
                         ModelData_Color (0.f, 1.f, 0.f) });
    const Handle(Graphic3d_ArrayOfTriangles) anArray = ModelPrs_OCCHelper::ToTriangles (aSet);
    ASSERT_FALSE (anArray.IsNull());
    EXPECT_EQ (anArray->VertexNumber(), 6);
    // The edges (1, 0, 0) and (0, 1, 0) of the first face have the cross product +Z.
    EXPECT_NEAR (anArray->VertexNormal (1).Z(), 1., 1e-6);
    // the second face is degenerate: its zero normal becomes +Z
    EXPECT_NEAR (anArray->VertexNormal (4).Z(), 1., 1e-6);
    Graphic3d_Vec4ub aColor;
    anArray->VertexColor (1, aColor);
    // Colours are cut to bytes, not rounded: 0.5 * 255 = 127.5 becomes 127.
    EXPECT_EQ (aColor, Graphic3d_Vec4ub (255, 127, 0, 255));
    // Vertex 3 is the corner with index 2, whose colour (2, -1, 0.5) lies outside the range 0 to
    // 1.
    anArray->VertexColor (3, aColor);
    EXPECT_EQ (aColor, Graphic3d_Vec4ub (255, 0, 127, 255)); // clamped before the bytes
    EXPECT_TRUE (ModelPrs_OCCHelper::ToTriangles (ModelData_IndexedTriangleSet()).IsNull());
}

TEST (OCCHelperTest, PointsAndCacheByKind)
{
    ModelData_PolyPointSet aPoints;
    aPoints.AddPoints ({ ModelData_Point (1, 2, 3), ModelData_Point (4, 5, 6) });
    ModelPrs_OCCHelper::PrimitiveArrayCache aCache;
    EXPECT_TRUE (ModelPrs_OCCHelper::ToPrimitiveArray (aCache, aPoints));
    // An empty set reports false and adds nothing; the array from the first call must still be the
    // only one in the cache.
    EXPECT_FALSE (ModelPrs_OCCHelper::ToPrimitiveArray (aCache, ModelData_PolyPointSet()));
    ASSERT_EQ (aCache.Arrays.size(), 1u);
    EXPECT_EQ (aCache.Arrays[0]->Type(), Graphic3d_TOPA_POINTS);
    EXPECT_EQ (aCache.Arrays[0]->VertexNumber(), 2);
}

// A file that cannot be found is reported by a null handle, so callers have to test the result.
TEST (OCCHelperTest, MissingTextureFileGivesNull)
{
    EXPECT_TRUE (ModelPrs_OCCHelper::LoadTexture (Base_UTF16String ("/nonexistent/hatch.png")).IsNull());
}

// Transformations apply from the end of the path to its start. The point (1, 0, 0) is first turned
// to (0, 1, 0) and then shifted to (1, 1, 0); the opposite order would give (0, 2, 0).
TEST (OCCHelperTest, CombineTransformations)
{
    ModelData_Part aPart (Base_UTF16String ("part"));
    ModelData_Transformation aShift (ModelData_Vector (1., 0., 0.));
    gp_Trsf aTurn;
    aTurn.SetRotation (gp::OZ(), M_PI / 2.);
    ModelData_Instance aFirst (aPart, aShift);
    ModelData_Instance aSecond (aPart, ModelData_Transformation (aTurn));
    ModelData_Instance anIdentity (aPart, ModelData_Transformation());
    ModelData_Instance aPlain (aPart);

    // The identity, the instance without a transformation, the part and the default-made element
    // must all leave the result unchanged.
    ModelPrs_InteractiveObjectFactoryHelper::PathType aPath { aFirst, anIdentity, aPlain, aSecond, aPart, ModelData_SceneGraphElement() };
    TopLoc_Location aLocation;
    ModelPrs_InteractiveObjectFactoryHelper::CombineTransformations (aPath, aLocation);
    const gp_Pnt aPoint = gp_Pnt (1., 0., 0.).Transformed (aLocation.Transformation());
    EXPECT_NEAR (aPoint.X(), 1., 1e-9);
    EXPECT_NEAR (aPoint.Y(), 1., 1e-9);

    TopLoc_Location anEmpty;
    ModelPrs_InteractiveObjectFactoryHelper::CombineTransformations (ModelPrs_InteractiveObjectFactoryHelper::PathType(), anEmpty);
    EXPECT_TRUE (anEmpty.IsIdentity());
}

class OCCHelperContextTest : public brep_test::ViewerFixture {};

TEST_F (OCCHelperContextTest, CreateInteractiveContextSetsHighlightStyles)
{
    // A copy of the handle, so the helper can replace it while the fixture keeps its own context
    // for TearDown.
    Handle(AIS_InteractiveContext) aContext = myContext;
    ModelPrs_OCCHelper::CreateInteractiveContext (aContext, myViewer);
    ASSERT_FALSE (aContext.IsNull());
    // A handle that is already set is not reused: a new context must come back.
    EXPECT_NE (aContext, myContext);
    EXPECT_TRUE (aContext->AutomaticHilight());
    const Handle(Prs3d_Drawer)& aHover = aContext->HighlightStyle (Prs3d_TypeOfHighlight_Dynamic);
    const Handle(Prs3d_Drawer)& aSelected = aContext->SelectionStyle();
    EXPECT_TRUE (aHover->Color().IsEqual (Quantity_Color (Quantity_NOC_CHARTREUSE4)));
    EXPECT_TRUE (aSelected->Color().IsEqual (Quantity_Color (Quantity_NOC_CHARTREUSE3)));
    EXPECT_EQ (aHover->ZLayer(), Graphic3d_ZLayerId_Top);
    EXPECT_EQ (aSelected->Method(), Aspect_TOHM_COLOR);
}

TEST_F (OCCHelperContextTest, AppendSensitivesAndShadingAspect)
{
    Handle(AIS_Shape) aShape = new AIS_Shape (brep_test::MeshedBox());
    // Selection mode 0 makes the context compute the selection that is read below.
    myContext->Display (aShape, 1, 0, Standard_False);
    Handle(SelectMgr_Selection) aTarget = new SelectMgr_Selection (4);
    ModelPrs_OCCHelper::AppendSensitives (aShape->Selection (0), aTarget);
    ASSERT_EQ (aTarget->Entities().Size(), aShape->Selection (0)->Entities().Size());
    // The same sensitive object is expected in both selections, shared and not copied.
    EXPECT_EQ (aTarget->Entities()(0)->BaseSensitive(), aShape->Selection (0)->Entities()(0)->BaseSensitive());

    // Null as long as the object's drawer has no shading aspect of its own; after the setup call
    // the helper must return that very aspect.
    EXPECT_TRUE (ModelPrs_OCCHelper::ShadingAspect (aShape).IsNull());
    aShape->Attributes()->SetupOwnShadingAspect();
    EXPECT_EQ (ModelPrs_OCCHelper::ShadingAspect (aShape), aShape->Attributes()->ShadingAspect()->Aspect());
    // A default-made node has no interactive object, so the lookup gives null and the collection
    // stays empty.
    EXPECT_TRUE (ModelPrs_OCCHelper::InteractiveObject (ModelPrs_SceneNode()).IsNull());
    EXPECT_EQ (ModelPrs_OCCHelper::CollectInteractiveObjects (ModelPrs_SceneNode()).Extent(), 0);
}
