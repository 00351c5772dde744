/*
 * Checks how the handler manager shares out events: by priority within each event family, until a
 * handler consumes the event. Probe handlers write their name and the event into one log owned by
 * the fixture, so the order of the log is the order of the offers. A consumed press or touch begin
 * ties the rest of its sequence to that handler, and the last hover consumer is remembered so that
 * it can be told to leave. The closing tests check the priorities of the real handlers, on which
 * their order rests.
 */
#include <movri/ModelPrs_GestureDetector.hxx>
#include <movri/ModelPrs_GestureHandlerManager.hxx>
#include <movri/ModelPrs_HoverEvent.hxx>
#include <movri/ModelPrs_ManipulatorHandler.hxx>
#include <movri/ModelPrs_MouseEvent.hxx>
#include <movri/ModelPrs_MouseGestureHandler.hxx>
#include <movri/ModelPrs_TouchEvent.hxx>
#include <movri/ModelPrs_ViewCubeHandler.hxx>
#include <movri/ModelPrs_WheelEvent.hxx>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace movri;
using namespace movri::internal;

namespace {

//! A handler with chosen priorities that records what it is offered and
//! consumes the families it is told to.
class ProbeHandler : public ModelPrs_GestureHandler
{
public:
    // The log is kept by reference, so it must outlive the handler.
    ProbeHandler (std::string theName, std::vector<std::string>& theLog, int theHover, int theMouse,
                  int theTouch, int theWheel, bool theConsumes)
        : myName (std::move (theName)), myLog (theLog), myHover (theHover), myMouse (theMouse),
          myTouch (theTouch), myWheel (theWheel) { myConsumes = theConsumes; }

    int  HoverPriority() const override { return myHover; }
    bool HoverEnterEvent (const ModelPrs_HoverEvent&) override { return log ("enter"); }
    bool HoverMoveEvent (const ModelPrs_HoverEvent&) override { return log ("hover"); }
    // Declines whatever myConsumes says; the leave is just recorded.
    bool HoverLeaveEvent (const ModelPrs_HoverEvent&) override { log ("leave"); return false; }
    int  MousePriority() const override { return myMouse; }
    bool MousePressEvent (const ModelPrs_MouseEvent&) override { return log ("press"); }
    bool MouseMoveEvent (const ModelPrs_MouseEvent&) override { return log ("move"); }
    bool MouseReleaseEvent (const ModelPrs_MouseEvent&) override { return log ("release"); }
    int  TouchPriority() const override { return myTouch; }
    bool TouchBeginEvent (const ModelPrs_TouchEvent&) override { return log ("tbegin"); }
    bool TouchUpdateEvent (const ModelPrs_TouchEvent&) override { return log ("tupdate"); }
    bool TouchEndEvent (const ModelPrs_TouchEvent&) override { return log ("tend"); }
    int  WheelPriority() const override { return myWheel; }
    bool WheelEvent (const ModelPrs_WheelEvent&) override { return log ("wheel"); }

    // Public so that a test can change the answer between two events.
    bool myConsumes;

private:
    // Records before answering, so offers that are declined show up in the log too.
    bool log (const char* theWhat) { myLog.push_back (myName + ":" + theWhat); return myConsumes; }

    std::string               myName;
    std::vector<std::string>& myLog;
    int myHover, myMouse, myTouch, myWheel;
};

class GestureRouting : public testing::Test
{
protected:
    // Returns the handler it has added, so that a test can disable it or compare it with the
    // grabber.
    std::shared_ptr<ProbeHandler> add (const char* theName, int theHover, int theMouse, int theTouch, int theWheel,
                                       bool theConsumes)
    {
        auto aHandler = std::make_shared<ProbeHandler> (theName, myLog, theHover, theMouse, theTouch, theWheel, theConsumes);
        myManager.AddGestureHandler (aHandler);
        return aHandler;
    }

