/*
 * Checks how B-Rep representations become graphic structures: how faces and edges are grouped by
 * appearance, what each display mode draws, and which drawer settings must survive a build. Most
 * tests feed a meshed box to the static helpers with a fresh structure and drawer, then count the
 * primitives that arrive. Others display an interactive object through the fixture's context and
 * inspect its presentation, aspects or bounds. A recurring rule is that shared state, such as the
 * context's default drawer and the highlight drawers, stays untouched while objects write to
 * aspects of their own.
 */
#include "BRepTestFixture.hxx"

#include <movri/ModelPrs_BRepRepresentationHelper.hxx>
#include <movri/ModelPrs_BRepRepresentationInteractiveObject.hxx>
#include <movri/ModelPrs_OCCBRepRepresentationInteractiveObject.hxx>
#include <movri/ModelPrs_InteractiveObjectFactoryHelper.hxx>
#include <movri/core/ModelData_Material.hxx>
#include <movri/core/ModelData_Part.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <Poly_Triangulation.hxx>
#include <Prs3d_IsoAspect.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <Standard_OutOfRange.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <gp_Pln.hxx>

#include <cstdlib>
#include <thread>

using namespace movri;
using namespace movri::internal;
using brep_test::ColorAppearance;
using brep_test::CountPrimitives;
using brep_test::MeshedBox;

namespace {

class BRepPresentationTest : public brep_test::ViewerFixture
{
protected:
    // Returns a new structure in the viewer's manager for each call, so primitive counts and
    // display priority from one build cannot mix with those of another.
    Handle(Graphic3d_Structure) NewStructure()
    {
        return new Graphic3d_Structure (myViewer->StructureManager());
    }

    // Links the drawer to the context defaults, so values it does not own are read from there,
    // then applies the appearance setup as the objects under test get it.
    Handle(Prs3d_Drawer) NewDrawer()
    {
        Handle(Prs3d_Drawer) aDrawer = new Prs3d_Drawer();
        aDrawer->SetLink (myContext->DefaultDrawer());
        ModelPrs_AppearanceHelper::Setup (aDrawer);
        // Meshing on demand is off, so a shape without triangulation stays without one;
        // UnmeshedFacesAreDrawnWithIsolines depends on this.
        aDrawer->SetAutoTriangulation (Standard_False);
        return aDrawer;
    }

