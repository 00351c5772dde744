// Drags of the stand-alone gizmo in a plain OCCT context, through an
// off-screen view under Xvfb.

#include <movri/ModelPrs_AISManipulator.hxx>
#include <movri/ModelPrs_AISManipulatorOwner.hxx>
#include <movri/ModelPrs_AISManipulatorRuler.hxx>
#include <movri/core/Base_Exception.hxx>

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <Aspect_DisplayConnectionDefinitionError.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Graphic3d_Camera.hxx>
#include <Image_AlienPixMap.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <Xw_Window.hxx>
#include <gp.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace movri;
using namespace movri::internal;

namespace {

constexpr int    THE_SIZE = 640;           // window width and height, pixels
// With 640 pixels over 200 units, one unit is 3.2 pixels. The offsets used below follow from this:
// 185 pixels are about 57.8 units and 255 pixels about 79.7. Changing either constant moves the
// model points under those fixed pixels.
constexpr double THE_VIEW_WIDTH = 200.0;   // model units across the view

//! A red box (-20, -20, 0)-(20, 20, 10) under a gizmo, seen from +Z in an
//! orthographic 640 x 640 off-screen view 200 units wide.
class AISManipulatorGlTest : public ::testing::Test
{
protected:
    // Builds the scene from the outside in: connection, driver, viewer, context, view with its
    // window and camera, then the box and the gizmo attached to it. The members are new for each
    // test, while the connection and the driver are shared.
    void SetUp() override
    {
        // one connection for the whole run: an X server resets when its last client leaves,
        // and refuses the next test's connection while it does
        static Handle(Aspect_DisplayConnection) THE_DISPLAY;
        static Handle(OpenGl_GraphicDriver)     THE_DRIVER;
        if (THE_DISPLAY.IsNull()) {
            try {
                // When the constructor throws, THE_DISPLAY stays null, so the next test tries to
                // connect again and skips itself in the same way.
                THE_DISPLAY = new Aspect_DisplayConnection();
            } catch (const Aspect_DisplayConnectionDefinitionError&) {
                // The skip returns from SetUp at once. The test body does not run, but TearDown
                // still does, with myContext left null.
                GTEST_SKIP() << "no X server (run under xvfb-run)";
            }
            THE_DRIVER = new OpenGl_GraphicDriver (THE_DISPLAY, true);
        }
        myDisplay = THE_DISPLAY;
        const Handle(OpenGl_GraphicDriver)& aDriver = THE_DRIVER;
        myViewer = new V3d_Viewer (aDriver);
        myViewer->SetDefaultLights();
        myViewer->SetLightOn();
        myContext = new AIS_InteractiveContext (myViewer);
        myView = myViewer->CreateView();
        Handle(Xw_Window) aWindow = new Xw_Window (myDisplay, "gizmo", 0, 0, THE_SIZE, THE_SIZE);
        // A virtual window is not mapped on the display; the tests read the picture back with
        // ToPixMap instead.
        aWindow->SetVirtual (Standard_True);
        myView->SetWindow (aWindow);
        myView->SetBackgroundColor (Quantity_NOC_BLACK);
        myView->Camera()->SetProjectionType (Graphic3d_Camera::Projection_Orthographic);
        myView->SetProj (V3d_Zpos);
        myView->SetAt (0.0, 0.0, 0.0);
        myView->SetEye (0.0, 0.0, 500.0);
        // The projection is orthographic, so this width holds at every depth: the box's top at z =
        // 10 has the same scale as the gizmo's centre at z = 5.
        myView->SetSize (THE_VIEW_WIDTH);

        myBox = new AIS_Shape (BRepPrimAPI_MakeBox (gp_Pnt (-20.0, -20.0, 0.0), 40.0, 40.0, 10.0).Shape());
        myBox->SetColor (Quantity_NOC_RED);
        // unlit: a face seen straight on under the head light would show its specular white
        myBox->Attributes()->ShadingAspect()->Aspect()->SetShadingModel (Graphic3d_TypeOfShadingModel_Unlit);
        myContext->Display (myBox, AIS_Shaded, 0, Standard_False);
        myGizmo = new ModelPrs_AISManipulator();
        myGizmo->Attach (myBox, 3);
        myView->Redraw();
        // The point (0, 0, 5) is the middle of the box, where the gizmo's centre lies. The tests
        // give their pointer positions as offsets from this pixel, so it has to be taken after the
        // camera is set up.
        myView->Convert (0.0, 0.0, 5.0, myCentreX, myCentreY);
    }

