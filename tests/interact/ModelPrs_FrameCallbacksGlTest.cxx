// The road from raw input to a frame: synthetic mouse events through the
// view port's input, a frame under the scene's lock, host callbacks after
// it, and frame throttling by the frame clock.

#include "HiddenWindowViewPort.hxx"
#include "RenderTestScene.hxx"

#include <api/ApiTestTools.hxx>

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_Cursor.hxx>
#include <movri/ModelPrs_FrameClock.hxx>
#include <movri/ModelPrs_MouseEvent.hxx>
#include <movri/ModelPrs_OCCOpenGlViewPortImplBackend.hxx>
#include <movri/ModelPrs_OCCSceneBackend.hxx>
#include <movri/ModelPrs_OCCViewPortImplBackend.hxx>
#include <movri/ModelPrs_OpenGlRenderer.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneImpl.hxx>
#include <movri/ModelPrs_SceneState.hxx>
#include <movri/ModelPrs_Selection.hxx>
#include <movri/ModelPrs_SelectionChangesObserver.hxx>
#include <movri/ModelPrs_SelectionManager.hxx>
#include <movri/ModelPrs_ViewPortImpl.hxx>
#include <movri/ModelPrs_ViewPortNotifyer.hxx>
#include <movri/ModelPrs_WheelEvent.hxx>
#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_Box2d.hxx>
#include <movri/core/ModelData_Point2d.hxx>

#include <gtest/gtest.h>

#include <Graphic3d_Camera.hxx>
#include <V3d_View.hxx>

#include <limits>
#include <mutex>
#include <vector>

using namespace movri;
using namespace movri::internal;

namespace {

// Advance adds 1000000 for a millisecond, so this counts nanoseconds and starts at 5 s. Nothing
// sets it back between tests, so the time runs on from one test to the next and does not jump
// backwards.
std::int64_t THE_NOW = 5000000000;
std::int64_t TestClock() { return THE_NOW; }
// The count is widened before the multiplication; as a plain int the product would overflow from
// 2148 ms on.
void Advance (int theMilliseconds) { THE_NOW += std::int64_t (theMilliseconds) * 1000000; }

//! A host that waits for the scene from its callbacks, as a real host may.
class WaitingHost : public ModelPrs_ViewPortNotifyer, public ModelPrs_SelectionChangesObserver
{
public:
    void RequestUpdate() override
    {
        ++myUpdates;
        // The flag is off while the fixture sets up, so update requests from that phase are
        // counted without waiting. A test turns it on once the scene is ready.
        if (myScene != nullptr && myIsWaiting) {
            myScene->Wait();
        }
    }
    void SetCursor (const ModelPrs_Cursor& theCursor) override { myCursors.push_back (theCursor.Type()); }
    void ShowContextMenu (const ModelData_Point2d&) override {}
    // Waits on a pick whatever myIsWaiting says. If this were called while a frame still held the
    // scene's lock, the Wait here could block for good, which is what the first test looks for.
    void SelectionChangedByScene (const ModelPrs_Selection&, const ModelPrs_Selection&, const ModelPrs_Selection&) override
    {
        ++myPicks;
        if (myScene != nullptr) {
            myScene->Update();
            myScene->Wait();
        }
    }
    void SelectionChangedByManager (const ModelPrs_Selection&, const ModelPrs_Selection&, const ModelPrs_Selection&) override {}

