/*
 * Feeds the gesture detector mouse, wheel, hover and touch events and compares the calls its
 * listener records, as strings, with the expected list. The mouse and wheel sequences are rows of
 * a table that one parameterized test replays on a fresh detector; hover and touch have tests of
 * their own. Whole lists are compared, so a missing, extra or reordered call fails. In the strings
 * of a drag the number is the stage, 0 for start, 1 for move and 2 for finish, followed by the
 * start point and the current point.
 */
#include "RecordingListener.hxx"

#include <movri/ModelPrs_GestureDetector.hxx>
#include <movri/ModelPrs_KeyboardModifier.hxx>
#include <movri/ModelPrs_MouseEvent.hxx>
#include <movri/ModelPrs_TouchEvent.hxx>
#include <movri/ModelPrs_WheelEvent.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace movri;
using namespace movri::internal;

namespace {

// Short names keep the table rows readable. They are plain ints, as Step stores them, and are cast
// back to the enums when the event is built.
const int L = ModelPrs_MB_LeftButton, R = ModelPrs_MB_RightButton, M = ModelPrs_MB_MiddleButton;
const int S = ModelPrs_KM_ShiftModifier, C = ModelPrs_KM_ControlModifier, A = ModelPrs_KM_AltModifier;

enum StepKind { Press, Move, Release, Wheel };

// One input event of a sequence. A wheel step uses the point and myDelta; the mouse steps leave
// myDelta at 0.
struct Step
{
    StepKind myKind;
    double   myX, myY;
    int      myButtons;
    int      myModifiers;
    int      myDelta;
};

struct Case
{
    const char*              myName;
    // Rubber band rows report no stage 0: the first call is a move with stage 1. A click without a
    // drag still finishes, with both corners equal. A modifier that comes in finishes the band at
    // its last point, and the rest of that drag reports nothing.
    bool                     myRubberBand;
    // Makes a plain drag pan instead of rotate. Shift still zooms, while Alt pressed in mid pan is
    // ignored.
    bool                     myPanMode;
    // The button whose drags become gestures. With the left button set here, a drag with the
    // middle one reports nothing, not even a tap.
    int                      myControlButton;
    std::vector<Step>        mySteps;
    // Empty when the steps must reach the listener with no call at all.
    std::vector<std::string> myExpected;
};

// The helpers below fill Step in its member order, with the left button and no modifier unless a
// row says otherwise.
Step P (double x, double y, int b = L, int m = 0) { return Step { Press, x, y, b, m, 0 }; }
Step Mv (double x, double y, int b = L, int m = 0) { return Step { Move, x, y, b, m, 0 }; }
Step Rl (double x, double y, int b = L, int m = 0) { return Step { Release, x, y, b, m, 0 }; }
Step W (double x, double y, int d) { return Step { Wheel, x, y, 0, 0, d }; }

class GestureDetectorTable : public testing::TestWithParam<Case> {};

TEST_P (GestureDetectorTable, ReportsTheExpectedGestures)
{
    const Case& aCase = GetParam();
    test::RecordingListener aListener;
    ModelPrs_GestureDetector aDetector;
    aDetector.SetListener (&aListener);
    // The modes and the control button are set before the first event, so a row does not test a
    // change in mid drag.
    aDetector.SetRubberBandMode (aCase.myRubberBand);
    aDetector.SetPanMode (aCase.myPanMode);
    aDetector.SetControlButton (static_cast<ModelPrs_MouseButton> (aCase.myControlButton));
    for (const Step& aStep : aCase.mySteps) {
        const ModelData_Point2d aPoint (aStep.myX, aStep.myY);
        const ModelPrs_MouseEvent anEvent (aPoint, static_cast<ModelPrs_MouseButton> (aStep.myButtons),
                                           static_cast<ModelPrs_KeyboardModifier> (aStep.myModifiers));
        switch (aStep.myKind) {
            // Mouse events must be consumed even in rows that expect no call, such as a right
            // click.
            case Press:   EXPECT_TRUE (aDetector.MousePressEvent (anEvent)); break;
            case Move:    EXPECT_TRUE (aDetector.MouseMoveEvent (anEvent)); break;
            case Release: EXPECT_TRUE (aDetector.MouseReleaseEvent (anEvent)); break;
            case Wheel:
                // The return value is not looked at; a wheel step is judged by the recorded calls,
                // and during a drag there are none.
                aDetector.WheelEvent (ModelPrs_WheelEvent (aPoint, aStep.myDelta, ModelPrs_KM_NoModifier));
                break;
        }
    }
    EXPECT_EQ (aListener.myCalls, aCase.myExpected);
    // A row either ends with a release or has no press, so no drag may be left open.
    EXPECT_FALSE (aDetector.IsDragging());
}

// The click limit holds for each axis by itself: (6, -6) is about 8.5 pixels away and still a tap,
// while 6.5 along x starts a drag. A drag starts at the press point, not where the limit was
// passed. When Shift comes in during a rotation, the rotation finishes at its last point (10, 0)
// and the zoom starts at the current one, (20, 0). A tap takes its point from the press and its
// modifiers from the release, which is why the first row expects the value of C.
const Case THE_CASES[] = {
    { "ClickGivesTapAtPressPointWithReleaseModifiers", false, false, L,
      { P (10, 10), Rl (12, 11, L, C) }, { "Tap (10,10) 67108864" } },
    { "RightClickGivesNothing", false, false, L, { P (10, 10, R), Rl (10, 10, R) }, {} },
    { "SixPixelsIsStillAClick", false, false, L,
      { P (0, 0), Mv (6, 0), Mv (6, -6), Rl (6, -6) }, { "Tap (0,0) 0" } },
    { "SixAndAHalfPixelsStartsARotation", false, false, L,
      { P (0, 0), Mv (6.5, 0), Rl (6.5, 0) },
      { "Rotate 0 (0,0)(0,0)", "Rotate 1 (0,0)(6.5,0)", "Rotate 2 (0,0)(6.5,0)" } },
    { "ReleaseBeyondThresholdWithoutMoveIsADrag", false, false, L,
      { P (0, 0), Rl (20, 0) }, { "Rotate 0 (0,0)(0,0)", "Rotate 2 (0,0)(20,0)" } },
    { "ShiftZooms", false, false, L,
      { P (0, 0, L, S), Mv (10, 0, L, S), Mv (20, 0, L, S), Rl (25, 0, L, S) },
      { "Zoom 0 (0,0)(0,0)", "Zoom 1 (0,0)(10,0)", "Zoom 1 (0,0)(20,0)", "Zoom 2 (0,0)(25,0)" } },
    { "ControlPans", false, false, L,
      { P (0, 0, L, C), Mv (0, 10, L, C), Rl (0, 12, L, C) },
      { "Pan 0 (0,0)(0,0)", "Pan 1 (0,0)(0,10)", "Pan 2 (0,0)(0,12)" } },
    { "OtherModifiersStartNothing", false, false, L,
      { P (0, 0, L, A), Mv (10, 0, L, A), Rl (20, 0, L, A) }, {} },
    { "ShiftMidRotationFinishesAtLastPointAndStartsZoomAtCurrent", false, false, L,
      { P (0, 0), Mv (10, 0), Mv (20, 0, L, S), Mv (30, 0, L, S), Rl (30, 0, L, S) },
      { "Rotate 0 (0,0)(0,0)", "Rotate 1 (0,0)(10,0)", "Rotate 2 (0,0)(10,0)", "Zoom 0 (20,0)(20,0)",
        "Zoom 1 (20,0)(30,0)", "Zoom 2 (20,0)(30,0)" } },
    { "ModifierLostBeforeReleaseFinishesAtLastPoint", false, false, L,
      { P (0, 0, L, S), Mv (10, 0, L, S), Rl (15, 0, L, 0) },
      { "Zoom 0 (0,0)(0,0)", "Zoom 1 (0,0)(10,0)", "Zoom 2 (0,0)(10,0)" } },
    { "PanModeIgnoresModifierChanges", false, true, L,
      { P (0, 0), Mv (10, 0), Mv (20, 0, L, A), Rl (25, 0, L, A) },
      { "Pan 0 (0,0)(0,0)", "Pan 1 (0,0)(10,0)", "Pan 1 (0,0)(20,0)", "Pan 2 (0,0)(25,0)" } },
    { "ShiftStillZoomsInPanMode", false, true, L,
      { P (0, 0, L, S), Mv (10, 0, L, S), Rl (10, 0, L, S) },
      { "Zoom 0 (0,0)(0,0)", "Zoom 1 (0,0)(10,0)", "Zoom 2 (0,0)(10,0)" } },
    { "DragWithOtherButtonThanControlIsNoGestureNorTap", false, false, L,
      { P (0, 0, M), Mv (20, 0, M), Rl (20, 0, M) }, {} },
    { "RightButtonAsControlButtonRotates", false, false, R,
      { P (0, 0, R), Mv (10, 0, R), Rl (10, 0, R) },
      { "Rotate 0 (0,0)(0,0)", "Rotate 1 (0,0)(10,0)", "Rotate 2 (0,0)(10,0)" } },
    { "WheelNotch", false, false, L, { W (5, 6, 120), W (5, 6, -120) },
      { "ZoomAt 2 (5,6) 1.2536", "ZoomAt 2 (5,6) 0.7977" } },
    { "WheelWhileDraggingIsNotTaken", false, false, L,
      { P (0, 0), Mv (10, 0), W (10, 0, 120), Rl (10, 0) },
      { "Rotate 0 (0,0)(0,0)", "Rotate 1 (0,0)(10,0)", "Rotate 2 (0,0)(10,0)" } },
    { "RubberBandDrawsAndFinishesAtRelease", true, false, L,
      { P (10, 20), Mv (50, 40), Mv (110, 70), Rl (110, 70) },
      { "Selection 1 (10,20)(50,40)", "Selection 1 (10,20)(110,70)", "Selection 2 (10,20)(110,70)" } },
    { "RubberBandFinishesWhenAModifierComesIn", true, false, L,
      { P (10, 20), Mv (50, 40), Mv (60, 50, L, S), Rl (70, 50, L, S) },
      { "Selection 1 (10,20)(50,40)", "Selection 2 (10,20)(50,40)" } },
    { "RubberBandClickIsNoTap", true, false, L, { P (10, 20), Rl (10, 20) }, { "Selection 2 (10,20)(10,20)" } },
};

// The row's name becomes part of the test's name, so names must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P (Mouse, GestureDetectorTable, testing::ValuesIn (THE_CASES),
                          [] (const testing::TestParamInfo<Case>& theInfo) { return std::string (theInfo.param.myName); });