    const ModelPrs_HoverEvent myHover { ModelData_Point2d (1, 2), ModelPrs_KM_NoModifier };
    const ModelPrs_MouseEvent myMouse { ModelData_Point2d (1, 2), ModelPrs_MB_LeftButton, ModelPrs_KM_NoModifier };
    const ModelPrs_TouchEvent myTouch { ModelPrs_TouchEvent::TouchList { ModelPrs_TouchEvent::Touch (ModelData_Point2d (1, 2), 1) } };
    // Declared before the manager and so destroyed after it: handlers the manager still holds keep
    // a valid log.
    std::vector<std::string>       myLog;
    ModelPrs_GestureHandlerManager myManager;
};

TEST_F (GestureRouting, HigherPriorityIsOfferedFirstAndStableForEqualKeys)
{
    add ("low", 1, 1, 1, 1, false);
    add ("high", 5, 5, 5, 5, false);
    add ("low2", 1, 1, 1, 1, false);
    // Would consume the event, but priority -1 keeps it out of the family. The others decline, so
    // the offer runs through the whole list; low and low2 share a priority and keep the order in
    // which they were added.
    add ("none", -1, -1, -1, -1, true);
    myManager.WheelEvent (ModelPrs_WheelEvent (ModelData_Point2d (0, 0), 120, ModelPrs_KM_NoModifier));
    EXPECT_EQ (myLog, (std::vector<std::string> { "high:wheel", "low:wheel", "low2:wheel" }));
}

TEST_F (GestureRouting, DisabledHandlersAreSkipped)
{
    auto aHigh = add ("high", 5, 5, 5, 5, true);
    add ("low", 1, 1, 1, 1, true);
    // Disabled after it was added, so the manager has to look at the state when the event comes.
    aHigh->SetEnabled (false);
    myManager.MousePressEvent (myMouse);
    EXPECT_EQ (myLog, (std::vector<std::string> { "low:press" }));
}

TEST_F (GestureRouting, MouseMovesGoOnlyToTheGrabberAndReleaseRoutesAHover)
{
    add ("high", 3, 5, -1, -1, false);
    auto aGrabber = add ("grab", 2, 1, -1, -1, true);
    // Without a press there is no grabber, and the move is offered to nobody.
    myManager.MouseMoveEvent (myMouse);
    EXPECT_TRUE (myLog.empty());
    myManager.MousePressEvent (myMouse);
    EXPECT_EQ (myManager.MouseGrabber(), aGrabber);
    myManager.MouseMoveEvent (myMouse);
    // The grabber gets the release and is let go; then a hover is routed at the same point by the
    // hover priorities 3 and 2. The first handler declines it, so the former grabber becomes the
    // hover handler.
    myManager.MouseReleaseEvent (myMouse);
    EXPECT_FALSE (myManager.MouseGrabber());
    EXPECT_EQ (myLog, (std::vector<std::string> { "high:press", "grab:press", "grab:move", "grab:release",
                                                  "high:hover", "grab:hover" }));
    EXPECT_EQ (myManager.HoverHandler(), aGrabber);
}

TEST_F (GestureRouting, NewHoverConsumerMakesThePreviousOneLeave)
{
    auto aFirst = add ("first", 5, -1, -1, -1, true);
    auto aSecond = add ("second", 1, -1, -1, -1, true);
    myManager.HoverEnterEvent (myHover);
    EXPECT_EQ (myManager.HoverHandler(), aFirst);
    // The first handler still has priority 5 and is offered the next move first, but now lets it
    // pass to the second. It is told to leave after the second has consumed the move, not before.
    aFirst->myConsumes = false;
    myManager.HoverMoveEvent (myHover);
    EXPECT_EQ (myManager.HoverHandler(), aSecond);
    EXPECT_EQ (myLog, (std::vector<std::string> { "first:enter", "first:hover", "second:hover", "first:leave" }));
}

TEST_F (GestureRouting, TouchAndMouseExcludeEachOther)
{
    add ("h", 1, 1, 1, -1, true);
    myManager.TouchBeginEvent (myTouch);
    // Dropped, because the touch sequence is still open.
    myManager.MousePressEvent (myMouse);
    myManager.TouchUpdateEvent (myTouch);
    myManager.TouchEndEvent (myTouch);
    // Comes after the end of the sequence, so it has no receiver. Of the seven calls four reach
    // the handler.
    myManager.TouchUpdateEvent (myTouch);
    myManager.MousePressEvent (myMouse);
    // Dropped in turn, because the press has grabbed the mouse.
    myManager.TouchBeginEvent (myTouch);
    EXPECT_EQ (myLog, (std::vector<std::string> { "h:tbegin", "h:tupdate", "h:tend", "h:press" }));
}

TEST_F (GestureRouting, RemovingAHandlerThatWasNeverAddedChangesNothing)
{
    add ("a", 1, 1, 1, 1, true);
    // Has the same priorities as the handler in the list but is another object: removal goes by
    // identity.
    myManager.RemoveGestureHandler (std::make_shared<ProbeHandler> ("x", myLog, 1, 1, 1, 1, true));
    EXPECT_EQ (myManager.GestureHandlers().size(), 1u);
}

//! A handler that removes itself from the manager while handling a press.
class SelfRemover : public ProbeHandler
{
public:
    // Mouse priority 9 puts it before the handler that follows in the test, and it declines, so
    // the press has to go on after the removal.
    SelfRemover (std::vector<std::string>& theLog, ModelPrs_GestureHandlerManager& theManager)
        : ProbeHandler ("self", theLog, -1, 9, -1, -1, false), myManager (theManager) {}
    bool MousePressEvent (const ModelPrs_MouseEvent& theEvent) override
    {
        // The pointer from lock() is gone at the end of this statement. The base call below still
        // uses the object's members, so the manager must keep the handler alive until the press
        // returns.
        myManager.RemoveGestureHandler (mySelf.lock());
        return ProbeHandler::MousePressEvent (theEvent);
    }
    // Weak, since a shared pointer to itself would keep the object alive for good.
    std::weak_ptr<ModelPrs_GestureHandler> mySelf;
    ModelPrs_GestureHandlerManager& myManager;
};

TEST_F (GestureRouting, AHandlerMayRemoveItselfWhileHandling)
{
    auto aSelf = std::make_shared<SelfRemover> (myLog, myManager);
    aSelf->mySelf = aSelf;
    myManager.AddGestureHandler (aSelf);
    add ("next", -1, 1, -1, -1, true);
    // Gives up the test's own pointer. The manager is then the sole owner, and the removal would
    // destroy the handler in the middle of its call if the manager did not hold on to it.
    aSelf.reset();
    myManager.MousePressEvent (myMouse);
    EXPECT_EQ (myLog, (std::vector<std::string> { "self:press", "next:press" }));
    EXPECT_EQ (myManager.GestureHandlers().size(), 1u);
}

TEST (GestureHandlers, ViewPortHandlerPrioritiesAndOrder)
{
    ModelPrs_GestureDetector aDetector;
    ModelPrs_ViewCubeHandler aCube;
    ModelPrs_ManipulatorHandler aManipulator;
    // The detector has hover priority 3 and mouse priority 1. A press thus goes to the cube, the
    // manipulator and then the detector; a hover reaches the detector before the manipulator, but
    // passes on, as the detector does not consume it.
    EXPECT_EQ ((std::vector<int> { aCube.HoverPriority(), aCube.MousePriority(), aCube.TouchPriority(), aCube.WheelPriority() }),
               (std::vector<int> { 99, 99, -1, -1 }));
    EXPECT_EQ ((std::vector<int> { aManipulator.HoverPriority(), aManipulator.MousePriority(),
                                   aManipulator.TouchPriority(), aManipulator.WheelPriority() }),
               (std::vector<int> { 2, 3, -1, -1 }));
    EXPECT_TRUE (aDetector.IsEnabled());
    // The cube handler takes events only while it has a live cube, the
    // manipulator handler only while its manipulator is attached to a node.
    EXPECT_FALSE (aCube.IsEnabled());
    EXPECT_FALSE (aManipulator.IsEnabled());
}

TEST (GestureHandlers, PointerHandlersDeclineEveryTouch)
{
    ModelPrs_ViewCubeHandler aCube;
    ModelPrs_ManipulatorHandler aManipulator;
    const ModelPrs_TouchEvent aTouch;
    for (ModelPrs_MouseGestureHandler* aHandler : std::vector<ModelPrs_MouseGestureHandler*> { &aCube, &aManipulator }) {
        EXPECT_EQ (aHandler->TouchPriority(), -1);
        // The calls are joined by ||, so a false result means that the three were made and each
        // declined.
        EXPECT_FALSE (aHandler->TouchBeginEvent (aTouch) || aHandler->TouchUpdateEvent (aTouch) || aHandler->TouchEndEvent (aTouch));
    }
}

}
