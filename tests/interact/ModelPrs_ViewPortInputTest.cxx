/*
 * Feeds mouse, wheel and hover events, or direct gesture callbacks, into a view-port input and
 * checks its two outlets: events posted to the backend's queue, and cursor or context-menu calls
 * made on the notifyer. Posted events become visible when a test drains the queue, so each drain
 * closes one stretch of behaviour. Mouse input passes through an installed gesture detector, whose
 * flags follow the mouse mode. Cursor records are not cleared by a drain and accumulate over a
 * whole test.
 */
#include <movri/ModelPrs_Cursor.hxx>
#include <movri/ModelPrs_FitAreaEventImpl.hxx>
#include <movri/ModelPrs_GestureDetector.hxx>
#include <movri/ModelPrs_KeyboardModifier.hxx>
#include <movri/ModelPrs_MouseEvent.hxx>
#include <movri/ModelPrs_OneValueEventImpl.hxx>
#include <movri/ModelPrs_Renderer.hxx>
#include <movri/ModelPrs_TapEventImpl.hxx>
#include <movri/ModelPrs_TouchGestureEventImpl.hxx>
#include <movri/ModelPrs_TwoPointEventImpl.hxx>
#include <movri/ModelPrs_ViewCube.hxx>
#include <movri/ModelPrs_ViewCubeHandler.hxx>
#include <movri/ModelPrs_ViewPortImpl.hxx>
#include <movri/ModelPrs_ViewPortImplBackend.hxx>
#include <movri/ModelPrs_ViewPortInput.hxx>
#include <movri/ModelPrs_ViewPortNotifyer.hxx>
#include <movri/ModelPrs_WheelEvent.hxx>

#include <movri/core/ModelData_PixMap.hxx>

#include "StubViewPortBackend.hxx"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace movri;
using namespace movri::internal;

namespace {

//! A recording view-port backend with an 800 x 600 drawing area.
class RecordingBackend : public test::RecordingViewPortBackend
{
public:
    ModelPrs_Size Size() const override { return mySize; }

    // The height matters to the rubber-band test, where rectangle corners are measured from the
    // bottom of this area.
    ModelPrs_Size mySize { 800, 600 };
};

class RecordingNotifyer : public ModelPrs_ViewPortNotifyer
{
public:
    void RequestUpdate() override { ++myUpdates; }
    // Fills two parallel lists: the same index in both belongs to the same call. Cursors without a
    // resource file add an empty string, which keeps the lists aligned.
    void SetCursor (const ModelPrs_Cursor& theCursor) override
    {
        myCursors.push_back (theCursor.Type());
        myResources.push_back (theCursor.Resource().ToUTF8());
    }
    void ShowContextMenu (const ModelData_Point2d& thePoint) override { myMenus.push_back (thePoint); }

    int                            myUpdates = 0;
    std::vector<int>               myCursors;
    std::vector<std::string>       myResources;
    std::vector<ModelData_Point2d> myMenus;
};

class ViewPortInput : public testing::Test
{
protected:
    void SetUp() override
    {
        // The input keeps a plain pointer to the notifyer; a test below sets it back to null.
        myInput.SetNotifyer (&myNotifyer);
        myInput.Install (nullptr);
    }

    //! Codes of the events queued since the last call (each drained alone, so
    //! the queue's coalescing does not hide any).
    std::vector<int> codes()
    {
        std::vector<int> aCodes;
        for (const ModelPrs_ViewPortEvent& anEvent : drain()) {
            aCodes.push_back (anEvent.Code);
        }
        return aCodes;
    }
    // Clears the record before running the queue, so events delivered by an earlier pass are not
    // reported again. The result is a copy and stays valid when a later drain clears the record.
    std::vector<ModelPrs_ViewPortEvent> drain()
    {
        myBackend.myEvents.clear();
        myBackend.ProcessEvents (false);
        return myBackend.myEvents;
    }
    static ModelData_Point2d PointOf (const ModelPrs_ViewPortEvent& theEvent)
    {
        // The cast is unchecked, so the caller must first know from the code that the event
        // carries a single point. The pan and zoom updates below do.
        return static_cast<const ModelPrs_OneValueEventImpl<ModelData_Point2d>&> (*theEvent.Payload).Value();
    }
    // Kinds are 0 for press, 1 for move and 2 for release; other values send nothing. The button
    // is always the left one, and modifiers apply to this single event, so a drag with Control
    // held must pass it at each step.
    void mouse (int theKind, double x, double y, int theModifiers = 0)
    {
        const ModelPrs_MouseEvent anEvent (ModelData_Point2d (x, y), ModelPrs_MB_LeftButton,
                                           static_cast<ModelPrs_KeyboardModifier> (theModifiers));
        if (theKind == 0) { myInput.MousePressEvent (anEvent); }
        if (theKind == 1) { myInput.MouseMoveEvent (anEvent); }
        if (theKind == 2) { myInput.MouseReleaseEvent (anEvent); }
    }