    void TearDown() override
    {
        // The context is null when SetUp skipped for lack of an X server; there is then no view to
        // remove either.
        if (!myContext.IsNull()) {
            myContext->RemoveAll (Standard_False);
            myView->Remove();
        }
    }

    //! Hovers and selects the part under the pixel; true when it is the wanted part.
    bool SelectPart (int theX, int theY, int theAxis, ModelPrs_AISManipulatorMode theMode)
    {
        // Detection has to come first, because SelectDetected below selects whatever the last
        // MoveTo found.
        myContext->MoveTo (theX, theY, myView, Standard_False);
        if (!myContext->HasDetected()) {
            return false;
        }
        const Handle(ModelPrs_AISManipulatorOwner) anOwner =
            Handle(ModelPrs_AISManipulatorOwner)::DownCast (myContext->DetectedOwner());
        // The cast gives null for an owner of another type, such as the box's own. A pixel that
        // hits the box or a different part of the gizmo thus returns false before anything is
        // selected.
        if (anOwner.IsNull() || anOwner->Index() != theAxis || anOwner->Mode() != theMode) {
            return false;
        }
        myContext->SelectDetected();
        // Asks the gizmo itself, so true also means that the selection reached it and made the
        // part active. The drags in these tests start from that state.
        return myGizmo->ActiveMode() == theMode && myGizmo->ActiveAxisIndex() == theAxis;
    }

    //! The pixel at theDegrees on a circle of theRadius pixels about the centre (model Y is up).
    void OnCircle (double theDegrees, double theRadius, int& theX, int& theY) const
    {
        // Rounds to the nearest pixel instead of cutting off. For 45 degrees and a radius of 255
        // both offsets are 180.3, which gives the pixel 180 to the right and 180 up.
        theX = myCentreX + static_cast<int> (std::lround (theRadius * std::cos (theDegrees * M_PI / 180.0)));
        // Subtracted, because pixel rows count downwards while model Y points up.
        theY = myCentreY - static_cast<int> (std::lround (theRadius * std::sin (theDegrees * M_PI / 180.0)));
    }

    //! The box's turn about Z, in degrees.
    double BoxTurn() const
    {
        // A vector ignores the translation part, so the result is the turn alone, even when the
        // box has also moved. The arc tangent gives -180 to 180 degrees: a turn of 195 reads as
        // -165.
        const gp_Vec anX = gp_Vec (gp::DX()).Transformed (myBox->LocalTransformation());
        return std::atan2 (anX.Y(), anX.X()) * 180.0 / M_PI;
    }

    Quantity_Color PixelAtModel (const Image_AlienPixMap& theImage, double theX, double theY) const
    {
        int aPx = 0, aPy = 0;
        // Height 10 is the box's top face. The image must have the window's size, THE_SIZE each
        // way, for the converted pixel to be valid in it.
        myView->Convert (theX, theY, 10.0, aPx, aPy);
        return theImage.PixelColor (aPx, aPy).GetRGB();
    }

    static bool IsRed (const Quantity_Color& theColor)
    {
        // The limits on green and blue reject white and grey, which also have a high red channel.
        return theColor.Red() > 0.3 && theColor.Green() < 0.15 && theColor.Blue() < 0.15;
    }

    Handle(Aspect_DisplayConnection) myDisplay;
    Handle(V3d_Viewer)               myViewer;
    Handle(AIS_InteractiveContext)   myContext;
    Handle(V3d_View)                 myView;
    Handle(AIS_Shape)                myBox;
    Handle(ModelPrs_AISManipulator)  myGizmo;
    int                              myCentreX = 0;
    int                              myCentreY = 0;
};

}

