// The stand-alone gizmo's geometry, value texts, attachment, placement,
// owners and highlighting, computed without an X server.

#include "GizmoTestFixture.hxx"

#include <movri/ModelPrs_AISManipulatorOwner.hxx>
#include <movri/core/Base_Exception.hxx>

#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Graphic3d_AspectLine3d.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <OpenGl_Group.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <SelectMgr_SequenceOfOwner.hxx>
#include <TColStd_ListOfInteger.hxx>
#include <gp.hxx>

#include <boost/math/policies/error_handling.hpp>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

using namespace movri;
using namespace movri::internal;
using gizmo_test::ExpectPoint;

namespace {

// Helpers for tests that need a gizmo in the context. Displaying it computes its presentation,
// which fills the arrays and groups the tests read; tests of attachment or of plain state create
// their gizmo without displaying it.
class AISManipulatorTest : public gizmo_test::ContextFixture
{
protected:
    Handle(ModelPrs_AISManipulator) DisplayGizmo()
    {
        Handle(ModelPrs_AISManipulator) aGizmo = new ModelPrs_AISManipulator();
        myContext->Display (aGizmo, Standard_False);
        return aGizmo;
    }

    // Returns a set so that tests can compare the modes whatever their order in the context's
    // list.
    std::set<int> ActiveModes (const Handle(ModelPrs_AISManipulator)& theGizmo)
    {
        TColStd_ListOfInteger aModes;
        myContext->ActivatedModes (theGizmo, aModes);
        return std::set<int> (aModes.begin(), aModes.end());
    }
};

// Copies the vertices out in drawing order. Vertice counts from 1, while the returned vector
// counts from 0.
std::vector<gp_Pnt> Vertices (const Handle(Graphic3d_ArrayOfPrimitives)& theArray)
{
    std::vector<gp_Pnt> aPoints;
    for (int anIndex = 1; anIndex <= theArray->VertexNumber(); ++anIndex) {
        aPoints.push_back (theArray->Vertice (anIndex));
    }
    return aPoints;
}

// Counts the primitive arrays in a group by walking the linked list that OpenGl_Group keeps. A
// null group, or one from another graphic driver, fails the cast and counts as 0.
int ElementCount (const Handle(Graphic3d_Group)& theGroup)
{
    int aCount = 0;
    const OpenGl_Group* aGroup = dynamic_cast<const OpenGl_Group*> (theGroup.get());
    for (const OpenGl_ElementNode* aNode = aGroup != nullptr ? aGroup->FirstNode() : nullptr; aNode; aNode = aNode->next) {
        ++aCount;
    }
    return aCount;
}

// Expects a group whose aspects have already been set.
double LineWidth (const Handle(Graphic3d_Group)& theGroup)
{
    return theGroup->Aspects()->LineWidth();
}

}

// Checks the defaults that the other tests build on: first colour white, second colour grey, and
// both parts of every axis present.
TEST_F (AISManipulatorTest, NewGizmoIsTopmostZoomPersistentAndWhiteOnGrey)
{
    Handle(ModelPrs_AISManipulator) aGizmo = DisplayGizmo();
    EXPECT_EQ (aGizmo->ZLayer(), Graphic3d_ZLayerId_Topmost);
    EXPECT_EQ (aGizmo->DisplayMode(), 1);
    EXPECT_EQ (aGizmo->Type(), AIS_KindOfInteractive_Dimension);
    for (int anIndex = 0; anIndex < 3; ++anIndex) {
        EXPECT_EQ (aGizmo->AxisAt (anIndex).FirstColor().Name(), Quantity_NOC_WHITE);
        EXPECT_EQ (aGizmo->AxisAt (anIndex).SecondColor().Name(), Quantity_NOC_GRAY);
        EXPECT_FALSE (aGizmo->AxisAt (anIndex).TranslationGroup().IsNull());
        EXPECT_FALSE (aGizmo->AxisAt (anIndex).RotationGroup().IsNull());
    }
    const Handle(Graphic3d_TransformPers)& aPers = aGizmo->TransformPersistence();
    ASSERT_FALSE (aPers.IsNull());
    EXPECT_EQ (aPers->Mode(), Graphic3d_TMF_ZoomPers);

    // ignored while zoom persistence is on; switching it off removes it
    aGizmo->SetTransformPersistence (new Graphic3d_TransformPers (Graphic3d_TMF_ZoomPers, gp_Pnt (1.0, 2.0, 3.0)));
    EXPECT_EQ (aGizmo->TransformPersistence(), aPers);
    // The highlight presentation is separate from the gizmo's own, so the switch has to reach it
    // as well; the last check reads it for one axis.
    aGizmo->SetZoomPersistence (false);
    EXPECT_TRUE (aGizmo->TransformPersistence().IsNull());
    EXPECT_TRUE (aGizmo->AxisAt (0).TranslationHighlight()->TransformPersistence().IsNull());
}

