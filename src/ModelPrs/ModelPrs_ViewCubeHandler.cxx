/*
 * Turns pointer events over the view cube into element states and camera turns. Hover and press
 * events go through hitTest, which picks the element under the pointer, and then through setState,
 * which updates the cube and informs the view-port backend as listener. A press starts tracking
 * the pointer, moves mark it as dragged once it strays too far, and the release asks for a camera
 * turn only if it did not. The cube is referenced weakly, so methods that use it lock it first and
 * give up if it is gone.
 */
#include <movri/ModelPrs_ViewCubeHandler.hxx>

#include <movri/ModelPrs_MouseEvent.hxx>
#include <movri/ModelPrs_ViewCube.hxx>
#include <movri/ModelPrs_ViewCubeElementState.hxx>
#include <movri/ModelPrs_ViewPortImpl.hxx>
#include <movri/ModelPrs_ViewPortImplBackend.hxx>

#include <cmath>

namespace movri {
namespace internal {

namespace {

//! A press becomes a drag once the pointer moved further than this, in event
//! pixels, on either axis; a drag turns no camera.
const double THE_CLICK_TOLERANCE = 6.0;

}

ModelPrs_ViewCubeHandler::ModelPrs_ViewCubeHandler()
    : myState (ModelPrs_VCS_Normal),
      myIsDragged (false),
      myPressPoint (0., 0.)
{
}

ModelPrs_ViewCubeHandler::~ModelPrs_ViewCubeHandler() = default;

bool ModelPrs_ViewCubeHandler::IsEnabled() const
{
    // The handler switches itself off once the cube has been destroyed.
    return ModelPrs_MouseGestureHandler::IsEnabled() && !myViewCube.expired();
}

// The backend doubles as the listener. The result is null without a context or backend, so callers
// test it before use.
ModelPrs_ViewCubeHandlerListener* ModelPrs_ViewCubeHandler::listener() const
{
    return Context() != nullptr ? Context()->Backend().get() : nullptr;
}

// Reports whether the pointer is on a cube element, and as a side effect lets the cube pick it. On
// a miss the state goes back to normal, so callers need not reset it.
bool ModelPrs_ViewCubeHandler::hitTest (const ModelPrs_HoverEvent& theEvent)
{
    const std::shared_ptr<ModelPrs_ViewCube> aCube = myViewCube.lock();
    ModelPrs_ViewPortImplBackend* aBackend = Context() != nullptr ? Context()->Backend().get() : nullptr;
    if (!aCube || aBackend == nullptr) {
        return false;
    }
    const double aHeight = static_cast<double> (aBackend->Size().Height());
    const double aRatio = aBackend->DevicePixelRatio();
    // Event positions run downwards from the top in logical pixels, the cube's viewport upwards
    // from the bottom in device pixels. With a height of 800 and a ratio of 2, the event point
    // (10, 30) becomes (20, 740).
    const ModelData_Point2d aPoint (theEvent.Position().X() * aRatio, aHeight - theEvent.Position().Y() * aRatio);
    const ModelPrs_ViewCube::Viewport& aViewport = aCube->CubeViewport();
    const double aLeft = aViewport[0], aBottom = aViewport[1];
    const double aRight = static_cast<double> (aViewport[0] + aViewport[2]);
    const double aTop = static_cast<double> (aViewport[1] + aViewport[3]);
    const bool isInside = aLeft <= aPoint.X() && aPoint.X() <= aRight && aBottom <= aPoint.Y() && aPoint.Y() <= aTop;
    // The rectangle test, edges included, comes first and spares a pick for pointers away from the
    // cube.
    if (isInside && aCube->Pick (aPoint)) {
        return true;
    }
    setState (ModelPrs_VCS_Normal);
    return false;
}

void ModelPrs_ViewCubeHandler::setState (int theState)
{
    const std::shared_ptr<ModelPrs_ViewCube> aCube = myViewCube.lock();
    if (!aCube) {
        return;
    }
    ModelPrs_ViewCubeHandlerListener* aListener = listener();
    // Kept because myState is overwritten below, while both branches need to know which state is
    // being left.
    const int aPrevious = myState;
    // CurrentElement is read after the cube has accepted the new state, and the listener hears of
    // the orientation before the redraw request, so the frame shows the turned camera.
    if (aCube->SetState (theState)) {
        // A press released on its element: the camera turns first, then the frame is asked for.
        if (aPrevious == ModelPrs_VCS_Pressed && theState == ModelPrs_VCS_Normal && !myIsDragged && aListener != nullptr) {
            aListener->OnOrientationChanged (static_cast<ModelPrs_CameraPositionType> (aCube->CurrentElement()));
        }
        myState = theState;
        if (aListener != nullptr) {
            aListener->OnForceUpdate();
        }
        return;
    }
    myState = theState;
    // The pick may already have put the element back, or left none.
    if (aPrevious != theState && aListener != nullptr) {
        aListener->OnForceUpdate();
    }
}

bool ModelPrs_ViewCubeHandler::HoverMoveEvent (const ModelPrs_HoverEvent& theEvent)
{
    if (!hitTest (theEvent)) {
        return false;
    }
    setState (ModelPrs_VCS_Hovered);
    return true;
}

bool ModelPrs_ViewCubeHandler::HoverLeaveEvent (const ModelPrs_HoverEvent&)
{
    setState (ModelPrs_VCS_Normal);
    return false;
}

bool ModelPrs_ViewCubeHandler::MousePressEvent (const ModelPrs_MouseEvent& theEvent)
{
    // The modifier test short-circuits, so a press with a modifier does not pick at all. A press
    // with another button does run hitTest, and may thereby change the picked element, before it
    // is turned down.
    if (theEvent.Modifiers() != ModelPrs_KM_NoModifier || !hitTest (theEvent)
        || theEvent.Buttons() != ModelPrs_MB_LeftButton) {
        return false;
    }
    setState (ModelPrs_VCS_Pressed);
    // Each accepted press starts as a click; the stored point is the reference for the distance
    // test.
    myIsDragged = false;
    myPressPoint = theEvent.Position();
    return true;
}

void ModelPrs_ViewCubeHandler::updateDragged (const ModelData_Point2d& thePosition)
{
    // The flag is sticky: a pointer that strays and comes back to the press point still counts as
    // dragged. The limit is exclusive, so a shift of 6 on one axis is still a click and 7 is a
    // drag.
    if (!myIsDragged) {
        myIsDragged = std::abs (thePosition.X() - myPressPoint.X()) > THE_CLICK_TOLERANCE
                   || std::abs (thePosition.Y() - myPressPoint.Y()) > THE_CLICK_TOLERANCE;
    }
}

bool ModelPrs_ViewCubeHandler::MouseMoveEvent (const ModelPrs_MouseEvent& theEvent)
{
    // Moves only feed the drag test; the element keeps its state until a later event changes it.
    updateDragged (theEvent.Position());
    return true;
}

bool ModelPrs_ViewCubeHandler::MouseReleaseEvent (const ModelPrs_MouseEvent& theEvent)
{
    // The release position has to be counted before setState, which reads myIsDragged to decide on
    // the camera turn. The flag is cleared only after that.
    updateDragged (theEvent.Position());
    setState (ModelPrs_VCS_Normal);
    myIsDragged = false;
    return true;
}

}
}