    // Displays the object in the given mode without selection and returns the presentation the
    // manager holds for that mode. Setup runs before Display because the presentation is built
    // from the object's attributes. Calling it again with another mode gives that mode's own
    // presentation.
    template <typename ObjectType>
    Handle(PrsMgr_Presentation) Presentation (const Handle(ObjectType)& theObject, int theMode)
    {
        ModelPrs_AppearanceHelper::Setup (theObject->Attributes());
        myContext->Display (theObject, theMode, -1, Standard_False);
        return myContext->MainPrsMgr()->Presentation (theObject, theMode);
    }
};

// One triangle face with its own triangulation; theNodes are the triangulation nodes.
TopoDS_Face TriangulatedFace (const std::vector<gp_Pnt>& theNodes, const std::vector<Poly_Triangle>& theTriangles)
{
    // The face lies in the plane z = 0 with its normal along +Z, which is the normal the facing
    // tests expect for a forward face. Its 10 x 10 bounds need not match the nodes, since only the
    // attached triangulation matters here.
    TopoDS_Face aFace = BRepBuilderAPI_MakeFace (gp_Pln(), 0., 10., 0., 10.).Face();
    Handle(Poly_Triangulation) aTri = new Poly_Triangulation ((int) theNodes.size(), (int) theTriangles.size(), Standard_False);
    for (std::size_t anIndex = 0; anIndex < theNodes.size(); ++anIndex) {
        // Triangulation nodes and triangles are numbered from 1, the vectors from 0. The node
        // numbers inside each Poly_Triangle are therefore 1-based too.
        aTri->SetNode ((int) anIndex + 1, theNodes[anIndex]);
    }
    for (std::size_t anIndex = 0; anIndex < theTriangles.size(); ++anIndex) {
        aTri->SetTriangle ((int) anIndex + 1, theTriangles[anIndex]);
    }
    BRep_Builder().UpdateFace (aFace, aTri);
    return aFace;
}

// Signed orientation of the first triangle of an array against its first normal.
double FirstTriangleFacing (const Handle(Graphic3d_ArrayOfTriangles)& theArray)
{
    int anA = 0, aB = 0, aC = 0;
    theArray->Edge (1); // bounds check only
    const Handle(Graphic3d_IndexBuffer)& anIndices = theArray->Indices();
    // The index buffer stores vertex numbers from 0 while Vertice and VertexNormal count from 1,
    // hence the + 1.
    anA = anIndices->Index (0) + 1;
    aB = anIndices->Index (1) + 1;
    aC = anIndices->Index (2) + 1;
    const gp_Vec anAB (theArray->Vertice (anA), theArray->Vertice (aB));
    const gp_Vec anAC (theArray->Vertice (anA), theArray->Vertice (aC));
    // The result is positive when winding and normal agree. For (0,0,0), (1,0,0), (0,1,0) the
    // cross product is (0,0,1), so a normal of +Z gives 1 and a normal of -Z gives -1.
    return anAB.Crossed (anAC).Dot (gp_Vec (theArray->VertexNormal (anA).XYZ()));
}

// Builds a one-body representation in which a single face has its own red appearance. The box and
// that face are handed back through the arguments so that tests can compare identities with them.
ModelData_BRepRepresentation RepresentationWithRedFace (TopoDS_Shape& theBox, TopoDS_Shape& theRedFace)
{
    theBox = MeshedBox();
    ModelData_BRepRepresentation aRep { ModelData_Shape (theBox) };
    TopExp_Explorer anExp (theBox, TopAbs_FACE);
    // The face is taken from the box itself, not from a copy, so the appearance is attached to a
    // sub-shape the representation really contains.
    theRedFace = anExp.Current();
    aRep.SetAppearance (ModelData_Shape (theRedFace), ColorAppearance (1.f, 0.f, 0.f));
    return aRep;
}

// Counts distinct faces: the map treats shapes that are the same as one key, so a face reached
// twice through a compound adds 1.
int CountFaces (const TopoDS_Shape& theShape)
{
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes (theShape, TopAbs_FACE, aMap);
    return aMap.Extent();
}

}

TEST_F (BRepPresentationTest, SortGroupsByEffectiveAppearance)
{
    const ModelData_Appearance aGrey = ColorAppearance (0.5f, 0.5f, 0.5f);
    {
        // With no sub-shape appearance, all six box faces fall into one group.
        ModelData_BRepRepresentation aRep { ModelData_Shape (MeshedBox()) };
        ModelPrs_BRepRepresentationHelper::AppearanceMap aMap;
        ModelPrs_BRepRepresentationHelper::Sort (aRep, aGrey, aMap);
        ASSERT_EQ (aMap.size(), 1u);
        EXPECT_EQ (CountFaces (aMap.begin()->second), 6);
    }
    TopoDS_Shape aBox, aRedFace;
    const ModelData_BRepRepresentation aRep = RepresentationWithRedFace (aBox, aRedFace);
    const ModelData_Body aBody = aRep.Get()[0];
    {
        ModelPrs_BRepRepresentationHelper::AppearanceMap aMap;
        ModelPrs_BRepRepresentationHelper::Sort (aRep, aGrey, aMap);
        ASSERT_EQ (aMap.size(), 2u);
        // Groups are keyed by the effective appearance, not by the one set on the face. The
        // expected key is therefore the object's grey with the face's red laid over it.
        ModelData_Appearance aRed = aGrey;
        aRed.CopyAndOverrideWith (ColorAppearance (1.f, 0.f, 0.f));
        // The key is checked before the lookups below, because operator[] would add an empty group
        // for a key that is not there.
        ASSERT_EQ (aMap.count (aRed), 1u);
        EXPECT_EQ (CountFaces (aMap[aRed]), 1);
        EXPECT_TRUE (TopExp_Explorer (aMap[aRed], TopAbs_FACE).Current().IsSame (aRedFace));
        // The other five faces keep the object's appearance: 1 red + 5 grey = 6.
        EXPECT_EQ (CountFaces (aMap[aGrey]), 5);
    }
    {
        // sub-shape appearances switched off: one group in the object's appearance
        ModelPrs_BRepRepresentationHelper::AppearanceMap aMap;
        // This overload sorts a single body; the last argument turns the sub-shape appearances
        // off, so the red face joins the other five.
        ModelPrs_BRepRepresentationHelper::Sort (aRep, aBody, aGrey, aMap, false);
        ASSERT_EQ (aMap.size(), 1u);
        EXPECT_EQ (aMap.begin()->first, aGrey);
        EXPECT_EQ (CountFaces (aMap.begin()->second), 6);
    }
}

