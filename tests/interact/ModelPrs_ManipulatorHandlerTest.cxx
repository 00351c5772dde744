/*
 * Exercises the manipulator front end and its gesture handler without a real view. A recording
 * backend behind the manipulator logs commands and detections and answers the latter from a queue
 * the test fills, while a counting view-port backend and notifyer tally redraw requests. Tests
 * typically script detections, send hover or mouse events to the handler, then compare the log and
 * the redraw count. Reading either one empties it, so a check covers just the steps since the
 * previous reading. The log keeps call order, which lets a test prove the sequence of backend
 * calls.
 */
#include <movri/ModelPrs_Manipulator.hxx>
#include <movri/ModelPrs_ManipulatorBackend.hxx>
#include <movri/ModelPrs_ManipulatorHandler.hxx>
#include <movri/ModelPrs_ManipulatorImpl.hxx>
#include <movri/ModelPrs_ManipulatorObserver.hxx>
#include <movri/ModelPrs_MouseEvent.hxx>
#include <movri/ModelPrs_ViewPortImpl.hxx>
#include <movri/ModelPrs_ViewPortInput.hxx>
#include <movri/ModelPrs_ViewPortNotifyer.hxx>

#include "StubViewPortBackend.hxx"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace movri;
using namespace movri::internal;

namespace {

//! A manipulator backend that logs every call ("detect@x,y" with the position
//! it was given) and answers Detect from a script of detections.
class RecordingManipulatorBackend : public ModelPrs_ManipulatorBackend
{
public:
    ModelPrs_ManipulatorMode Mode() const override { return myMode; }
    void SetMode (ModelPrs_ManipulatorMode theMode) override { myMode = theMode; log ("mode"); }
    void SetColor (const ModelData_Color&, const ModelData_Color&, const ModelData_Color&) override { log ("color"); }
    ModelPrs_SceneNode AttachedTo() const override { return myNode; }
    void AttachTo (const ModelPrs_SceneNode& theNode) override { myNode = theNode; log ("attach"); }
    void Detach() override { myNode = ModelPrs_SceneNode(); log ("detach"); }
    // Each call uses up one scripted detection. Once the script is empty a default detection is
    // returned, which the tests rely on as "nothing under the cursor".
    ModelPrs_ManipulatorDetection Detect (const ModelData_Point2d& thePosition) override
    {
        log ("detect", thePosition);
        ModelPrs_ManipulatorDetection aDetection;
        if (!myDetections.empty()) {
            aDetection = myDetections.front();
            myDetections.pop_front();
        }
        return aDetection;
    }
    void StartTransformation (const ModelData_Point2d& thePosition) override { log ("start", thePosition); }
    void Transform (const ModelData_Point2d& thePosition) override { log ("transform", thePosition); }
    void StopTransformation (const ModelData_Point2d& thePosition) override { log ("stop", thePosition); }
    void ResetTransformation() override { log ("reset"); }
    void Highlight() override { log ("highlight"); }
    void Unhighlight() override { log ("unhighlight"); }
    void UpdatePosition() override { log ("position"); }

    // Queues one answer for Detect, first in, first out. The axis passes through the default
    // point, so scripted parts differ by mode and direction alone.
    void Expect (ModelPrs_ManipulatorMode theMode, const ModelData_Direction& theDirection)
    {
        ModelPrs_ManipulatorDetection aDetection;
        aDetection.mode = theMode;
        aDetection.axis = ModelData_Axis1Placement (ModelData_Point(), theDirection);
        myDetections.push_back (aDetection);
    }
    // Swapping with an empty vector returns the log and clears it in one step, so the next call
    // reports later entries only.
    std::vector<std::string> Take() { std::vector<std::string> aLog; aLog.swap (myLog); return aLog; }

