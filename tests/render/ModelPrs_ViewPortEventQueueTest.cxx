// The view-port event queue: what each setter posts, the order of the
// settings at initialisation, coalescing of pointer streams and what a
// running animation lets through. A recording backend stands in for OCCT.

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_OneValueEventImpl.hxx>
#include <movri/ModelPrs_Renderer.hxx>
#include <movri/ModelPrs_FitAreaEventImpl.hxx>
#include <movri/ModelPrs_RotateToAngleEventImpl.hxx>
#include <movri/ModelPrs_TapEventImpl.hxx>
#include <movri/ModelPrs_TwoPointEventImpl.hxx>
#include <movri/ModelPrs_ViewCubeRenderingData.hxx>
#include <movri/ModelPrs_ViewPortImplBackend.hxx>
#include <movri/core/ModelData_Point2d.hxx>

#include "common/StubViewPortBackend.hxx"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace movri;
using namespace movri::internal;

namespace {

//! A recording view-port backend with a fixed camera (its up direction +Z).
class RecordingBackend : public test::RecordingViewPortBackend
{
public:
    CameraValue Camera() const override { return CameraValue (ModelData_Point(), ModelData_Point(), ModelData_Direction (0., 0., 1.)); }

    ModelData_Point2d PointOf (std::size_t theIndex) const
    {
        // at() throws for an index past the recorded events, but the cast is unchecked: the event
        // must have been posted with a point payload, as those made by Point() are.
        return static_cast<const ModelPrs_OneValueEventImpl<ModelData_Point2d>&> (*myEvents.at (theIndex).Payload).Value();
    }
};

std::shared_ptr<ModelPrs_EventImpl> Point (double theX, double theY)
{
    return std::make_shared<ModelPrs_OneValueEventImpl<ModelData_Point2d>> (ModelData_Point2d (theX, theY));
}

}

TEST (ModelPrs_ViewPortEventQueue, SynchronizeSettingsPostsTheSettingsInOrder)
{
    RecordingBackend aBackend;
    // This call posts the settings; they reach the recorder when ProcessEvents runs.
    aBackend.SynchronizeSettings();
    EXPECT_TRUE (aBackend.ProcessEvents (false));
    EXPECT_EQ (aBackend.Codes(), (std::vector<int> { ViewPortEvent_Projection, ViewPortEvent_Antialiasing, ViewPortEvent_ViewCubeStyle, ViewPortEvent_Background, ViewPortEvent_Trihedron, ViewPortEvent_GridPlane, ViewPortEvent_DevicePixelRatio, ViewPortEvent_Resize }));
    // One invalidation for each of the eight settings posted, and none added by processing them.
    EXPECT_EQ (aBackend.myInvalidations, 8);
}

TEST (ModelPrs_ViewPortEventQueue, SettersPostOnlyChanges)
{
    RecordingBackend aBackend;
    // The second call repeats the stored size, so the expected list has a single resize.
    aBackend.Resize (ModelPrs_Size (640, 480));
    aBackend.Resize (ModelPrs_Size (640, 480));
    // Two different ratios lead to one event, so a small step in the ratio is not treated as a
    // change.
    aBackend.SetDevicePixelRatio (1.05);
    aBackend.SetDevicePixelRatio (1.1);
    // None is the mode the backend starts with: had this call posted, the next one would have
    // posted too, and the list would hold two antialiasing events.
    aBackend.SetAntialiasingMode (ModelPrs_AM_None);
    aBackend.SetAntialiasingMode (ModelPrs_AM_MSAA4);
    aBackend.SetCameraProjectionType (ModelPrs_CPT_Perspective);
    // The trihedron is off at the start, so this leaves no event, whereas switching the grid plane
    // on does.
    aBackend.SetTrihedronEnabled (false);
    aBackend.SetGridPlaneEnabled (true);
    const ModelPrs_BackgroundStyle aStyle;
    // Background styles are the exception: they are posted without comparing, so the same style
    // set twice appears twice in the list.
    aBackend.SetBackgroundStyle (aStyle);
    aBackend.SetBackgroundStyle (aStyle);
    aBackend.ProcessEvents (false);
    // Setting events are neither collapsed nor sorted; they come out in the order of the calls.
    EXPECT_EQ (aBackend.Codes(), (std::vector<int> { ViewPortEvent_Resize, ViewPortEvent_DevicePixelRatio, ViewPortEvent_Antialiasing, ViewPortEvent_Projection, ViewPortEvent_GridPlane, ViewPortEvent_Background, ViewPortEvent_Background }));
}

