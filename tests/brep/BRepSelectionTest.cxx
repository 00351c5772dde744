/*
 * Checks picking and highlighting of B-Rep objects, mainly the switch between selecting a whole
 * shape (mode 0) and a single face (mode 4). Both modes share their sensitive entities, and a
 * mixed owner on each entity decides which of its two shapes it reports. A typical test makes an
 * object, displays it with a selection mode, sends a vertical ray through it and inspects the
 * detected owner before and after a mode change. Further tests drive the owner directly, or pick
 * instances that reuse one shared object under different transformations.
 */
#include "BRepTestFixture.hxx"

#include <movri/ModelPrs_BRepRepresentationInteractiveObject.hxx>
#include <movri/ModelPrs_ConnectedInteractive.hxx>
#include <movri/ModelPrs_MixedSelectBrepOwner.hxx>
#include <movri/ModelPrs_OCCBRepRepresentationInteractiveObject.hxx>

#include <AIS_Shape.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <Prs3d_Drawer.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <SelectMgr_SensitiveEntity.hxx>
#include <Select3D_SensitiveEntity.hxx>
#include <StdSelect_BRepOwner.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

using namespace movri;
using namespace movri::internal;
using brep_test::ColorAppearance;
using brep_test::MeshedBox;

namespace {

// A ray straight down onto the top face (z = 30) of the 10 x 20 x 30 box, at (x, y).
gp_Ax1 DownRay (double theX, double theY, double theZ = 100.)
{
    // The default start height of 100 is above the box, whose top is at 30. With x from 0 to 10
    // and y from 0 to 20, the ray at (5, 10) meets the middle of the top face.
    return gp_Ax1 (gp_Pnt (theX, theY, theZ), -gp::DZ());
}

class BRepSelectionTest : public brep_test::ViewerFixture
{
protected:
    template <typename ObjectType>
    Handle(ObjectType) MakeObject (const TopoDS_Shape& theShape, const ModelData_Appearance& theAppearance = ModelData_Appearance())
    {
        Handle(ObjectType) anObject = new ObjectType (ModelData_BRepRepresentation (ModelData_Shape (theShape)), theAppearance);
        ModelPrs_AppearanceHelper::Setup (anObject->Attributes());
        return anObject;
    }

    // Shows the object shaded with the given selection mode. The view is then turned to look down
    // and fitted, so the object lies within the view before Pick sends a ray.
    void Display (const Handle(AIS_InteractiveObject)& theObject, int theSelectionMode)
    {
        myContext->Display (theObject, 1, theSelectionMode, Standard_False);
        myView->SetProj (V3d_Zpos);
        myView->FitAll();
    }

    // Detects along a ray in model space, so no pixel position is needed. The result is null when
    // nothing is hit, and also when the owner is not a B-Rep owner, so tests check it before use.
    Handle(StdSelect_BRepOwner) Pick (const gp_Ax1& theRay)
    {
        myContext->MoveTo (theRay, myView, Standard_False);
        return Handle(StdSelect_BRepOwner)::DownCast (myContext->DetectedOwner());
    }

    // Counts distinct owners, not entities, since several entities may share one owner. theMixed
    // is reset and receives how many of those owners are of the mixed kind.
    static int CountOwners (const Handle(SelectMgr_Selection)& theSelection, int& theMixed)
    {
        NCollection_Map<Handle(SelectMgr_EntityOwner)> anOwners;
        theMixed = 0;
        for (NCollection_Vector<Handle(SelectMgr_SensitiveEntity)>::Iterator anIt (theSelection->Entities()); anIt.More(); anIt.Next()) {
            const Handle(SelectMgr_EntityOwner)& anOwner = anIt.Value()->BaseSensitive()->OwnerId();
            // Add returns true only for an owner not seen before, so an owner with several
            // entities raises theMixed once.
            if (anOwners.Add (anOwner) && anOwner->IsKind (STANDARD_TYPE (ModelPrs_MixedSelectBrepOwner))) {
                ++theMixed;
            }
        }
        return anOwners.Extent();
    }
};

// The typed suite runs each of its tests for both the plain and the OCC object, which must select
// alike.
template <typename T> class BRepObjectSelectionTest : public BRepSelectionTest {};
typedef ::testing::Types<ModelPrs_BRepRepresentationInteractiveObject, ModelPrs_OCCBRepRepresentationInteractiveObject> ObjectTypes;
TYPED_TEST_SUITE (BRepObjectSelectionTest, ObjectTypes);

}