    // Not owned; the fixture points it at its own scene before the host is registered anywhere.
    ModelPrs_Scene* myScene = nullptr;
    bool            myIsWaiting = false;
    int             myUpdates = 0;
    int             myPicks = 0;
    std::vector<int> myCursors;
};

// Gives a test one 20 unit box seen from the top in a 200 x 150 hidden window, with a first frame
// already drawn. Tests can therefore compare against a settled camera.
class FrameRoad : public testing::Test
{
protected:
    void SetUp() override
    {
        myHost.myScene = &myScene;
        myBox = test::MakeBoxNode (-10, -10, -10, 10, 10, 10, ModelData_Color (0.f, 0.f, 1.f, 1.f));
        myBox.SetSelectionMode (ModelPrs_SM_Node);
        myScene.AddRoot (myBox);
        myScene.SelectionManager().Register (myHost);
        // The clicks here are meant for the scene, not for the cube in the corner.
        myViewPort.SetViewCubeEnabled (false);
        // A fatal failure here ends SetUp and skips the test body, so no test runs on a view port
        // without a scene or a window. TearDown still runs.
        ASSERT_TRUE (myViewPort.AttachToScene (myScene));
        ASSERT_TRUE (myViewPort.Initialize());
        // The scene is brought up to date before the camera calls, so that FitAll has the box to
        // fit.
        myScene.Update();
        myScene.Wait();
        myViewPort.Resize (ModelPrs_Size (200, 150));
        // The false arguments ask for no animation: the single Render below then puts the camera
        // in its final place.
        myViewPort.SetCameraPositionType (ModelPrs_CMT_Top, false);
        myViewPort.FitAll (false);
        // Applies what the calls above have queued.
        // BadCameraRequestsAreRefusedNamingTheCallAndTheValue relies on it, as it asserts an empty
        // event queue before its first call.
        myViewPort.Render();
    }
    void TearDown() override
    {
        // The source is set by a static call and would outlive the test. Left in place, TestClock
        // would hold time still for later tests, which do not call Advance.
        ModelPrs_FrameClock::SetSource (nullptr);
        myScene.SelectionManager().Unregister();
    }
    // Sends press and release at the same point, so the pair counts as a click and not as a drag.
    // The tests look at its effect after the next Render.
    void click (double x, double y)
    {
        const ModelPrs_MouseEvent anEvent (ModelData_Point2d (x, y), ModelPrs_MB_LeftButton, ModelPrs_KM_NoModifier);
        myInput.MousePressEvent (anEvent);
        myInput.MouseReleaseEvent (anEvent);
    }

    // The order of these members matters. The view port takes the host in its initializer, and
    // destruction in reverse order removes it before the scene and the host it works with.
    WaitingHost            myHost;
    ModelPrs_Scene         myScene;
    ModelPrs_SceneNode     myBox;
    test::HiddenWindowViewPort myViewPort { myHost };
    // The same object as myViewPort, seen through its base class, by which the tests send input
    // events.
    ModelPrs_ViewPortImpl& myInput = myViewPort;
};

TEST_F (FrameRoad, HostCallbacksDuringAFrameRunAfterTheSceneLockIsReleased)
{
    // Switched on after SetUp, so from here both the update requests and the pick wait for the
    // scene.
    myHost.myIsWaiting = true;
    // The middle of the 200 x 150 window, where FitAll has placed the box, so the click hits it.
    click (100, 75);
    // The pick's observer and the frame's update requests call Update and
    // Wait; they run after the frame, so nothing deadlocks.
    EXPECT_TRUE (myViewPort.Render());
    EXPECT_EQ (myHost.myPicks, 1);
}

TEST_F (FrameRoad, FramesAreThrottledBy33msUnlessSomethingAsksForOneAtOnce)
{
    // Installed before the forced frame, so that this frame is timed by the test clock and the
    // intervals below count from it.
    ModelPrs_FrameClock::SetSource (&TestClock);
    myViewPort.ForceUpdate();
    ASSERT_TRUE (myViewPort.Render());
    const auto aScene = std::dynamic_pointer_cast<ModelPrs_OCCSceneBackend> (myScene.Impl()->Backend());
    auto aChangeScene = [&]() {
        // The flag is set under the scene's mutex, and the lock ends with the lambda, before
        // Render is called.
        std::lock_guard<std::recursive_mutex> aLock (aScene->Mutex());
        aScene->State().Flags |= ModelPrs_SceneState::SceneChanged;
    };
    // Only the scene's changed flag: no frame before 33 ms.
    aChangeScene();
    // The steps add up to 5, 32 and 33 ms since the last frame, so the limit itself already lets a
    // frame through. The flag is set once: a refused Render has to leave it pending for the later
    // ones.
    Advance (5);
    EXPECT_FALSE (myViewPort.Render());
    Advance (27);
    EXPECT_FALSE (myViewPort.Render());
    Advance (1);
    EXPECT_TRUE (myViewPort.Render());
    // Forced updates and applied events redraw at once.
    Advance (1);
    // One millisecond after the last frame, far below the limit, so the frame can come from the
    // forced update alone.
    myViewPort.ForceUpdate();
    EXPECT_TRUE (myViewPort.Render());
    Advance (1);
    myViewPort.FitAll (false);
    EXPECT_TRUE (myViewPort.Render());
    // Nothing has changed since the frame before, so no frame is due.
    Advance (1);
    EXPECT_FALSE (myViewPort.Render());
}

}