TEST_F (AISManipulatorGlTest, DraggingAnArrowMovesTheBoxOnScreen)
{
    // The arrow of axis 0 is picked 185 pixels right of the centre, at about x = 57.8, well
    // outside the box's edge at x = 20.
    ASSERT_TRUE (SelectPart (myCentreX + 185, myCentreY, 0, ModelPrs_AMM_Translation));
    Image_AlienPixMap aBefore;
    ASSERT_TRUE (myView->ToPixMap (aBefore, THE_SIZE, THE_SIZE));
    // The box spans x from -20 to 20 now and from 0 to 40 after a move of 20, so the two probes at
    // x = -10 and x = 30 swap their colours. Their y = 10 keeps them off the arrow's axis.
    EXPECT_TRUE (IsRed (PixelAtModel (aBefore, -10.0, 10.0)));
    EXPECT_FALSE (IsRed (PixelAtModel (aBefore, 30.0, 10.0)));

    const int aPixels = 64; // 20 units
    myGizmo->StartTransform (myCentreX + 185, myCentreY, myView);
    EXPECT_TRUE (myGizmo->HasActiveTransformation());
    EXPECT_TRUE (myGizmo->AxisAt (0).IsTranslationActive());
    for (int aStep = 8; aStep <= aPixels; aStep += 8) {
        // Each step of 8 pixels is 2.5 units. The pointer runs 3 pixels beside the axis on
        // purpose: the sideways part must be dropped entirely, hence the exact comparisons with 0
        // for Y and Z.
        const gp_Trsf aTrsf = myGizmo->Transform (myCentreX + 185 + aStep, myCentreY + 3, myView);
        const gp_XYZ aShift = aTrsf.TranslationPart();
        // snapped to tenths, along the axis only
        EXPECT_NEAR (aShift.X() * 10.0, std::round (aShift.X() * 10.0), 1e-6);
        EXPECT_EQ (aShift.Y(), 0.0);
        EXPECT_EQ (aShift.Z(), 0.0);
        EXPECT_NEAR (aShift.X(), aStep * THE_VIEW_WIDTH / THE_SIZE, 0.5);
    }
    myGizmo->StopTransform (true);
    EXPECT_FALSE (myGizmo->HasActiveTransformation());
    // Read after StopTransform (true), so this checks that an accepted drag stays on the box.
    const double aMoved = myBox->LocalTransformation().TranslationPart().X();
    EXPECT_NEAR (aMoved, 20.0, 0.5);
    EXPECT_NEAR (myGizmo->Position().Location().X(), aMoved, 1e-9); // the gizmo follows

    Image_AlienPixMap anAfter;
    ASSERT_TRUE (myView->ToPixMap (anAfter, THE_SIZE, THE_SIZE));
    EXPECT_FALSE (IsRed (PixelAtModel (anAfter, -10.0, 10.0)));
    EXPECT_TRUE (IsRed (PixelAtModel (anAfter, 30.0, 10.0)));
}

TEST_F (AISManipulatorGlTest, CancelledDragPutsTheBoxAndTheGizmoBack)
{
    gp_Trsf aStart;
    // A start transformation other than the identity tells a true restore from a plain reset: a
    // reset would leave z at 0 instead of 1.
    aStart.SetTranslation (gp_Vec (0.0, 0.0, 1.0));
    myBox->SetLocalTransformation (aStart);
    ASSERT_TRUE (SelectPart (myCentreX + 185, myCentreY, 0, ModelPrs_AMM_Translation));
    const gp_Pnt aCentre = myGizmo->Position().Location();
    myGizmo->StartTransform (myCentreX + 185, myCentreY, myView);
    myGizmo->Transform (myCentreX + 250, myCentreY, myView);
    // The pointer went 65 pixels, about 20.3 units, so the box has clearly left its start before
    // the drag is cancelled.
    EXPECT_GT (myBox->LocalTransformation().TranslationPart().X(), 10.0);
    EXPECT_TRUE (myGizmo->StartTransformation().TranslationPart().IsEqual (gp_XYZ (0.0, 0.0, 1.0), 1e-12));
    // Gives the axis a value other than zero, so that the check for 0 after the cancel has
    // something to prove.
    myGizmo->SetTranslationDistance (20.f, 0);
    myGizmo->StopTransform (false);
    // The tight tolerance asks for the stored start itself, without the snapping error that moving
    // back by a rounded distance could leave.
    EXPECT_TRUE (myBox->LocalTransformation().TranslationPart().IsEqual (gp_XYZ (0.0, 0.0, 1.0), 1e-12));
    EXPECT_TRUE (myGizmo->Position().Location().IsEqual (aCentre, 1e-12));
    EXPECT_FLOAT_EQ (myGizmo->AxisAt (0).TranslationValue(), 0.f);
    EXPECT_FALSE (myGizmo->AxisAt (0).IsTranslationActive());

    Image_AlienPixMap anImage;
    ASSERT_TRUE (myView->ToPixMap (anImage, THE_SIZE, THE_SIZE));
    EXPECT_TRUE (IsRed (PixelAtModel (anImage, -10.0, 10.0)));
}