TEST_F (AISManipulatorTest, ArrowsAreDoubleHeadedPolylinesAlongEachAxis)
{
    Handle(ModelPrs_AISManipulator) aGizmo = DisplayGizmo();
    // The heads open towards the next axis in cyclic order: the X arrow in Y, the Y arrow in Z,
    // the Z arrow in X. The shaft runs from 150 to 220, and each head reaches 20 along the shaft
    // and 15 to either side.
    const double anExpected[3][8][3] = {
        { { 150, 0, 0 }, { 220, 0, 0 }, { 200, 15, 0 }, { 220, 0, 0 }, { 200, -15, 0 }, { 170, 15, 0 }, { 150, 0, 0 }, { 170, -15, 0 } },
        { { 0, 150, 0 }, { 0, 220, 0 }, { 0, 200, 15 }, { 0, 220, 0 }, { 0, 200, -15 }, { 0, 170, 15 }, { 0, 150, 0 }, { 0, 170, -15 } },
        { { 0, 0, 150 }, { 0, 0, 220 }, { 15, 0, 200 }, { 0, 0, 220 }, { -15, 0, 200 }, { 15, 0, 170 }, { 0, 0, 150 }, { -15, 0, 170 } },
    };
    for (int anAxis = 0; anAxis < 3; ++anAxis) {
        SCOPED_TRACE (anAxis);
        const ModelPrs_AISManipulator::Axis::Arrow& anArrow = aGizmo->AxisAt (anAxis).ArrowData();
        // The length is that of the shaft, 220 - 150 = 70.
        EXPECT_FLOAT_EQ (anArrow.Length, 70.f);
        ASSERT_EQ (anArrow.Arrays.size(), 1u);
        const std::vector<gp_Pnt> aPoints = Vertices (anArrow.Arrays[0]);
        ASSERT_EQ (aPoints.size(), 8u);
        for (int aVertex = 0; aVertex < 8; ++aVertex) {
            ExpectPoint (aPoints[aVertex], anExpected[anAxis][aVertex][0], anExpected[anAxis][aVertex][1], anExpected[anAxis][aVertex][2]);
        }
        // The bounds cut the 8 vertices into three separate lines: 2 for the shaft, 3 for the head
        // at 220 and 3 for the head at 150. Without them the shaft and the heads would be joined
        // into one line.
        ASSERT_EQ (anArrow.Arrays[0]->BoundNumber(), 3);
        EXPECT_EQ (anArrow.Arrays[0]->Bound (1), 2);
        EXPECT_EQ (anArrow.Arrays[0]->Bound (2), 3);
        EXPECT_EQ (anArrow.Arrays[0]->Bound (3), 3);
    }
}