TEST (ModelPrs_ViewPortEventQueue, PostedStylesAreCopies)
{
    RecordingBackend aBackend;
    ModelPrs_BackgroundStyle aStyle (ModelData_Color (1.f, 0.f, 0.f, 1.f), ModelData_Color (0.f, 1.f, 0.f, 1.f));
    aBackend.SetBackgroundStyle (aStyle);
    // Changes the host's style between posting and processing. If the queue or the backend shared
    // it, the red channel of the top colour would read 0 below instead of 1.
    aStyle.SetTopColor (ModelData_Color (0.f, 0.f, 1.f, 1.f));
    aBackend.ProcessEvents (false);
    ASSERT_EQ (aBackend.myEvents.size(), 1u);
    // The reference points into the recorded payload, so it is valid as long as the event stays in
    // myEvents.
    const auto& aPosted = static_cast<const ModelPrs_OneValueEventImpl<ModelPrs_BackgroundStyle>&> (*aBackend.myEvents[0].Payload).Value();
    EXPECT_FLOAT_EQ (aPosted.TopColor().R(), 1.f);
    // The style kept by the backend has to be independent of the host's object too, not just the
    // queued one.
    EXPECT_FLOAT_EQ (aBackend.BackgroundStyle().TopColor().R(), 1.f);
}

TEST (ModelPrs_ViewPortEventQueue, PointerStreamsCollapseToTheirLastPosition)
{
    RecordingBackend aBackend;
    aBackend.PostEvent (ViewPortEvent_PanStart, Point (10, 10));
    aBackend.PostEvent (ViewPortEvent_PanUpdate, Point (20, 10));
    aBackend.PostEvent (ViewPortEvent_PanUpdate, Point (30, 10));
    aBackend.PostEvent (ViewPortEvent_RotationStart, Point (1, 1));  // a new start flushes the pending pan first
    aBackend.PostEvent (ViewPortEvent_RotationUpdate, Point (2, 2));
    aBackend.PostEvent (ViewPortEvent_RotationUpdate, Point (3, 3));
    aBackend.ProcessEvents (false);
    // Six events go in and four come out: the pan to 20 is replaced by the one to 30, and the
    // rotation to (2, 2) by the one to (3, 3).
    EXPECT_EQ (aBackend.Codes(), (std::vector<int> { ViewPortEvent_PanStart, ViewPortEvent_PanUpdate, ViewPortEvent_RotationStart, ViewPortEvent_RotationUpdate }));
    // Indices 1 and 3 are the two updates in the list above; the starts at 0 and 2 keep their own
    // points.
    EXPECT_DOUBLE_EQ (aBackend.PointOf (1).X(), 30.);
    EXPECT_DOUBLE_EQ (aBackend.PointOf (3).X(), 3.);
}

TEST (ModelPrs_ViewPortEventQueue, PointerAtWindowOriginIsARealPosition)
{
    RecordingBackend aBackend;
    aBackend.PostEvent (ViewPortEvent_ZoomStart, Point (5, 5));
    // A queue that took zero coordinates to mean that no update is pending would lose this event.
    aBackend.PostEvent (ViewPortEvent_ZoomUpdate, Point (0, 0));
    aBackend.ProcessEvents (false);
    ASSERT_EQ (aBackend.Codes(), (std::vector<int> { ViewPortEvent_ZoomStart, ViewPortEvent_ZoomUpdate }));
    EXPECT_DOUBLE_EQ (aBackend.PointOf (1).X(), 0.);
}