TEST_F (AISManipulatorGlTest, RingDragTurnsByWholeDegreesAndUnwrapsAcrossTheStart)
{
    // The ring of axis 2 is picked 255 pixels from the centre, on the same line as the X arrow but
    // further out.
    ASSERT_TRUE (SelectPart (myCentreX + 255, myCentreY, 2, ModelPrs_AMM_Rotation));
    int aX = 0, aY = 0;
    OnCircle (0.0, 255.0, aX, aY);
    myGizmo->StartTransform (aX, aY, myView);
    EXPECT_TRUE (myGizmo->AxisAt (2).IsRotationActive());

    // down to -20 degrees, then back across the start direction to +20
    for (double aDegrees : { -5.0, -10.0, -15.0, -20.0, -10.0, -3.0, 3.0, 10.0, 20.0 }) {
        SCOPED_TRACE (aDegrees);
        OnCircle (aDegrees, 255.0, aX, aY);
        myGizmo->Transform (aX, aY, myView);
        const double aTurn = BoxTurn();
        EXPECT_NEAR (aTurn, std::round (aTurn), 1e-6);        // whole degrees
        // The half degree allows for pointer rounding: at a radius of 255 pixels one pixel is
        // about 0.22 degrees, so the pointer's real angle can lie slightly beyond the nominal one.
        EXPECT_LE (std::fabs (aTurn), std::fabs (aDegrees) + 0.5); // truncated toward zero
        // Truncation takes up to 1 degree and pixel rounding a little more. At -20 the mirror
        // angle would be 20, far outside this tolerance.
        EXPECT_NEAR (aTurn, aDegrees, 1.5);                   // never the mirror angle
    }
    // a full turn keeps tracking the pointer
    for (double aDegrees = 45.0; aDegrees <= 405.0; aDegrees += 30.0) {
        SCOPED_TRACE (aDegrees);
        OnCircle (aDegrees, 255.0, aX, aY);
        myGizmo->Transform (aX, aY, myView);
        // BoxTurn wraps at 180 degrees while the pointer's angle runs on to 405. For 195 it reads
        // -165; the difference of -360 has the remainder 0.
        EXPECT_NEAR (std::remainder (BoxTurn() - aDegrees, 360.0), 0.0, 1.5);
    }
    // the gizmo turns with the box about its own centre
    EXPECT_NEAR (myGizmo->Position().XDirection().Angle (gp_Dir (gp_Vec (gp::DX()).Transformed (myBox->LocalTransformation()))),
                 0.0, 1e-9);
    // The turn must not shift the gizmo: its centre is still the middle of the box.
    EXPECT_TRUE (myGizmo->Position().Location().IsEqual (gp_Pnt (0.0, 0.0, 5.0), 1e-3));
    myGizmo->StopTransform (true);
}