    // Starts with all modes on; the first test reads this back through the front end as 3.
    ModelPrs_ManipulatorMode                  myMode = ModelPrs_ManipulatorMode (ModelPrs_ManipulatorAllModes);
    ModelPrs_SceneNode                        myNode;
    std::deque<ModelPrs_ManipulatorDetection> myDetections;
    std::vector<std::string>                  myLog;

private:
    void log (const char* theCall) { myLog.push_back (theCall); }
    void log (const char* theCall, const ModelData_Point2d& thePoint)
    {
        std::ostringstream aStream;
        aStream << theCall << "@" << thePoint.X() << "," << thePoint.Y();
        myLog.push_back (aStream.str());
    }
};

class CountingNotifyer : public ModelPrs_ViewPortNotifyer
{
public:
    // Counts requests made to the host; the fixture compares this with the invalidations of the
    // view-port backend.
    void RequestUpdate() override { ++myUpdates; }
    void SetCursor (const ModelPrs_Cursor&) override {}
    void ShowContextMenu (const ModelData_Point2d&) override {}
    int myUpdates = 0;
};

// Does nothing when called: the registration test compares addresses only and needs two distinct
// observers.
class NullObserver : public ModelPrs_ManipulatorObserver
{
public:
    void ModeChanged (ModelPrs_ManipulatorMode, const ModelData_Direction&) override {}
    void StartTransformation() override {}
    void Transformed (const ModelData_Transformation&, const ModelData_Transformation&, double) override {}
    void StopTransformation() override {}
};

//! A view port over a counting backend and a handler whose manipulator has a
//! recording backend and belongs to that view port.
class ManipulatorHandler : public testing::Test
{
protected:
    ManipulatorHandler()
        : myRecorder (std::make_shared<RecordingManipulatorBackend>()),
          myViewBackend (std::make_shared<test::CountingViewPortBackend>()),
          myViewPort (myViewBackend, myNotifyer),
          myManipulator (new ModelPrs_ManipulatorImpl (myRecorder)),
          myHandler (myManipulator)
    {
        // Ties the manipulator to the view port. Redraw requests depend on that parent: a
        // manipulator without one requests none, as a test below shows.
        myViewBackend->SetManipulator (myManipulator);
        // The handler needs the view port to turn event positions into device pixels; the drag
        // test changes the ratio on this same object.
        myHandler.SetContext (&myViewPort);
    }

    // Returns the number of redraws since the last call and resets both counters. The two counts
    // are compared first, so a redraw that reaches only the backend or only the host fails in
    // whichever test caused it.
    int redraws()
    {
        const int aCount = myViewBackend->myInvalidations;
        EXPECT_EQ (aCount, myNotifyer.myUpdates) << "every redraw request also asks the host";
        myViewBackend->myInvalidations = 0;
        myNotifyer.myUpdates = 0;
        return aCount;
    }
    bool hover (double x, double y) { return myHandler.HoverMoveEvent (ModelPrs_HoverEvent (ModelData_Point2d (x, y), ModelPrs_KeyboardModifier (0))); }
    static ModelPrs_MouseEvent mouse (double x, double y, ModelPrs_MouseButton theButton = ModelPrs_MB_LeftButton)
    {
        return ModelPrs_MouseEvent (ModelData_Point2d (x, y), theButton, ModelPrs_KeyboardModifier (0));
    }