TEST (GestureDetector, WheelFactor)
{
    // 120 / 8 gives 15 steps, and sqrt(2) to the power 15/23 is about 1.2536, the value in the
    // WheelNotch row. Turning back gives the inverse, 0.7977, so a notch in and a notch out
    // cancel.
    EXPECT_NEAR (ModelPrs_GestureDetector::WheelFactor (120), std::pow (std::sqrt (2.0), 15.0 / 23.0), 1e-12);
    EXPECT_NEAR (ModelPrs_GestureDetector::WheelFactor (120) * ModelPrs_GestureDetector::WheelFactor (-120), 1.0, 1e-12);
    // The delta is truncated to whole eighths.
    EXPECT_DOUBLE_EQ (ModelPrs_GestureDetector::WheelFactor (7), 1.0);
    // Truncation goes towards zero, so -7 / 8 is 0 steps as well; rounding down would give -1 and
    // a slight zoom out.
    EXPECT_DOUBLE_EQ (ModelPrs_GestureDetector::WheelFactor (-7), 1.0);
}

TEST (GestureDetector, HoverIsReportedButNotConsumed)
{
    test::RecordingListener aListener;
    ModelPrs_GestureDetector aDetector;
    aDetector.SetListener (&aListener);
    const ModelPrs_HoverEvent anEvent (ModelData_Point2d (3, 4), ModelPrs_KM_NoModifier);
    // Enter and move both reach the listener as MoveTo, leave as Unhighlight. The false result
    // lets the hover go on to other handlers.
    EXPECT_FALSE (aDetector.HoverEnterEvent (anEvent));
    EXPECT_FALSE (aDetector.HoverMoveEvent (anEvent));
    EXPECT_FALSE (aDetector.HoverLeaveEvent (anEvent));
    EXPECT_EQ (aListener.myCalls, (std::vector<std::string> { "MoveTo 1 (3,4)", "MoveTo 1 (3,4)", "Unhighlight (3,4)" }));
}