// The three arrays of a ring come in a fixed order, marker, short arc, full circle, and are read
// by index below.
TEST_F (AISManipulatorTest, RingsCarryAMarkerAShortArcAndTheFullCircle)
{
    Handle(ModelPrs_AISManipulator) aGizmo = DisplayGizmo();
    struct Case
    {
        double Marker[3][3];
        double Handle[3];
        int    Flat; // the coordinate that is 0 all round the circle
    };
    // The marker is a triangle with its tip at 250 and its base at 262, and the handle lies
    // midway, at 256. Each ring lies in the plane across its axis with its marker on the next
    // axis: the X ring is in YZ with the marker on Y.
    const Case aCases[3] = {
        { { { 0, 250, 0 }, { 0, 262, 20 }, { 0, 262, -20 } }, { 0, 256, 0 }, 0 },
        { { { 0, 0, 250 }, { 20, 0, 262 }, { -20, 0, 262 } }, { 0, 0, 256 }, 1 },
        { { { 250, 0, 0 }, { 262, 20, 0 }, { 262, -20, 0 } }, { 256, 0, 0 }, 2 },
    };
    for (int anAxis = 0; anAxis < 3; ++anAxis) {
        SCOPED_TRACE (anAxis);
        const ModelPrs_AISManipulator::Axis& anAxisRecord = aGizmo->AxisAt (anAxis);
        const Case& aCase = aCases[anAxis];
        ASSERT_EQ (anAxisRecord.RingData().Arrays.size(), 3u);
        const std::vector<gp_Pnt> aMarker = Vertices (anAxisRecord.RingData().Arrays[0]);
        ASSERT_EQ (aMarker.size(), 3u);
        for (int aVertex = 0; aVertex < 3; ++aVertex) {
            ExpectPoint (aMarker[aVertex], aCase.Marker[aVertex][0], aCase.Marker[aVertex][1], aCase.Marker[aVertex][2]);
        }
        ExpectPoint (anAxisRecord.RingHandlePoint(), aCase.Handle[0], aCase.Handle[1], aCase.Handle[2]);

        const std::vector<gp_Pnt> aCircle = Vertices (anAxisRecord.RingData().Arrays[2]);
        EXPECT_GT (aCircle.size(), 9700u);
        // The minimum starts above and the maxima start at or below any value to be found, so the
        // first vertex replaces the radii.
        double aMinRadius = 1e9, aMaxRadius = 0.0, aMaxFlat = 0.0;
        for (const gp_Pnt& aPoint : aCircle) {
            aMinRadius = std::min (aMinRadius, aPoint.Distance (gp::Origin()));
            aMaxRadius = std::max (aMaxRadius, aPoint.Distance (gp::Origin()));
            // Flat counts coordinates from 0 but gp_Pnt::Coord from 1, hence the added 1.
            aMaxFlat = std::max (aMaxFlat, std::fabs (aPoint.Coord (aCase.Flat + 1)));
        }
        EXPECT_NEAR (aMinRadius, 245.0, 1e-3);
        EXPECT_NEAR (aMaxRadius, 245.0, 1e-3);
        // Compared exactly and not within a tolerance: the circle must not leave its plane at all.
        EXPECT_EQ (aMaxFlat, 0.0);

        // the short arc spans about 23 degrees across the handle
        const std::vector<gp_Pnt> anArc = Vertices (anAxisRecord.RingData().Arrays[1]);
        EXPECT_GT (anArc.size(), 95u);
        EXPECT_LE (anArc.size(), 201u);
    }
}

// The place of a ring depends on whether its axis has an arrow. Without one everything moves in by
// 20: the circle from 245 to 225, the marker tip from 250 to 230 and the handle from 256 to 236.
TEST_F (AISManipulatorTest, RingBuiltBeforeAnyArrowSitsCloser)
{
    Handle(ModelPrs_AISManipulator) aGizmo = new ModelPrs_AISManipulator();
    // Has to come before Display, which builds the geometry; switched off later, the arrow would
    // already exist when the ring is placed.
    aGizmo->SetPart (0, ModelPrs_AMM_Translation, false);
    myContext->Display (aGizmo, Standard_False);
    const ModelPrs_AISManipulator::Axis& anAxis = aGizmo->AxisAt (0);
    EXPECT_TRUE (anAxis.ArrowData().Arrays.empty());
    ExpectPoint (anAxis.RingData().Point, 0.0, 230.0, 0.0);
    ExpectPoint (anAxis.RingHandlePoint(), 0.0, 236.0, 0.0);
    for (const gp_Pnt& aPoint : Vertices (anAxis.RingData().Arrays[2])) {
        ASSERT_NEAR (aPoint.Distance (gp::Origin()), 225.0, 1e-3);
    }
}