TYPED_TEST (BRepObjectSelectionTest, WholeBodyInMode0AndFaceAfterMode4)
{
    const TopoDS_Shape aBox = MeshedBox();
    // The base class depends on the type parameter, so its members need this->, and its member
    // template needs the template keyword as well.
    Handle(TypeParam) anObject = this->template MakeObject<TypeParam> (aBox);
    this->Display (anObject, 0);
    (void) aBox;

    int aMixed = 0;
    ASSERT_TRUE (anObject->HasSelection (0));
    // Even in mode 0 there is one mixed owner per face, 6 for the box. Each reports the whole
    // shape for now but already knows its face.
    EXPECT_EQ (this->CountOwners (anObject->Selection (0), aMixed), 6);
    EXPECT_EQ (aMixed, 6);

    // the whole shape of a representation object is its body list as one shape
    const TopoDS_Shape aWholeShape = anObject->Representation().Get().ToOCC();
    Handle(StdSelect_BRepOwner) anOwner = this->Pick (DownRay (5., 10.));
    ASSERT_FALSE (anOwner.IsNull());
    EXPECT_TRUE (anOwner->Shape().IsEqual (aWholeShape));
    EXPECT_EQ (anOwner->Selectable(), anObject);
    EXPECT_EQ (anOwner->Priority(), 4);

    // The mode is switched on the displayed object, without displaying it again; the same ray then
    // has to give a face.
    anObject->ActivateSelectionMode (4);
    anOwner = this->Pick (DownRay (5., 10.));
    ASSERT_FALSE (anOwner.IsNull());
    ASSERT_EQ (anOwner->Shape().ShapeType(), TopAbs_FACE);
    // The edge belongs to the picked face and starts at z = 30, the height of the top that the ray
    // meets first.
    EXPECT_NEAR (BRep_Tool::Pnt (TopExp::FirstVertex (TopoDS::Edge (TopExp_Explorer (anOwner->Shape(), TopAbs_EDGE).Current()))).Z(), 30., 1e-9);

    anObject->ActivateSelectionMode (2); // only 0 and 4 switch
    EXPECT_EQ (this->Pick (DownRay (5., 10.))->Shape().ShapeType(), TopAbs_FACE);
    anObject->ActivateSelectionMode (0);
    EXPECT_TRUE (this->Pick (DownRay (5., 10.))->Shape().IsEqual (aWholeShape));
}

TYPED_TEST (BRepObjectSelectionTest, Mode4FirstComputesMode0AndSharesItsEntities)
{
    const TopoDS_Shape aBox = MeshedBox();
    Handle(TypeParam) anObject = this->template MakeObject<TypeParam> (aBox);
    this->Display (anObject, 4);
    // Asking only for mode 4 must fill mode 0 as well, because the face selection is built from
    // the entities of the whole-shape one.
    ASSERT_TRUE (anObject->HasSelection (0));
    ASSERT_TRUE (anObject->HasSelection (4));
    const Handle(SelectMgr_Selection)& aWhole = anObject->Selection (0);
    const Handle(SelectMgr_Selection)& aFaces = anObject->Selection (4);
    ASSERT_EQ (aWhole->Entities().Size(), aFaces->Entities().Size());
    for (int anIndex = 0; anIndex < aWhole->Entities().Size(); ++anIndex) {
        // The entities are the same objects in the same order, not equal copies. Their owners are
        // shared too, which is why switching an owner affects both selections.
        EXPECT_EQ (aWhole->Entities()(anIndex)->BaseSensitive(), aFaces->Entities()(anIndex)->BaseSensitive());
    }
    const Handle(StdSelect_BRepOwner) anOwner = this->Pick (DownRay (5., 10.));
    ASSERT_FALSE (anOwner.IsNull());
    EXPECT_EQ (anOwner->Shape().ShapeType(), TopAbs_FACE);
}

