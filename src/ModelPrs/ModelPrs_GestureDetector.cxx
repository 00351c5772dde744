/*
 * Turns hover, mouse, wheel and touch events into gestures reported to a listener. A mouse press
 * records the start point, moves beyond a threshold start a drag whose kind follows from the
 * modifiers, and the release finishes the drag or reports a tap before the state is reset. Touch
 * events share the press point, last point and drag flag with the mouse, and pass through one
 * routine that compares the fingers now down with those of the previous event. Mouse events are
 * therefore expected in the order press, moves, release.
 */
#include <movri/ModelPrs_GestureDetector.hxx>

#include <movri/ModelPrs_GestureDetectorListener.hxx>
#include <movri/ModelPrs_HoverEvent.hxx>
#include <movri/ModelPrs_KeyboardModifier.hxx>
#include <movri/ModelPrs_MouseEvent.hxx>
#include <movri/ModelPrs_ViewPortImpl.hxx>
#include <movri/ModelPrs_WheelEvent.hxx>

#include <cmath>
#include <vector>

namespace movri {
namespace internal {

constexpr double ModelPrs_GestureDetector::DragThreshold;

ModelPrs_GestureDetector::ModelPrs_GestureDetector()
    : myControlButton (ModelPrs_MB_LeftButton),
      myLastButtons (0),
      myLastModifiers (0),
      myIsDragging (false),
      myIsRubberBand (false),
      myIsPanMode (false),
      myLastCentreX (0.0),
      myLastCentreY (0.0),
      myLastDistance (0.0),
      myLastAngle (0.0),
      myListener (nullptr)
{
}

ModelPrs_GestureDetector::~ModelPrs_GestureDetector() = default;

ModelPrs_GestureDetectorListener* ModelPrs_GestureDetector::listener() const
{
    // A listener set explicitly wins over the view port's backend.
    if (myListener != nullptr) {
        return myListener;
    }
    ModelPrs_ViewPortImpl* aContext = Context();
    if (aContext == nullptr || !aContext->Backend()) {
        return nullptr;
    }
    // Gives null when the backend does not implement the listener interface, so callers have to
    // test the result.
    return dynamic_cast<ModelPrs_GestureDetectorListener*> (aContext->Backend().get());
}

// Modifiers are compared as a whole, not bit by bit. Shift alone zooms even in pan mode, whereas
// Shift with Control selects nothing unless pan mode turns it into a pan.
ModelPrs_GestureDetector::GestureKind ModelPrs_GestureDetector::selectGesture (int theModifiers) const
{
    if (theModifiers == ModelPrs_KM_ShiftModifier) {
        return GK_Zoom;
    }
    if (theModifiers == ModelPrs_KM_ControlModifier || myIsPanMode) {
        return GK_Pan;
    }
    if (theModifiers == ModelPrs_KM_NoModifier) {
        return GK_Rotate;
    }
    return GK_None;
}

void ModelPrs_GestureDetector::report (GestureKind theKind, int theState,
                                       const ModelData_Point2d& theFrom, const ModelData_Point2d& theTo)
{
    ModelPrs_GestureDetectorListener* aListener = listener();
    if (aListener == nullptr) {
        return;
    }
    const ModelPrs_GestureState aState = static_cast<ModelPrs_GestureState> (theState);
    switch (theKind) {
        case GK_Zoom:   aListener->OnZoom (aState, theFrom, theTo); break;
        case GK_Pan:    aListener->OnPan (aState, theFrom, theTo); break;
        case GK_Rotate: aListener->OnRotate (aState, theFrom, theTo); break;
        case GK_None:   break;
    }
}

// Each axis is tested on its own, against the press point and the previous point, so one long step
// counts even if it ends near the press point. A distance of exactly DragThreshold is not yet a
// drag.
bool ModelPrs_GestureDetector::isBeyondThreshold (const ModelData_Point2d& thePoint) const
{
    return std::abs (thePoint.X() - myPressPoint.X()) > DragThreshold
        || std::abs (thePoint.Y() - myPressPoint.Y()) > DragThreshold
        || std::abs (thePoint.X() - myLastPoint.X()) > DragThreshold
        || std::abs (thePoint.Y() - myLastPoint.Y()) > DragThreshold;
}

// Clears the state of one gesture; the rubber-band and pan modes, the control button and the
// listener stay as set.
void ModelPrs_GestureDetector::reset()
{
    myIsDragging = false;
    myLastButtons = 0;
    myLastModifiers = 0;
    myPressPoint = ModelData_Point2d (0.0, 0.0);
    myLastPoint = ModelData_Point2d (0.0, 0.0);
    myTouches.clear();
}

bool ModelPrs_GestureDetector::HoverEnterEvent (const ModelPrs_HoverEvent& theEvent)
{
    return HoverMoveEvent (theEvent);
}

bool ModelPrs_GestureDetector::HoverMoveEvent (const ModelPrs_HoverEvent& theEvent)
{
    if (ModelPrs_GestureDetectorListener* aListener = listener()) {
        aListener->OnMoveTo (ModelPrs_GS_Update, theEvent.Position());
    }
    // Not consumed: lower-priority handlers (the manipulator) still see the hover.
    return false;
}

bool ModelPrs_GestureDetector::HoverLeaveEvent (const ModelPrs_HoverEvent& theEvent)
{
    if (ModelPrs_GestureDetectorListener* aListener = listener()) {
        aListener->OnUnhighlight (theEvent.Position());
    }
    return false;
}

bool ModelPrs_GestureDetector::MousePressEvent (const ModelPrs_MouseEvent& theEvent)
{
    myPressPoint = theEvent.Position();
    myLastPoint = theEvent.Position();
    myLastButtons = theEvent.Buttons();
    myLastModifiers = theEvent.Modifiers();
    // Consuming the press is what makes the handler manager send the following moves and the
    // release here.
    return true;
}

bool ModelPrs_GestureDetector::MouseMoveEvent (const ModelPrs_MouseEvent& theEvent)
{
    const ModelData_Point2d& aPosition = theEvent.Position();
    if (myIsRubberBand) {
        // The previous event's buttons and modifiers tell whether a rubber band was running; those
        // of this event tell whether it goes on.
        if (myLastButtons == ModelPrs_MB_LeftButton && myLastModifiers == ModelPrs_KM_NoModifier) {
            ModelPrs_GestureDetectorListener* aListener = listener();
            if (aListener != nullptr) {
                if (theEvent.Buttons() == ModelPrs_MB_LeftButton && theEvent.Modifiers() == ModelPrs_KM_NoModifier) {
                    aListener->OnSelection (ModelPrs_GS_Update, myPressPoint, aPosition);
                } else {
                    // The band ends at the last point reached while the left button was still held
                    // alone.
                    aListener->OnSelection (ModelPrs_GS_Finish, myPressPoint, myLastPoint);
                }
            }
        }
    } else if (theEvent.Buttons() == myControlButton) {
        if (!myIsDragging && isBeyondThreshold (aPosition)) {
            myIsDragging = true;
            // The start carries the previous position; the current one follows below as the first
            // update if the modifiers are unchanged.
            report (selectGesture (myLastModifiers), ModelPrs_GS_Start, myPressPoint, myLastPoint);
        }
        if (myIsDragging) {
            // The running gesture is not stored but derived again from the previous event's
            // modifiers.
            const GestureKind aRunning = selectGesture (myLastModifiers);
            const GestureKind aSelected = selectGesture (theEvent.Modifiers());
            if (aSelected == aRunning || (aRunning == GK_Pan && myIsPanMode)) {
                report (aRunning, ModelPrs_GS_Update, myPressPoint, aPosition);
            } else {
                // A modifier change splits the drag in two. Outside pan mode, letting go of Shift
                // finishes the zoom at the previous position and starts a rotation here, with this
                // position as its new press point.
                report (aRunning, ModelPrs_GS_Finish, myPressPoint, myLastPoint);
                myPressPoint = aPosition;
                report (aSelected, ModelPrs_GS_Start, myPressPoint, aPosition);
            }
        }
    }
    // Stored after the branches above, which still need the previous event's values.
    myLastButtons = theEvent.Buttons();
    myLastModifiers = theEvent.Modifiers();
    myLastPoint = aPosition;
    return true;
}

bool ModelPrs_GestureDetector::MouseReleaseEvent (const ModelPrs_MouseEvent& theEvent)
{
    const ModelData_Point2d& aPosition = theEvent.Position();
    ModelPrs_GestureDetectorListener* aListener = listener();
    if (myIsRubberBand) {
        if (myLastButtons == ModelPrs_MB_LeftButton && myLastModifiers == ModelPrs_KM_NoModifier && aListener != nullptr) {
            const bool isStillLeft = theEvent.Buttons() == ModelPrs_MB_LeftButton
                                  && theEvent.Modifiers() == ModelPrs_KM_NoModifier;
            // The release position counts only if the event still reports the left button alone
            // without modifiers; otherwise the last move's position closes the band.
            aListener->OnSelection (ModelPrs_GS_Finish, myPressPoint, isStillLeft ? aPosition : myLastPoint);
        }
    } else {
        // The release can be the first event beyond the threshold; a start is then reported so
        // that the finish below does not come alone.
        if (!myIsDragging && isBeyondThreshold (aPosition)) {
            myIsDragging = true;
            if (myLastButtons == myControlButton) {
                report (selectGesture (myLastModifiers), ModelPrs_GS_Start, myPressPoint, myLastPoint);
            }
        }
        if (!myIsDragging) {
            if (myLastButtons == ModelPrs_MB_LeftButton && aListener != nullptr) {
                // A tap needs the left button, whatever the control button is, and is placed where
                // the press happened, not where the release did.
                aListener->OnTap (myPressPoint, theEvent.Modifiers());
            }
        } else if (myLastButtons == myControlButton) {
            const GestureKind aRunning = selectGesture (myLastModifiers);
            const bool isSame = selectGesture (theEvent.Modifiers()) == aRunning || (aRunning == GK_Pan && myIsPanMode);
            // If the modifiers now select another gesture, the release position is not used and
            // the running one ends at the last point.
            report (aRunning, ModelPrs_GS_Finish, myPressPoint, isSame ? aPosition : myLastPoint);
        } else if (myLastButtons == ModelPrs_MB_NoButton && aListener != nullptr) {
            aListener->OnMoveTo (ModelPrs_GS_Finish, aPosition);
        }
    }
    reset();
    return true;
}

double ModelPrs_GestureDetector::WheelFactor (int theDelta)
{
    // Integer division drops the remainder, so a delta between -7 and 7 gives a factor of 1. A
    // delta of 120 gives 15 steps and a factor of about 1.254, and -120 gives its reciprocal; 184
    // gives 23 steps, the square root of 2.
    const int aSteps = theDelta / 8;
    return std::pow (1.4142135623730951, aSteps / 23.0);
}

bool ModelPrs_GestureDetector::WheelEvent (const ModelPrs_WheelEvent& theEvent)
{
    // A wheel turn during a drag is left unconsumed, so a handler of lower priority may still take
    // it.
    if (myIsDragging) {
        return false;
    }
    if (ModelPrs_GestureDetectorListener* aListener = listener()) {
        // Each wheel event is a complete zoom of its own, reported as a finish without a start.
        aListener->OnZoomAtPoint (ModelPrs_GS_Finish, theEvent.Position(), WheelFactor (theEvent.Delta()));
    }
    return true;
}

bool ModelPrs_GestureDetector::TouchBeginEvent (const ModelPrs_TouchEvent& theEvent)
{
    // An empty event is not consumed, so this detector does not become the touch grabber for it.
    if (theEvent.IsEmpty()) {
        return false;
    }
    processTouches (theEvent);
    return true;
}

bool ModelPrs_GestureDetector::TouchUpdateEvent (const ModelPrs_TouchEvent& theEvent)
{
    if (theEvent.IsEmpty()) {
        return false;
    }
    processTouches (theEvent);
    return true;
}

bool ModelPrs_GestureDetector::TouchEndEvent (const ModelPrs_TouchEvent& theEvent)
{
    if (theEvent.IsEmpty()) {
        return false;
    }
    processTouches (theEvent);
    // The two-finger centre, distance and angle are kept.
    reset();
    return true;
}

// Sorts the touches into new and held ones and works out what changed from the number of fingers
// in the previous event. Touches in a state other than 1, 2 or 4 enter neither list and so drop
// out of myTouches.
void ModelPrs_GestureDetector::processTouches (const ModelPrs_TouchEvent& theEvent)
{
    ModelPrs_GestureDetectorListener* aListener = listener();
    ModelPrs_TouchEvent::TouchList aBegan, aHeld;
    for (const ModelPrs_TouchEvent::Touch& aTouch : theEvent.Touches()) {
        if (aTouch.State() == 1) {
            aBegan.push_back (aTouch);
        } else if (aTouch.State() == 2 || aTouch.State() == 4) {
            aHeld.push_back (aTouch);
        }
    }
    const std::size_t aPreviousCount = myTouches.size();

    if (aPreviousCount == 2 && aHeld.size() == 1 && aBegan.empty()) {
        // One of two fingers lifted: the remaining one rotates from here.
        myPressPoint = aHeld.front().Position();
        myLastPoint = myPressPoint;
        // Set directly: the finger is already in motion, so no threshold applies.
        myIsDragging = true;
        report (GK_Rotate, ModelPrs_GS_Start, myPressPoint, myLastPoint);
    } else if (aPreviousCount == 1 && aHeld.empty()) {
        // The single finger is no longer held, which ends its rotation or, if it never became a
        // drag, counts as a tap without modifiers.
        if (myIsDragging) {
            report (GK_Rotate, ModelPrs_GS_Finish, myPressPoint, myLastPoint);
        } else if (aListener != nullptr) {
            aListener->OnTap (myPressPoint, 0);
        }
    }

    // Held fingers go before new ones. The order matters because the angle below runs from the
    // first finger to the second; swapping them would turn it by 180 degrees.
    myTouches = aHeld;
    myTouches.insert (myTouches.end(), aBegan.begin(), aBegan.end());

    if (myTouches.size() == 2) {
        const ModelData_Point2d& anA = myTouches[0].Position();
        const ModelData_Point2d& aB = myTouches[1].Position();
        const double aDistance = std::hypot (anA.X() - aB.X(), anA.Y() - aB.Y());
        const double aCentreX = (anA.X() + aB.X()) * 0.5;
        const double aCentreY = (anA.Y() + aB.Y()) * 0.5;
        // The Y difference is reversed, so angles grow counter-clockwise where Y points down: a
        // second finger straight above the first gives 90 degrees.
        double anAngle = std::atan2 (anA.Y() - aB.Y(), aB.X() - anA.X()) * 180.0 / M_PI;
        if (anAngle < 0.0) {
            anAngle += 360.0;
        }
        if (std::abs (anAngle - 360.0) <= 360.0 * 1e-12) {
            anAngle = 0.0;
        }
        // Brings the angle into the range above -180 up to 180; for example -90 became 270 above
        // and returns to -90 here.
        if (anAngle > 180.0) {
            anAngle -= 360.0;
        }
        const ModelData_Point2d aDelta (aCentreX - myLastCentreX, -(aCentreY - myLastCentreY));
        double anAngleDelta = anAngle - myLastAngle;
        // Takes the shorter way round: going from 170 to -170 degrees gives -340, which becomes a
        // turn of 20.
        if (anAngleDelta > 180.0) {
            anAngleDelta -= 360.0;
        } else if (anAngleDelta < -180.0) {
            anAngleDelta += 360.0;
        }
        // Relative to the previous event, not to the start of the gesture: fingers moving from 100
        // to 150 apart give 1.5.
        const double aFactor = aDistance / myLastDistance;
        myLastCentreX = aCentreX;
        myLastCentreY = aCentreY;
        myLastDistance = aDistance;
        myLastAngle = anAngle;
        // When a finger has just gone down, the stored values belong to an earlier pair, so they
        // are replaced above but no change is reported.
        if (aBegan.empty() && theEvent.Touches().size() == 2 && aListener != nullptr) {
            aListener->OnGesture (aDelta, aFactor, anAngleDelta);
        }
    } else if (myTouches.size() == 1) {
        const ModelData_Point2d aPoint = myTouches.front().Position();
        if (!aBegan.empty()) {
            // A new single finger starts afresh and has to pass the threshold before it rotates.
            myPressPoint = aPoint;
            myLastPoint = aPoint;
            myIsDragging = false;
        } else {
            if (!myIsDragging && isBeyondThreshold (aPoint)) {
                myIsDragging = true;
                report (GK_Rotate, ModelPrs_GS_Start, myPressPoint, myLastPoint);
            }
            if (myIsDragging) {
                // Until the drag starts the last point stays at the press point, so slow movement
                // adds up towards the threshold.
                myLastPoint = aPoint;
                report (GK_Rotate, ModelPrs_GS_Update, myPressPoint, myLastPoint);
            }
        }
    }
}

}
}