    // Declaration order matters here, because members are built in this order: the view port takes
    // the backend and the notifyer, the manipulator takes the recorder, and the handler takes the
    // manipulator. Destruction runs backwards, so the notifyer outlives the view port that refers
    // to it.
    std::shared_ptr<RecordingManipulatorBackend> myRecorder;
    std::shared_ptr<test::CountingViewPortBackend>     myViewBackend;
    CountingNotifyer                             myNotifyer;
    ModelPrs_ViewPortImpl                        myViewPort;
    ModelPrs_Manipulator                         myManipulator;
    ModelPrs_ManipulatorHandler                  myHandler;
};

typedef std::vector<std::string> Log;

TEST_F (ManipulatorHandler, FrontEndForwardsAndRedrawsOnlyForRealChanges)
{
    EXPECT_EQ (myManipulator.Mode(), 3);
    myManipulator.SetMode (ModelPrs_MM_Rotation);
    EXPECT_EQ (myManipulator.Mode(), ModelPrs_MM_Rotation);
    EXPECT_EQ (myManipulator.Impl()->ParentViewPort(), &myViewPort);
    // Drops the redraws and log entries of the mode change, so the counts below start from zero.
    redraws();
    myRecorder->Take();

    ModelPrs_SceneNode aNode (Base_PublicObject::initialized{});
    myManipulator.AttachTo (aNode);
    EXPECT_EQ (myRecorder->Take(), Log { "attach" });
    EXPECT_EQ (redraws(), 1);
    EXPECT_TRUE (myManipulator.AttachedTo().IsSame (aNode));

    // The node attached already: nothing at all.
    myManipulator.AttachTo (aNode);
    EXPECT_TRUE (myRecorder->Take().empty());
    EXPECT_EQ (redraws(), 0);

    // Another node: the old one goes first.
    ModelPrs_SceneNode anOther (Base_PublicObject::initialized{});
    myManipulator.AttachTo (anOther);
    EXPECT_EQ (myRecorder->Take(), (Log { "detach", "attach" }));
    EXPECT_EQ (redraws(), 1);

    myManipulator.ResetTransformation();
    EXPECT_EQ (myRecorder->Take(), Log { "reset" });
    EXPECT_EQ (redraws(), 1);

    // Unlike attaching and resetting, detaching reaches the backend without requesting a redraw.
    myManipulator.Detach();
    EXPECT_EQ (myRecorder->Take(), Log { "detach" });
    EXPECT_EQ (redraws(), 0);
}

TEST_F (ManipulatorHandler, ObserverIsReplacedAndUnregisteredWithoutFuss)
{
    NullObserver aFirst, aSecond;
    myManipulator.Register (aFirst);
    // There is room for one observer: the second takes the place of the first without an
    // Unregister in between.
    myManipulator.Register (aSecond);
    EXPECT_EQ (myRecorder->Observer(), &aSecond);
    myManipulator.Unregister();
    // Unregistering with no observer left must do no harm.
    myManipulator.Unregister();
    EXPECT_EQ (myRecorder->Observer(), nullptr);
}

TEST_F (ManipulatorHandler, ManipulatorOfNoViewPortRequestsNoRedraw)
{
    // Shares the fixture's recorder but has no parent view port. The calls must still show up in
    // the log while the redraw count stays at 0, so only the redraw request depends on the parent.
    ModelPrs_Manipulator aLoose (new ModelPrs_ManipulatorImpl (myRecorder));
    aLoose.AttachTo (ModelPrs_SceneNode (Base_PublicObject::initialized{}));
    aLoose.ResetTransformation();
    EXPECT_EQ (redraws(), 0);
    EXPECT_EQ (myRecorder->Take(), (Log { "attach", "reset" }));
}

TEST_F (ManipulatorHandler, EnabledOnlyWhileAttached)
{
    EXPECT_FALSE (myHandler.IsEnabled());
    myManipulator.AttachTo (ModelPrs_SceneNode (Base_PublicObject::initialized{}));
    EXPECT_TRUE (myHandler.IsEnabled());
    // The switch and the attachment must both be on: a node is still attached here, yet the
    // handler reports itself disabled.
    myHandler.SetEnabled (false);
    EXPECT_FALSE (myHandler.IsEnabled());

    // A factory without manipulators: never enabled, consumes nothing.
    ModelPrs_ManipulatorHandler aBare (ModelPrs_Manipulator (new ModelPrs_ManipulatorImpl (nullptr)));
    EXPECT_FALSE (aBare.IsEnabled());
    EXPECT_FALSE (aBare.HoverMoveEvent (ModelPrs_HoverEvent (ModelData_Point2d (1, 1), ModelPrs_KeyboardModifier (0))));
    EXPECT_FALSE (aBare.MousePressEvent (mouse (1, 1)));
    EXPECT_FALSE (aBare.HoverLeaveEvent (ModelPrs_HoverEvent (ModelData_Point2d (1, 1), ModelPrs_KeyboardModifier (0))));
    // With no backend to ask, the front end answers with the empty mode.
    EXPECT_EQ (aBare.Manipulator().Mode(), ModelPrs_MM_None);
}

TEST_F (ManipulatorHandler, HoverHighlightsEachNewPartOnceAndUnhighlightsOnLeavingIt)
{
    // One answer for each of the first six hovers below, in order. A part is identified by its
    // mode and the line of its axis: X and reversed X count as one part, while Y translation and Y
    // rotation count as two.
    myRecorder->Expect (ModelPrs_MM_Translation, ModelData_Direction::XDir());
    myRecorder->Expect (ModelPrs_MM_Translation, ModelData_Direction::XDir());
    myRecorder->Expect (ModelPrs_MM_Translation, ModelData_Direction::XDir().Reversed());
    myRecorder->Expect (ModelPrs_MM_Translation, ModelData_Direction::YDir());
    myRecorder->Expect (ModelPrs_MM_Rotation, ModelData_Direction::YDir());
    myRecorder->Expect (ModelPrs_MM_None, ModelData_Direction::ZDir());

    EXPECT_TRUE (hover (1, 1));  // enters an arrow
    EXPECT_EQ (redraws(), 1);
    EXPECT_TRUE (hover (2, 1));  // the same arrow
    EXPECT_TRUE (hover (3, 1));  // its opposite direction is the same part
    EXPECT_EQ (redraws(), 0);
    EXPECT_TRUE (hover (4, 1));  // straight onto another arrow
    EXPECT_TRUE (hover (5, 1));  // a ring about the same direction
    // Moving from part to part highlights the new one directly, one redraw each; the log shows no
    // "unhighlight" between them.
    EXPECT_EQ (redraws(), 2);
    EXPECT_EQ (myHandler.DetectedMode(), ModelPrs_MM_Rotation);
    EXPECT_FALSE (hover (6, 1)); // empty space
    EXPECT_EQ (myHandler.CurrentState(), ModelPrs_ManipulatorHandler::State_Idle);
    EXPECT_EQ (redraws(), 1) << "OnUpdate redraws too";
    // The script is used up, so this detection is empty again. The handler is idle already and
    // must not unhighlight a second time, hence the log ends with a bare "detect@7,1".
    EXPECT_FALSE (hover (7, 1)); // still nothing: no further call
    EXPECT_EQ (myRecorder->Take(), (Log { "detect@1,1", "highlight", "detect@2,1", "detect@3,1", "detect@4,1", "highlight",
                                          "detect@5,1", "highlight", "detect@6,1", "unhighlight", "detect@7,1" }));
}

TEST_F (ManipulatorHandler, LeftDragOfAPartDrivesTheBackendInDevicePixels)
{
    // Positions reach the backend multiplied by this ratio: the hover at (10, 20) is logged as
    // "detect@20,40" and the move to (11, 21) as "transform@22,42".
    myViewPort.SetDevicePixelRatio (2.0);
    // A press, move or release away from a part is left to the camera gestures.
    EXPECT_FALSE (myHandler.MousePressEvent (mouse (1, 1)));
    EXPECT_FALSE (myHandler.MouseMoveEvent (mouse (1, 1)));
    EXPECT_FALSE (myHandler.MouseReleaseEvent (mouse (1, 1)));

    myRecorder->Expect (ModelPrs_MM_Rotation, ModelData_Direction::ZDir());
    EXPECT_TRUE (hover (10, 20));
    // Even over a detected part, the right button does not start a drag and the press is not
    // consumed. It leaves the highlight in place, so the left press that follows can start one.
    EXPECT_FALSE (myHandler.MousePressEvent (mouse (10, 20, ModelPrs_MB_RightButton)));
    // Discards the redraw caused by the highlight, leaving only those of the drag to be counted.
    redraws();
    EXPECT_TRUE (myHandler.MousePressEvent (mouse (10, 20)));
    EXPECT_TRUE (myHandler.MouseMoveEvent (mouse (11, 21)));
    EXPECT_TRUE (myHandler.MouseMoveEvent (mouse (12, 22)));
    // The release ends the drag whichever button it names: a right-button release stops a drag
    // begun with the left.
    EXPECT_TRUE (myHandler.MouseReleaseEvent (mouse (12, 22, ModelPrs_MB_RightButton)));
    // One redraw each for the press, the two moves and the release.
    EXPECT_EQ (redraws(), 4);
    // The drag is over and the handler idle, so a further release is not consumed and adds no
    // second "stop" to the log.
    EXPECT_FALSE (myHandler.MouseReleaseEvent (mouse (12, 22)));
    // The press away from a part had the part under it detected first.
    EXPECT_EQ (myRecorder->Take(), (Log { "detect@2,2", "detect@20,40", "highlight", "start@20,40", "transform@22,42",
                                          "transform@24,44", "stop@24,44" }));
    EXPECT_EQ (myHandler.CurrentState(), ModelPrs_ManipulatorHandler::State_Idle);
}

TEST_F (ManipulatorHandler, LeavingTheViewUnhighlightsAndRedraws)
{
    myRecorder->Expect (ModelPrs_MM_Translation, ModelData_Direction::ZDir());
    hover (1, 1);
    redraws();
    myRecorder->Take();
    // Leaving is not consumed even though it clears the highlight. The empty log after
    // "unhighlight" also shows that no detection is run at the position of the leave event.
    EXPECT_FALSE (myHandler.HoverLeaveEvent (ModelPrs_HoverEvent (ModelData_Point2d (0, 0), ModelPrs_KeyboardModifier (0))));
    EXPECT_EQ (myRecorder->Take(), Log { "unhighlight" });
    EXPECT_EQ (redraws(), 1);
    EXPECT_EQ (myHandler.CurrentState(), ModelPrs_ManipulatorHandler::State_Idle);
}

TEST (ViewPortManipulator, EveryViewPortOwnsOneAndMovesItBeforeItsEvents)
{
    CountingNotifyer aNotifyer;
    ModelPrs_ViewPortImpl aViewPort (std::make_shared<test::CountingViewPortBackend>(), aNotifyer);
    const ModelPrs_Manipulator aManipulator = aViewPort.Manipulator();
    ASSERT_FALSE (aManipulator.IsNull());
    EXPECT_EQ (aManipulator.Impl()->ParentViewPort(), &aViewPort);
    // Asking again yields the same manipulator, not a new one.
    EXPECT_TRUE (aViewPort.Manipulator().IsSame (aManipulator));
    // A null manipulator is refused, which the false result reports.
    EXPECT_FALSE (aViewPort.Backend()->SetManipulator (ModelPrs_Manipulator (nullptr)));

    // A backend of its own (no front end): the handler added to its input is the one asked.
    test::CountingViewPortBackend aBackend;
    EXPECT_TRUE (aBackend.Manipulator().IsNull());
    auto aRecorder = std::make_shared<RecordingManipulatorBackend>();
    aBackend.Input().AddGestureHandler (std::make_shared<ModelPrs_ManipulatorHandler> (
        ModelPrs_Manipulator (new ModelPrs_ManipulatorImpl (aRecorder))));
    // Nothing has been posted, yet each pass over the queue must bring the manipulator's position
    // up to date once: two passes, two "position" entries.
    aBackend.ProcessEvents (false);
    aBackend.ProcessEvents (false);
    EXPECT_EQ (aRecorder->Take(), (Log { "position", "position" }));
}

}