TYPED_TEST (BRepObjectSelectionTest, PlainOwnersInOtherModes)
{
    // a wire-only body: one plain owner for the whole wire in mode 0
    const TopoDS_Shape aWire = BRepBuilderAPI_MakePolygon (gp_Pnt (0, 0, 0), gp_Pnt (10, 0, 0), gp_Pnt (10, 10, 0), Standard_True).Wire();
    const ModelData_Body aWireBody (aWire);
    // This constructor takes the body to show along with the representation it belongs to.
    Handle(TypeParam) aWireObject = new TypeParam (aWireBody, ModelData_BRepRepresentation (ModelData_Shape (aWire)), ModelData_Appearance());
    ModelPrs_AppearanceHelper::Setup (aWireObject->Attributes());
    this->Display (aWireObject, 0);
    int aMixed = 0;
    // A wire has no faces to switch to, so one ordinary owner with the whole wire is enough. It
    // has priority 7 and does not count as a decomposed part.
    EXPECT_EQ (this->CountOwners (aWireObject->Selection (0), aMixed), 1);
    EXPECT_EQ (aMixed, 0);
    const Handle(StdSelect_BRepOwner) aWireOwner = Handle(StdSelect_BRepOwner)::DownCast (
        aWireObject->Selection (0)->Entities().First()->BaseSensitive()->OwnerId());
    EXPECT_TRUE (aWireOwner->Shape().IsEqual (aWire));
    EXPECT_EQ (aWireOwner->Priority(), 7);
    EXPECT_FALSE (aWireOwner->ComesFromDecomposition());

    // edges: one plain owner per edge with priority 7
    Handle(TypeParam) aBoxObject = this->template MakeObject<TypeParam> (MeshedBox());
    this->Display (aBoxObject, 2);
    const Handle(SelectMgr_Selection)& anEdges = aBoxObject->Selection (2);
    // Each of the 12 box edges borders two faces, which makes 24 uses; the owners must still
    // number 12.
    EXPECT_EQ (this->CountOwners (anEdges, aMixed), 12);
    EXPECT_EQ (aMixed, 0);
    const Handle(SelectMgr_EntityOwner) anEdgeOwner = anEdges->Entities().First()->BaseSensitive()->OwnerId();
    EXPECT_EQ (anEdgeOwner->Priority(), 7);
    EXPECT_EQ (anEdgeOwner->Selectable(), aBoxObject);
    EXPECT_TRUE (anEdgeOwner->ComesFromDecomposition());
}

TYPED_TEST (BRepObjectSelectionTest, ObjectWithoutShapeHasEmptySelections)
{
    Handle(TypeParam) anObject = new TypeParam (ModelData_BRepRepresentation(), ModelData_Appearance());
    ModelPrs_AppearanceHelper::Setup (anObject->Attributes());
    this->Display (anObject, 4);
    ASSERT_TRUE (anObject->HasSelection (4));
    // The selection for mode 4 exists but holds no entities, and switching to it afterwards must
    // not throw.
    EXPECT_TRUE (anObject->Selection (4)->IsEmpty());
    EXPECT_NO_THROW (anObject->ActivateSelectionMode (4));
}

TEST_F (BRepSelectionTest, OCCObjectPreparesFaceSelectionWithMode0)
{
    Handle(ModelPrs_OCCBRepRepresentationInteractiveObject) anObject =
        MakeObject<ModelPrs_OCCBRepRepresentationInteractiveObject> (MeshedBox());
    Display (anObject, 0);
    // The OCC object prepares mode 4 together with mode 0, with as many entities in both; the
    // plain object below leaves mode 4 uncomputed.
    ASSERT_TRUE (anObject->HasSelection (4));
    EXPECT_EQ (anObject->Selection (4)->Entities().Size(), anObject->Selection (0)->Entities().Size());
    // the plain object computes face selection only when asked
    Handle(ModelPrs_BRepRepresentationInteractiveObject) aPlain =
        MakeObject<ModelPrs_BRepRepresentationInteractiveObject> (MeshedBox());
    Display (aPlain, 0);
    EXPECT_FALSE (aPlain->HasSelection (4));
}

