#ifndef _ModelPrs_ViewPortImpl_HeaderFile
#define _ModelPrs_ViewPortImpl_HeaderFile

#include <movri/ModelPrs_HoverEvent.hxx>
#include <movri/ModelPrs_MouseEvent.hxx>
#include <movri/ModelPrs_TouchEvent.hxx>
#include <movri/ModelPrs_ViewPortImplBackend.hxx>
#include <movri/ModelPrs_ViewPortInput.hxx>
#include <movri/ModelPrs_WheelEvent.hxx>

#include <memory>

namespace movri {

class ModelPrs_Scene;

namespace internal {

class ModelPrs_ViewPortNotifyer;

//! The on-screen view port as a host toolkit library sees it. A host derives
//! from it, passes its notifyer, creates its renderer in InitializeRenderer and
//! then calls AttachToScene and Initialize; afterwards Render whenever the
//! notifyer asks and while HasAnimation is true. Everything else forwards to
//! the backend. Host thread only. Destruction detaches from the scene.
class MOVRIVIEW_EXPORT ModelPrs_ViewPortImpl
{
public:
    //! A backend from the backend factory; no notifyer.
    ModelPrs_ViewPortImpl();
    explicit ModelPrs_ViewPortImpl (ModelPrs_ViewPortNotifyer& theNotifyer);
    ModelPrs_ViewPortImpl (const std::shared_ptr<ModelPrs_ViewPortImplBackend>& theBackend,
                           ModelPrs_ViewPortNotifyer& theNotifyer);
    virtual ~ModelPrs_ViewPortImpl();

    ModelPrs_ViewPortImpl (const ModelPrs_ViewPortImpl&) = delete;
    ModelPrs_ViewPortImpl& operator= (const ModelPrs_ViewPortImpl&) = delete;

    //! Attaches to the scene (the backend's answer) and gives the exploder its root.
    virtual bool AttachToScene (const ModelPrs_Scene& theScene);
    //! Initialises under movri_try_run: false (with a log line) when the
    //! backend fails or throws Base_Exception.
    virtual bool Initialize();
    //! Creates and stores the renderer; empty here.
    virtual void InitializeRenderer();
    //! The class named by the Base_Exception messages of refused requests:
    //! "ModelPrs_ViewPortImpl" here.
    virtual const char* ClassName() const;

    void DetachFromScene()                    { myBackend->DetachFromScene(); }
    bool IsAttachedToScene() const            { return myBackend->IsAttachedToScene(); }
    bool IsInitialized() const                { return myBackend->IsInitialized(); }
    void Resize (const ModelPrs_Size& theSize) { myBackend->Resize (theSize); }
    ModelPrs_Renderer& Renderer()             { return myBackend->Renderer(); }
    bool Render()                             { return myBackend->Render(); }
    bool HasAnimation() const                 { return myBackend->HasAnimation(); }
    //! Redraw at the next frame even when nothing changed.
    void ForceUpdate()                        { myBackend->OnForceUpdate(); }

    ModelPrs_MouseButton ControlMouseButton() const { return myBackend->ControlMouseButton(); }
    void SetControlMouseButton (ModelPrs_MouseButton theButton) { myBackend->SetControlMouseButton (theButton); }
    bool SelectionEnabled() const             { return myBackend->SelectionEnabled(); }
    void SetSelectionEnabled (bool theValue)  { myBackend->SetSelectionEnabled (theValue); }
    bool HighlightEnabled() const             { return myBackend->HighlightEnabled(); }
    void SetHighlightEnabled (bool theValue)  { myBackend->SetHighlightEnabled (theValue); }
    double DevicePixelRatio() const           { return myBackend->DevicePixelRatio(); }
    void SetDevicePixelRatio (double theValue) { myBackend->SetDevicePixelRatio (theValue); }
    ModelPrs_CameraProjectionType CameraProjectionType() const { return myBackend->CameraProjectionType(); }
    void SetCameraProjectionType (ModelPrs_CameraProjectionType theType) { myBackend->SetCameraProjectionType (theType); }
    const ModelPrs_BackgroundStyle& BackgroundStyle() const { return myBackend->BackgroundStyle(); }
    void SetBackgroundStyle (const ModelPrs_BackgroundStyle& theStyle) { myBackend->SetBackgroundStyle (theStyle); }
    const ModelPrs_ViewCubeStyle& ViewCubeStyle() const { return myBackend->ViewCubeStyle(); }
    void SetViewCubeStyle (const ModelPrs_ViewCubeStyle& theStyle) { myBackend->SetViewCubeStyle (theStyle); }
    const ModelData_Box2d& ViewCubeGeometry() const { return myBackend->ViewCubeGeometry(); }
    void SetViewCubeGeometry (const ModelData_Box2d& theRect) { myBackend->SetViewCubeGeometry (theRect); }
    bool ViewCubeEnabled() const              { return myBackend->ViewCubeEnabled(); }
    void SetViewCubeEnabled (bool theValue)   { myBackend->SetViewCubeEnabled (theValue); }
    bool TrihedronEnabled() const             { return myBackend->TrihedronEnabled(); }
    void SetTrihedronEnabled (bool theValue)  { myBackend->SetTrihedronEnabled (theValue); }
    bool GridPlaneEnabled() const             { return myBackend->GridPlaneEnabled(); }
    void SetGridPlaneEnabled (bool theValue)  { myBackend->SetGridPlaneEnabled (theValue); }
    ModelPrs_AntialiasingMode AntialiasingMode() const { return myBackend->AntialiasingMode(); }
    void SetAntialiasingMode (ModelPrs_AntialiasingMode theMode) { myBackend->SetAntialiasingMode (theMode); }
    bool GrabToImage (const Base_UTF16String& thePath) { return myBackend->GrabToImage (thePath); }
    ModelData_PixMap GrabToPixMap()           { return myBackend->GrabToPixMap(); }
    ModelPrs_MouseMode CurrentMouseMode() const { return myBackend->CurrentMouseMode(); }
    //! Remembers the mode in force before the call.
    void SetMouseMode (ModelPrs_MouseMode theMode);
    ModelPrs_MouseMode PreviousMouseMode() const noexcept { return myPreviousMouseMode; }

