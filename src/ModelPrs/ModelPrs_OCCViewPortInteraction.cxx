/*
 * Applies pointer and touch events to an OCCT view. Dispatch reads the payload type that the event
 * code implies, then hovers, pans, rotates, zooms, selects, fits or draws the rubber band. Drags
 * share myAnchor, so a start event has to come before its updates; panning keeps the anchor at the
 * start point, zooming moves it along. A tap goes on to SelectAtPoint, which lends the selection
 * backend a temporary observer to reach the host's one. Animated moves are not carried out here
 * but queued in myAnimator as data objects.
 */
#include <movri/ModelPrs_OCCViewPortInteraction.hxx>

#include <movri/ModelPrs_FitAreaEventImpl.hxx>
#include <movri/ModelPrs_HostCallbackScope.hxx>
#include <movri/ModelPrs_KeyboardModifier.hxx>
#include <movri/ModelPrs_OCCManipulatorInteractiveObjectOwner.hxx>
#include <movri/ModelPrs_OCCSceneBackend.hxx>
#include <movri/ModelPrs_OCCSelectionManagerBackend.hxx>
#include <movri/ModelPrs_OCCViewPortChangeCameraAnimationData.hxx>
#include <movri/ModelPrs_OCCViewPortFitAllAnimationData.hxx>
#include <movri/ModelPrs_OCCViewPortFitAreaAnimationData.hxx>
#include <movri/ModelPrs_OCCViewPortFitBoxAnimationData.hxx>
#include <movri/ModelPrs_OCCViewPortRotationAnimationData.hxx>
#include <movri/ModelPrs_OneValueEventImpl.hxx>
#include <movri/ModelPrs_SelectionChangesObserver.hxx>
#include <movri/ModelPrs_TapEventImpl.hxx>
#include <movri/ModelPrs_TouchGestureEventImpl.hxx>
#include <movri/ModelPrs_TwoPointEventImpl.hxx>

#include <algorithm>
#include <cmath>
#include <climits>
#include <limits>

namespace movri {
namespace internal {

namespace {

// The cast is not checked at run time, so the type a caller names has to be the one stored for
// that event code. An empty payload must be ruled out first, as Dispatch does.
template <typename T>
const T& Payload (const ModelPrs_ViewPortEvent& theEvent)
{
    return *static_cast<const T*> (theEvent.Payload.get());
}

// Serves the hover, pan, rotation and zoom codes, whose payload is a single point not yet
// multiplied by the ratio.
const ModelData_Point2d& PointOf (const ModelPrs_ViewPortEvent& theEvent)
{
    return Payload<ModelPrs_OneValueEventImpl<ModelData_Point2d>> (theEvent).Value();
}

//! Stands in the selection backend's observer slot during a pick and hands
//! the report to the host's observer as a pick in the scene.
class ScenePickRelay : public ModelPrs_SelectionChangesObserver
{
public:
    typedef ModelPrs_ObserverSlot<ModelPrs_SelectionChangesObserver>::Cell Cell;

    explicit ScenePickRelay (const Cell& theHost) : myHost (theHost) {}

    void SelectionChangedByScene (const ModelPrs_Selection& theCurrent, const ModelPrs_Selection& theSelected,
                                  const ModelPrs_Selection& theDeselected) override
    {
        relay (theCurrent, theSelected, theDeselected);
    }
    // A report made in the manager's name is passed on as a scene report too, because during a
    // pick the change came from the view.
    void SelectionChangedByManager (const ModelPrs_Selection& theCurrent, const ModelPrs_Selection& theSelected,
                                    const ModelPrs_Selection& theDeselected) override
    {
        relay (theCurrent, theSelected, theDeselected);
    }

private:
    void relay (const ModelPrs_Selection& theCurrent, const ModelPrs_Selection& theSelected,
                const ModelPrs_Selection& theDeselected)
    {
        // There are two ways to have no host observer: an empty cell, or a cell that holds a null
        // pointer.
        if (!myHost || *myHost == nullptr) {
            return;
        }
        // The callback captures copies of the cell and the selections, not this: the relay is a
        // local of SelectAtPoint and may be gone when the host is called.
        const Cell aHost = myHost;
        ModelPrs_HostCallbackScope::Invoke ([aHost, theCurrent, theSelected, theDeselected]() {
            (*aHost)->SelectionChangedByScene (theCurrent, theSelected, theDeselected);
        });
    }