namespace {

TEST_F (FrameRoad, SetMouseModeWithTheCurrentModeSendsNoCursor)
{
    // A fresh view port is already in rotation mode, so this call changes nothing for the cursor.
    myViewPort.SetMouseMode (ModelPrs_MOM_Rotation);
    EXPECT_TRUE (myHost.myCursors.empty());
    myViewPort.SetMouseMode (ModelPrs_MOM_RubberBand);
    // The repeated call sends no second cursor, yet it does move the previous mode on:
    // PreviousMouseMode gives the rubber band below, not the rotation.
    myViewPort.SetMouseMode (ModelPrs_MOM_RubberBand);
    EXPECT_EQ (myHost.myCursors, (std::vector<int> { 2 }));
    EXPECT_EQ (myViewPort.PreviousMouseMode(), ModelPrs_MOM_RubberBand);
}

TEST_F (FrameRoad, RubberBandDragZoomsToTheAreaWithAnAnimation)
{
    myViewPort.SetMouseMode (ModelPrs_MOM_RubberBand);
    // The drag spans a 40 x 40 pixel square about the window's centre (100, 75).
    const ModelPrs_MouseEvent aPress (ModelData_Point2d (80, 55), ModelPrs_MB_LeftButton, ModelPrs_KM_NoModifier);
    const ModelPrs_MouseEvent aMove (ModelData_Point2d (120, 95), ModelPrs_MB_LeftButton, ModelPrs_KM_NoModifier);
    myInput.MousePressEvent (aPress);
    myInput.MouseMoveEvent (aMove);
    EXPECT_TRUE (myViewPort.Render());
    EXPECT_FALSE (myViewPort.HasAnimation());
    myInput.MouseReleaseEvent (aMove);
    // The release takes effect in this frame; the zoom animation exists after it, not straight
    // after the event.
    myViewPort.Render();
    EXPECT_TRUE (myViewPort.HasAnimation());
}

TEST_F (FrameRoad, WheelZoomsWhereverTheWheelTurns)
{
    const Handle(V3d_View)& aView = dynamic_cast<ModelPrs_OCCOpenGlViewPortImplBackend&> (*myViewPort.Backend()).OCCViewPort()->View();
    const double aScale = aView->Camera()->Scale();
    const gp_Pnt aCentre = aView->Camera()->Center();
    // The pointer is far from the centre (100, 75), so a zoom about the pointer would shift the
    // camera's centre and fail the last check. A delta of 120 is 15 eighths, and sqrt(2) to the
    // power 15/23 gives 1.2536.
    myInput.WheelEvent (ModelPrs_WheelEvent (ModelData_Point2d (10, 10), 120, ModelPrs_KM_NoModifier));
    EXPECT_TRUE (myViewPort.Render());
    // Zoomed in by the wheel factor about the view's centre, not the pointer.
    EXPECT_NEAR (aScale / aView->Camera()->Scale(), 1.2536, 1e-3);
    EXPECT_NEAR (aView->Camera()->Center().Distance (aCentre), 0.0, 1e-6);
}

}