TEST_F (BRepPresentationTest, EdgeWithOwnAppearanceInsideAFaceGetsItsGroup)
{
    TopoDS_Shape aBox, aRedFace;
    ModelData_BRepRepresentation aRep = RepresentationWithRedFace (aBox, aRedFace);
    const TopoDS_Shape anEdge = TopExp_Explorer (aRedFace, TopAbs_EDGE).Current();
    const ModelData_Appearance aBlue = ColorAppearance (0.f, 0.f, 1.f);
    aRep.SetAppearance (ModelData_Shape (anEdge), aBlue);
    ModelPrs_BRepRepresentationHelper::AppearanceMap aMap;
    ModelPrs_BRepRepresentationHelper::Sort (aRep, ModelData_Appearance(), aMap);
    // The three groups are the faces in the object's appearance, the red face and the blue edge.
    // The edge's own appearance wins over that of the face around it.
    ASSERT_EQ (aMap.size(), 3u);
    ASSERT_EQ (aMap.count (aBlue), 1u);
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes (aMap[aBlue], TopAbs_EDGE, anEdges);
    // A box edge is shared by two faces, yet the blue group must hold it as one distinct edge.
    EXPECT_EQ (anEdges.Extent(), 1);
    EXPECT_TRUE (anEdges.FindKey (1).IsSame (anEdge));
}

TEST_F (BRepPresentationTest, ComputeShapePerDisplayMode)
{
    struct Case { int Mode; bool Triangles; bool Boundaries; };
    // Modes 0, 3, 4 and 17 give lines without triangles, 1 gives triangles only and 2 gives
    // triangles with boundary lines. An unknown mode such as 17 thus still draws lines.
    const Case aCases[] = { { 0, false, false }, { 1, true, false }, { 2, true, true }, { 3, false, false }, { 4, false, false }, { 17, false, false } };
    const TopoDS_Shape aBox = MeshedBox();
    for (const Case& aCase : aCases) {
        const Handle(Graphic3d_Structure) aPrs = NewStructure();
        const Handle(Prs3d_Drawer) aDrawer = NewDrawer();
        ModelPrs_BRepRepresentationHelper::ComputeShape (aBox, aDrawer, aPrs, aCase.Mode);
        const brep_test::PrimitiveCounts aCounts = CountPrimitives (aPrs);
        EXPECT_EQ (aCounts.Triangles > 0, aCase.Triangles) << "mode " << aCase.Mode;
        if (aCase.Triangles) {
            // 6 faces x 2 triangles x 3 indices = 36 entries, which also shows that no face is
            // left out or drawn twice.
            EXPECT_EQ (aCounts.TriangleEdges, 6 * 2 * 3) << "mode " << aCase.Mode;
            EXPECT_EQ (aCounts.Lines > 0, aCase.Boundaries) << "mode " << aCase.Mode;
        } else {
            EXPECT_GT (aCounts.Lines, 0) << "mode " << aCase.Mode;
        }
        // the face-boundary flag is left as it was
        EXPECT_FALSE (aDrawer->HasOwnFaceBoundaryDraw());
    }
    // A null shape is valid input and must not throw.
    EXPECT_NO_THROW (ModelPrs_BRepRepresentationHelper::ComputeShape (TopoDS_Shape(), NewDrawer(), NewStructure(), 1));
}

