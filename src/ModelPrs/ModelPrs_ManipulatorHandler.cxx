/*
 * Turns mouse and hover events into actions of a manipulator's backend. The handler moves between
 * three states: a detected part takes it from idle to hovered, a left press from there to
 * dragging, and the release back to idle. Moves are passed on as a transformation only while
 * dragging, so the backend sees a start before any transform or stop. Positions are scaled to
 * device pixels on their way to the backend, and the context may be missing.
 */
#include <movri/ModelPrs_ManipulatorHandler.hxx>

#include <movri/ModelPrs_ManipulatorBackend.hxx>
#include <movri/ModelPrs_ManipulatorImpl.hxx>
#include <movri/ModelPrs_MouseEvent.hxx>
#include <movri/ModelPrs_OneValueEventImpl.hxx>
#include <movri/ModelPrs_ViewPortEvent.hxx>
#include <movri/ModelPrs_ViewPortImpl.hxx>

#include <gp_Dir.hxx>

#include <cmath>

namespace movri {
namespace internal {

namespace {

//! Directions closer than this to parallel (or to opposite) count as the same part.
constexpr double THE_ANGULAR_TOLERANCE = 1e-12;

bool IsOtherDirection (const ModelData_Direction& theA, const ModelData_Direction& theB)
{
    // The angle lies between 0 and pi, and both ends count as the same part. OZ against its
    // reverse gives pi and is no change, whereas OZ against OX gives pi / 2 and is one.
    const double anAngle = theA.ToOCC().Angle (theB.ToOCC());
    return anAngle > THE_ANGULAR_TOLERANCE && anAngle < M_PI - THE_ANGULAR_TOLERANCE;
}

}

// Makes a new manipulator of its own instead of starting with a null handle.
ModelPrs_ManipulatorHandler::ModelPrs_ManipulatorHandler()
    : ModelPrs_ManipulatorHandler (ModelPrs_Manipulator())
{}

ModelPrs_ManipulatorHandler::ModelPrs_ManipulatorHandler (const ModelPrs_Manipulator& theManipulator)
    : myManipulator (theManipulator),
      myState (State_Idle),
      myDetectedMode (ModelPrs_MM_None),
      myDetectedAxis (ModelData_Axis1Placement::OZ())
{}

ModelPrs_ManipulatorHandler::~ModelPrs_ManipulatorHandler() = default;

// Null if the manipulator has no implementation or that has no backend. The pointer is not owned,
// and each handler fetches it again instead of storing it.
ModelPrs_ManipulatorBackend* ModelPrs_ManipulatorHandler::backend() const
{
    ModelPrs_ManipulatorImpl* anImpl = myManipulator.Impl();
    return anImpl != nullptr ? anImpl->Backend().get() : nullptr;
}

bool ModelPrs_ManipulatorHandler::IsEnabled() const
{
    const ModelPrs_ManipulatorBackend* aBackend = backend();
    // Without an attached node there is nothing to move, so the handler counts as disabled even if
    // the base class would allow it.
    return ModelPrs_MouseGestureHandler::IsEnabled() && aBackend != nullptr && !aBackend->AttachedTo().IsNull();
}

ModelData_Point2d ModelPrs_ManipulatorHandler::devicePosition (const ModelPrs_HoverEvent& theEvent) const
{
    // At a ratio of 2, the position (100, 50) becomes (200, 100). Without a context the position
    // is passed on unscaled.
    const double aRatio = Context() != nullptr ? Context()->DevicePixelRatio() : 1.0;
    return ModelData_Point2d (theEvent.Position().X() * aRatio, theEvent.Position().Y() * aRatio);
}

void ModelPrs_ManipulatorHandler::requestRedraw() const
{
    if (Context() != nullptr) {
        Context()->Backend()->RequestRedraw();
    }
}

bool ModelPrs_ManipulatorHandler::HoverMoveEvent (const ModelPrs_HoverEvent& theEvent)
{
    ModelPrs_ManipulatorBackend* aBackend = backend();
    if (aBackend == nullptr) {
        return false;
    }
    const State aPreviousState = myState;
    const int aPreviousMode = myDetectedMode;
    const ModelData_Axis1Placement aPreviousAxis = myDetectedAxis;

    const ModelPrs_ManipulatorDetection aDetection = aBackend->Detect (devicePosition (theEvent));
    // Catches a move from one part straight to another, without a gap between them. The mode tells
    // an arrow from a ring on the same axis, and the direction tells two arrows apart.
    const bool isChanged = aPreviousState == State_Hovered
                        && (aDetection.mode != aPreviousMode
                            || IsOtherDirection (aDetection.axis.Direction(), aPreviousAxis.Direction()));

    myDetectedMode = aDetection.mode;
    myDetectedAxis = aDetection.axis;
    myState = aDetection.mode != ModelPrs_MM_None ? State_Hovered : State_Idle;

    // Leaving the gizmo is also a change of the detected mode: it is told
    // first, so that the gizmo is unhighlighted rather than highlighted anew.
    if (aPreviousState != State_Idle && myState == State_Idle) {
        aBackend->Unhighlight();
        if (Context() != nullptr) {
            Context()->Backend()->OnUpdate();
        }
    } else if ((myState == State_Hovered && aPreviousState != State_Hovered) || isChanged) {
        aBackend->Highlight();
        requestRedraw();
    }
    return myState == State_Hovered;
}

// Brings the view's hover state up to date, if selection and highlighting are both on, and then
// runs the normal hover step, which sets myState for the press handler. The view gets the unscaled
// position; HoverMoveEvent does its own scaling.
void ModelPrs_ManipulatorHandler::detectNow (const ModelPrs_MouseEvent& theEvent)
{
    ModelPrs_ViewPortImplBackend* aViewPort = Context() != nullptr ? Context()->Backend().get() : nullptr;
    if (aViewPort != nullptr && aViewPort->SelectionEnabled() && aViewPort->HighlightEnabled()) {
        aViewPort->ProcessEvent (ModelPrs_ViewPortEvent (
            ViewPortEvent_HoverMove, std::make_shared<ModelPrs_OneValueEventImpl<ModelData_Point2d>> (theEvent.Position())));
    }
    HoverMoveEvent (theEvent);
}

bool ModelPrs_ManipulatorHandler::HoverLeaveEvent (const ModelPrs_HoverEvent&)
{
    // Back to idle, so the next hover over a part highlights it again even if it is the same part
    // as before.
    myState = State_Idle;
    if (ModelPrs_ManipulatorBackend* aBackend = backend()) {
        aBackend->Unhighlight();
    }
    requestRedraw();
    return false;
}

bool ModelPrs_ManipulatorHandler::MousePressEvent (const ModelPrs_MouseEvent& theEvent)
{
    ModelPrs_ManipulatorBackend* aBackend = backend();
    // An exact comparison, not a bit test: a value that combines the left button with another one
    // is refused.
    if (aBackend == nullptr || theEvent.Buttons() != ModelPrs_MB_LeftButton) {
        return false;
    }
    if (myState == State_Idle) {
        // The hover that brought the pointer here may not have been detected
        // yet (the view detects at its next frame): detect at the press.
        detectNow (theEvent);
    }
    if (myState != State_Hovered) {
        return false;
    }
    // From here on, move and release events are taken until the state changes again.
    myState = State_Dragging;
    aBackend->StartTransformation (devicePosition (theEvent));
    requestRedraw();
    return true;
}

bool ModelPrs_ManipulatorHandler::MouseMoveEvent (const ModelPrs_MouseEvent& theEvent)
{
    ModelPrs_ManipulatorBackend* aBackend = backend();
    if (aBackend == nullptr || myState != State_Dragging) {
        return false;
    }
    aBackend->Transform (devicePosition (theEvent));
    requestRedraw();
    return true;
}

bool ModelPrs_ManipulatorHandler::MouseReleaseEvent (const ModelPrs_MouseEvent& theEvent)
{
    ModelPrs_ManipulatorBackend* aBackend = backend();
    if (aBackend == nullptr || myState != State_Dragging) {
        return false;
    }
    // Idle and not hovered, even though the pointer may still be over the part. A second press
    // without a move in between is handled by the detection in MousePressEvent.
    myState = State_Idle;
    aBackend->StopTransformation (devicePosition (theEvent));
    requestRedraw();
    return true;
}

}
}