TEST_F (AISManipulatorTest, ValueLabelTextsAndPlaces)
{
    using Axis = ModelPrs_AISManipulator::Axis;
    // A distance loses its sign, is cut and not rounded to tenths, and is then written with six
    // decimals: -12.37 becomes 12.3 and then 12.300000. By the same cut 0.05 becomes 0.
    EXPECT_EQ (Axis::TranslationLabelText (-12.37f), "12.300000");
    EXPECT_EQ (Axis::TranslationLabelText (0.05f), "0.000000");
    // An angle keeps its sign and is cut towards zero to whole degrees, so -45.9 gives -45 and not
    // -46, and -0.4 gives 0 without a minus sign.
    EXPECT_EQ (Axis::RotationLabelText (-45.9f), "-45");
    EXPECT_EQ (Axis::RotationLabelText (359.9f), "359");
    EXPECT_EQ (Axis::RotationLabelText (-0.4f), "0");
    EXPECT_THROW (Axis::TranslationLabelText (std::numeric_limits<float>::infinity()), boost::math::rounding_error);

    // The middle of the arrow is at (150 + 220) / 2 = 185, and the label begins a quarter of the
    // text height before it: 185 - 25 / 4 = 178.75. It is also moved 20 to the negative side of
    // the next axis.
    ExpectPoint (Axis::TranslationLabelPosition (gp::DX(), 25.0), 178.75, -20.0, 0.0);
    ExpectPoint (Axis::TranslationLabelPosition (gp::DY(), 25.0), 0.0, 178.75, -20.0);
    ExpectPoint (Axis::TranslationLabelPosition (gp::DZ(), 25.0), -20.0, 0.0, 178.75);
    // beside the ring handle, shifted back along the text direction
    ExpectPoint (Axis::RotationLabelPosition (gp::DX(), 25.0), 0.0, 270.0, -6.25);
    // The text of a ring runs along the tangent at its handle. Here that is X, so the quarter of
    // the text height, 6.25, is taken off in X.
    ExpectPoint (Axis::RotationLabelPosition (gp::DY(), 25.0), -6.25, 0.0, 270.0);
    ExpectPoint (Axis::RotationLabelPosition (gp::DZ(), 25.0), 270.0, -6.25, 0.0);
}

// Separates input that is quietly ignored, another gizmo or an empty sequence, from input that
// throws, a null object. None of the three leaves the gizmo attached.
TEST_F (AISManipulatorTest, AttachCentresOnAllObjectsAndRefusesAGizmo)
{
    Handle(ModelPrs_AISManipulator) aGizmo = new ModelPrs_AISManipulator();
    Handle(ModelPrs_AISManipulator) anOther = new ModelPrs_AISManipulator();
    aGizmo->Attach (anOther, 3);
    EXPECT_FALSE (aGizmo->IsAttached());
    EXPECT_THROW (aGizmo->Attach (Handle(AIS_InteractiveObject)(), 3), Base_Exception);
    aGizmo->Attach (new ModelPrs_AISManipulatorObjectSequence(), 3);
    EXPECT_FALSE (aGizmo->IsAttached());
    EXPECT_TRUE (aGizmo->Object().IsNull());

    Handle(ModelPrs_AISManipulatorObjectSequence) anObjects = new ModelPrs_AISManipulatorObjectSequence();
    anObjects->Append (DisplayBox (gp_Pnt (0.0, 0.0, 0.0), 10.0, 10.0, 10.0));
    // Together the boxes span 0 to 40 in X, 0 to 30 in Y and -10 to 10 in Z, so the expected
    // centre is 20, 15, 0. Centring on the first box alone would give 5, 5, 5.
    anObjects->Append (DisplayBox (gp_Pnt (30.0, 20.0, -10.0), 10.0, 10.0, 10.0));
    aGizmo->Attach (anObjects, 1);
    ASSERT_TRUE (aGizmo->IsAttached());
    EXPECT_EQ (aGizmo->Objects(), anObjects);
    // Objects count from 1 as in the sequence, so 2 is the last valid index here and 3 throws.
    EXPECT_EQ (aGizmo->Object (2), anObjects->Value (2));
    EXPECT_THROW (aGizmo->Object (3), Base_Exception);
    ExpectPoint (aGizmo->Position().Location(), 20.0, 15.0, 0.0, 1e-3);
    EXPECT_TRUE (aGizmo->Position().Direction().IsEqual (gp::DZ(), 1e-12));
    EXPECT_TRUE (aGizmo->Position().XDirection().IsEqual (gp::DX(), 1e-12));
    // The test never displayed the gizmo, so Attach must have done it.
    EXPECT_TRUE (myContext->IsDisplayed (aGizmo));

    // translation only: the rings are switched off, only mode 1 picks
    EXPECT_EQ (ActiveModes (aGizmo), (std::set<int> { 1 }));
    for (int anIndex = 0; anIndex < 3; ++anIndex) {
        EXPECT_FALSE (aGizmo->AxisAt (anIndex).HasRotation());
        EXPECT_TRUE (aGizmo->AxisAt (anIndex).HasTranslation());
    }
    // attaching again never switches a part back on
    aGizmo->Attach (anObjects, 3);
    // Selection modes and parts are separate states: mode 2 is active again although the rings it
    // would pick are still off.
    EXPECT_EQ (ActiveModes (aGizmo), (std::set<int> { 1, 2 }));
    EXPECT_FALSE (aGizmo->AxisAt (0).HasRotation());

    // Detach both lets go of the objects and takes the gizmo off display.
    aGizmo->Detach();
    EXPECT_FALSE (aGizmo->IsAttached());
    EXPECT_FALSE (myContext->IsDisplayed (aGizmo));
}