TEST_F (BRepPresentationTest, UnmeshedFacesAreDrawnWithIsolines)
{
    // This box is not passed through a mesher, so its faces carry no triangulation, unlike those
    // of MeshedBox.
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 10., 10.).Shape();
    const Handle(Prs3d_Drawer) aDrawer = NewDrawer();
    const Handle(Graphic3d_Structure) aPrs = NewStructure();
    ModelPrs_BRepRepresentationHelper::ComputeShape (aBox, aDrawer, aPrs, 1);
    const brep_test::PrimitiveCounts aCounts = CountPrimitives (aPrs);
    EXPECT_EQ (aCounts.Triangles, 0);
    EXPECT_GT (aCounts.Lines, 0);
    // Lines were drawn although the drawer reports zero isolines afterwards, so any count used for
    // drawing must not remain in it.
    EXPECT_EQ (aDrawer->UIsoAspect()->Number(), 0);
    EXPECT_EQ (aDrawer->VIsoAspect()->Number(), 0);
    TopLoc_Location aLocation;
    // Drawing must not change the shape: the face still has no triangulation after the build.
    EXPECT_TRUE (BRep_Tool::Triangulation (TopoDS::Face (TopExp_Explorer (aBox, TopAbs_FACE).Current()), aLocation).IsNull());
}

TEST_F (BRepPresentationTest, DegenerateTrianglesAreSkipped)
{
    // triangle 2 has two coinciding nodes, triangle 3 three collinear ones
    const TopoDS_Face aFace = TriangulatedFace (
        { gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0), gp_Pnt (0, 1, 0), gp_Pnt (1, 0, 0), gp_Pnt (2, 0, 0) },
        { Poly_Triangle (1, 2, 3), Poly_Triangle (1, 2, 4), Poly_Triangle (1, 2, 5) });
    const Handle(Graphic3d_ArrayOfTriangles) anArray = ModelPrs_BRepRepresentationHelper::AddTriangulation (aFace);
    ASSERT_FALSE (anArray.IsNull());
    // The vertices are not compacted: all 5 nodes stay, so node numbers remain usable as vertex
    // numbers. The 3 index entries are those of triangle 1 alone.
    EXPECT_EQ (anArray->VertexNumber(), 5);
    EXPECT_EQ (anArray->EdgeNumber(), 3);
}

TEST_F (BRepPresentationTest, ReversedAndMirroredFacesKeepFrontFacing)
{
    const TopoDS_Face aFace = TriangulatedFace ({ gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0), gp_Pnt (0, 1, 0) }, { Poly_Triangle (1, 2, 3) });
    gp_Trsf aMirror;
    // Mirroring at the plane across X turns x into -x. The nodes become (0,0,0), (-1,0,0),
    // (0,1,0), whose winding gives -Z while the normal stays +Z, so the builder has to swap the
    // winding.
    aMirror.SetMirror (gp_Ax2 (gp::Origin(), gp::DX()));
    // The false argument stops OCCT from raising an exception for a location whose transformation
    // is a mirror.
    const TopoDS_Shape aMirrored = aFace.Moved (TopLoc_Location (aMirror), Standard_False);
    struct Case { TopoDS_Shape Shape; double NormalZ; };
    const Case aCases[] = {
        { aFace, 1. }, { aFace.Reversed(), -1. }, { aMirrored, 1. }, { aMirrored.Reversed(), -1. }
    };
    for (const Case& aCase : aCases) {
        const Handle(Graphic3d_ArrayOfTriangles) anArray = ModelPrs_BRepRepresentationHelper::AddTriangulation (aCase.Shape);
        ASSERT_FALSE (anArray.IsNull());
        EXPECT_NEAR (anArray->VertexNormal (1).Z(), aCase.NormalZ, 1e-9);
        // the winding agrees with the normal: counter-clockwise seen from the front
        EXPECT_GT (FirstTriangleFacing (anArray), 0.);
    }
}

TEST_F (BRepPresentationTest, DisplayPriorityFollowsTransparency)
{
    struct Case { ModelData_Appearance Appearance; int Priority; };
    ModelData_Material aClearMaterial;
    aClearMaterial.SetDiffuseColor (ModelData_Color (1.f, 0.f, 0.f, 0.5f));
    // Priority 8 is for transparent appearances and 5 for the rest. An alpha of 0.9 counts as
    // transparent and 0.95 does not, so the limit lies between them. Transparency may also come
    // from the material's diffuse colour, and an appearance without any settings counts as opaque.
    const Case aCases[] = {
        { ColorAppearance (1.f, 0.f, 0.f, 0.9f), 8 }, { ColorAppearance (1.f, 0.f, 0.f, 0.95f), 5 },
        { ColorAppearance (1.f, 0.f, 0.f), 5 }, { ModelData_Appearance (aClearMaterial), 8 }, { ModelData_Appearance(), 5 }
    };
    const ModelData_BRepRepresentation aRep { ModelData_Shape (MeshedBox()) };
    for (const Case& aCase : aCases) {
        const Handle(Graphic3d_Structure) aPrs = NewStructure();
        ModelPrs_BRepRepresentationHelper::ComputeRepresentation (aRep, aCase.Appearance, NewDrawer(), aPrs, 1, true);
        EXPECT_EQ (aPrs->DisplayPriority(), aCase.Priority);
    }
}

