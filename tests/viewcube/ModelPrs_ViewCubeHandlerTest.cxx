// The view-cube gesture handler between a real cube (picked, not drawn) and a
// view port that records what the handler asks of it.

#include "ModelPrs_OCCViewCube.hxx"
#include "ModelPrs_OCCViewCubeSide.hxx"
#include "StubViewPortBackend.hxx"

#include <movri/ModelPrs_HoverEvent.hxx>
#include <movri/ModelPrs_MouseEvent.hxx>
#include <movri/ModelPrs_MouseGestureHandler.hxx>
#include <movri/ModelPrs_ViewCubeHandler.hxx>
#include <movri/ModelPrs_ViewPortImpl.hxx>
#include <movri/ModelPrs_ViewPortImplBackend.hxx>
#include <movri/ModelPrs_ViewPortInput.hxx>
#include <movri/ModelPrs_ViewPortNotifyer.hxx>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace movri;
using namespace movri::internal;

namespace {

//! A view port that records redraw requests and camera turns in one log.
class RecordingBackend : public test::StubViewPortBackend
{
public:
    ModelPrs_Size Size() const override { return mySize; }
    void OnForceUpdate() override { myLog.push_back ("redraw"); }
    // The turn is logged as the number of its camera position. For the cube's top face that is
    // "turn 2", the string the tests look for.
    void OnOrientationChanged (ModelPrs_CameraPositionType theType) override
    {
        myLog.push_back ("turn " + std::to_string (static_cast<int> (theType)));
    }

    // Event y is flipped against this height: 600 - 110 = 490, which is 390 + 100, the middle of
    // the cube's rectangle. A test that changes the size has to lay the cube out anew.
    ModelPrs_Size            mySize { 800, 600 };
    std::vector<std::string> myLog;
};

class NoNotifyer : public ModelPrs_ViewPortNotifyer
{
public:
    void RequestUpdate() override {}
    void SetCursor (const ModelPrs_Cursor&) override {}
    void ShowContextMenu (const ModelData_Point2d&) override {}
};

//! A cube laid out at (10, 390, 200, 200) in a drawing area 600 pixels high,
//! its last frame looking down -Z: the event (110, 110) is the top face's centre.
class ViewCubeHandler : public testing::Test
{
protected:
    void SetUp() override
    {
        myCube->CreateElements();
        myCube->SetCubeViewport ({ { 10, 390, 200, 200 } });
        myHandler = myBackend->Input().ViewCubeHandler();
        ASSERT_TRUE (myHandler);
        myHandler->SetViewCube (myCube);
    }

    static ModelPrs_MouseEvent Mouse (double x, double y, ModelPrs_MouseButton theButtons = ModelPrs_MB_LeftButton,
                                      ModelPrs_KeyboardModifier theModifiers = ModelPrs_KM_NoModifier)
    {
        return ModelPrs_MouseEvent (ModelData_Point2d (x, y), theButtons, theModifiers);
    }
    void hover (double x, double y) { myFront.HoverMoveEvent (ModelPrs_HoverEvent (ModelData_Point2d (x, y), ModelPrs_KM_NoModifier)); }
    void press (double x, double y) { myFront.MousePressEvent (Mouse (x, y)); }
    void move (double x, double y) { myFront.MouseMoveEvent (Mouse (x, y)); }
    void release (double x, double y) { myFront.MouseReleaseEvent (Mouse (x, y)); }
    // Hands over the entries and leaves the log empty, so each expectation covers just what
    // happened since the previous call. A bare log() throws away entries that a test does not
    // compare.
    std::vector<std::string> log()
    {
        std::vector<std::string> aLog;
        aLog.swap (myBackend->myLog);
        return aLog;
    }
    // The tests expect 0 for a face at rest, 1 under the pointer and 2 while pressed. Index 4 is
    // the top's place in the side list, not the number logged for its turn.
    int topState() const { return myCube->SideElements()[4]->myState; }

