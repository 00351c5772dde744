#ifndef _ModelPrs_OCCManipulatorBackend_HeaderFile
#define _ModelPrs_OCCManipulatorBackend_HeaderFile

#include <movri/ModelPrs_ManipulatorBackend.hxx>
#include <movri/ModelPrs_OCCManipulatorInteractiveObject.hxx>
#include <movri/ModelPrs_OCCProtractorInteractiveObject.hxx>
#include <movri/ModelPrs_OCCRulerInteractiveObject.hxx>

#include <movri/core/ModelData_Direction.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <memory>
#include <mutex>

namespace movri {
namespace internal {

class ModelPrs_OCCViewPortImplBackend;

//! The OCCT manipulator backend: owns the gizmo, the ruler and the
//! protractor, attaches the gizmo to the interactive objects of one scene
//! node, turns the gesture handler's calls into drag steps and observer
//! callbacks, and gives the node its new transformation and boxes when a drag
//! ends. The gizmo, ruler and protractor are shown and removed through the
//! owning view port's immediate queues (at its next frame). Host GUI thread;
//! calls into the scene's interactive context (AttachTo, SetMode) hold the
//! scene's mutex, and are refused with Base_Exception when the manipulator
//! belongs to no view port with a scene.
class MOVRIVIEW_EXPORT ModelPrs_OCCManipulatorBackend : public ModelPrs_ManipulatorBackend
{
public:
    ModelPrs_OCCManipulatorBackend();
    ~ModelPrs_OCCManipulatorBackend() override;

    ModelPrs_ManipulatorMode Mode() const override;
    void SetMode (ModelPrs_ManipulatorMode theMode) override;
    void SetColor (const ModelData_Color& theColor, const ModelData_Color& theOtherColor,
                   const ModelData_Color& theTextColor) override;
    ModelPrs_SceneNode AttachedTo() const override { return myNode; }
    //! Refuses a node in no scene (never added, or removed from its scene) and
    //! one of another scene than the view port's.
    void CheckAttachable (const ModelPrs_SceneNode& theNode) const override;
    void AttachTo (const ModelPrs_SceneNode& theNode) override;
    void Detach() override;
    //! Detach, and the gizmo, ruler and protractor leave the scene's
    //! interactive context at once (the view port's queues are not processed
    //! any more); the view port is let go of. The objects of a drag under way
    //! go back to where it found them.
    void ReleaseViewPort() override;
    ModelPrs_ManipulatorDetection Detect (const ModelData_Point2d& thePosition) override;
    void StartTransformation (const ModelData_Point2d& thePosition) override;
    //! A rounding failure of the step (a value that is not finite) is logged
    //! and the step skipped; it never leaves the gizmo locked.
    void Transform (const ModelData_Point2d& thePosition) override;
    void StopTransformation (const ModelData_Point2d& thePosition) override;
    void ResetTransformation() override;
    void Highlight() override;
    void Unhighlight() override;
    //! Also lets go of the node once a scene update has taken it out of the
    //! view port's scene (its presentations left the display).
    void UpdatePosition() override;

    //! The view port whose frames show the gizmo and whose camera drags use (kept weakly).
    void SetOCCViewPort (const std::shared_ptr<ModelPrs_OCCViewPortImplBackend>& theViewPort) { myViewPort = theViewPort; }
    void DisplayInViewPort (const Handle(AIS_InteractiveObject)& theObject) const;
    void RemoveFromViewPort (const Handle(AIS_InteractiveObject)& theObject) const;
    //! inverse(parent world) x drag x parent world: the drag in the frame of the node's parent.
    ModelData_Transformation RelativeTransformation() const;

    const Handle(ModelPrs_OCCManipulatorInteractiveObject)& Gizmo() const noexcept { return myGizmo; }
    const Handle(ModelPrs_OCCRulerInteractiveObject)& Ruler() const noexcept { return myRuler; }
    const Handle(ModelPrs_OCCProtractorInteractiveObject)& Protractor() const noexcept { return myProtractor; }

private:
    //! The scene's interactive-context mutex, locked; Base_Exception naming theCall without a scene.
    std::unique_lock<std::recursive_mutex> lockScene (const char* theCall) const;
    //! Whether theNode hangs under the root of the view port's scene.
    bool isInViewPortScene (const ModelPrs_SceneNode& theNode) const;

private:
    int                                              myLastMode;
    ModelData_Direction                              myLastDirection;
    Handle(ModelPrs_OCCManipulatorInteractiveObject) myGizmo;
    Handle(ModelPrs_OCCRulerInteractiveObject)       myRuler;
    Handle(ModelPrs_OCCProtractorInteractiveObject)  myProtractor;
    std::weak_ptr<ModelPrs_OCCViewPortImplBackend>   myViewPort;
    ModelPrs_SceneNode                               myNode;
    ModelData_Transformation                         myParentWorldTransformation;
    ModelData_Transformation                         myNodeStartTransformation;
    bool                                             myStarted;
};

}
}

#endif