TEST_F (BRepSelectionTest, MixedOwnerStates)
{
    const TopoDS_Shape aBox = MeshedBox();
    const TopoDS_Shape aFace = TopExp_Explorer (aBox, TopAbs_FACE).Current();
    // The owner starts in whole-shape mode and reports the box. It holds box and face side by
    // side, so a mode change only selects which one Shape returns.
    Handle(ModelPrs_MixedSelectBrepOwner) anOwner = new ModelPrs_MixedSelectBrepOwner (aBox, aFace, nullptr, 5, true);
    EXPECT_TRUE (anOwner->Shape().IsEqual (aBox));
    EXPECT_EQ (anOwner->Mode(), TopAbs_SHAPE);
    EXPECT_EQ (anOwner->Priority(), 5);

    anOwner->ActivateMode (TopAbs_FACE);
    EXPECT_TRUE (anOwner->Shape().IsEqual (aFace));
    EXPECT_TRUE (anOwner->GetMainShape().IsEqual (aBox));
    EXPECT_TRUE (anOwner->GetFaceShape().IsEqual (aFace));
    EXPECT_EQ (anOwner->LastMode(), TopAbs_FACE);

    // activating the mode it has changes nothing, last mode included
    {
        // TempMode switches the owner for the length of the scope and puts the earlier mode back
        // at its end.
        ModelPrs_MixedSelectBrepOwner::TempMode aTemp (anOwner, TopAbs_SHAPE);
        EXPECT_TRUE (anOwner->Shape().IsEqual (aBox));
    }
    EXPECT_TRUE (anOwner->Shape().IsEqual (aFace));
    // The scope leaves a trace: the current mode is FACE again, but the last mode is the SHAPE
    // used inside it. Unhilight relies on this difference, as the highlight test below shows.
    EXPECT_EQ (anOwner->LastMode(), TopAbs_SHAPE);
    anOwner->ActivateMode (TopAbs_FACE);
    EXPECT_EQ (anOwner->LastMode(), TopAbs_SHAPE);

    Handle(ModelPrs_MixedSelectBrepOwner) aNull;
    // TempMode accepts a null owner, so callers need not test the result of a cast first.
    EXPECT_NO_THROW ({ ModelPrs_MixedSelectBrepOwner::TempMode aTemp (aNull, TopAbs_FACE); });

    // Built from a priority alone, the owner has neither shape, and both getters return null
    // shapes.
    Handle(ModelPrs_MixedSelectBrepOwner) anEmpty = new ModelPrs_MixedSelectBrepOwner (3);
    EXPECT_TRUE (anEmpty->GetMainShape().IsNull());
    EXPECT_TRUE (anEmpty->GetFaceShape().IsNull());
    EXPECT_EQ (anEmpty->Priority(), 3);
}

TEST_F (BRepSelectionTest, HighlightFollowsTheModeItWasMadeIn)
{
    const TopoDS_Shape aBox = MeshedBox();
    Handle(ModelPrs_BRepRepresentationInteractiveObject) anObject = MakeObject<ModelPrs_BRepRepresentationInteractiveObject> (aBox);
    Display (anObject, 0);
    const Handle(PrsMgr_PresentationManager)& aManager = myContext->MainPrsMgr();
    const Handle(ModelPrs_MixedSelectBrepOwner) anOwner = Handle(ModelPrs_MixedSelectBrepOwner)::DownCast (
        anObject->Selection (0)->Entities().First()->BaseSensitive()->OwnerId());
    ASSERT_FALSE (anOwner.IsNull());
    const Handle(Prs3d_Drawer) aStyle = myContext->SelectionStyle();

    // face mode: a face highlight, removed by Unhilight
    anOwner->ActivateMode (TopAbs_FACE);
    anOwner->HilightWithColor (aManager, aStyle, 0);
    // A face highlight belongs to the owner and not to the object, so the manager reports no
    // highlighted object while the owner reports itself highlighted.
    EXPECT_FALSE (aManager->IsHighlighted (anObject, 0));
    EXPECT_TRUE (anOwner->IsHilighted (aManager, 0));
    anOwner->Unhilight (aManager, 0);
    EXPECT_FALSE (anOwner->IsHilighted (aManager, 0));

    // selected as the whole object while switched; after the scope it reports
    // the face again and its next Unhilight removes the whole highlight
    {
        ModelPrs_MixedSelectBrepOwner::TempMode aTemp (anOwner, TopAbs_SHAPE);
        anOwner->HilightWithColor (aManager, aStyle, 0);
        // In whole-shape mode the highlight is placed on the object itself, so now the manager
        // knows about it.
        EXPECT_TRUE (aManager->IsHighlighted (anObject, 0));
    }
    EXPECT_EQ (anOwner->Shape().ShapeType(), TopAbs_FACE);
    EXPECT_TRUE (anOwner->IsHilighted (aManager, 0));
    anOwner->Unhilight (aManager, 0);
    // The owner is back in face mode, yet Unhilight has to remove the object's highlight. It can
    // do so only by following the last mode, SHAPE, rather than the current one.
    EXPECT_FALSE (aManager->IsHighlighted (anObject, 0));
    // After the removal the last mode agrees with the current one again, so the next highlight
    // starts from a consistent state.
    EXPECT_EQ (anOwner->LastMode(), TopAbs_FACE);

    // Clear in whole-shape mode does nothing
    anOwner->ActivateMode (TopAbs_SHAPE);
    EXPECT_NO_THROW (anOwner->Clear (aManager, 0));
}