namespace {

//! One queued event of a coalescing case: pointer codes carry a point,
//! rotations an axis and an angle, the others a payload of their kind.
struct Input
{
    // The code has no default, while axis and angle do, so the table below can write most events
    // as just {code}.
    ModelPrs_ViewPortEventCode myCode;
    int                        myAxis  = ModelPrs_AT_X;
    double                     myAngle = 0.5;
};

std::shared_ptr<ModelPrs_EventImpl> PayloadOf (const Input& theInput)
{
    // The payload type has to fit the code, because the queue casts the payload according to the
    // code when it needs the values, and a wrong type would be read as something else.
    switch (theInput.myCode) {
        case ViewPortEvent_RotateToAngle:
        case ViewPortEvent_ContinuedRotation:
            // The axis and angle are what decide whether continued rotations collapse, flush or
            // vanish, so these two codes take them from the input.
            return std::make_shared<ModelPrs_RotateToAngleEventImpl> (static_cast<ModelPrs_AxisType> (theInput.myAxis), theInput.myAngle);
        case ViewPortEvent_Tap:
            return std::make_shared<ModelPrs_TapEventImpl> (ModelData_Point2d (1, 1), 0);
        case ViewPortEvent_FitArea:
            return std::make_shared<ModelPrs_FitAreaEventImpl> (ModelData_Point2d (1, 1), ModelData_Point2d (5, 5), true);
        case ViewPortEvent_Rectangle:
            return std::make_shared<ModelPrs_TwoPointEventImpl> (ModelData_Point2d (1, 1), ModelData_Point2d (5, 5));
        case ViewPortEvent_ViewCubeRectangle:
            return std::make_shared<ModelPrs_OneValueEventImpl<ModelData_Box2d>> (
                ModelData_Box2d (ModelData_Point2d (0, 0), ModelData_Point2d (50, 50)));
        default:
            // Covers the pointer codes, and also settings and unknown codes. For the latter the
            // point is just a filler, as the cases compare codes and do not look into payloads.
            return Point (3, 4);
    }
}

// A row of the table: the inputs are posted in order, processed as one frame, and the codes handed
// to the backend must equal the outputs in number and order.
struct CoalescingCase
{
    const char*                             myName;
    bool                                    myIsAnimating;
    std::vector<Input>                      myInputs;
    std::vector<ModelPrs_ViewPortEventCode> myOutputs;
};

}