    // Members are initialised in the order of their declaration, so the backend and the notifyer
    // must stay above myFront, whose initialiser uses both.
    std::shared_ptr<RecordingBackend>         myBackend = std::make_shared<RecordingBackend>();
    NoNotifyer                                myNotifyer;
    ModelPrs_ViewPortImpl                     myFront { myBackend, myNotifyer };
    // The fixture keeps the cube alive and the handler is expected not to, which is why
    // myCube.reset() is enough to disable the handler in a later test.
    std::shared_ptr<ModelPrs_OCCViewCube>     myCube = std::make_shared<ModelPrs_OCCViewCube>();
    std::shared_ptr<ModelPrs_ViewCubeHandler> myHandler;
};

TEST_F (ViewCubeHandler, ClickTurnsTheCameraToThePressedElementThenAsksForTheFrame)
{
    hover (110, 110);
    EXPECT_EQ (myBackend->Input().HoverHandler(), myHandler);
    EXPECT_EQ (topState(), 1);
    EXPECT_EQ (log(), (std::vector<std::string> { "redraw" }));
    // Moving within the element asks for nothing.
    hover (112, 110);
    EXPECT_TRUE (log().empty());

    press (110, 110);
    EXPECT_EQ (myBackend->Input().MouseGrabber(), myHandler);
    EXPECT_EQ (topState(), 2);
    EXPECT_EQ (log(), (std::vector<std::string> { "redraw" }));
    // Within 6 pixels on each axis the press stays a click, wherever the pointer went.
    move (116, 104);
    // The log was last emptied before the move, so the list below also shows that the move itself
    // asked for nothing.
    release (116, 104);
    // The release hovers the element again.
    EXPECT_EQ (log(), (std::vector<std::string> { "turn 2", "redraw", "redraw" }));
    EXPECT_EQ (topState(), 1);
    EXPECT_EQ (myHandler->State(), 1);
}

TEST_F (ViewCubeHandler, SevenPixelsAwayIsADragThatTurnsNoCamera)
{
    struct Case { std::vector<ModelData_Point2d> myMoves; ModelData_Point2d myRelease; const char* myWhat; };
    // The first two cases have no move, so the distance must be measured at the release too: 117 -
    // 110 = 7 and 110 - 103 = 7. The third goes 7 pixels down and returns to the press point, so a
    // drag once begun must last until the release.
    const Case aCases[] = {
        { {},                                                    ModelData_Point2d (117, 110), "released 7 pixels right" },
        { {},                                                    ModelData_Point2d (110, 103), "released 7 pixels up" },
        { { ModelData_Point2d (110, 117), ModelData_Point2d (110, 110) }, ModelData_Point2d (110, 110), "moved away and back" },
    };
    for (const Case& aCase : aCases) {
        press (110, 110);
        for (const ModelData_Point2d& aMove : aCase.myMoves) {
            move (aMove.X(), aMove.Y());
        }
        log();
        release (aCase.myRelease.X(), aCase.myRelease.Y());
        const std::vector<std::string> aLog = log();
        EXPECT_EQ (std::count (aLog.begin(), aLog.end(), "turn 2"), 0) << aCase.myWhat;
        EXPECT_FALSE (myHandler->IsDragged()) << aCase.myWhat;
    }
}

TEST_F (ViewCubeHandler, PressesWithModifiersOrOtherButtonsGoOnToTheScene)
{
    for (ModelPrs_KeyboardModifier aModifier : { ModelPrs_KM_ShiftModifier, ModelPrs_KM_ControlModifier, ModelPrs_KM_AltModifier }) {
        myFront.MousePressEvent (Mouse (110, 110, ModelPrs_MB_LeftButton, aModifier));
        EXPECT_NE (myBackend->Input().MouseGrabber(), myHandler);
        // The cube covers 10 to 210 on both event axes, so this release is off it. A release over
        // the top face would hover it and leave state 1, as in the click test.
        myFront.MouseReleaseEvent (Mouse (300, 300));
        EXPECT_EQ (topState(), 0);
    }
    log();
    // The list holds ints because left and right together are one OR-ed value, cast back to the
    // enum for the event. That case shows that the left button must be the only one pressed.
    for (int aButtons : { int (ModelPrs_MB_RightButton), ModelPrs_MB_LeftButton | ModelPrs_MB_RightButton }) {
        myFront.MousePressEvent (Mouse (110, 110, static_cast<ModelPrs_MouseButton> (aButtons)));
        EXPECT_NE (myBackend->Input().MouseGrabber(), myHandler);
        // The element under the pointer is current but keeps its state.
        EXPECT_EQ (myCube->CurrentElement(), ModelPrs_VCE_Zpos);
        EXPECT_EQ (topState(), 0);
    }
    const std::vector<std::string> aLog = log();
    EXPECT_EQ (std::count (aLog.begin(), aLog.end(), "turn 2"), 0);
}

TEST_F (ViewCubeHandler, LeavingTheViewPortDuringAPressIsAClick)
{
    press (110, 110);
    log();
    // Leaving finishes the click without a release event. There is one redraw fewer than after a
    // release, and the state ends at 0 instead of 1, because nothing is hovered again.
    myFront.HoverLeaveEvent (ModelPrs_HoverEvent (ModelData_Point2d (110, 110), ModelPrs_KM_NoModifier));
    EXPECT_EQ (log(), (std::vector<std::string> { "turn 2", "redraw" }));
    EXPECT_EQ (topState(), 0);
}

TEST_F (ViewCubeHandler, PointsAreScaledByTheDevicePixelRatioAndTestedWithInclusiveBounds)
{
    // The default rectangle laid out at ratio 2 in a drawing area 1200 pixels high.
    myBackend->mySize = ModelPrs_Size (1600, 1200);
    myBackend->SetDevicePixelRatio (2.);
    // At ratio 2 the event (110, 110) becomes (220, 220). On x that is 20 + 200, and on y 1200 -
    // 220 = 980 is 780 + 200, so the same event still hits the centre.
    myCube->SetCubeViewport ({ { 20, 780, 400, 400 } });
    struct Case { double myX; bool myIsInside; };
    // Scaled by 2, 5 gives 10, left of the edge at 20; 210 gives 420, exactly on the right edge at
    // 20 + 400 and still inside; 210.5 gives 421, just outside.
    for (const Case& aCase : { Case { 110, true }, Case { 5, false }, Case { 210, true }, Case { 210.5, false } }) {
        // Each case starts with the top face current, so a current element of 0 afterwards can
        // come only from the second hover.
        hover (110, 110);
        ASSERT_EQ (myCube->CurrentElement(), ModelPrs_VCE_Zpos);
        // Inside, the pick runs and finds nothing at the rim; outside, no pick runs.
        hover (aCase.myX, 110);
        // Outside the rectangle the top face stays current, so the comparison with 0 yields false
        // and matches myIsInside.
        const bool isPicked = aCase.myX == 110 ? myCube->CurrentElement() == ModelPrs_VCE_Zpos && topState() == 1
                                               : myCube->CurrentElement() == 0;
        EXPECT_EQ (isPicked, aCase.myIsInside) << aCase.myX;
    }
}

TEST_F (ViewCubeHandler, NothingIsTakenBeforeLayoutOrWithoutALiveCube)
{
    myCube->SetCubeViewport ({ { -1, -1, -1, -1 } });
    hover (0, 600);
    press (0, 600);
    EXPECT_NE (myBackend->Input().HoverHandler(), myHandler);
    EXPECT_NE (myBackend->Input().MouseGrabber(), myHandler);
    release (0, 600);

    myCube->SetCubeViewport ({ { 10, 390, 200, 200 } });
    // Checked before the reset, so that the false after it is due to the lost cube and not to a
    // missing layout.
    EXPECT_TRUE (myHandler->IsEnabled());
    myCube.reset();
    EXPECT_FALSE (myHandler->IsEnabled());
    log();
    hover (110, 110);
    press (110, 110);
    release (110, 110);
    EXPECT_TRUE (log().empty());
}

}

