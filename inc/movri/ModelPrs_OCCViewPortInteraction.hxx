#ifndef _ModelPrs_OCCViewPortInteraction_HeaderFile
#define _ModelPrs_OCCViewPortInteraction_HeaderFile

#include <movri/ModelPrs_CameraPositionType.hxx>
#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_OCCRubberBandInteractiveObject.hxx>
#include <movri/ModelPrs_OCCViewPortAnimator.hxx>
#include <movri/ModelPrs_ViewPortEvent.hxx>

#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_Direction.hxx>
#include <movri/core/ModelData_Point.hxx>
#include <movri/core/ModelData_Point2d.hxx>

#include <AIS_InteractiveContext.hxx>
#include <V3d_View.hxx>

#include <memory>

namespace movri {
namespace internal {

class ModelPrs_OCCSceneBackend;

//! The gesture side of an OCC view port: the effects of the pointer event
//! codes (hover, unhighlight, pan, rotation and zoom starts and updates, tap,
//! touch or wheel gesture, fit area, rubber band) on the view, the scene's
//! context and the rubber band, the gesture anchor they share, and the
//! view port's camera animations (animated fits, orientations and camera
//! changes are queued here and stepped once per frame).
//!
//! Rendering thread only, with the scene backend's recursive mutex held.
//! Window points are logical pixels (origin top left) scaled by the device
//! pixel ratio and truncated before they reach OCCT; the rubber band's corners
//! and the touch gesture's deltas are device pixels already.
class MOVRIVIEW_EXPORT ModelPrs_OCCViewPortInteraction
{
public:
    ModelPrs_OCCViewPortInteraction();
    ~ModelPrs_OCCViewPortInteraction();

    ModelPrs_OCCViewPortInteraction (const ModelPrs_OCCViewPortInteraction&) = delete;
    ModelPrs_OCCViewPortInteraction& operator= (const ModelPrs_OCCViewPortInteraction&) = delete;

    //! Applies a pointer event code; false for every other code (nothing done).
    //! theAnimate receives the animate flag of a fit area.
    bool Dispatch (const ModelPrs_ViewPortEvent& theEvent, const Handle(V3d_View)& theView,
                   const std::shared_ptr<ModelPrs_OCCSceneBackend>& theScene, double theRatio, bool& theAnimate);

    //! Whether Dispatch applies the code.
    static bool IsGestureCode (ModelPrs_ViewPortEventCode theCode) noexcept;

    void PanView (const Handle(V3d_View)& theView, const ModelData_Point2d& theFrom, const ModelData_Point2d& theTo,
                  double theRatio, bool theStart);
    void ZoomView (const Handle(V3d_View)& theView, const ModelData_Point2d& theFrom, const ModelData_Point2d& theTo,
                   double theRatio, bool theStart);
    //! Picks at the point (Select, or ShiftSelect when theMulti) and reports
    //! the changed selection to the scene's observer as SelectionChangedByScene
    //! once the frame has released the scene's lock.
    void SelectAtPoint (const Handle(V3d_View)& theView, const std::shared_ptr<ModelPrs_OCCSceneBackend>& theScene,
                        const ModelData_Point2d& thePoint, double theRatio, bool theMulti);
    //! Zoom to a window rectangle (queued when animated); coincident corners do
    //! nothing at all, otherwise the rubber band is erased.
    void StartFitArea (const Handle(V3d_View)& theView, const Handle(AIS_InteractiveContext)& theContext,
                       const ModelData_Point2d& theFirst, const ModelData_Point2d& theSecond,
                       bool theAnimate, double theRatio);

    // Animated camera requests (queued, applied by ProcessAnimations in later frames).
    void QueueFitAll();
    void QueueFitBox (const ModelData_Box& theBox);
    void QueueRotation (ModelPrs_CameraPositionType theType);
    void QueueChangeCamera (const ModelData_Point& theEye, const ModelData_Point& theTarget, const ModelData_Direction& theUp);

    //! Per-frame animation step; true while an animation runs.
    bool ProcessAnimations (const Handle(V3d_View)& theView) { return myAnimator.ProcessAnimations (theView); }
    ModelPrs_OCCViewPortAnimator& Animator() noexcept { return myAnimator; }

    const Handle(ModelPrs_OCCRubberBandInteractiveObject)& RubberBand() const noexcept { return myRubberBand; }
    const ModelData_Point2d& Anchor() const noexcept { return myAnchor; }

private:
    ModelData_Point2d                               myAnchor;
    Handle(ModelPrs_OCCRubberBandInteractiveObject) myRubberBand;
    ModelPrs_OCCViewPortAnimator                    myAnimator;
};

}
}

#endif