    // Camera and view-cube requests: bad values throw Base_Exception (see the backend).
    void FitAll (bool theAnimate)             { myBackend->FitAll (theAnimate); }
    void FitBox (const ModelData_Box& theBox, bool theAnimate) { myBackend->FitBox (theBox, theAnimate); }
    void SetCameraPositionType (ModelPrs_CameraPositionType theType, bool theAnimate) { myBackend->SetCameraPositionType (theType, theAnimate); }
    void RotateToAngle (ModelPrs_AxisType theAxis, double theAngle) { myBackend->RotateToAngle (theAxis, theAngle); }
    void SetCameraView (const ModelData_Point& theEye, const ModelData_Point& theTarget,
                        const ModelData_Direction& theUp, bool theAnimate)
    { myBackend->SetCameraView (theEye, theTarget, theUp, theAnimate); }
    ModelPrs_ViewPortImplBackend::CameraValue Camera() const { return myBackend->Camera(); }

    //! The view port's exploder and clipping manager (handles sharing the view port's objects).
    const ModelPrs_Exploder& Exploder() const noexcept { return myBackend->Exploder(); }
    const ModelPrs_ClippingManager& ClippingManager() const noexcept { return myBackend->ClippingManager(); }
    //! The view port's own manipulator (null when the view port has none).
    ModelPrs_Manipulator Manipulator() const  { return myBackend->Manipulator(); }

    const std::shared_ptr<ModelPrs_ViewPortImplBackend>& Backend() const noexcept { return myBackend; }

    // Raw input (host input thread), routed to the gesture handlers by priority;
    // moves and updates reach only the handler that took the press or touch.
    void HoverEnterEvent (const ModelPrs_HoverEvent& theEvent)   { myBackend->Input().HoverEnterEvent (theEvent); }
    void HoverMoveEvent (const ModelPrs_HoverEvent& theEvent)    { myBackend->Input().HoverMoveEvent (theEvent); }
    void HoverLeaveEvent (const ModelPrs_HoverEvent& theEvent)   { myBackend->Input().HoverLeaveEvent (theEvent); }
    void MousePressEvent (const ModelPrs_MouseEvent& theEvent)   { myBackend->Input().MousePressEvent (theEvent); }
    void MouseMoveEvent (const ModelPrs_MouseEvent& theEvent)    { myBackend->Input().MouseMoveEvent (theEvent); }
    void MouseReleaseEvent (const ModelPrs_MouseEvent& theEvent) { myBackend->Input().MouseReleaseEvent (theEvent); }
    void TouchBeginEvent (const ModelPrs_TouchEvent& theEvent)   { myBackend->Input().TouchBeginEvent (theEvent); }
    void TouchUpdateEvent (const ModelPrs_TouchEvent& theEvent)  { myBackend->Input().TouchUpdateEvent (theEvent); }
    void TouchEndEvent (const ModelPrs_TouchEvent& theEvent)     { myBackend->Input().TouchEndEvent (theEvent); }
    void WheelEvent (const ModelPrs_WheelEvent& theEvent)        { myBackend->Input().WheelEvent (theEvent); }

private:
    ModelPrs_MouseMode                            myPreviousMouseMode;
    std::shared_ptr<ModelPrs_ViewPortImplBackend> myBackend;
};

}
}

#endif