TEST (ModelPrs_ViewPortEventQueue, CodesInAgainstCodesOut)
{
    // X0 and Y0 keep the default angle of 0.5; a zero angle would make the queue drop them.
    const Input X0 { ViewPortEvent_ContinuedRotation, ModelPrs_AT_X };
    const Input Y0 { ViewPortEvent_ContinuedRotation, ModelPrs_AT_Y };
    const Input X0NoAngle { ViewPortEvent_ContinuedRotation, ModelPrs_AT_X, 0.0 };
    // Updates are held back and the rest passes at once, which explains the orders below.
    // RotateToAngle, X, Y, Y gives four codes: the axis X is remembered and the first X held; Y is
    // another axis, so X is flushed and Y passes; the second Y is held until the end of the frame.
    // With a pan update before a tap, the tap comes out first, since it does not flush.
    const CoalescingCase aCases[] = {
        { "a start is applied before its updates, the updates collapse", false,
          { {ViewPortEvent_PanStart}, {ViewPortEvent_PanUpdate}, {ViewPortEvent_PanUpdate},
            {ViewPortEvent_RotationStart}, {ViewPortEvent_RotationUpdate}, {ViewPortEvent_RotationUpdate},
            {ViewPortEvent_ZoomStart}, {ViewPortEvent_ZoomUpdate} },
          { ViewPortEvent_PanStart, ViewPortEvent_PanUpdate, ViewPortEvent_RotationStart, ViewPortEvent_RotationUpdate,
            ViewPortEvent_ZoomStart, ViewPortEvent_ZoomUpdate } },
        { "taps, touch gestures and fits pass at their place, pending updates after them", false,
          { {ViewPortEvent_PanStart}, {ViewPortEvent_PanUpdate}, {ViewPortEvent_Tap}, {ViewPortEvent_TouchGesture},
            {ViewPortEvent_FitBox}, {ViewPortEvent_FitAll} },
          { ViewPortEvent_PanStart, ViewPortEvent_Tap, ViewPortEvent_TouchGesture, ViewPortEvent_FitBox,
            ViewPortEvent_FitAll, ViewPortEvent_PanUpdate } },
        { "rotate to angle, fit area and camera view flush first", false,
          { {ViewPortEvent_ZoomStart}, {ViewPortEvent_ZoomUpdate}, {ViewPortEvent_RotateToAngle},
            {ViewPortEvent_Rectangle}, {ViewPortEvent_FitArea}, {ViewPortEvent_PanStart}, {ViewPortEvent_PanUpdate},
            {ViewPortEvent_CameraView} },
          { ViewPortEvent_ZoomStart, ViewPortEvent_ZoomUpdate, ViewPortEvent_RotateToAngle, ViewPortEvent_Rectangle,
            ViewPortEvent_FitArea, ViewPortEvent_PanStart, ViewPortEvent_PanUpdate, ViewPortEvent_CameraView } },
        { "the flush order is pan, rotation, continued rotation, zoom, rectangle", false,
          { {ViewPortEvent_RotateToAngle}, {ViewPortEvent_Rectangle}, {ViewPortEvent_ZoomUpdate}, X0,
            {ViewPortEvent_RotationUpdate}, {ViewPortEvent_PanUpdate}, {ViewPortEvent_CameraView} },
          { ViewPortEvent_RotateToAngle, ViewPortEvent_PanUpdate, ViewPortEvent_RotationUpdate,
            ViewPortEvent_ContinuedRotation, ViewPortEvent_ZoomUpdate, ViewPortEvent_Rectangle, ViewPortEvent_CameraView } },
        { "the end of the frame hands on the hover first", false,
          { {ViewPortEvent_Rectangle}, {ViewPortEvent_PanUpdate}, {ViewPortEvent_HoverMove}, {ViewPortEvent_HoverMove} },
          { ViewPortEvent_HoverMove, ViewPortEvent_PanUpdate, ViewPortEvent_Rectangle } },
        { "an unhighlight drops the pending hover and is not handed on", false,
          { {ViewPortEvent_HoverMove}, {ViewPortEvent_Unhighlight} }, {} },
        { "continued rotations about the remembered axis collapse", false,
          { {ViewPortEvent_RotateToAngle}, X0, X0, {ViewPortEvent_Trihedron} },
          { ViewPortEvent_RotateToAngle, ViewPortEvent_Trihedron, ViewPortEvent_ContinuedRotation } },
        { "a continued rotation about another axis flushes, passes and is remembered", false,
          { {ViewPortEvent_RotateToAngle}, X0, Y0, Y0 },
          { ViewPortEvent_RotateToAngle, ViewPortEvent_ContinuedRotation, ViewPortEvent_ContinuedRotation,
            ViewPortEvent_ContinuedRotation } },
        { "a continued rotation by no angle is not handed on", false,
          { {ViewPortEvent_RotateToAngle}, X0NoAngle }, { ViewPortEvent_RotateToAngle } },
        { "the view-cube rectangle is applied here; unused and unknown codes pass on", false,
          { {ViewPortEvent_ViewCubeRectangle}, {ViewPortEvent_FirstUnused}, {static_cast<ModelPrs_ViewPortEventCode> (99)} },
          { ViewPortEvent_FirstUnused, static_cast<ModelPrs_ViewPortEventCode> (99) } },
        { "animating: pointer input, taps and fits are dropped", true,
          { {ViewPortEvent_HoverMove}, {ViewPortEvent_Unhighlight}, {ViewPortEvent_PanStart}, {ViewPortEvent_PanUpdate},
            {ViewPortEvent_RotationStart}, {ViewPortEvent_RotationUpdate}, {ViewPortEvent_ZoomStart},
            {ViewPortEvent_ZoomUpdate}, {ViewPortEvent_RotateToAngle}, X0, {ViewPortEvent_Tap},
            {ViewPortEvent_TouchGesture}, {ViewPortEvent_FitBox}, {ViewPortEvent_FitAll} }, {} },
        { "animating: settings, orientations, camera views and the rectangle get through", true,
          { {ViewPortEvent_Antialiasing}, {ViewPortEvent_Projection}, {ViewPortEvent_CameraPositionType},
            {ViewPortEvent_GridPlane}, {ViewPortEvent_Trihedron}, {ViewPortEvent_Rectangle}, {ViewPortEvent_CameraView},
            {ViewPortEvent_Background}, {ViewPortEvent_ViewCubeStyle}, {ViewPortEvent_Resize}, {ViewPortEvent_SceneBox},
            {ViewPortEvent_DevicePixelRatio} },
          { ViewPortEvent_Antialiasing, ViewPortEvent_Projection, ViewPortEvent_CameraPositionType,
            ViewPortEvent_GridPlane, ViewPortEvent_Trihedron, ViewPortEvent_Rectangle, ViewPortEvent_CameraView,
            ViewPortEvent_Background, ViewPortEvent_ViewCubeStyle, ViewPortEvent_Resize, ViewPortEvent_SceneBox,
            ViewPortEvent_DevicePixelRatio } },
        { "animating: a fit area still flushes, but is dropped itself", true,
          { {ViewPortEvent_Rectangle}, {ViewPortEvent_FitArea}, {ViewPortEvent_Trihedron} },
          { ViewPortEvent_Rectangle, ViewPortEvent_Trihedron } },
    };
    for (const CoalescingCase& aCase : aCases) {
        // Adds the row's name to each failure message, which would otherwise show the same line
        // for every case.
        SCOPED_TRACE (aCase.myName);
        // A new backend for each row, because the queue remembers the last rotation axis and would
        // carry it into the next case.
        RecordingBackend aBackend;
        for (const Input& anInput : aCase.myInputs) {
            aBackend.PostEvent (anInput.myCode, PayloadOf (anInput));
        }
        aBackend.ProcessEvents (aCase.myIsAnimating);
        // The recorder keeps plain ints, so the expected enumerators are converted through the
        // range constructor.
        EXPECT_EQ (aBackend.Codes(), std::vector<int> (aCase.myOutputs.begin(), aCase.myOutputs.end()));
        // Dropped, not deferred: the next frame has nothing left.
        aBackend.myEvents.clear();
        // The recorder was emptied first, so a code seen now could only come from this second
        // frame. The result is false when there was nothing to process.
        EXPECT_FALSE (aBackend.ProcessEvents (false));
        EXPECT_TRUE (aBackend.Codes().empty());
    }
}