TEST (GestureDetector, WithoutListenerEventsAreStillConsumed)
{
    // No listener is set on purpose. The 50 pixel move passes the click limit, so the detector has
    // to get through a drag with nobody to report to.
    ModelPrs_GestureDetector aDetector;
    const ModelPrs_MouseEvent anEvent (ModelData_Point2d (0, 0), ModelPrs_MB_LeftButton, ModelPrs_KM_NoModifier);
    EXPECT_TRUE (aDetector.MousePressEvent (anEvent));
    EXPECT_TRUE (aDetector.MouseMoveEvent (ModelPrs_MouseEvent (ModelData_Point2d (50, 0), ModelPrs_MB_LeftButton, ModelPrs_KM_NoModifier)));
    EXPECT_TRUE (aDetector.MouseReleaseEvent (anEvent));
    EXPECT_EQ (aDetector.HoverPriority(), 3);
    EXPECT_EQ (aDetector.MousePriority(), 1);
    EXPECT_EQ (aDetector.TouchPriority(), 1);
    EXPECT_EQ (aDetector.WheelPriority(), 1);
}

// Touches: state 1 began, 2 moved, 4 held, anything else lifted.
ModelPrs_TouchEvent T (std::initializer_list<std::tuple<double, double, int>> theTouches)
{
    ModelPrs_TouchEvent::TouchList aList;
    for (const auto& aTouch : theTouches) {
        // The tuple holds x, y and the state. There is no finger id, so touches are told apart by
        // their place in the list.
        aList.emplace_back (ModelData_Point2d (std::get<0> (aTouch), std::get<1> (aTouch)), std::get<2> (aTouch));
    }
    return ModelPrs_TouchEvent (aList);
}