TEST_F (AISManipulatorTest, PositionWithinTolerancesLeavesTheTransformationAlone)
{
    Handle(ModelPrs_AISManipulator) aGizmo = DisplayGizmo();
    // With zoom persistence off the location is expected in the local transformation, where the
    // checks below read it.
    aGizmo->SetZoomPersistence (false);
    aGizmo->SetPosition (gp_Ax2 (gp_Pnt (10.0, 0.0, 0.0), gp::DZ(), gp::DX()));
    // Holds the datum by its own handle, so it stays alive and the comparisons of address below
    // can tell a kept transformation from a new one of nearly equal value.
    const Handle(TopLoc_Datum3D) aBefore = aGizmo->LocalTransformationGeom();
    ASSERT_FALSE (aBefore.IsNull());
    EXPECT_NEAR (aBefore->Trsf().TranslationPart().X(), 10.0, 1e-12);

    // A move of 5e-8 is within the tolerance and keeps the old datum, while 2e-7 exceeds it and
    // makes a new one. The two steps lie on either side of 1e-7.
    aGizmo->SetPosition (gp_Ax2 (gp_Pnt (10.0 + 5e-8, 0.0, 0.0), gp::DZ(), gp::DX()));
    EXPECT_EQ (aGizmo->LocalTransformationGeom(), aBefore);
    aGizmo->SetPosition (gp_Ax2 (gp_Pnt (10.0 + 2e-7, 0.0, 0.0), gp::DZ(), gp::DX()));
    EXPECT_NE (aGizmo->LocalTransformationGeom(), aBefore);
    // The axes move together with the gizmo and do not keep their old location.
    EXPECT_TRUE (aGizmo->AxisAt (1).CurrentAxis().Location().IsEqual (gp_Pnt (10.0 + 2e-7, 0.0, 0.0), 1e-12));

    // a local transformation from outside is ignored
    gp_Trsf aShift;
    aShift.SetTranslation (gp_Vec (0.0, 50.0, 0.0));
    aGizmo->SetLocalTransformation (aShift);
    EXPECT_NEAR (aGizmo->LocalTransformation().TranslationPart().Y(), 0.0, 1e-12);

    const double aNaN = std::numeric_limits<double>::quiet_NaN();
    // The NaN passes through gp_Pnt and gp_Ax2 unnoticed; SetPosition is what refuses it.
    EXPECT_THROW (aGizmo->SetPosition (gp_Ax2 (gp_Pnt (aNaN, 0.0, 0.0), gp::DZ(), gp::DX())), Base_Exception);
    // The last accepted location was 10 + 2e-7, which this tolerance covers.
    EXPECT_NEAR (aGizmo->Position().Location().X(), 10.0, 1e-6);
}