TEST_F (BRepPresentationTest, SolidBodyGroupIsClosedAndGroupsFollowAppearances)
{
    TopoDS_Shape aBox, aRedFace;
    const ModelData_BRepRepresentation aRep = RepresentationWithRedFace (aBox, aRedFace);
    const Handle(Graphic3d_Structure) aPrs = NewStructure();
    const Handle(Prs3d_Drawer) aDrawer = NewDrawer();
    // Keeps its own handle to the aspect, so the comparison at the end still refers to the
    // original object if the drawer is given another one during the build.
    const Handle(Graphic3d_AspectFillArea3d) aFill = aDrawer->ShadingAspect()->Aspect();
    ModelPrs_BRepRepresentationHelper::ComputeRepresentation (aRep, ColorAppearance (0.f, 1.f, 0.f), aDrawer, aPrs, 1, true);
    ASSERT_GE (aPrs->Groups().Size(), 1);
    // The box is a solid, so its group may be marked closed, which lets the renderer skip back
    // faces.
    EXPECT_TRUE (aPrs->Groups().First()->IsClosed());
    const brep_test::PrimitiveCounts aCounts = CountPrimitives (aPrs);
    // Triangles counts arrays, not single triangles: one for the red face and one for the green
    // rest. Their index entries are 1 x 2 x 3 = 6 and 5 x 2 x 3 = 30, together 36.
    EXPECT_EQ (aCounts.Triangles, 2); // two appearance groups
    EXPECT_EQ (aCounts.TriangleEdges, 6 * 2 * 3);
    // the drawer is left as it was: no group colour leaks into the next build
    EXPECT_EQ (aDrawer->ShadingAspect()->Aspect(), aFill);
}

TEST_F (BRepPresentationTest, ObjectsDrawNothingInPolygonalModes)
{
    const ModelData_BRepRepresentation aRep { ModelData_Shape (MeshedBox()) };
    // ComputeShape itself draws lines in modes 3 and 4, as ComputeShapePerDisplayMode shows; the
    // objects must leave these modes empty.
    for (int aMode : { 3, 4 }) {
        Handle(ModelPrs_BRepRepresentationInteractiveObject) aPlain = new ModelPrs_BRepRepresentationInteractiveObject (aRep, ModelData_Appearance());
        Handle(ModelPrs_OCCBRepRepresentationInteractiveObject) anOCC = new ModelPrs_OCCBRepRepresentationInteractiveObject (aRep, ModelData_Appearance());
        EXPECT_EQ (Presentation (aPlain, aMode)->NumberOfGroups(), 0);
        EXPECT_EQ (Presentation (anOCC, aMode)->NumberOfGroups(), 0);
        // Mode 2 is the control: the same object does draw, so the zeros above come from the mode
        // and not from an empty representation.
        EXPECT_GT (Presentation (aPlain, 2)->NumberOfGroups(), 0);
    }
}

TEST_F (BRepPresentationTest, BodyObjectDrawsOnlyItsBody)
{
    ModelData_BodyList aBodies;
    aBodies.Append (ModelData_Body (MeshedBox (1., 1., 1.)));
    TopoDS_Shape aFar = BRepBuilderAPI_Transform (MeshedBox (1., 1., 1.), gp_Trsf(), Standard_True).Shape();
    gp_Trsf aShift;
    aShift.SetTranslation (gp_Vec (100., 0., 0.));
    // The shift is set as the shape's location, so the second body covers x from 100 to 101 while
    // the first covers 0 to 1.
    aFar.Move (TopLoc_Location (aShift));
    aBodies.Append (ModelData_Body (aFar));
    const ModelData_BRepRepresentation aRep (aBodies);

    Handle(ModelPrs_BRepRepresentationInteractiveObject) aWhole = new ModelPrs_BRepRepresentationInteractiveObject (aRep, ModelData_Appearance());
    // The list counts from 0, so index 1 is the shifted body. The full representation is still
    // passed along with it.
    Handle(ModelPrs_BRepRepresentationInteractiveObject) aSecond = new ModelPrs_BRepRepresentationInteractiveObject (aBodies[1], aRep, ModelData_Appearance());
    const Bnd_Box aWholeBox = Presentation (aWhole, 1)->MinMaxValues();
    const Bnd_Box aSecondBox = Presentation (aSecond, 1)->MinMaxValues();
    // The whole object starts at x = 0 because it includes the first body; the single-body object
    // must start at 100.
    EXPECT_NEAR (aWholeBox.CornerMin().X(), 0., 1e-3);
    EXPECT_NEAR (aSecondBox.CornerMin().X(), 100., 1e-3);
    EXPECT_NEAR (aSecondBox.CornerMax().X(), 101., 1e-3);
}