TEST_F (AISManipulatorGlTest, BehaviorOnTransformDecidesWhetherTheGizmoFollows)
{
    struct Case
    {
        bool FollowTranslation;
        bool FollowRotation;
    };
    // Each case switches one flag off and leaves the other on, so a gizmo that mixed up the two
    // flags would be caught.
    for (const Case& aCase : { Case { false, true }, Case { true, false } }) {
        SCOPED_TRACE (aCase.FollowTranslation);
        myGizmo->ChangeTransformBehavior().FollowTranslation = aCase.FollowTranslation;
        myGizmo->ChangeTransformBehavior().FollowRotation = aCase.FollowRotation;

        const gp_Ax2 aStart = myGizmo->Position();
        ASSERT_TRUE (SelectPart (myCentreX + 185, myCentreY, 0, ModelPrs_AMM_Translation));
        myGizmo->StartTransform (myCentreX + 185, myCentreY, myView);
        // 32 pixels are 10 units, well above the 5 asked for below. The box has to move in both
        // cases; the flag decides about the gizmo alone.
        myGizmo->Transform (myCentreX + 217, myCentreY, myView);
        myGizmo->StopTransform (true);
        EXPECT_GT (myBox->LocalTransformation().TranslationPart().X(), 5.0);
        EXPECT_EQ (myGizmo->Position().Location().IsEqual (aStart.Location(), 1e-9), !aCase.FollowTranslation);
        // Puts box, gizmo and selection back before the ring is picked. The picks use fixed pixels
        // about the first centre and would miss a gizmo that had followed the box.
        myBox->SetLocalTransformation (gp_Trsf());
        myGizmo->SetPosition (aStart);
        myContext->ClearSelected (Standard_False);
        myView->Redraw();

        ASSERT_TRUE (SelectPart (myCentreX + 255, myCentreY, 2, ModelPrs_AMM_Rotation));
        int aX = 0, aY = 0;
        OnCircle (0.0, 255.0, aX, aY);
        myGizmo->StartTransform (aX, aY, myView);
        OnCircle (45.0, 255.0, aX, aY);
        myGizmo->Transform (aX, aY, myView);
        myGizmo->StopTransform (true);
        EXPECT_NEAR (BoxTurn(), 45.0, 1.5);
        // In the case that does not follow rotation, the box has turned by about 45 degrees while
        // the gizmo's X direction still equals the model's.
        EXPECT_EQ (myGizmo->Position().XDirection().IsEqual (gp::DX(), 1e-9), !aCase.FollowRotation);
        // The same reset again, so that the next case starts from the same scene.
        myBox->SetLocalTransformation (gp_Trsf());
        myGizmo->SetPosition (aStart);
        myContext->ClearSelected (Standard_False);
        myView->Redraw();
    }
}

TEST_F (AISManipulatorGlTest, NonFiniteInputIsRefusedBeforeAnythingMoves)
{
    ASSERT_TRUE (SelectPart (myCentreX + 185, myCentreY, 0, ModelPrs_AMM_Translation));
    // A null view is refused at the start, and the check below shows that no drag was left half
    // open.
    EXPECT_THROW (myGizmo->StartTransform (myCentreX + 185, myCentreY, Handle(V3d_View)()), Base_Exception);
    EXPECT_FALSE (myGizmo->HasActiveTransformation());

    myGizmo->StartTransform (myCentreX + 185, myCentreY, myView);
    myGizmo->Transform (myCentreX + 217, myCentreY, myView);
    // Taken in the middle of a drag, after one good step. The refused calls that follow must leave
    // the box and the gizmo at this state, not at the start of the drag.
    const gp_Trsf aMoved = myBox->LocalTransformation();
    const gp_Ax2  aPosition = myGizmo->Position();

    gp_Trsf aBad;
    aBad.SetTranslation (gp_Vec (std::numeric_limits<double>::infinity(), 0.0, 0.0));
    EXPECT_THROW (myGizmo->Transform (aBad), Base_Exception);
    EXPECT_THROW (myGizmo->Transform (myCentreX + 230, myCentreY, Handle(V3d_View)()), Base_Exception);

    // a camera that gives no finite pick ray
    const Handle(Graphic3d_Camera) aCamera = new Graphic3d_Camera (myView->Camera());
    // A scale that is not a number spoils the view's own camera, so the copy made before has to be
    // put back before the view is used again.
    myView->Camera()->SetScale (std::numeric_limits<double>::quiet_NaN());
    EXPECT_THROW (myGizmo->Transform (myCentreX + 230, myCentreY, myView), Base_Exception);
    myView->Camera()->Copy (aCamera);

    EXPECT_TRUE (myBox->LocalTransformation().TranslationPart().IsEqual (aMoved.TranslationPart(), 1e-12));
    EXPECT_TRUE (myGizmo->Position().Location().IsEqual (aPosition.Location(), 1e-12));
    // A refused step does not end the drag, so it can still be cancelled. The cancel then brings
    // the box to the identity, where this drag began.
    EXPECT_TRUE (myGizmo->HasActiveTransformation());
    myGizmo->StopTransform (false);
    EXPECT_TRUE (myBox->LocalTransformation().TranslationPart().IsEqual (gp_XYZ(), 1e-12));
}