//! Two touches at angle theta (degrees) around (100, 100), radius r.
ModelPrs_TouchEvent Pair (double theAngle, double theRadius, int theState)
{
    const double aRad = theAngle * M_PI / 180.0;
    // theta = atan2 (a.y - b.y, b.x - a.x): b lies at +angle from a with y downwards.
    const double dx = std::cos (aRad) * theRadius, dy = std::sin (aRad) * theRadius;
    // The touches lie opposite each other about (100, 100), so the centre stays put at whatever
    // angle and radius, and the distance between them is twice the radius.
    return T ({ { 100 - dx, 100 + dy, theState }, { 100 + dx, 100 - dy, theState } });
}

TEST (GestureDetectorTouch, OneFingerTapAndDrag)
{
    test::RecordingListener aListener;
    ModelPrs_GestureDetector aDetector;
    aDetector.SetListener (&aListener);
    // An event without touches starts nothing and is not consumed.
    EXPECT_FALSE (aDetector.TouchBeginEvent (ModelPrs_TouchEvent()));
    EXPECT_TRUE (aDetector.TouchBeginEvent (T ({ { 5, 5, 1 } })));
    EXPECT_TRUE (aDetector.TouchEndEvent (T ({ { 5, 5, 8 } })));
    EXPECT_EQ (aListener.myCalls, (std::vector<std::string> { "Tap (5,5) 0" }));

    aListener.myCalls.clear();
    // The same detector goes on after the tap, so the lifted finger must have left no state
    // behind.
    aDetector.TouchBeginEvent (T ({ { 0, 0, 1 } }));
    // Three pixels are within the click limit and report nothing; the move to 10 then reports the
    // start at (0, 0) and the first move together.
    aDetector.TouchUpdateEvent (T ({ { 3, 0, 2 } }));
    aDetector.TouchUpdateEvent (T ({ { 10, 0, 2 } }));
    aDetector.TouchEndEvent (T ({ { 10, 0, 8 } }));
    EXPECT_EQ (aListener.myCalls, (std::vector<std::string> { "Rotate 0 (0,0)(0,0)", "Rotate 1 (0,0)(10,0)",
                                                              "Rotate 2 (0,0)(10,0)" }));
}