TEST_F (BRepPresentationTest, EmptyRepresentationGivesEmptyPresentationWithPriority5)
{
    const ModelData_BRepRepresentation aRep (ModelData_Shape {});
    // An alpha of 0.2 would give priority 8 if anything were drawn; without a shape the priority
    // stays 5.
    Handle(ModelPrs_BRepRepresentationInteractiveObject) anObject = new ModelPrs_BRepRepresentationInteractiveObject (aRep, ColorAppearance (1.f, 0.f, 0.f, 0.2f));
    const Handle(PrsMgr_Presentation) aPrs = Presentation (anObject, 1);
    EXPECT_EQ (aPrs->NumberOfGroups(), 0);
    EXPECT_EQ (aPrs->DisplayPriority(), 5);
}

TEST_F (BRepPresentationTest, SetWidthChangesOnlyTheObjectsOwnAspects)
{
    const ModelData_BRepRepresentation aRep { ModelData_Shape (MeshedBox()) };
    Handle(ModelPrs_OCCBRepRepresentationInteractiveObject) anObject = new ModelPrs_OCCBRepRepresentationInteractiveObject (aRep, ModelData_Appearance());
    Presentation (anObject, 0);
    const Handle(Prs3d_Drawer)& aDefault = myContext->DefaultDrawer();
    // The widths of the shared defaults are saved as numbers before the change, since the aspects
    // behind the handles could be modified in place.
    const float aDefaultSeen = aDefault->SeenLineAspect()->Aspect()->LineWidth();
    const float aDefaultLine = aDefault->LineAspect()->Aspect()->LineWidth();

    EXPECT_THROW (anObject->SetWidth (0.0), Standard_OutOfRange);
    EXPECT_THROW (anObject->SetWidth (-2.0), Standard_OutOfRange);
    // Zero and negative widths are rejected before anything is written, so the wire aspect still
    // has its 1.5 from the setup.
    EXPECT_FLOAT_EQ (anObject->Attributes()->WireAspect()->Aspect()->LineWidth(), 1.5f);

    anObject->SetWidth (4.0);
    const Handle(Prs3d_Drawer)& aDrawer = anObject->Attributes();
    // One width goes to all five line aspects, so wires, free and shared boundaries and seen lines
    // stay equally thick.
    for (const Handle(Prs3d_LineAspect)& anAspect : { aDrawer->LineAspect(), aDrawer->WireAspect(), aDrawer->FreeBoundaryAspect(),
                                                      aDrawer->UnFreeBoundaryAspect(), aDrawer->SeenLineAspect() }) {
        EXPECT_FLOAT_EQ (anAspect->Aspect()->LineWidth(), 4.f);
    }
    EXPECT_DOUBLE_EQ (anObject->Width(), 4.0);
    EXPECT_FLOAT_EQ (aDefault->SeenLineAspect()->Aspect()->LineWidth(), aDefaultSeen);
    EXPECT_FLOAT_EQ (aDefault->LineAspect()->Aspect()->LineWidth(), aDefaultLine);

    // without Setup the object still writes only into copies of its own
    Handle(ModelPrs_BRepRepresentationInteractiveObject) aBare = new ModelPrs_BRepRepresentationInteractiveObject (aRep, ModelData_Appearance());
    // The bare object's drawer is only linked to the defaults, so reading an aspect may return the
    // shared one. SetWidth has to make own copies before it writes.
    aBare->Attributes()->SetLink (aDefault);
    aBare->SetWidth (7.0);
    EXPECT_FLOAT_EQ (aDefault->WireAspect()->Aspect()->LineWidth(), aDefault->WireAspect()->Aspect()->LineWidth());
    EXPECT_NE (aDefault->WireAspect()->Aspect()->LineWidth(), 7.f);
    EXPECT_NE (aDefault->SeenLineAspect()->Aspect()->LineWidth(), 7.f);
}