TEST_F (AISManipulatorGlTest, HoveringAPartDimsTheOthers)
{
    // the X arrow and the Y arrow, both white at rest
    const int anX = myCentreX + 185;
    const int aY = myCentreY - 185;
    // Takes a new picture at each call and reads one pixel on the chosen arrow. The red channel is
    // enough as a brightness, since the parts are white or grey.
    const auto aBrightness = [this, anX, aY] (bool theX) {
        Image_AlienPixMap anImage;
        EXPECT_TRUE (myView->ToPixMap (anImage, THE_SIZE, THE_SIZE));
        return theX ? anImage.PixelColor (anX, myCentreY).GetRGB().Red() : anImage.PixelColor (myCentreX, aY).GetRGB().Red();
    };
    EXPECT_GT (aBrightness (true), 0.95);
    EXPECT_GT (aBrightness (false), 0.95);

    myGizmo->SetModeActivationOnDetection (true);
    // With activation on detection, the move alone makes the part active; nothing is selected in
    // this test.
    myContext->MoveTo (anX, myCentreY, myView, Standard_False);
    ASSERT_TRUE (myContext->HasDetected());
    EXPECT_EQ (myGizmo->ActiveMode(), ModelPrs_AMM_Translation);
    EXPECT_EQ (myGizmo->ActiveAxisIndex(), 0);
    EXPECT_GT (aBrightness (true), 0.95);  // drawn by its highlight in the parts' colour
    EXPECT_LT (aBrightness (false), 0.85); // grey
    EXPECT_GT (aBrightness (false), 0.5);

    // leaving the part takes the highlight and the active part away
    myContext->MoveTo (myCentreX - 100, myCentreY - 100, myView, Standard_False);
    EXPECT_EQ (myGizmo->ActiveMode(), ModelPrs_AMM_None);
    EXPECT_GT (aBrightness (false), 0.95);
}

TEST_F (AISManipulatorGlTest, ActiveArrowShowsItsDistanceBesideTheShaft)
{
    // below the X arrow's shaft (model y = -20 and lower), clear of the rings
    const auto aLitPixels = [this]() {
        Image_AlienPixMap anImage;
        EXPECT_TRUE (myView->ToPixMap (anImage, THE_SIZE, THE_SIZE));
        int aCount = 0;
        // The window is 57 by 27 pixels, 1539 in all, and must be black while no label shows. It
        // starts 22 pixels below the axis, which keeps the arrow itself out of the count.
        for (int aY = myCentreY + 22; aY <= myCentreY + 48; ++aY) {
            for (int anX = myCentreX + 176; anX <= myCentreX + 232; ++anX) {
                aCount += anImage.PixelColor (anX, aY).GetRGB().Red() > 0.5 ? 1 : 0;
            }
        }
        return aCount;
    };
    EXPECT_EQ (aLitPixels(), 0);
    // The distance is set while no part is active; the label appears once the arrow is selected.
    // The test counts lit pixels and does not read the text.
    myGizmo->SetTranslationDistance (-12.37f, 0);
    ASSERT_TRUE (SelectPart (myCentreX + 185, myCentreY, 0, ModelPrs_AMM_Translation));
    EXPECT_GT (aLitPixels(), 40); // the glyphs of "12.300000"

    // the label goes with the part's active state
    myContext->ClearSelected (Standard_False);
    EXPECT_EQ (aLitPixels(), 0);
}