    RecordingBackend       myBackend;
    RecordingNotifyer      myNotifyer;
    // Built on a reference to myBackend, which is therefore declared first and destroyed last.
    ModelPrs_ViewPortInput myInput { myBackend };
};

TEST_F (ViewPortInput, InstallsDetectorViewCubeAndManipulatorInThisOrder)
{
    ASSERT_EQ (myInput.GestureHandlers().size(), 3u);
    // The detector's place at the front is checked by identity; for the other two only their
    // presence is checked.
    EXPECT_EQ (myInput.GestureHandlers().front(), myInput.Detector());
    EXPECT_TRUE (myInput.ViewCubeHandler());
    EXPECT_TRUE (myInput.ManipulatorHandler());
    EXPECT_EQ (myInput.Detector()->ControlButton(), ModelPrs_MB_LeftButton);
}

TEST_F (ViewPortInput, AGoingFrontEndTakesItsHandlersAlongAndANewInstallStartsAfresh)
{
    myInput.Uninstall();
    EXPECT_TRUE (myInput.GestureHandlers().empty());
    EXPECT_FALSE (myInput.Detector());
    EXPECT_FALSE (myInput.ManipulatorHandler());
    // A second install after the removal must give three handlers again, neither none nor a
    // doubled set.
    myInput.Install (nullptr);
    EXPECT_EQ (myInput.GestureHandlers().size(), 3u);
}

// A front end destroyed while something else still holds its backend leaves
// the backend's input without handlers; a new front end on that backend
// installs one set afresh.
TEST (ViewPortFrontEnd, DestroyedWhileItsBackendLivesLeavesItsInputWithoutHandlers)
{
    // This pointer keeps the backend alive after the front end in the inner scope is gone.
    const auto aBackend = std::make_shared<RecordingBackend>();
    RecordingNotifyer aNotifyer;
    {
        ModelPrs_ViewPortImpl aFrontEnd (aBackend, aNotifyer);
        ASSERT_EQ (aBackend->Input().GestureHandlers().size(), 3u);
    }
    EXPECT_TRUE (aBackend->Input().GestureHandlers().empty());
    EXPECT_FALSE (aBackend->Input().Detector());
    EXPECT_FALSE (aBackend->Input().ViewCubeHandler());
    EXPECT_FALSE (aBackend->Input().ManipulatorHandler());

    ModelPrs_ViewPortImpl aSecond (aBackend, aNotifyer);
    EXPECT_EQ (aBackend->Input().GestureHandlers().size(), 3u);
    EXPECT_TRUE (aBackend->Input().Detector());
}

TEST_F (ViewPortInput, RotationDragEndsWithDefaultCursorAndNoFinalEvent)
{
    mouse (0, 10, 10);
    mouse (1, 30, 10);
    EXPECT_EQ (codes(), (std::vector<int> { ViewPortEvent_RotationStart, ViewPortEvent_RotationUpdate }));
    // The last position, 40, is dropped: a rotation posts nothing on release, in contrast to pan
    // and zoom below. The release only sets the cursor back, which gives the pair 5, 0.
    mouse (2, 40, 10);
    EXPECT_TRUE (codes().empty());
    EXPECT_EQ (myNotifyer.myCursors, (std::vector<int> { 5, 0 }));
    EXPECT_EQ (myNotifyer.myResources.front(), "cursors/cursor_rotate.cur");
}

TEST_F (ViewPortInput, PanAndZoomDragsApplyTheirFinalPosition)
{
    mouse (0, 10, 10, ModelPrs_KM_ControlModifier);
    mouse (1, 30, 10, ModelPrs_KM_ControlModifier);
    mouse (2, 40, 10, ModelPrs_KM_ControlModifier);
    std::vector<ModelPrs_ViewPortEvent> anEvents = drain();
    ASSERT_EQ (anEvents.size(), 2u);
    EXPECT_EQ (anEvents[0].Code, ViewPortEvent_PanStart);
    EXPECT_EQ (anEvents[1].Code, ViewPortEvent_PanUpdate);
    // The single update delivered carries the release position 40, not the 30 of the move before
    // it. A pan that ignored its release would stop 10 short.
    EXPECT_EQ (PointOf (anEvents[1]).X(), 40.0);

    mouse (0, 10, 10, ModelPrs_KM_ShiftModifier);
    mouse (1, 30, 10, ModelPrs_KM_ShiftModifier);
    mouse (2, 45, 10, ModelPrs_KM_ShiftModifier);
    anEvents = drain();
    ASSERT_EQ (anEvents.size(), 2u);
    EXPECT_EQ (anEvents[0].Code, ViewPortEvent_ZoomStart);
    EXPECT_EQ (PointOf (anEvents[1]).X(), 45.0);
    // Both drags are in this list, each with its own cursor on start and the default one on
    // finish: 3, 0 for the pan and 1, 0 for the zoom.
    EXPECT_EQ (myNotifyer.myCursors, (std::vector<int> { 3, 0, 1, 0 }));
    EXPECT_EQ (myNotifyer.myResources[0], "cursors/cursor_closed_hand.cur");
    EXPECT_EQ (myNotifyer.myResources[2], "cursors/cursor_zoom.cur");
}

TEST_F (ViewPortInput, PanEndingInRubberBandModeResetsTheCursorToDefault)
{
    // Calls the gesture callback directly, so that the mouse mode can change while the pan is
    // still running.
    myInput.OnPan (ModelPrs_GS_Start, ModelData_Point2d (1, 1), ModelData_Point2d (1, 1));
    myBackend.SetMouseMode (ModelPrs_MOM_RubberBand);
    myInput.ApplyMouseMode (ModelPrs_MOM_RubberBand);
    myInput.OnPan (ModelPrs_GS_Finish, ModelData_Point2d (1, 1), ModelData_Point2d (5, 1));
    // Pan start gives 3, the change of mode gives 2, and the end of the pan gives 0. The finish
    // does not return to the rubber-band cursor, although that mode is still set.
    EXPECT_EQ (myNotifyer.myCursors, (std::vector<int> { 3, 2, 0 }));
}

TEST_F (ViewPortInput, MouseModesSetDetectorFlagsAndCursors)
{
    myInput.ApplyMouseMode (ModelPrs_MOM_RubberBand);
    EXPECT_TRUE (myInput.Detector()->RubberBandMode());
    EXPECT_FALSE (myInput.Detector()->PanMode());
    myInput.ApplyMouseMode (ModelPrs_MOM_Pan);
    EXPECT_FALSE (myInput.Detector()->RubberBandMode());
    EXPECT_TRUE (myInput.Detector()->PanMode());
    myInput.ApplyMouseMode (ModelPrs_MOM_Rotation);
    // Rotation has no flag of its own: it is what remains when both others are off.
    EXPECT_FALSE (myInput.Detector()->RubberBandMode() || myInput.Detector()->PanMode());
    // A value outside the modes used above sets no cursor, so four calls leave three entries.
    myInput.ApplyMouseMode (static_cast<ModelPrs_MouseMode> (7));
    EXPECT_EQ (myNotifyer.myCursors, (std::vector<int> { 2, 0, 0 }));
    EXPECT_EQ (myNotifyer.myResources, (std::vector<std::string> { "", "", "" }));
}

TEST_F (ViewPortInput, ZoomAtPointIgnoresThePosition)
{
    myInput.WheelEvent (ModelPrs_WheelEvent (ModelData_Point2d (5, 5), 120, ModelPrs_KM_NoModifier));
    // Same wheel step at a distant position: both gestures must come out alike, with zero delta.
    // Two events arrive, so the queue does not merge them either.
    myInput.WheelEvent (ModelPrs_WheelEvent (ModelData_Point2d (500, 300), 120, ModelPrs_KM_NoModifier));
    const std::vector<ModelPrs_ViewPortEvent> anEvents = drain();
    ASSERT_EQ (anEvents.size(), 2u);
    for (const ModelPrs_ViewPortEvent& anEvent : anEvents) {
        const auto& aGesture = static_cast<const ModelPrs_TouchGestureEventImpl&> (*anEvent.Payload);
        EXPECT_EQ (anEvent.Code, ViewPortEvent_TouchGesture);
        EXPECT_EQ (aGesture.myDelta.X(), 0.0);
        EXPECT_EQ (aGesture.myDelta.Y(), 0.0);
        // The expected factor comes from the detector's own function, so this checks that the
        // factor is passed on, not the formula behind it.
        EXPECT_NEAR (aGesture.myZoomFactor, ModelPrs_GestureDetector::WheelFactor (120), 1e-12);
        EXPECT_EQ (aGesture.myAngle, 0.0);
    }
    // A turn uses the same kind of event with a neutral zoom of 1, and its angle of 15 is handed
    // on unchanged.
    myInput.OnTurn (ModelPrs_GS_Update, ModelData_Point2d (9, 9), 15.0);
    const std::vector<ModelPrs_ViewPortEvent> aTurn = drain();
    ASSERT_EQ (aTurn.size(), 1u);
    EXPECT_EQ (static_cast<const ModelPrs_TouchGestureEventImpl&> (*aTurn[0].Payload).myZoomFactor, 1.0);
    EXPECT_EQ (static_cast<const ModelPrs_TouchGestureEventImpl&> (*aTurn[0].Payload).myAngle, 15.0);
}

TEST_F (ViewPortInput, SelectionAndHighlightSwitchesGateTapsAndHovers)
{
    const ModelPrs_HoverEvent aHover (ModelData_Point2d (3, 3), ModelPrs_KM_NoModifier);
    // Highlight is off by default: taps yes, hovers no.
    myInput.HoverMoveEvent (aHover);
    mouse (0, 10, 10);
    // A press and release without a move make a tap. Control is held only at the release, and the
    // tap must report it, so the modifiers are those of the release.
    mouse (2, 10, 10, ModelPrs_KM_ControlModifier);
    std::vector<ModelPrs_ViewPortEvent> anEvents = drain();
    ASSERT_EQ (anEvents.size(), 1u);
    EXPECT_EQ (anEvents[0].Code, ViewPortEvent_Tap);
    EXPECT_EQ (static_cast<const ModelPrs_TapEventImpl&> (*anEvents[0].Payload).myModifiers, ModelPrs_KM_ControlModifier);

    myBackend.SetHighlightEnabled (true);
    myInput.HoverMoveEvent (aHover);
    EXPECT_EQ (codes(), (std::vector<int> { ViewPortEvent_HoverMove }));

    // Highlighting stays on here, yet the hover is dropped together with the tap: hovers need both
    // switches, taps only this one.
    myBackend.SetSelectionEnabled (false);
    myInput.HoverMoveEvent (aHover);
    mouse (0, 10, 10);
    mouse (2, 10, 10);
    EXPECT_TRUE (codes().empty());
}

TEST_F (ViewPortInput, RubberBandAtRatioTwoPostsDevicePixelRectanglesThenAFitArea)
{
    myBackend.SetDevicePixelRatio (2.0);
    myBackend.SetMouseMode (ModelPrs_MOM_RubberBand);
    myInput.ApplyMouseMode (ModelPrs_MOM_RubberBand);
    // Delivers whatever the setup calls above have queued, so the drain below holds nothing but
    // the drag.
    myBackend.ProcessEvents (false);
    mouse (0, 10, 20);
    mouse (1, 110, 70);
    std::vector<ModelPrs_ViewPortEvent> anEvents = drain();
    ASSERT_EQ (anEvents.size(), 1u);
    ASSERT_EQ (anEvents[0].Code, ViewPortEvent_Rectangle);
    const auto& aRect = static_cast<const ModelPrs_TwoPointEventImpl&> (*anEvents[0].Payload);
    // Rectangle corners are in device pixels with Y counted from the bottom: x is 10 * 2 = 20 and
    // y is 600 - 20 * 2 = 560. The second corner gives 110 * 2 = 220 and 600 - 70 * 2 = 460.
    EXPECT_EQ (aRect.myFirst.X(), 20.0);
    EXPECT_EQ (aRect.myFirst.Y(), 560.0);
    EXPECT_EQ (aRect.mySecond.X(), 220.0);
    EXPECT_EQ (aRect.mySecond.Y(), 460.0);

    mouse (2, 110, 70);
    anEvents = drain();
    ASSERT_EQ (anEvents.size(), 1u);
    ASSERT_EQ (anEvents[0].Code, ViewPortEvent_FitArea);
    const auto& aFit = static_cast<const ModelPrs_FitAreaEventImpl&> (*anEvents[0].Payload);
    // The fit area, unlike the rectangle, keeps the positions as the mouse gave them, neither
    // scaled by the ratio nor flipped in Y.
    EXPECT_EQ (aFit.myFirst.X(), 10.0);
    EXPECT_EQ (aFit.myFirst.Y(), 20.0);
    EXPECT_EQ (aFit.mySecond.X(), 110.0);
    EXPECT_EQ (aFit.mySecond.Y(), 70.0);
    EXPECT_TRUE (aFit.myAnimate);
}

TEST_F (ViewPortInput, ContextMenuOnlyWithoutModifiers)
{
    myInput.OnContextMenu (ModelData_Point2d (4, 5), ModelPrs_KM_ShiftModifier);
    // Of the two requests only this one, without modifiers, reaches the host. It goes straight to
    // the notifyer, so the event queue stays empty.
    myInput.OnContextMenu (ModelData_Point2d (4, 5), 0);
    ASSERT_EQ (myNotifyer.myMenus.size(), 1u);
    EXPECT_EQ (myNotifyer.myMenus[0].X(), 4.0);
    EXPECT_TRUE (codes().empty());
}

TEST_F (ViewPortInput, WithoutNotifyerEventsAreStillPosted)
{
    // Taken away after the install, so the handlers in place must cope with a missing notifyer in
    // the middle of their life. Only the cursor calls are lost; the posted events equal those of
    // the rotation test.
    myInput.SetNotifyer (nullptr);
    mouse (0, 10, 10);
    mouse (1, 40, 10);
    mouse (2, 40, 10);
    EXPECT_EQ (codes(), (std::vector<int> { ViewPortEvent_RotationStart, ViewPortEvent_RotationUpdate }));
    EXPECT_TRUE (myNotifyer.myCursors.empty());
}

TEST_F (ViewPortInput, DisabledViewCubeHandlerIsSkipped)
{
    //! A cube that nothing hits.
    class EmptyCube : public ModelPrs_ViewCube
    {
    public:
        void SetStyle (const ModelPrs_ViewCubeStyle&) override {}
        bool SetState (int) override { return false; }
        bool Pick (const ModelData_Point2d&) override { return false; }
        int CurrentElement() const override { return 0; }
    };
    const std::shared_ptr<ModelPrs_ViewCube> aCube = std::make_shared<EmptyCube>();
    // The handler exists from the install on but counts as enabled only once it has been given a
    // cube.
    EXPECT_FALSE (myInput.ViewCubeHandler()->IsEnabled());
    myInput.InitializeViewCubeHandler (aCube);
    EXPECT_TRUE (myInput.ViewCubeHandler()->IsEnabled());
    myInput.SetViewCubeEnabled (false);
    EXPECT_FALSE (myInput.ViewCubeHandler()->IsEnabled());
    // Switching off does not discard the cube: the handler is enabled again without a second
    // initialization.
    myInput.SetViewCubeEnabled (true);
    EXPECT_TRUE (myInput.ViewCubeHandler()->IsEnabled());
}

}