namespace {

//! A host's handler of one priority that takes nothing and notes what it was offered.
class OfferedHandler : public ModelPrs_MouseGestureHandler
{
public:
    explicit OfferedHandler (int thePriority) : myPriority (thePriority) {}
    int  HoverPriority() const override { return myPriority; }
    bool HoverEnterEvent (const ModelPrs_HoverEvent&) override { return offered ("hover"); }
    bool HoverMoveEvent (const ModelPrs_HoverEvent&) override { return offered ("hover"); }
    bool HoverLeaveEvent (const ModelPrs_HoverEvent&) override { return false; }
    int  MousePriority() const override { return myPriority; }
    bool MousePressEvent (const ModelPrs_MouseEvent&) override { return offered ("press"); }
    bool MouseMoveEvent (const ModelPrs_MouseEvent&) override { return false; }
    bool MouseReleaseEvent (const ModelPrs_MouseEvent&) override { return false; }

    std::vector<std::string> myOffers;

private:
    // Returning false declines the event, so it goes on to the next handler, while the note shows
    // that this one was asked.
    bool offered (const char* theWhat)
    {
        myOffers.push_back (theWhat);
        return false;
    }
    int myPriority;
};

}

TEST_F (ViewCubeHandler, HoversAndPressesOverTheCubeReachItAtPriorityNinetyNine)
{
    // A host's handlers just above the cube's priority and at it: the cube,
    // registered first, goes before a later handler of its own priority.
    const auto anAbove = std::make_shared<OfferedHandler> (100), anEqual = std::make_shared<OfferedHandler> (99);
    myBackend->Input().AddGestureHandler (anAbove);
    myBackend->Input().AddGestureHandler (anEqual);
    hover (110, 110);
    press (110, 110);
    EXPECT_EQ (myBackend->Input().MouseGrabber(), myHandler);
    EXPECT_EQ (anAbove->myOffers, (std::vector<std::string> { "hover", "press" })) << "offered first, declined";
    EXPECT_TRUE (anEqual->myOffers.empty()) << "the cube took them";
    release (110, 110);
    myBackend->Input().RemoveGestureHandler (anAbove);
    myBackend->Input().RemoveGestureHandler (anEqual);
}