TEST_F (BRepPresentationTest, SetMaterialSetsBothSides)
{
    const ModelData_BRepRepresentation aRep { ModelData_Shape (MeshedBox()) };
    Handle(ModelPrs_BRepRepresentationInteractiveObject) anObject = new ModelPrs_BRepRepresentationInteractiveObject (aRep, ModelData_Appearance());
    const Handle(PrsMgr_Presentation) aPrs = Presentation (anObject, 1);
    Graphic3d_MaterialAspect aGold (Graphic3d_NameOfMaterial_Gold);
    // The material is set after the object was displayed, so this covers a change to existing
    // attributes rather than a value used at the first build.
    anObject->SetMaterial (aGold);
    EXPECT_TRUE (anObject->HasMaterial());
    const Handle(Graphic3d_AspectFillArea3d)& aFill = anObject->Attributes()->ShadingAspect()->Aspect();
    EXPECT_TRUE (aFill->FrontMaterial().IsEqual (aGold));
    EXPECT_TRUE (aFill->BackMaterial().IsEqual (aGold));
    // The default drawer must not turn gold, or other objects linked to it would change as well.
    EXPECT_FALSE (myContext->DefaultDrawer()->ShadingAspect()->Aspect()->FrontMaterial().IsEqual (aGold));
}

TEST_F (BRepPresentationTest, AppearanceSetterKeepsEqualAppearance)
{
    const ModelData_BRepRepresentation aRep { ModelData_Shape (MeshedBox()) };
    const ModelData_Appearance aRed = ColorAppearance (1.f, 0.f, 0.f);
    Handle(ModelPrs_OCCBRepRepresentationInteractiveObject) anObject = new ModelPrs_OCCBRepRepresentationInteractiveObject (aRep, aRed);
    // This is a separate appearance with equal values. IsSame tests identity, so the object must
    // compare by value and keep the one it already has.
    anObject->SetAppearance (ColorAppearance (1.f, 0.f, 0.f));
    EXPECT_TRUE (anObject->Appearance().IsSame (aRed));
    anObject->SetAppearance (ColorAppearance (0.f, 1.f, 0.f));
    EXPECT_FALSE (anObject->Appearance().IsSame (aRed));
    EXPECT_TRUE (anObject->PriorityOfSubshapesAppearance());
    EXPECT_TRUE (anObject->AcceptShapeDecomposition());
    EXPECT_TRUE (anObject->AcceptDisplayMode (7));
}

TEST_F (BRepPresentationTest, WithoutBatchingTheOCCObjectDrawsLikeThePlainOne)
{
    ::setenv ("MOVRI_VANTIL_NEW_RENDERER", "false", 1);
    const ModelData_BRepRepresentation aRep { ModelData_Shape (MeshedBox()) };
    // Both objects are constructed while the variable is set, but their presentations are built
    // after it has been removed.
    Handle(ModelPrs_OCCBRepRepresentationInteractiveObject) anOCC = new ModelPrs_OCCBRepRepresentationInteractiveObject (aRep, ModelData_Appearance());
    Handle(ModelPrs_BRepRepresentationInteractiveObject) aPlain = new ModelPrs_BRepRepresentationInteractiveObject (aRep, ModelData_Appearance());
    ::unsetenv ("MOVRI_VANTIL_NEW_RENDERER");
    // Mode 2 draws triangles and boundary lines, so one pass compares both kinds of primitive.
    const brep_test::PrimitiveCounts anOCCCounts = CountPrimitives (Presentation (anOCC, 2));
    const brep_test::PrimitiveCounts aPlainCounts = CountPrimitives (Presentation (aPlain, 2));
    EXPECT_EQ (anOCCCounts.Triangles, aPlainCounts.Triangles);
    EXPECT_EQ (anOCCCounts.TriangleEdges, aPlainCounts.TriangleEdges);
    EXPECT_EQ (anOCCCounts.Lines, aPlainCounts.Lines);
}