namespace {

// Non-finite or degenerate camera requests used to reach the rendering thread
// and leave the camera broken; they are refused where the host calls, before
// anything is queued, with the call and the value in the message.
TEST_F (FrameRoad, BadCameraRequestsAreRefusedNamingTheCallAndTheValue)
{
    const double aNaN = std::numeric_limits<double>::quiet_NaN();
    const double anInf = std::numeric_limits<double>::infinity();
    const ModelData_Point anOrigin (0., 0., 0.);
    const ModelData_Point anEye (50., 50., 50.);
    const ModelData_Direction anUp (0., 0., 1.);
    const Handle(V3d_View)& aView = dynamic_cast<ModelPrs_OCCOpenGlViewPortImplBackend&> (*myViewPort.Backend()).OCCViewPort()->View();
    // Copies taken before the bad calls, to compare with the camera after the next frame.
    const gp_Pnt anEye0 = aView->Camera()->Eye(), aCentre0 = aView->Camera()->Center();
    const double aScale0 = aView->Camera()->Scale();
    ASSERT_EQ (myViewPort.Backend()->QueuedEventCount(), 0u);

    // A row holds a name, the call and a text its message must contain, at times just a fragment.
    // The enum values 3 and 26 lie one past their ranges. The two rows about the up direction try
    // both senses: the sight is (0, 0, -1) in one and (0, 0, 1) in the other, and both are
    // parallel to up.
    const apitest::ThrowCase aCases[] = {
        { "angle inf", [&] { myInput.RotateToAngle (ModelPrs_AT_Z, anInf); },
          "ModelPrs_ViewPortImpl::RotateToAngle: the angle must be finite (angle inf)" },
        { "angle -inf", [&] { myInput.RotateToAngle (ModelPrs_AT_X, -anInf); }, "(angle -inf)" },
        { "angle NaN", [&] { myInput.RotateToAngle (ModelPrs_AT_Y, aNaN); }, "(angle nan)" },
        { "axis 3", [&] { myInput.RotateToAngle (static_cast<ModelPrs_AxisType> (3), 0.5); },
          "ModelPrs_ViewPortImpl::RotateToAngle: axis 3 is out of range 0..2" },
        { "eye NaN", [&] { myInput.SetCameraView (ModelData_Point (aNaN, 0., 0.), anOrigin, anUp, false); },
          "ModelPrs_ViewPortImpl::SetCameraView: the eye and the target must be finite (eye (nan, 0, 0), target (0, 0, 0))" },
        { "target inf, animated", [&] { myInput.SetCameraView (anEye, ModelData_Point (0., anInf, 0.), anUp, true); },
          "target (0, inf, 0)" },
        { "eye on target", [&] { myInput.SetCameraView (anEye, anEye, anUp, true); },
          "ModelPrs_ViewPortImpl::SetCameraView: the eye coincides with the target (eye (50, 50, 50)" },
        { "up along the view", [&] { myInput.SetCameraView (ModelData_Point (0., 0., 50.), anOrigin, anUp, false); },
          "ModelPrs_ViewPortImpl::SetCameraView: the up direction is parallel to the line of sight (up (0, 0, 1)" },
        { "up against the view", [&] { myInput.SetCameraView (anOrigin, ModelData_Point (0., 0., 50.), anUp, true); },
          "line of sight" },
        { "fit a NaN box", [&] { myInput.FitBox (ModelData_Box (ModelData_Point (aNaN, 0., 0.), anEye), false); },
          "ModelPrs_ViewPortImpl::FitBox: the box corners must be finite (min (nan, 0, 0)" },
        { "fit a NaN box, animated", [&] { myInput.FitBox (ModelData_Box (ModelData_Point (1., aNaN, 1.), anOrigin), true); },
          "max (1, nan, 1)" },
        { "camera position 26", [&] { myInput.SetCameraPositionType (static_cast<ModelPrs_CameraPositionType> (26), true); },
          "ModelPrs_ViewPortImpl::SetCameraPositionType: camera position type 26 is out of range 0..25" },
        { "view cube NaN", [&] { myInput.SetViewCubeGeometry (ModelData_Box2d (ModelData_Point2d (aNaN, 0.), ModelData_Point2d (1., 1.))); },
          "ModelPrs_ViewPortImpl::SetViewCubeGeometry: the rectangle must be finite" },
    };
    for (const apitest::ThrowCase& aCase : aCases) {
        EXPECT_TRUE (apitest::ThrowsNaming (aCase.Call, aCase.Word)) << "case: " << aCase.Name;
        // Checked after each call, so a request that is queued before the exception is thrown
        // fails under its own case name.
        EXPECT_EQ (myViewPort.Backend()->QueuedEventCount(), 0u) << "case: " << aCase.Name;
    }

    // Nothing reached the view: the next frame leaves the camera as it was,
    // and the view port still follows good requests.
    myViewPort.Render();
    EXPECT_FALSE (myViewPort.HasAnimation());
    EXPECT_LT (aView->Camera()->Eye().Distance (anEye0), 1e-9);
    EXPECT_LT (aView->Camera()->Center().Distance (aCentre0), 1e-9);
    EXPECT_DOUBLE_EQ (aView->Camera()->Scale(), aScale0);
    // The calls run in this order and the camera request comes last, so it decides the line of
    // sight checked below. A default box is accepted by FitBox, unlike one with a NaN corner.
    apitest::ExpectNoThrow ({
        { "fit the empty box", [&] { myInput.FitBox (ModelData_Box(), false); } },
        { "rotate by a finite angle", [&] { myInput.RotateToAngle (ModelPrs_AT_Z, 0.5); } },
        { "a valid camera", [&] { myInput.SetCameraView (anEye, anOrigin, anUp, false); } },
    });
    EXPECT_TRUE (myViewPort.Render());
    // From the eye (50, 50, 50) to the origin the sight runs along (-1, -1, -1).
    const gp_Dir aSight (gp_Vec (aView->Camera()->Eye(), aView->Camera()->Center()));
    EXPECT_TRUE (aSight.IsParallel (gp_Dir (-1., -1., -1.), 1e-6));
}

}