TEST (ModelPrs_ViewPortEventQueue, ViewCubeGeometryChangesWithTheNextFrame)
{
    RecordingBackend aBackend;
    const ModelData_Box2d aRect (ModelData_Point2d (0., 0.), ModelData_Point2d (50., 60.));
    // Cleared by hand, so that the dirty flag checked at the end can only have been set by the
    // geometry change.
    aBackend.ViewCubeRenderingData()->myIsDirty = false;
    aBackend.SetViewCubeGeometry (aRect);
    // Still the upper corner from before the call: the new rectangle waits in the queue and takes
    // effect in ProcessEvents, where the value becomes 60.
    EXPECT_DOUBLE_EQ (aBackend.ViewCubeGeometry().MaxCorner().Y(), 210.);
    aBackend.ProcessEvents (false);
    EXPECT_DOUBLE_EQ (aBackend.ViewCubeGeometry().MaxCorner().Y(), 60.);
    EXPECT_TRUE (aBackend.ViewCubeRenderingData()->myIsDirty);
    EXPECT_TRUE (aBackend.Codes().empty());  // applied by the queue itself
}

TEST (ModelPrs_ViewPortEventQueue, SceneBoxPostsOnlyRealMoves)
{
    RecordingBackend aBackend;
    const ModelData_Box aBox (ModelData_Point (0., 0., 0.), ModelData_Point (1., 1., 1.));
    aBackend.SetBoundingBox (aBox);
    // The first box counts as a change and asks for a redraw.
    EXPECT_TRUE (aBackend.ForceRedraw());
    // Reset by hand, or the flag left by the first box would hide whether the second one sets it.
    aBackend.SetForceRedraw (false);
    // One corner moves by 1e-9, which is below what the backend takes as a change: no event and no
    // redraw.
    aBackend.SetBoundingBox (ModelData_Box (ModelData_Point (0., 0., 0.), ModelData_Point (1. + 1e-9, 1., 1.)));
    EXPECT_FALSE (aBackend.ForceRedraw());
    aBackend.SetBoundingBox (ModelData_Box (ModelData_Point (0., 0., 0.), ModelData_Point (2., 1., 1.)));
    aBackend.ProcessEvents (false);
    // Two events for three calls, from the first and the third box. They are not collapsed
    // although both wait for the same frame.
    EXPECT_EQ (aBackend.Codes(), (std::vector<int> { ViewPortEvent_SceneBox, ViewPortEvent_SceneBox }));
}

TEST (ModelPrs_ViewPortEventQueue, ViewCubeEnabledActsWithoutEvent)
{
    RecordingBackend aBackend;
    EXPECT_TRUE (aBackend.ViewCubeEnabled());
    aBackend.SetViewCubeEnabled (false);
    // The flag is already changed here, with no call to ProcessEvents in between.
    EXPECT_FALSE (aBackend.ViewCubeRenderingData()->myIsEnabled);
    EXPECT_EQ (aBackend.QueuedEventCount(), 0u);
    // Without an event there must still be a request for a new frame, or the cube would stay on
    // screen until something else caused one.
    EXPECT_EQ (aBackend.myInvalidations, 1);
}