TEST_F (AISManipulatorTest, OwnerReportsTheHighlightOfItsOwnMode)
{
    Handle(ModelPrs_AISManipulator) aGizmo = DisplayGizmo();
    // The arguments are the gizmo, the axis index, the mode and the selection priority.
    Handle(ModelPrs_AISManipulatorOwner) aTranslation = new ModelPrs_AISManipulatorOwner (aGizmo, 1, ModelPrs_AMM_Translation, 9);
    Handle(ModelPrs_AISManipulatorOwner) aRotation = new ModelPrs_AISManipulatorOwner (aGizmo, 2, ModelPrs_AMM_Rotation, 9);
    EXPECT_EQ (aTranslation->Index(), 1);
    EXPECT_EQ (aRotation->Mode(), ModelPrs_AMM_Rotation);
    EXPECT_EQ (aTranslation->Priority(), 9);

    const Handle(PrsMgr_PresentationManager)& aManager = myContext->MainPrsMgr();
    Handle(Prs3d_Drawer) aStyle = new Prs3d_Drawer();
    aStyle->SetColor (Quantity_NOC_RED);
    // Highlights the gizmo in mode 1, which belongs to translation, so of the two owners only the
    // translation one may report it.
    aManager->Color (aGizmo, aStyle, 1);
    // The mode passed in has no influence: an owner answers for the mode it was made with, even
    // for 0 or 5.
    for (int aMode : { 0, 1, 2, 5 }) {
        EXPECT_TRUE (aTranslation->IsHilighted (aManager, aMode));
        EXPECT_FALSE (aRotation->IsHilighted (aManager, aMode));
    }
    // Called with 2 and still clears mode 1, again because the owner uses its own mode.
    aTranslation->Unhilight (aManager, 2);
    EXPECT_FALSE (aTranslation->IsHilighted (aManager));

    aManager->Color (aGizmo, aStyle, 2);
    EXPECT_TRUE (aRotation->IsHilighted (aManager, 0));
    // Cuts the owner off from its gizmo. It then reports no highlight and clears none, although
    // the gizmo stays highlighted in mode 2, as the last check confirms.
    aRotation->SetSelectable (nullptr);
    EXPECT_FALSE (aRotation->IsHilighted (aManager, 2));
    aRotation->Unhilight (aManager); // nothing to unhighlight
    EXPECT_TRUE (aManager->IsHighlighted (aGizmo, 2));
}

// Hands owners straight to HilightSelected in place of a pick with the mouse.
TEST_F (AISManipulatorTest, SelectingAPartMakesItActiveAndDimsTheOthers)
{
    Handle(ModelPrs_AISManipulator) aGizmo = DisplayGizmo();
    SelectMgr_SequenceOfOwner anOwners;
    anOwners.Append (new ModelPrs_AISManipulatorOwner (aGizmo, 0, ModelPrs_AMM_Translation, 9));
    aGizmo->HilightSelected (myContext->MainPrsMgr(), anOwners);
    EXPECT_EQ (aGizmo->ActiveMode(), ModelPrs_AMM_Translation);
    EXPECT_EQ (aGizmo->ActiveAxisIndex(), 0);
    EXPECT_TRUE (aGizmo->AxisAt (0).IsTranslationActive());
    // The active arrow is told from the others by its line width, 3 against 2, because all three
    // change to the second colour.
    EXPECT_DOUBLE_EQ (LineWidth (aGizmo->AxisAt (0).TranslationGroup()), 3.0);
    EXPECT_DOUBLE_EQ (LineWidth (aGizmo->AxisAt (1).TranslationGroup()), 2.0);
    for (int anIndex = 0; anIndex < 3; ++anIndex) {
        // The loop includes the active axis: it too leaves its first colour.
        EXPECT_FALSE (aGizmo->AxisAt (anIndex).IsTranslationFirstColor());
        EXPECT_EQ (aGizmo->AxisAt (anIndex).TranslationGroup()->Aspects()->ColorRGBA().GetRGB().Name(), Quantity_NOC_GRAY);
    }
    // an active ring shows its marker without the short arc
    EXPECT_EQ (ElementCount (aGizmo->AxisAt (1).RotationGroup()), 2);
    // Swaps the owner in place without clearing the selection first, so the activity has to pass
    // directly from an arrow to a ring.
    anOwners.ChangeFirst() = new ModelPrs_AISManipulatorOwner (aGizmo, 1, ModelPrs_AMM_Rotation, 9);
    aGizmo->HilightSelected (myContext->MainPrsMgr(), anOwners);
    // The group drops from two arrays, marker and short arc, to the marker alone; clearing the
    // selection below brings the second one back.
    EXPECT_EQ (ElementCount (aGizmo->AxisAt (1).RotationGroup()), 1);

    aGizmo->ClearSelected();
    EXPECT_EQ (aGizmo->ActiveMode(), ModelPrs_AMM_None);
    EXPECT_EQ (aGizmo->ActiveAxisIndex(), -1);
    EXPECT_TRUE (aGizmo->AxisAt (2).IsRotationFirstColor());
    EXPECT_FALSE (aGizmo->AxisAt (1).IsRotationActive());
    EXPECT_EQ (ElementCount (aGizmo->AxisAt (1).RotationGroup()), 2);
}