TEST_F (AISManipulatorGlTest, RulerAndSectorShowWhileDragging)
{
    Handle(ModelPrs_AISManipulatorRuler) aRuler = new ModelPrs_AISManipulatorRuler (myGizmo);
    aRuler->Attach();
    const auto aPixel = [this] (double theX, double theY) {
        // the sector is drawn at the gizmo's height
        Image_AlienPixMap anImage;
        // Each call renders a new picture, so a probe shows the state at that moment.
        EXPECT_TRUE (myView->ToPixMap (anImage, THE_SIZE, THE_SIZE));
        return PixelAtModel (anImage, theX, theY);
    };

    // a translation of 20: ticks every 5 units back to the start, drawn in model units over the box
    ASSERT_TRUE (SelectPart (myCentreX + 185, myCentreY, 0, ModelPrs_AMM_Translation));
    myGizmo->StartTransform (myCentreX + 185, myCentreY, myView);
    // The gizmo's drag starts first, then the ruler's for the same mode and axis. At each step the
    // ruler is given the transformation that the gizmo returned.
    aRuler->StartTransform (ModelPrs_AMM_Translation, 0);
    const gp_Trsf aTrsf = myGizmo->Transform (myCentreX + 185 + 64, myCentreY, myView);
    aRuler->Transform (aTrsf);
    EXPECT_NEAR (aTrsf.TranslationPart().X(), 20.0, 0.5);
    // The ruler keeps the distance with the opposite sign, as it measures from the moved gizmo
    // back to the start: a move of 20 gives -20.
    EXPECT_FLOAT_EQ (aRuler->TranslationDistance (0), static_cast<float> (-aTrsf.TranslationPart().X()));
    // the ticks stand at 0, 5, 10 and 15 from where the drag started
    // (ticks are one pixel wide: the brightest of three pixels across one)
    const auto aTickAt = [this] (double theX) {
        Image_AlienPixMap anImage;
        EXPECT_TRUE (myView->ToPixMap (anImage, THE_SIZE, THE_SIZE));
        int aPx = 0, aPy = 0;
        // The height of 0.6 units is about two pixels above the axis, so the probe meets a tick
        // and not the axis line.
        myView->Convert (theX, 0.6, 10.0, aPx, aPy);
        double aGreen = 0.0;
        for (int anX = aPx - 1; anX <= aPx + 1; ++anX) {
            // Green tells white from the red box, which has almost none. The points probed lie
            // over the box both while it is moved by 20 and after the cancel.
            aGreen = std::max (aGreen, static_cast<double> (anImage.PixelColor (anX, aPy).GetRGB().Green()));
        }
        return aGreen > 0.5; // white over the red box
    };
    EXPECT_TRUE (aTickAt (5.0));
    EXPECT_TRUE (aTickAt (10.0));
    // Halfway between two ticks, 8 pixels from either, so the three-pixel probe cannot touch one.
    EXPECT_FALSE (aTickAt (7.5));
    myGizmo->StopTransform (false);
    aRuler->StopTransform();
    EXPECT_FALSE (aTickAt (5.0));
    myContext->ClearSelected (Standard_False);

    // a turn of 45 degrees: the sector fills the swept angle only (one pixel is about 0.31 units)
    const gp_Pnt aCentre = myGizmo->Position().Location();
    // 200 pixels are 62.5 units: inside the ring at 255 pixels and beyond the box, whose corners
    // reach 28.3 units from the centre. The sector is thus seen against the black background.
    const double aRadius = 200.0 * THE_VIEW_WIDTH / THE_SIZE;
    const auto aSwept = [&] (double theDegrees) {
        const double anAngle = theDegrees * M_PI / 180.0;
        const Quantity_Color aColor = aPixel (aCentre.X() + aRadius * std::cos (anAngle), aCentre.Y() + aRadius * std::sin (anAngle));
        // The sum of the channels accepts a sector of any colour that is bright enough against
        // black.
        return aColor.Red() + aColor.Green() + aColor.Blue() > 0.6;
    };
    EXPECT_FALSE (aSwept (22.5));
    ASSERT_TRUE (SelectPart (myCentreX + 255, myCentreY, 2, ModelPrs_AMM_Rotation));
    int aX = 0, aY = 0;
    OnCircle (0.0, 255.0, aX, aY);
    myGizmo->StartTransform (aX, aY, myView);
    aRuler->StartTransform (ModelPrs_AMM_Rotation, 2);
    OnCircle (45.0, 255.0, aX, aY);
    aRuler->Transform (myGizmo->Transform (aX, aY, myView));
    EXPECT_NEAR (aRuler->RotationAngle (2), 45.f, 1.5f);
    // One probe lies in the middle of the swept 45 degrees and one on each side of it, so a full
    // disc or a sector drawn the wrong way round would be noticed.
    EXPECT_TRUE (aSwept (22.5));
    EXPECT_FALSE (aSwept (67.5));
    EXPECT_FALSE (aSwept (-22.5));
    myGizmo->StopTransform (true);
    aRuler->StopTransform();
    // The turn was accepted this time, yet the sector goes away just as the ticks did after the
    // cancelled move.
    EXPECT_FALSE (aSwept (22.5));
}
