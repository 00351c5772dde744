#ifndef _ModelPrs_ViewPortInput_HeaderFile
#define _ModelPrs_ViewPortInput_HeaderFile

#include <movri/ModelPrs_CursorType.hxx>
#include <movri/ModelPrs_GestureDetectorListener.hxx>
#include <movri/ModelPrs_GestureHandlerManager.hxx>
#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_MouseButton.hxx>
#include <movri/ModelPrs_MouseMode.hxx>
#include <movri/ModelPrs_ViewPortEventCode.hxx>

#include <memory>

namespace movri {

class ModelData_Point2d;

namespace internal {

class ModelPrs_EventImpl;
class ModelPrs_GestureDetector;
class ModelPrs_ManipulatorHandler;
class ModelPrs_ViewCube;
class ModelPrs_ViewCubeHandler;
class ModelPrs_ViewPortImpl;
class ModelPrs_ViewPortImplBackend;
class ModelPrs_ViewPortNotifyer;

//! The input side of one view port: its gesture handlers (camera gesture
//! detector, view-cube handler, manipulator handler, in that order, plus any a
//! host adds), the routing of raw input to them, and the gesture callbacks
//! that turn recognised gestures into coded events of the view-port backend
//! (PostEvent) and cursor requests to the host.
//!
//! Owned by its view-port backend, which must outlive it; the notifyer is the
//! host's (not owned, may be null: cursors and context menus are then
//! skipped). Everything runs on the host's input thread, which is the thread
//! of the view port's frames too (checked in debug builds).
class MOVRIVIEW_EXPORT ModelPrs_ViewPortInput : public ModelPrs_GestureDetectorListener,
                                                public ModelPrs_GestureHandlerManager
{
public:
    explicit ModelPrs_ViewPortInput (ModelPrs_ViewPortImplBackend& theBackend);
    ~ModelPrs_ViewPortInput() override;

    ModelPrs_ViewPortInput (const ModelPrs_ViewPortInput&) = delete;
    ModelPrs_ViewPortInput& operator= (const ModelPrs_ViewPortInput&) = delete;

    void SetNotifyer (ModelPrs_ViewPortNotifyer* theNotifyer) noexcept { myNotifyer = theNotifyer; }
    ModelPrs_ViewPortNotifyer* Notifyer() const noexcept { return myNotifyer; }

    //! Installs the three handlers with the front end as their context: a new
    //! gesture detector (reporting here, control button of the backend), a
    //! view-cube handler and a manipulator handler. Called once.
    void Install (ModelPrs_ViewPortImpl* theParent);
    //! Removes the installed handlers and forgets the front end (its
    //! destruction); a later Install starts afresh.
    void Uninstall();

    //! Gives the view-cube handler (when installed) a weak reference to the cube.
    void InitializeViewCubeHandler (const std::shared_ptr<ModelPrs_ViewCube>& theCube);

    //! Applies a new mouse mode to the detector and the cursor: 1 rubber band
    //! (cursor 2), 2 pan (cursor 0), 0 rotation (cursor 0). The caller skips
    //! unchanged modes; other values change nothing.
    void ApplyMouseMode (ModelPrs_MouseMode theMode);
    void SetControlButton (ModelPrs_MouseButton theButton);
    //! Enables or disables the view-cube handler.
    void SetViewCubeEnabled (bool theValue);

    const std::shared_ptr<ModelPrs_GestureDetector>& Detector() const noexcept { return myDetector; }
    std::shared_ptr<ModelPrs_ViewCubeHandler> ViewCubeHandler() const;
    std::shared_ptr<ModelPrs_ManipulatorHandler> ManipulatorHandler() const;

    //! Sends the cursor of the type with its resource name (host subclasses).
    void DoSetCursor (ModelPrs_CursorType theType);
    void DoShowContextMenu (const ModelData_Point2d& thePoint);

    // Gesture callbacks.
    void OnMoveTo (ModelPrs_GestureState theState, const ModelData_Point2d& thePoint) override;
    void OnUnhighlight (const ModelData_Point2d& thePoint) override;
    void OnPan (ModelPrs_GestureState theState, const ModelData_Point2d& theFrom, const ModelData_Point2d& theTo) override;
    void OnRotate (ModelPrs_GestureState theState, const ModelData_Point2d& theFrom, const ModelData_Point2d& theTo) override;
    void OnZoom (ModelPrs_GestureState theState, const ModelData_Point2d& theFrom, const ModelData_Point2d& theTo) override;
    void OnZoomAtPoint (ModelPrs_GestureState theState, const ModelData_Point2d& thePoint, double theFactor) override;
    void OnTap (const ModelData_Point2d& thePoint, int theModifiers) override;
    void OnContextMenu (const ModelData_Point2d& thePoint, int theModifiers) override;
    void OnTurn (ModelPrs_GestureState theState, const ModelData_Point2d& thePoint, double theAngle) override;
    void OnGesture (const ModelData_Point2d& theDelta, double theFactor, double theAngle) override;
    void OnSelection (ModelPrs_GestureState theState, const ModelData_Point2d& theFrom, const ModelData_Point2d& theTo) override;

    //! The events and cursors of one drag gesture (pan, rotation, zoom).
    struct DragGesture;

private:
    //! Posts to the backend; every gesture's event goes through here.
    void post (ModelPrs_ViewPortEventCode theCode, const std::shared_ptr<ModelPrs_EventImpl>& thePayload);
    void postPoint (ModelPrs_ViewPortEventCode theCode, const ModelData_Point2d& thePoint);
    void onDrag (const DragGesture& theGesture, ModelPrs_GestureState theState,
                 const ModelData_Point2d& theFrom, const ModelData_Point2d& theTo);

private:
    ModelPrs_ViewPortImplBackend&             myBackend;
    ModelPrs_ViewPortImpl*                    myParent;
    ModelPrs_ViewPortNotifyer*                myNotifyer;
    std::shared_ptr<ModelPrs_GestureDetector> myDetector;
};

}
}

#endif