// Runs the same hover twice, first with activation on detection off and then with it on, so that
// any difference comes from that switch.
TEST_F (AISManipulatorTest, HoverActivatesOnlyWithActivationOnDetection)
{
    Handle(ModelPrs_AISManipulator) aGizmo = DisplayGizmo();
    aGizmo->Attach (DisplayBox (gp::Origin(), 10.0, 10.0, 10.0), 3);
    Handle(Prs3d_Drawer) aStyle = new Prs3d_Drawer();
    aStyle->SetColor (Quantity_NOC_CYAN);
    Handle(ModelPrs_AISManipulatorOwner) anOwner = new ModelPrs_AISManipulatorOwner (aGizmo, 2, ModelPrs_AMM_Rotation, 9);

    // off: every part dims, none becomes active
    anOwner->HilightWithColor (myContext->MainPrsMgr(), aStyle, 1);
    EXPECT_EQ (aGizmo->ActiveMode(), ModelPrs_AMM_None);
    for (int anIndex = 0; anIndex < 3; ++anIndex) {
        EXPECT_FALSE (aGizmo->AxisAt (anIndex).IsRotationFirstColor());
        EXPECT_FALSE (aGizmo->AxisAt (anIndex).IsRotationActive());
    }
    // The hovered ring is highlighted even with activation off; only its active state depends on
    // the switch.
    EXPECT_TRUE (aGizmo->AxisAt (2).RotationHighlight()->IsHighlighted());

    // on: the hovered part becomes active until the highlight is cleared
    aGizmo->SetModeActivationOnDetection (true);
    anOwner->HilightWithColor (myContext->MainPrsMgr(), aStyle, 1);
    EXPECT_EQ (aGizmo->ActiveMode(), ModelPrs_AMM_Rotation);
    EXPECT_EQ (aGizmo->ActiveAxisIndex(), 2);
    EXPECT_TRUE (aGizmo->AxisAt (2).IsRotationActive());
    // Ends the hover: the mode is reset and the dimmed parts return to their first colour, arrows
    // included.
    aGizmo->ClearDynamicHighlight (myContext->MainPrsMgr());
    EXPECT_EQ (aGizmo->ActiveMode(), ModelPrs_AMM_None);
    EXPECT_FALSE (aGizmo->AxisAt (2).IsRotationActive());
    EXPECT_TRUE (aGizmo->AxisAt (0).IsTranslationFirstColor());
}

