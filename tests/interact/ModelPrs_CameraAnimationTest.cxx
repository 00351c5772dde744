/*
 * Runs camera animations frame by frame on a clock the tests move by hand, and checks where the
 * camera stands at the start, midway and at the end. A request is a data object; the animator
 * queues it, turns it into an animation from the camera of that moment, and moves the live camera
 * at each ProcessAnimations call. Other tests call MakeAnimation themselves and set the elapsed
 * time directly. To learn a target, a test may fit the live camera, note the result and put the
 * camera back before the animation is made.
 */
#include <movri/ModelPrs_FrameClock.hxx>
#include <movri/ModelPrs_OCCViewPortAnimation.hxx>
#include <movri/ModelPrs_OCCViewPortAnimator.hxx>
#include <movri/ModelPrs_OCCViewPortChangeCameraAnimationData.hxx>
#include <movri/ModelPrs_OCCViewPortFitAllAnimationData.hxx>
#include <movri/ModelPrs_OCCViewPortFitBoxAnimationData.hxx>
#include <movri/ModelPrs_OCCViewPortRotateAnimation.hxx>
#include <movri/ModelPrs_OCCViewPortRotationAnimationData.hxx>

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Graphic3d_Camera.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

#include <gtest/gtest.h>

using namespace movri;
using namespace movri::internal;

namespace {

// The current time in nanoseconds. It is shared by the tests and not set back between them, so
// only differences count.
std::int64_t THE_NOW = 1000000000;
std::int64_t TestClock() { return THE_NOW; }
// Widens before multiplying: 2500 ms is 2500000000 ns, more than a 32-bit int holds.
void Advance (int theMilliseconds) { THE_NOW += std::int64_t (theMilliseconds) * 1000000; }

void ExpectNear (const gp_Pnt& theA, const gp_Pnt& theB, double theTolerance = 1e-9)
{
    EXPECT_NEAR (theA.Distance (theB), 0.0, theTolerance) << theA.X() << " " << theA.Y() << " " << theA.Z() << " vs "
                                                         << theB.X() << " " << theB.Y() << " " << theB.Z();
}

//! A view of a box in a viewer whose driver has no display connection: camera
//! maths need no X server.
class CameraAnimation : public testing::Test
{
protected:
    void SetUp() override
    {
        // Installed before anything is built, so that no step of the test reads the real time.
        ModelPrs_FrameClock::SetSource (&TestClock);
        // The null connection and the False flag keep the driver from opening a display or setting
        // up OpenGL.
        Handle(OpenGl_GraphicDriver) aDriver = new OpenGl_GraphicDriver (Handle(Aspect_DisplayConnection)(), Standard_False);
        myViewer = new V3d_Viewer (aDriver);
        myContext = new AIS_InteractiveContext (myViewer);
        myView = myViewer->CreateView();
        // The box has three different sides. It is shown shaded, with selection mode -1 so that
        // nothing in it can be picked.
        myContext->Display (new AIS_Shape (BRepPrimAPI_MakeBox (gp_Pnt (0, 0, 0), 10, 20, 30).Shape()), 1, -1, Standard_False);
        myView->SetProj (V3d_XposYnegZpos, Standard_False);
    }
    // Takes the test clock out again, so that it does not stay in force for other tests in the
    // same program.
    void TearDown() override { ModelPrs_FrameClock::SetSource (nullptr); }

    // Returns the view's own camera and not a copy: setting a value through it moves the live
    // view.
    Handle(Graphic3d_Camera) camera() const { return myView->Camera(); }