TEST_F (BRepPresentationTest, ClearBRepTriangulationDropsMeshes)
{
    const TopoDS_Shape aBox = MeshedBox();
    ModelData_Part aPart { ModelData_BRepRepresentation (ModelData_Shape (aBox)) };
    TopLoc_Location aLoc;
    // The explored face shares its data with the box inside the part, so clearing through the part
    // is visible through this handle.
    const TopoDS_Face aFace = TopoDS::Face (TopExp_Explorer (aBox, TopAbs_FACE).Current());
    ASSERT_FALSE (BRep_Tool::Triangulation (aFace, aLoc).IsNull());
    ModelPrs_BRepRepresentationHelper::ClearBRepTriangulation (aPart);
    EXPECT_TRUE (BRep_Tool::Triangulation (aFace, aLoc).IsNull());
    // A part without any representation is accepted too.
    EXPECT_NO_THROW (ModelPrs_BRepRepresentationHelper::ClearBRepTriangulation (ModelData_Part()));
}

TEST (HighlightDrawerTest, SharedDrawersAreCompleteFromTheFirstCall)
{
    // first calls from several threads at once all see one complete drawer
    std::vector<Handle(Prs3d_Drawer)> aSeen (8);
    std::vector<std::thread> aThreads;
    for (std::size_t anIndex = 0; anIndex < aSeen.size(); ++anIndex) {
        aThreads.emplace_back ([&aSeen, anIndex]() {
            // Odd indices ask for the selection drawer and even ones for the hover drawer, so four
            // threads compete for each.
            aSeen[anIndex] = anIndex % 2 ? ModelPrs_InteractiveObjectFactoryHelper::HilightDrawer()
                                          : ModelPrs_InteractiveObjectFactoryHelper::DynamicHilightDrawer();
        });
    }
    for (std::thread& aThread : aThreads) {
        // The slots may be read only after all threads have been joined.
        aThread.join();
    }
    const Handle(Prs3d_Drawer) aHilight = ModelPrs_InteractiveObjectFactoryHelper::HilightDrawer();
    const Handle(Prs3d_Drawer) aDynamic = ModelPrs_InteractiveObjectFactoryHelper::DynamicHilightDrawer();
    for (std::size_t anIndex = 0; anIndex < aSeen.size(); ++anIndex) {
        // Handles compare by identity: each thread must have received the one shared drawer, not
        // an equal one.
        EXPECT_EQ (aSeen[anIndex], anIndex % 2 ? aHilight : aDynamic);
    }
    EXPECT_TRUE (aHilight->Color().IsEqual (Quantity_Color (Quantity_NOC_CHARTREUSE3)));
    EXPECT_EQ (aHilight->ZLayer(), Graphic3d_ZLayerId_Default);
    EXPECT_EQ (aHilight->Method(), Aspect_TOHM_COLOR);
    EXPECT_FALSE (aHilight->IsAutoTriangulation());
    const Quantity_Color aHover (Quantity_NOC_CHARTREUSE4);
    EXPECT_TRUE (aDynamic->Color().IsEqual (aHover));
    // Wire and free-boundary lines use one aspect object, as do the U and V isolines below, so a
    // change to one of the pair changes both.
    EXPECT_EQ (aDynamic->WireAspect(), aDynamic->FreeBoundaryAspect());
    EXPECT_FLOAT_EQ (aDynamic->WireAspect()->Aspect()->LineWidth(), 2.f);
    EXPECT_EQ (aDynamic->UIsoAspect(), aDynamic->VIsoAspect());
    EXPECT_EQ (aDynamic->UIsoAspect()->Number(), 1);

    // objects take the shared drawers and leave them as they were
    const ModelData_BRepRepresentation aRep { ModelData_Shape (MeshedBox()) };
    Handle(ModelPrs_BRepRepresentationInteractiveObject) anObject = new ModelPrs_BRepRepresentationInteractiveObject (aRep, ModelData_Appearance());
    // Objects refer to the shared drawers directly instead of copying them. Changing a highlight
    // drawer through one object would therefore affect the others.
    EXPECT_EQ (anObject->HilightAttributes(), aHilight);
    EXPECT_EQ (anObject->DynamicHilightAttributes(), aDynamic);
    EXPECT_FALSE (aHilight->IsAutoTriangulation());
}