// Works on a gizmo that was never displayed or attached, so these checks concern its stored state
// alone.
TEST_F (AISManipulatorTest, PartAndValueIndexesAreChecked)
{
    Handle(ModelPrs_AISManipulator) aGizmo = new ModelPrs_AISManipulator();
    EXPECT_THROW (aGizmo->SetPart (3, ModelPrs_AMM_Rotation, false), Base_Exception);
    EXPECT_THROW (aGizmo->SetTranslationDistance (1.f, -1), Base_Exception);
    EXPECT_THROW (aGizmo->SetRotationAngle (1.f, 3), Base_Exception);
    // The mode None names no part, so nothing is switched off and the ring of axis 1 remains.
    aGizmo->SetPart (1, ModelPrs_AMM_None, false);
    EXPECT_TRUE (aGizmo->AxisAt (1).HasRotation());
    aGizmo->SetRotationAngle (12.f, 1);
    // The value is stored although the ring is neither active nor on display.
    EXPECT_FLOAT_EQ (aGizmo->AxisAt (1).RotationValue(), 12.f);
    // With no object attached there is no start transformation to return, so the identity comes
    // back, even for index 5, and nothing is thrown.
    EXPECT_TRUE (aGizmo->StartTransformation().Form() == gp_Identity);
    EXPECT_TRUE (aGizmo->StartTransformation (5).Form() == gp_Identity);
}

TEST_F (AISManipulatorTest, ActivePartsCarryTheirValueLabels)
{
    Handle(ModelPrs_AISManipulator) aGizmo = DisplayGizmo();
    // Both values are set before any part is active; they must be kept until a selection makes
    // their labels appear.
    aGizmo->SetTranslationDistance (-12.37f, 0);
    aGizmo->SetRotationAngle (-45.9f, 2);
    EXPECT_TRUE (aGizmo->AxisAt (0).Labels().empty()); // nothing active, no label

    struct Case
    {
        int                         Axis;
        ModelPrs_AISManipulatorMode Mode;
        const char*                 Text;
        double                      Position[3];
        gp_Dir                      Direction;
    };
    // The texts and positions are those of the static label helpers at text height 25. An arrow's
    // text runs along its axis, while the text of the Z ring runs along Y, the tangent at its
    // handle on X.
    const Case aCases[] = {
        { 0, ModelPrs_AMM_Translation, "12.300000", { 178.75, -20.0, 0.0 }, gp::DX() },
        { 2, ModelPrs_AMM_Rotation, "-45", { 270.0, -6.25, 0.0 }, gp::DY() },
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Text);
        SelectMgr_SequenceOfOwner anOwners;
        anOwners.Append (new ModelPrs_AISManipulatorOwner (aGizmo, aCase.Axis, aCase.Mode, 9));
        aGizmo->HilightSelected (myContext->MainPrsMgr(), anOwners);

        const ModelPrs_AISManipulator::Axis& anAxis = aGizmo->AxisAt (aCase.Axis);
        // Exactly one label, although both values are set: the inactive part shows none.
        ASSERT_EQ (anAxis.Labels().size(), 1u);
        const ModelPrs_LabelData& aLabel = anAxis.Labels().front();
        EXPECT_EQ (aLabel.text, Base_UTF16String (aCase.Text));
        ExpectPoint (aLabel.position.ToOCC(), aCase.Position[0], aCase.Position[1], aCase.Position[2]);
        EXPECT_TRUE (aLabel.textDirection.ToOCC().IsEqual (aCase.Direction, 1e-12));
        EXPECT_FLOAT_EQ (aLabel.textProperties.FontSize(), 25.f);
        EXPECT_FLOAT_EQ (aLabel.color.R(), 1.f);
        EXPECT_FLOAT_EQ (aLabel.color.A(), 1.f);
        // The place of the text is carried by its position and direction alone.
        EXPECT_TRUE (aLabel.transformation.IsIdentity());

        // the text is laid out without a scene to register the fonts
        ASSERT_EQ (anAxis.TextShapes().size(), 1u);
        EXPECT_FALSE (anAxis.TextShapes().front().IsNull());
        // The extents are width and then height; either text is wider than it is tall.
        EXPECT_GT (anAxis.TextExtents().front().first, anAxis.TextExtents().front().second);
        EXPECT_GT (anAxis.TextExtents().front().second, 10.0);
        // Puts the gizmo back to no active part before the next case selects another one.
        aGizmo->ClearSelected();
    }
    // the drawer keeps its own colours
    EXPECT_EQ (aGizmo->Attributes()->ShadingAspect()->Color().Name(), Quantity_NOC_WHITE);
}
