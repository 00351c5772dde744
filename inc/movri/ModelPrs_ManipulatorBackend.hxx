#ifndef _ModelPrs_ManipulatorBackend_HeaderFile
#define _ModelPrs_ManipulatorBackend_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_ManipulatorDetection.hxx>
#include <movri/ModelPrs_ManipulatorMode.hxx>
#include <movri/ModelPrs_ObserverSlot.hxx>
#include <movri/ModelPrs_SceneNode.hxx>

#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_Point2d.hxx>

namespace movri {

class ModelPrs_ManipulatorObserver;

namespace internal {

//! Both parts offered: what a new manipulator reports as its mode.
constexpr int ModelPrs_ManipulatorAllModes = ModelPrs_MM_Translation | ModelPrs_MM_Rotation;
static_assert (ModelPrs_ManipulatorAllModes == 3, "arrows and rings");

//! The toolkit side of a manipulator: the gizmo, what it is attached to, and
//! the drag. Made by the backend factory, held by std::shared_ptr. Pointer
//! positions are in device pixels. Called on the host's GUI thread; holds the
//! host's observer (not owned), which it calls synchronously.
class MOVRIVIEW_EXPORT ModelPrs_ManipulatorBackend
{
public:
    ModelPrs_ManipulatorBackend();
    virtual ~ModelPrs_ManipulatorBackend();

    ModelPrs_ManipulatorBackend (const ModelPrs_ManipulatorBackend&) = delete;
    ModelPrs_ManipulatorBackend& operator= (const ModelPrs_ManipulatorBackend&) = delete;

    virtual ModelPrs_ManipulatorMode Mode() const = 0;
    virtual void SetMode (ModelPrs_ManipulatorMode theMode) = 0;
    //! Part colour, colour of the other parts while one is active, text colour.
    virtual void SetColor (const ModelData_Color& theColor, const ModelData_Color& theOtherColor,
                           const ModelData_Color& theTextColor) = 0;

    virtual ModelPrs_SceneNode AttachedTo() const = 0;
    virtual void AttachTo (const ModelPrs_SceneNode& theNode) = 0;
    virtual void Detach() = 0;
    //! The owning view port is going: the gizmo lets go of its node and leaves
    //! the display for good. Detach by default.
    virtual void ReleaseViewPort() { Detach(); }

    //! The part under the pointer, as the view's hover detection found it.
    virtual ModelPrs_ManipulatorDetection Detect (const ModelData_Point2d& thePosition) = 0;
    virtual void StartTransformation (const ModelData_Point2d& thePosition) = 0;
    virtual void Transform (const ModelData_Point2d& thePosition) = 0;
    virtual void StopTransformation (const ModelData_Point2d& thePosition) = 0;
    virtual void ResetTransformation() = 0;
    virtual void Highlight() = 0;
    virtual void Unhighlight() = 0;
    //! Follows the attached objects when they moved for another reason; called
    //! by the owning view port before it processes its events.
    virtual void UpdatePosition() = 0;
    //! Raises Base_Exception naming ModelPrs_Manipulator::AttachTo when theNode
    //! (not null) cannot be attached; the front end calls it before anything
    //! changes. Accepts every node by default.
    virtual void CheckAttachable (const ModelPrs_SceneNode& theNode) const;

    //! One observer at a time; a new one replaces the old one.
    void Register (ModelPrs_ManipulatorObserver& theObserver) { myObserver.Register (theObserver); }
    void Unregister() { myObserver.Clear(); }
    //! The registered observer or null.
    ModelPrs_ManipulatorObserver* Observer() const { return myObserver.Current(); }

private:
    ModelPrs_ObserverSlot<ModelPrs_ManipulatorObserver> myObserver;
};

}
}

#endif