    Cell myHost;
};

// Registers the host's observer again, or empties the slot if there was none. Either way the slot
// stops referring to the relay, which dies with SelectAtPoint.
void restore (ModelPrs_ObserverSlot<ModelPrs_SelectionChangesObserver>& theSlot,
              const ModelPrs_ObserverSlot<ModelPrs_SelectionChangesObserver>::Cell& theHost)
{
    if (theHost && *theHost != nullptr) {
        theSlot.Register (**theHost);
    } else {
        theSlot.Clear();
    }
}

//! A pointer coordinate in device pixels, truncated and held to the range of
//! int (a pointer far off screen must not overflow the conversion).
int Scaled (double theValue, double theRatio)
{
    // The product is limited while still a double. At a ratio of 1.5, 100.7 becomes 151.05 and
    // then 151; truncation is towards zero, so -0.7 at ratio 1 gives 0.
    const double aValue = theValue * theRatio, aLimit = static_cast<double> (std::numeric_limits<int>::max());
    // NaN needs its own test: its comparisons are false, so min and max would turn it into the
    // upper limit.
    return std::isnan (aValue) ? 0 : static_cast<int> (std::max (-aLimit, std::min (aLimit, aValue)));
}

}

// The rubber band is made once and reused: Rectangle events move its corners and StartFitArea
// erases it from the context.
ModelPrs_OCCViewPortInteraction::ModelPrs_OCCViewPortInteraction()
    : myAnchor (0.0, 0.0),
      myRubberBand (new ModelPrs_OCCRubberBandInteractiveObject())
{
}

ModelPrs_OCCViewPortInteraction::~ModelPrs_OCCViewPortInteraction() = default;

// Lists the codes that have a case in Dispatch. A new gesture has to be added to both switches,
// since Dispatch turns away whatever is refused here.
bool ModelPrs_OCCViewPortInteraction::IsGestureCode (ModelPrs_ViewPortEventCode theCode) noexcept
{
    switch (theCode) {
        case ViewPortEvent_HoverMove:
        case ViewPortEvent_Unhighlight:
        case ViewPortEvent_PanStart:
        case ViewPortEvent_PanUpdate:
        case ViewPortEvent_RotationStart:
        case ViewPortEvent_RotationUpdate:
        case ViewPortEvent_ZoomStart:
        case ViewPortEvent_ZoomUpdate:
        case ViewPortEvent_Tap:
        case ViewPortEvent_TouchGesture:
        case ViewPortEvent_FitArea:
        case ViewPortEvent_Rectangle:
            return true;
        default:
            return false;
    }
}

// Returns true when the code belongs here, even if a missing context left nothing to do, and false
// when the event was not taken. theAnimate is written only for a fit-area event, so the caller has
// to give it a value beforehand.
bool ModelPrs_OCCViewPortInteraction::Dispatch (const ModelPrs_ViewPortEvent& theEvent, const Handle(V3d_View)& theView,
                                                const std::shared_ptr<ModelPrs_OCCSceneBackend>& theScene,
                                                double theRatio, bool& theAnimate)
{
    if (!IsGestureCode (theEvent.Code) || theView.IsNull() || !theEvent.Payload) {
        return false;
    }
    // Without a scene the handle stays null: hovering, selection and the rubber band are skipped,
    // while the camera gestures still work on the view.
    const Handle(AIS_InteractiveContext) aContext = theScene ? theScene->Context() : Handle(AIS_InteractiveContext)();
    switch (theEvent.Code) {
        case ViewPortEvent_HoverMove: {
            if (!aContext.IsNull()) {
                const ModelData_Point2d& aPoint = PointOf (theEvent);
                aContext->MoveTo (Scaled (aPoint.X(), theRatio), Scaled (aPoint.Y(), theRatio), theView, Standard_False);
            }
            return true;
        }
        case ViewPortEvent_Unhighlight: {
            // A gizmo part keeps its own highlight: the drag or the next hover ends it.
            if (!aContext.IsNull()
                && Handle(ModelPrs_OCCManipulatorInteractiveObjectOwner)::DownCast (aContext->DetectedOwner()).IsNull()) {
                // No window reaches this position, so nothing is detected there and the current
                // highlight is dropped.
                aContext->MoveTo (INT_MAX, INT_MAX, theView, Standard_False);
            }
            return true;
        }
        case ViewPortEvent_PanStart:
            myAnchor = PointOf (theEvent);
            // Equal points pan by zero; the call is made for its start flag, which has the view
            // remember the camera that later updates are measured from.
            PanView (theView, myAnchor, myAnchor, theRatio, true);
            return true;
        case ViewPortEvent_PanUpdate:
            // The anchor stays put, because without the start flag the view pans from the
            // remembered camera. With the anchor at x = 100 and ratio 1, updates at 110 and 130
            // pass 10 and then 30, not 10 and 20.
            PanView (theView, myAnchor, PointOf (theEvent), theRatio, false);
            return true;
        case ViewPortEvent_RotationStart: {
            myAnchor = PointOf (theEvent);
            // A threshold of 0.0 turns off OCCT's rotation about the viewing axis near the
            // window's edge, so a drag orbits wherever it begins.
            theView->StartRotation (Scaled (myAnchor.X(), theRatio), Scaled (myAnchor.Y(), theRatio), 0.0);
            return true;
        }
        case ViewPortEvent_RotationUpdate: {
            const ModelData_Point2d& aPoint = PointOf (theEvent);
            // Takes the position itself, not a difference: the view compares it with the point
            // given to StartRotation.
            theView->Rotation (Scaled (aPoint.X(), theRatio), Scaled (aPoint.Y(), theRatio));
            return true;
        }
        case ViewPortEvent_ZoomStart:
            myAnchor = PointOf (theEvent);
            // Equal points give a factor of 1, so the scale stays as it is and only the start is
            // recorded.
            ZoomView (theView, myAnchor, myAnchor, theRatio, true);
            return true;
        case ViewPortEvent_ZoomUpdate: {
            const ModelData_Point2d aPoint = PointOf (theEvent);
            ZoomView (theView, myAnchor, aPoint, theRatio, false);
            // SetZoom multiplies the current scale, so each update may pass only the step since
            // the last one. With a fixed anchor the earlier steps would be applied again.
            myAnchor = aPoint;
            return true;
        }
        case ViewPortEvent_Tap: {
            const ModelPrs_TapEventImpl& aTap = Payload<ModelPrs_TapEventImpl> (theEvent);
            // This is an equality, not a bit test: a value that holds anything besides Control
            // replaces the selection.
            SelectAtPoint (theView, theScene, aTap.Value(), theRatio, aTap.myModifiers == ModelPrs_KM_ControlModifier);
            return true;
        }
        case ViewPortEvent_TouchGesture: {
            const ModelPrs_TouchGestureEventImpl& aGesture = Payload<ModelPrs_TouchGestureEventImpl> (theEvent);
            // A gesture event carries increments, so both calls set the start flag and work from
            // the camera as it is now.
            theView->Pan (static_cast<int> (aGesture.myDelta.X()), static_cast<int> (aGesture.myDelta.Y()),
                          aGesture.myZoomFactor, Standard_True);
            // Degrees become radians and the sign is reversed: an angle of 90 turns the view by
            // about -1.571.
            theView->Turn (0.0, 0.0, -aGesture.myAngle * M_PI / 180.0, Standard_True);
            return true;
        }
        case ViewPortEvent_FitArea: {
            const ModelPrs_FitAreaEventImpl& aFit = Payload<ModelPrs_FitAreaEventImpl> (theEvent);
            // Set before StartFitArea looks at the corners, so it can be true although the area
            // was too small and nothing was queued.
            theAnimate = aFit.myAnimate;
            StartFitArea (theView, aContext, aFit.myFirst, aFit.mySecond, aFit.myAnimate, theRatio);
            return true;
        }
        case ViewPortEvent_Rectangle: {
            const ModelPrs_TwoPointEventImpl& aCorners = Payload<ModelPrs_TwoPointEventImpl> (theEvent);
            // Only corners that moved recompute the rectangle.
            myRubberBand->SetCorners (aCorners.myFirst.X(), aCorners.myFirst.Y(), aCorners.mySecond.X(), aCorners.mySecond.Y());
            if (!aContext.IsNull()) {
                // Display is repeated for each event because an earlier fit may have erased the
                // band; Update then refreshes the presentation if it was already shown.
                aContext->Display (myRubberBand, Standard_False);
                aContext->Update (myRubberBand, Standard_False);
            }
            return true;
        }
        default:
            return false;
    }
}

// Window y grows downwards and the view's pan upwards, hence the minus sign. From (10, 10) to (20,
// 30) at ratio 2 the view pans by 20 and -40 pixels.
void ModelPrs_OCCViewPortInteraction::PanView (const Handle(V3d_View)& theView, const ModelData_Point2d& theFrom,
                                               const ModelData_Point2d& theTo, double theRatio, bool theStart)
{
    theView->Pan (static_cast<int> ((theTo.X() - theFrom.X()) * theRatio),
                  static_cast<int> (-(theTo.Y() - theFrom.Y()) * theRatio),
                  1.0, theStart ? Standard_True : Standard_False);
}

void ModelPrs_OCCViewPortInteraction::ZoomView (const Handle(V3d_View)& theView, const ModelData_Point2d& theFrom,
                                                const ModelData_Point2d& theTo, double theRatio, bool theStart)
{
    const double dx = theTo.X() - theFrom.X(), dy = theTo.Y() - theFrom.Y();
    // A drag of 100 device pixels doubles or halves the size. Moving by (60, -80) at ratio 1 gives
    // k = 2 and, as dx - dy is 140, zooms in by 2; (-60, 80) gives 0.5. Since k is at least 1, the
    // factor stays above zero, as SetZoom demands.
    const double k = std::sqrt (dx * dx + dy * dy) * theRatio / 100.0 + 1.0;
    // Window y grows downwards: right or up zooms in.
    theView->SetZoom (dx - dy > 0.0 ? k : 1.0 / k, theStart ? Standard_True : Standard_False);
}

void ModelPrs_OCCViewPortInteraction::SelectAtPoint (const Handle(V3d_View)& theView,
                                                     const std::shared_ptr<ModelPrs_OCCSceneBackend>& theScene,
                                                     const ModelData_Point2d& thePoint, double theRatio, bool theMulti)
{
    if (!theScene || theScene->Context().IsNull()) {
        return;
    }
    const Handle(AIS_InteractiveContext)& aContext = theScene->Context();
    // SelectDetected acts on what the last MoveTo found, so the tap detects at its own point
    // first; otherwise an earlier hover would decide the pick.
    aContext->MoveTo (Scaled (thePoint.X(), theRatio), Scaled (thePoint.Y(), theRatio), theView, Standard_False);
    // ShiftSelect / Select without viewer update.
    aContext->SelectDetected (theMulti ? AIS_SelectionScheme_XOR : AIS_SelectionScheme_Replace);

    // Without a selection backend the context's selection has changed all the same, but there is
    // nobody to report it.
    ModelPrs_OCCSelectionManagerBackend* aBackend = theScene->SelectionBackend();
    if (aBackend == nullptr) {
        return;
    }
    // The backend's own notification keeps its last notified selection and
    // computes the differences; a relay in the observer slot turns the report
    // into SelectionChangedByScene for the host's observer, which runs once
    // the frame has released the scene's lock. The scene's mutex is held, so
    // no manager notification runs meanwhile.
    ModelPrs_ObserverSlot<ModelPrs_SelectionChangesObserver>& aSlot = aBackend->ObserverSlot();
    // Has to be read before the relay is registered, because restore needs it to put the host's
    // observer back.
    const ModelPrs_ObserverSlot<ModelPrs_SelectionChangesObserver>::Cell aHost = aSlot.Get();
    ScenePickRelay aRelay (aHost);
    aSlot.Register (aRelay);
    // The slot refers to a local object, so it must be restored on the way out of an exception as
    // well.
    try {
        aBackend->NotifySelectionChanged();
    } catch (...) {
        restore (aSlot, aHost);
        throw;
    }
    restore (aSlot, aHost);
}

void ModelPrs_OCCViewPortInteraction::StartFitArea (const Handle(V3d_View)& theView,
                                                    const Handle(AIS_InteractiveContext)& theContext,
                                                    const ModelData_Point2d& theFirst, const ModelData_Point2d& theSecond,
                                                    bool theAnimate, double theRatio)
{
    const double dx = theFirst.X() - theSecond.X(), dy = theFirst.Y() - theSecond.Y();
    // Compares the squared distance: corners no more than 1e-7 apart count as one point and give
    // no area to fit.
    if (dx * dx + dy * dy <= 1e-14) {
        return;
    }
    if (theAnimate) {
        // The corners travel with the ratio, because the fit is computed later, when the animator
        // takes up the request.
        myAnimator.Queue (std::make_shared<ModelPrs_OCCViewPortFitAreaAnimationData> (theFirst, theSecond, theRatio));
    } else {
        ModelPrs_OCCViewPortFitAreaAnimationData::WindowFit (theView, theFirst, theSecond, theRatio);
    }
    // The rectangle goes as soon as the fit is requested, without waiting for an animation to end.
    if (!theContext.IsNull()) {
        theContext->Erase (myRubberBand, Standard_False);
    }
}

// The Queue methods need no view: each packs its request into a data object, which is given the
// view when it makes its animation.
void ModelPrs_OCCViewPortInteraction::QueueFitAll()
{
    myAnimator.Queue (std::make_shared<ModelPrs_OCCViewPortFitAllAnimationData>());
}

void ModelPrs_OCCViewPortInteraction::QueueFitBox (const ModelData_Box& theBox)
{
    myAnimator.Queue (std::make_shared<ModelPrs_OCCViewPortFitBoxAnimationData> (theBox));
}

// Only the type is stored. The start and end cameras are worked out in MakeAnimation, from the
// view as it stands then.
void ModelPrs_OCCViewPortInteraction::QueueRotation (ModelPrs_CameraPositionType theType)
{
    myAnimator.Queue (std::make_shared<ModelPrs_OCCViewPortRotationAnimationData> (theType));
}

void ModelPrs_OCCViewPortInteraction::QueueChangeCamera (const ModelData_Point& theEye, const ModelData_Point& theTarget,
                                                         const ModelData_Direction& theUp)
{
    myAnimator.Queue (std::make_shared<ModelPrs_OCCViewPortChangeCameraAnimationData> (theEye, theTarget, theUp));
}

}
}