    Handle(V3d_Viewer)             myViewer;
    Handle(AIS_InteractiveContext) myContext;
    Handle(V3d_View)               myView;
    ModelPrs_OCCViewPortAnimator   myAnimator;
};

// The first half follows 4t^3, so 0.25 gives 4 * 0.015625 = 0.0625. The second half mirrors it:
// 0.75 gives 1 - 0.0625 = 0.9375.
TEST (CameraEasing, CubicEaseInOut)
{
    EXPECT_DOUBLE_EQ (ModelPrs_OCCViewPortAnimation::Ease (0.f), 0.0);
    EXPECT_DOUBLE_EQ (ModelPrs_OCCViewPortAnimation::Ease (0.25f), 0.0625);
    EXPECT_DOUBLE_EQ (ModelPrs_OCCViewPortAnimation::Ease (0.5f), 0.5);
    EXPECT_DOUBLE_EQ (ModelPrs_OCCViewPortAnimation::Ease (0.75f), 0.9375);
    EXPECT_DOUBLE_EQ (ModelPrs_OCCViewPortAnimation::Ease (1.f), 1.0);
}

TEST_F (CameraAnimation, FitIsHalfWayAt125msAndExactAt250ms)
{
    const gp_Pnt anEye0 = camera()->Eye(), aCentre0 = camera()->Center();
    const double aScale0 = camera()->Scale();
    // The target camera, made directly. (A view without window shows no
    // structure, so FitAll has nothing to fit here; fitting a box does.)
    const ModelData_Box aBox (ModelData_Point (0, 0, 0), ModelData_Point (10, 20, 30));
    // Moves the live camera to find the target; the next lines note it and then restore the start.
    ModelPrs_OCCViewPortFitBoxAnimationData::FitCameraToBox (myView, aBox);
    const gp_Pnt anEye1 = camera()->Eye(), aCentre1 = camera()->Center();
    const double aScale1 = camera()->Scale();
    camera()->SetEyeAndCenter (anEye0, aCentre0);
    camera()->SetScale (aScale0);
    // If the fit did not change the scale, the half-way check on it below would prove nothing.
    ASSERT_GT (std::abs (aScale1 - aScale0), 1e-3);

    myAnimator.Queue (std::make_shared<ModelPrs_OCCViewPortFitBoxAnimationData> (aBox));
    EXPECT_TRUE (myAnimator.ProcessAnimations (myView));
    // Creating the animation leaves the camera where it was.
    ExpectNear (camera()->Eye(), anEye0);
    EXPECT_DOUBLE_EQ (camera()->Scale(), aScale0);

    // 125 of 250 ms is t = 0.5, which the easing maps to 0.5, so eye, centre and scale must be the
    // plain means of start and target.
    Advance (125);
    EXPECT_TRUE (myAnimator.ProcessAnimations (myView));
    ExpectNear (camera()->Eye(), gp_Pnt ((anEye0.XYZ() + anEye1.XYZ()) * 0.5), 1e-7);
    ExpectNear (camera()->Center(), gp_Pnt ((aCentre0.XYZ() + aCentre1.XYZ()) * 0.5), 1e-7);
    EXPECT_NEAR (camera()->Scale(), (aScale0 + aScale1) * 0.5, 1e-9);

    // The clock is now at 625 ms, yet the elapsed time stops at 250. This last frame still returns
    // true, because the camera was moved in it.
    Advance (500);
    EXPECT_TRUE (myAnimator.ProcessAnimations (myView));
    EXPECT_EQ (myAnimator.Current()->Elapsed(), 250);
    ExpectNear (camera()->Eye(), anEye1, 1e-7);
    EXPECT_NEAR (camera()->Scale(), aScale1, 1e-9);

    // Dropped in the next frame; a fit of the fitted view makes nothing.
    Advance (16);
    myAnimator.Queue (std::make_shared<ModelPrs_OCCViewPortFitBoxAnimationData> (aBox));
    EXPECT_FALSE (myAnimator.ProcessAnimations (myView));
    EXPECT_FALSE (myAnimator.IsRunning());
    EXPECT_EQ (myAnimator.QueuedCount(), 0u);
}

TEST_F (CameraAnimation, QueuedFitsRunInOrderEachFromThePreviousEnd)
{
    const ModelData_Box aSmall (ModelData_Point (0, 0, 0), ModelData_Point (1, 1, 1));
    const ModelData_Box aLarge (ModelData_Point (-100, -100, -100), ModelData_Point (100, 100, 100));
    myAnimator.Queue (std::make_shared<ModelPrs_OCCViewPortFitBoxAnimationData> (aSmall));
    myAnimator.Queue (std::make_shared<ModelPrs_OCCViewPortFitBoxAnimationData> (aLarge));

    EXPECT_TRUE (myAnimator.ProcessAnimations (myView));
    Advance (100);
    EXPECT_TRUE (myAnimator.ProcessAnimations (myView));
    // A running animation is not interrupted by the queued one.
    EXPECT_EQ (myAnimator.QueuedCount(), 1u);
    // 100 + 200 = 300 ms passes the first animation's 250, so this frame puts the camera at its
    // end.
    Advance (200);
    EXPECT_TRUE (myAnimator.ProcessAnimations (myView));
    const double aSmallScale = camera()->Scale();

    // No time has passed: this call drops the finished animation and starts the queued one, whose
    // first frame leaves the camera in place.
    EXPECT_TRUE (myAnimator.ProcessAnimations (myView));
    EXPECT_EQ (myAnimator.QueuedCount(), 0u);
    // The second starts from the first one's end camera.
    EXPECT_DOUBLE_EQ (camera()->Scale(), aSmallScale);
    Advance (250);
    EXPECT_TRUE (myAnimator.ProcessAnimations (myView));
    // The edges of the two boxes are 1 and 200, so a factor of 50 is a loose lower limit that does
    // not depend on the fit margin.
    EXPECT_GT (camera()->Scale(), aSmallScale * 50.0);
    EXPECT_FALSE (myAnimator.ProcessAnimations (myView));
}

TEST_F (CameraAnimation, OrientationChangeToTheCurrentFittedOrientationMakesNothing)
{
    // Brings the view to where the request for Front would take it, so there is nothing to animate
    // and the result is null.
    myView->SetProj (V3d_Yneg, Standard_False);
    myView->FitAll (0.01, Standard_False);
    EXPECT_FALSE (ModelPrs_OCCViewPortRotationAnimationData (ModelPrs_CMT_Front).MakeAnimation (myView));
}

TEST_F (CameraAnimation, OrientationChangeOrbitsToTheFittedTarget)
{
    // The target: SetProj then FitAll.
    const gp_Pnt anEye0 = camera()->Eye(), aCentre0 = camera()->Center();
    const gp_Dir anUp0 = camera()->Up();
    const double aScale0 = camera()->Scale();
    // Applies the target directly and records it; the up vector has to be saved and restored too,
    // since SetProj changes it.
    myView->SetProj (V3d_Xpos, Standard_False);
    myView->FitAll (0.01, Standard_False);
    const gp_Pnt anEye1 = camera()->Eye();
    const double aScale1 = camera()->Scale();
    const gp_Dir anUp1 = camera()->Up();
    camera()->SetEyeAndCenter (anEye0, aCentre0);
    camera()->SetUp (anUp0);
    camera()->SetScale (aScale0);

    myAnimator.Queue (std::make_shared<ModelPrs_OCCViewPortRotationAnimationData> (ModelPrs_CMT_Right));
    EXPECT_TRUE (myAnimator.ProcessAnimations (myView));
    ExpectNear (camera()->Eye(), anEye0);
    // Half of the 312 ms that an orientation change takes.
    Advance (156);
    EXPECT_TRUE (myAnimator.ProcessAnimations (myView));
    // Half-way the eye keeps its distance blend from the start centre.
    EXPECT_GT (camera()->Eye().Distance (anEye0), 1e-3);
    // 556 ms in total, well past the end, so the camera must stand on the target.
    Advance (400);
    EXPECT_TRUE (myAnimator.ProcessAnimations (myView));
    ExpectNear (camera()->Eye(), anEye1, 1e-6);
    EXPECT_NEAR (camera()->Scale(), aScale1, 1e-9);
    EXPECT_LT (camera()->Up().Angle (anUp1), 1e-6);
}

// Seen from above, Z cannot serve as the up direction, so it is derived from the way the eye has
// moved.
TEST_F (CameraAnimation, TopTakesItsUpVectorFromTheEyeDisplacement)
{
    myView->SetProj (V3d_Yneg, Standard_False);
    myView->FitAll (0.01, Standard_False);
    const gp_Pnt anEye0 = camera()->Eye();
    auto anAnimation = ModelPrs_OCCViewPortRotationAnimationData (ModelPrs_CMT_Top).MakeAnimation (myView);
    ASSERT_TRUE (anAnimation);
    // Jumps to the end without the clock. Step applies the elapsed time to the camera, so it must
    // come after SetElapsed.
    anAnimation->SetElapsed (anAnimation->Duration());
    anAnimation->Step();
    // When the eye moved in both X and Y only the Y part counts, otherwise the whole displacement
    // does: (3, 4, 5) gives (0, 4, 0), while (0, 4, 5) stays as it is.
    const gp_XYZ aDisplacement = camera()->Eye().XYZ() - anEye0.XYZ();
    const gp_XYZ anExpected = std::abs (aDisplacement.X()) > 1e-9 && std::abs (aDisplacement.Y()) > 1e-9
                                  ? gp_XYZ (0, aDisplacement.Y(), 0) : aDisplacement;
    EXPECT_LT (camera()->Up().Angle (gp_Dir (anExpected)), 1e-6);
}

TEST_F (CameraAnimation, CameraChangeToTheCurrentCameraMakesNothingAndTouchesNothing)
{
    myView->FitAll (0.01, Standard_False);
    const gp_Pnt anEye = camera()->Eye(), aCentre = camera()->Center();
    const gp_Dir anUp = camera()->Up();
    const double aScale = camera()->Scale();
    // The request below carries eye, centre and up but no scale, so the scale is first matched to
    // the eye distance. The factor M_PI / 360 halves the angle and converts it to radians: 90
    // degrees at distance 100 gives 2 * tan 45 * 100 = 200.
    camera()->SetScale (2.0 * std::tan (camera()->FOVy() * M_PI / 360.0) * anEye.Distance (aCentre));
    const double aConsistentScale = camera()->Scale();
    const ModelPrs_OCCViewPortChangeCameraAnimationData aData (ModelData_Point (anEye.X(), anEye.Y(), anEye.Z()),
                                                               ModelData_Point (aCentre.X(), aCentre.Y(), aCentre.Z()),
                                                               ModelData_Direction (anUp.X(), anUp.Y(), anUp.Z()));
    EXPECT_FALSE (aData.MakeAnimation (myView));
    // Compared exactly: a camera that was moved and put back with rounding would fail.
    EXPECT_EQ (camera()->Eye().Distance (anEye), 0.0);
    EXPECT_EQ (camera()->Center().Distance (aCentre), 0.0);
    EXPECT_EQ (camera()->Scale(), aConsistentScale);
    (void )aScale;
}

TEST_F (CameraAnimation, UpFromZToYSetsTheTiltAndLandsExactly)
{
    // Starts in front with Z up; the request then asks for a view from above with Y up, so both
    // the eye and the up vector have to turn.
    camera()->SetEyeAndCenter (gp_Pnt (0, -100, 0), gp_Pnt (0, 0, 0));
    camera()->SetUp (gp::DZ());
    const ModelPrs_OCCViewPortChangeCameraAnimationData aData (ModelData_Point (0, 0, 100), ModelData_Point (0, 0, 0),
                                                               ModelData_Direction (0, 1, 0));
    // IsTilted and IsFit are read from the derived class. The cast gives null for any other kind
    // of animation, which the next line catches.
    const auto anAnimation = std::dynamic_pointer_cast<ModelPrs_OCCViewPortRotateAnimation> (aData.MakeAnimation (myView));
    ASSERT_TRUE (anAnimation);
    EXPECT_TRUE (anAnimation->IsTilted());
    EXPECT_FALSE (anAnimation->IsFit());
    EXPECT_EQ (anAnimation->Duration(), 312);
    // Making it left the live camera alone.
    ExpectNear (camera()->Eye(), gp_Pnt (0, -100, 0));
    anAnimation->SetElapsed (312);
    anAnimation->Step();
    ExpectNear (camera()->Eye(), gp_Pnt (0, 0, 100), 1e-9);
    EXPECT_LT (camera()->Up().Angle (gp::DY()), 1e-9);
    // The scale follows from the new eye distance of 100, by the same formula as in the test
    // above.
    EXPECT_NEAR (camera()->Scale(), 2.0 * std::tan (camera()->FOVy() * M_PI / 360.0) * 100.0, 1e-9);
}

}