TEST (GestureDetectorTouch, TwoFingerTurnAcross180Degrees)
{
    test::RecordingListener aListener;
    ModelPrs_GestureDetector aDetector;
    aDetector.SetListener (&aListener);
    aDetector.TouchBeginEvent (Pair (177, 50, 1));
    aDetector.TouchUpdateEvent (Pair (179, 50, 2));
    // The raw difference from 179 to -179 is -358 degrees and has to be brought back to 2. The
    // radius grows from 50 to 100, which gives the factor 2.
    aDetector.TouchUpdateEvent (Pair (-179, 100, 2));
    // The begin event reports nothing, so two updates give two calls. The check is fatal because
    // the entries are indexed below.
    ASSERT_EQ (aListener.myCalls.size(), 2u);
    // The zero prints as -0 because the y shift is negated. Both the turn and the factor are
    // measured from the previous event, not from the begin.
    EXPECT_EQ (aListener.myCalls[0], "Gesture (0,-0) 1.0000 2.0000");
    EXPECT_EQ (aListener.myCalls[1], "Gesture (0,-0) 2.0000 2.0000");
}

TEST (GestureDetectorTouch, TwoFingerPanReportsCentreDeltaWithYUp)
{
    test::RecordingListener aListener;
    ModelPrs_GestureDetector aDetector;
    aDetector.SetListener (&aListener);
    aDetector.TouchBeginEvent (T ({ { 0, 0, 1 }, { 10, 0, 1 } }));
    // The centre goes from (5, 0) to (9, 6). The window's y runs down, so the shift is reported as
    // (4, -6); distance and angle are unchanged.
    aDetector.TouchUpdateEvent (T ({ { 4, 6, 2 }, { 14, 6, 2 } }));
    EXPECT_EQ (aListener.myCalls, (std::vector<std::string> { "Gesture (4,-6) 1.0000 0.0000" }));
}

TEST (GestureDetectorTouch, LiftingOneOfTwoFingersRotatesWithTheOther)
{
    test::RecordingListener aListener;
    ModelPrs_GestureDetector aDetector;
    aDetector.SetListener (&aListener);
    aDetector.TouchBeginEvent (T ({ { 0, 0, 1 }, { 10, 0, 1 } }));
    // The first touch is held at (10, 0) while the second is lifted. The remaining finger starts a
    // rotation there at once, with stages 0 and 1 in the same event.
    aDetector.TouchUpdateEvent (T ({ { 10, 0, 4 }, { 0, 0, 8 } }));
    // Only 2 and 3 pixels away, yet reported: the click limit no longer applies once the rotation
    // has started, and the lift finishes it instead of giving a tap.
    aDetector.TouchUpdateEvent (T ({ { 12, 3, 2 } }));
    aDetector.TouchEndEvent (T ({ { 12, 3, 8 } }));
    EXPECT_EQ (aListener.myCalls, (std::vector<std::string> { "Rotate 0 (10,0)(10,0)", "Rotate 1 (10,0)(10,0)",
                                                              "Rotate 1 (10,0)(12,3)", "Rotate 2 (10,0)(12,3)" }));
}

}