TEST_F (BRepSelectionTest, ConnectedInstancesPickAndShareTheirObject)
{
    const TopoDS_Shape aBox = MeshedBox();
    Handle(ModelPrs_OCCBRepRepresentationInteractiveObject) aShared =
        MakeObject<ModelPrs_OCCBRepRepresentationInteractiveObject> (aBox, ColorAppearance (1.f, 0.f, 0.f, 0.5f));
    gp_Trsf aShift;
    aShift.SetTranslation (gp_Vec (100., 0., 0.));
    Handle(ModelPrs_ConnectedInteractive) aFirst = new ModelPrs_ConnectedInteractive();
    aFirst->Connect (aShared, gp_Trsf());
    Handle(ModelPrs_ConnectedInteractive) aSecond = new ModelPrs_ConnectedInteractive();
    // Both instances refer to one object: the first stays at the origin and the second covers x
    // from 100 to 110, so rays at x = 5 and x = 105 tell them apart.
    aSecond->Connect (aShared, aShift);
    Display (aFirst, 0);
    Display (aSecond, 0);

    // the shared object was never displayed: its mode 0 was computed for the instances
    EXPECT_TRUE (aShared->HasSelection (0));
    const Handle(PrsMgr_Presentation) aPrs = myContext->MainPrsMgr()->Presentation (aSecond, 1);
    ASSERT_FALSE (aPrs.IsNull());
    // The shared object has an alpha of 0.5, and the instance's presentation takes over the
    // priority 8 used for transparent objects.
    EXPECT_EQ (aPrs->DisplayPriority(), 8);
    EXPECT_EQ (aFirst->HilightAttributes(), aShared->HilightAttributes());

    Handle(StdSelect_BRepOwner) anOwner = Pick (DownRay (105., 10.));
    ASSERT_FALSE (anOwner.IsNull());
    // The detected owner must name the instance and not the shared object, or a pick could not
    // tell which copy was hit.
    EXPECT_EQ (anOwner->Selectable(), aSecond);
    // IsSame also compares locations, so the reported shape is the shared one without the
    // instance's shift; the shift is read from the owner's Location further down.
    EXPECT_TRUE (anOwner->Shape().IsSame (aShared->Representation().Get().ToOCC()));

    // Only the second instance changes to face mode. The instances therefore need owners of their
    // own, as switching common ones would change the first instance too.
    aSecond->ActivateSelectionMode (4);
    anOwner = Pick (DownRay (105., 10.));
    ASSERT_FALSE (anOwner.IsNull());
    EXPECT_EQ (anOwner->Selectable(), aSecond);
    EXPECT_EQ (anOwner->Shape().ShapeType(), TopAbs_FACE);
    EXPECT_NEAR (anOwner->Location().Transformation().TranslationPart().X(), 100., 1e-9);
    // the other instance still reports its whole shape
    anOwner = Pick (DownRay (5., 10.));
    ASSERT_FALSE (anOwner.IsNull());
    EXPECT_EQ (anOwner->Selectable(), aFirst);
    EXPECT_TRUE (anOwner->Shape().IsSame (aShared->Representation().Get().ToOCC()));
    EXPECT_TRUE (aSecond->HasSelection (4));
}

TEST_F (BRepSelectionTest, ConnectedInstanceOfOtherObjectsSelectsAsOCCT)
{
    const Handle(AIS_Shape) aShape = new AIS_Shape (MeshedBox());
    Handle(ModelPrs_ConnectedInteractive) anInstance = new ModelPrs_ConnectedInteractive();
    // An instance of a plain AIS_Shape must use the ordinary OCCT selection. There are no mixed
    // owners, but the owner still names the instance as its selectable.
    anInstance->Connect (aShape, gp_Trsf());
    Display (anInstance, 0);
    // The comma operator runs MoveTo first, so DetectedOwner returns the result of this ray. Pick
    // is not used because its cast would limit the check to B-Rep owners.
    const Handle(SelectMgr_EntityOwner) anOwner = (myContext->MoveTo (DownRay (5., 10.), myView, Standard_False),
                                                   myContext->DetectedOwner());
    ASSERT_FALSE (anOwner.IsNull());
    EXPECT_FALSE (anOwner->IsKind (STANDARD_TYPE (ModelPrs_MixedSelectBrepOwner)));
    EXPECT_EQ (anOwner->Selectable(), anInstance);
}

TEST_F (BRepSelectionTest, InstanceWithoutSharedObjectShowsNothing)
{
    Handle(ModelPrs_ConnectedInteractive) anInstance = new ModelPrs_ConnectedInteractive();
    // Nothing has been connected to the instance, so displaying it must not throw, and the ray
    // below must detect nothing.
    EXPECT_NO_THROW (Display (anInstance, 0));
    EXPECT_TRUE (myContext->MoveTo (DownRay (0., 0.), myView, Standard_False) == AIS_SOD_Nothing);
}
