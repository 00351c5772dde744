#ifndef _ModelPrs_ViewPortImplBackend_HeaderFile
#define _ModelPrs_ViewPortImplBackend_HeaderFile

#include <movri/ModelPrs_AntialiasingMode.hxx>
#include <movri/ModelPrs_AxisType.hxx>
#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_CameraPositionType.hxx>
#include <movri/ModelPrs_CameraProjectionType.hxx>
#include <movri/ModelPrs_ClippingManager.hxx>
#include <movri/ModelPrs_Exploder.hxx>
#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_MouseButton.hxx>
#include <movri/ModelPrs_Manipulator.hxx>
#include <movri/ModelPrs_MouseMode.hxx>
#include <movri/ModelPrs_Size.hxx>
#include <movri/ModelPrs_ViewCubeHandlerListener.hxx>
#include <movri/ModelPrs_ViewCubeStyle.hxx>
#include <movri/ModelPrs_ViewPortEvent.hxx>
#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_Box2d.hxx>
#include <movri/core/ModelData_Direction.hxx>
#include <movri/core/ModelData_PixMap.hxx>
#include <movri/core/ModelData_Point.hxx>
#include <movri/helpers/ModelPrs_SpinLock.hxx>
#include <movri/helpers/ModelPrs_ThreadCheck.hxx>

#include <list>
#include <memory>
#include <tuple>

namespace movri {

class ModelPrs_Scene;

namespace internal {

class ModelPrs_Renderer;
class ModelPrs_ViewCube;
class ModelPrs_ViewPortImpl;
class ModelPrs_ViewPortInput;
class ModelPrs_ViewPortNotifyer;
struct ModelPrs_ViewCubeRenderingData;

//! The toolkit-neutral half of every view port, on screen and off screen:
//! its settings and its queue of coded events. Setters, fits and camera
//! requests are called on the host's thread and post one event each
//! (PostEvent: append under a one-byte spin lock, then Invalidate and ask the
//! host for an update); the renderer drains the queue once per frame on the
//! rendering thread (ProcessEvents), where pointer streams are coalesced and
//! every surviving event goes to ProcessEvent. Setting payloads (styles) are
//! copied when posted. Owns the view port's exploder and clipping manager.
//! Held by std::shared_ptr; made by the backend factory.
class MOVRIVIEW_EXPORT ModelPrs_ViewPortImplBackend : public ModelPrs_ViewCubeHandlerListener
{
public:
    typedef std::tuple<ModelData_Point, ModelData_Point, ModelData_Direction> CameraValue;

    ModelPrs_ViewPortImplBackend();
    ~ModelPrs_ViewPortImplBackend() override;

    ModelPrs_ViewPortImplBackend (const ModelPrs_ViewPortImplBackend&) = delete;
    ModelPrs_ViewPortImplBackend& operator= (const ModelPrs_ViewPortImplBackend&) = delete;

    // Implemented by the concrete backend.

    //! Attaches to the scene; false when the same living scene is attached already.
    virtual bool AttachToScene (const ModelPrs_Scene& theScene) = 0;
    virtual bool IsAttachedToScene() const = 0;
    virtual void DetachFromScene() = 0;
    //! Creates renderer, view and window; false (with a log line) on failure.
    //! OCCT and X11 failures surface as Base_Exception.
    virtual bool Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    //! Renders one frame and writes the view to the file; false for an empty
    //! path, without renderer or scene, or when writing fails.
    virtual bool GrabToImage (const Base_UTF16String& thePath) = 0;
    //! Renders one frame and reads the view at the renderer's size; null
    //! without renderer or scene.
    virtual ModelData_PixMap GrabToPixMap() = 0;
    virtual const ModelPrs_Renderer& Renderer() const = 0;
    virtual ModelPrs_Renderer& Renderer() = 0;
    //! The view's cube, or empty before the view exists.
    virtual std::shared_ptr<ModelPrs_ViewCube> ViewCube() const = 0;
    virtual bool HasAnimation() const = 0;
    //! Eye, target and up of the view's camera.
    virtual CameraValue Camera() const = 0;
    //! Applies one event on the rendering thread; true when it was applied.
    virtual bool ProcessEvent (const ModelPrs_ViewPortEvent& theEvent) = 0;
    //! Marks the view for redrawing.
    virtual void Invalidate() = 0;

    // View-cube listener.

    ModelPrs_Size Size() const override;
    void OnForceUpdate() override;
    void OnOrientationChanged (ModelPrs_CameraPositionType theType) override;

    //! What is shown changed (called by the scene for each of its view ports,
    //! on its worker thread under the scene's mutex): the exploder is applied
    //! again when its value is above 0, then Invalidate and a host update,
    //! without forcing a redraw.
    void OnUpdate();

    //! Invalidate, then a host update when a notifyer is set (host thread).
    void RequestRedraw();

    // Front end and host.

    //! Called once by each front-end constructor (null by its destructor):
    //! the front end becomes the owner of the exploder and the clipping manager.
    void SetParent (ModelPrs_ViewPortImpl* theParent);
    ModelPrs_ViewPortImpl* Parent() const noexcept { return myParent; }
    void SetNotifyer (ModelPrs_ViewPortNotifyer& theNotifyer) noexcept;
    //! The input side: gesture handlers, their routing and the gesture callbacks.
    ModelPrs_ViewPortInput& Input() const noexcept { return *myInput; }
    //! Calls the front end's InitializeRenderer, then OnForceUpdate.
    void DoInitializeRenderer();

    //! One frame through the renderer; false without renderer.
    bool Render();

    // Settings (host thread).

    bool ForceRedraw() const noexcept { return myForceRedraw; }
    void SetForceRedraw (bool theValue) noexcept { myForceRedraw = theValue; }

    const ModelPrs_Size& RequestedSize() const noexcept { return mySize; }
    //! Posts ViewPortEvent_Resize when the size changes.
    void Resize (const ModelPrs_Size& theSize);

    double DevicePixelRatio() const noexcept { return myDevicePixelRatio; }
    //! Posts ViewPortEvent_DevicePixelRatio when the ratio changes by 0.1 or more.
    void SetDevicePixelRatio (double theRatio);

    ModelPrs_AntialiasingMode AntialiasingMode() const noexcept { return myAntialiasingMode; }
    void SetAntialiasingMode (ModelPrs_AntialiasingMode theMode);

    ModelPrs_CameraProjectionType CameraProjectionType() const noexcept { return myProjectionType; }
    void SetCameraProjectionType (ModelPrs_CameraProjectionType theType);

    //! A copy of the last style set (or the default gradient).
    const ModelPrs_BackgroundStyle& BackgroundStyle() const noexcept { return myBackgroundStyle; }
    //! Copies the style and always posts ViewPortEvent_Background with the copy.
    void SetBackgroundStyle (const ModelPrs_BackgroundStyle& theStyle);

    const ModelPrs_ViewCubeStyle& ViewCubeStyle() const noexcept { return myViewCubeStyle; }
    //! Copies the style and always posts ViewPortEvent_ViewCubeStyle with the copy.
    void SetViewCubeStyle (const ModelPrs_ViewCubeStyle& theStyle);

    //! The cube's rectangle as last applied by a frame.
    const ModelData_Box2d& ViewCubeGeometry() const;
    //! Posts ViewPortEvent_ViewCubeRectangle; the rectangle changes with the next frame. Throws
    //! Base_Exception for a rectangle that is not finite.
    void SetViewCubeGeometry (const ModelData_Box2d& theRectangle);

    bool ViewCubeEnabled() const;
    //! Acts at once (no event): the rendering data's flag, Invalidate, RequestUpdate.
    void SetViewCubeEnabled (bool theValue);

    bool TrihedronEnabled() const noexcept { return myTrihedronEnabled; }
    void SetTrihedronEnabled (bool theValue);
    bool GridPlaneEnabled() const noexcept { return myGridPlaneEnabled; }
    void SetGridPlaneEnabled (bool theValue);

    bool SelectionEnabled() const noexcept { return mySelectionEnabled; }
    void SetSelectionEnabled (bool theValue) noexcept { mySelectionEnabled = theValue; }
    bool HighlightEnabled() const noexcept { return myHighlightEnabled; }
    void SetHighlightEnabled (bool theValue) noexcept { myHighlightEnabled = theValue; }
    ModelPrs_MouseButton ControlMouseButton() const noexcept { return myControlMouseButton; }
    void SetControlMouseButton (ModelPrs_MouseButton theButton);
    ModelPrs_MouseMode CurrentMouseMode() const noexcept { return myMouseMode; }
    //! Nothing when unchanged; else the detector's flags and the cursor follow.
    void SetMouseMode (ModelPrs_MouseMode theMode);

    // Camera requests (post FitAll, FitBox, CameraPositionType, RotateToAngle, CameraView). Refused with Base_Exception,
    // before anything is posted, naming the front end's ClassName, the call
    // and the bad value: box corners that are not finite (the empty box is
    // accepted and changes nothing), a camera position type outside 0..25,
    // an axis outside the enumeration or an angle that is not finite, an eye
    // or target that is not finite, an eye on the target, an up direction
    // along the line of sight.

    void FitAll (bool theAnimate);
    void FitBox (const ModelData_Box& theBox, bool theAnimate);
    void SetCameraPositionType (ModelPrs_CameraPositionType theType, bool theAnimate);
    void RotateToAngle (ModelPrs_AxisType theAxis, double theAngle);
    void SetCameraView (const ModelData_Point& theEye, const ModelData_Point& theTarget,
                        const ModelData_Direction& theUp, bool theAnimate);

    //! Called by the renderer with the scene's box before every frame: when a
    //! corner moved by more than 1e-7, stores it, forces a redraw and posts ViewPortEvent_SceneBox.
    void SetBoundingBox (const ModelData_Box& theBox);
    const ModelData_Box& LastSceneBox() const noexcept { return myLastSceneBox; }

    //! Posts the current settings again: projection, antialiasing, view-cube style,
    //! background, trihedron, grid plane, device pixel ratio, size, in that order.
    void SynchronizeSettings();

    //! The view port's own exploder and clipping manager (never null handles).
    const ModelPrs_Exploder& Exploder() const noexcept { return myExploder; }
    const ModelPrs_ClippingManager& ClippingManager() const noexcept { return myClippingManager; }

    //! Adopts a clipping manager: records the front end as its owner (redrawn
    //! after each change). False for a null handle. A backend that shows the
    //! planes also binds the manager's backend to its view.
    virtual bool SetClippingManager (const ModelPrs_ClippingManager& theManager);

    //! Adopts a manipulator: the front end becomes the view port that owns it.
    //! False for a null manipulator. A backend that shows the gizmo also binds
    //! the manipulator's backend to its view.
    virtual bool SetManipulator (const ModelPrs_Manipulator& theManipulator);
    //! The manipulator of the view port's manipulator handler; null when there is none.
    ModelPrs_Manipulator Manipulator() const;
    //! The front end is going: its manipulator lets go of its node and leaves
    //! the display while the scene is still there (ModelPrs_ManipulatorImpl::ReleaseViewPort).
    void ReleaseManipulator();

    //! Drains the queue on the rendering thread; true when animating or
    //! any event was applied. Each code is treated as its row of
    //! ModelPrs_ViewPortEventPolicy says:
    //! - only the latest value is kept, and handed on later: hover moves, pan,
    //!   rotation and zoom updates, continued rotations about the last axis,
    //!   rubber-band rectangles (an unhighlight drops the pending hover);
    //! - pending values are handed on first (pan, rotation, continued
    //!   rotation, zoom, rectangle), then the event: gesture starts, rotate to
    //!   angle, fit area, camera view;
    //! - handed on at their place, nothing accumulates: taps, touch gestures,
    //!   fit box, fit all and every setting;
    //! - applied here: the view-cube rectangle.
    //! While animating, pointer input, taps and fits (but not fit area's
    //! flush) are dropped; settings, orientations, camera views and the
    //! rectangle get through. At the end the pending hover, then the pending
    //! values in flush order, are handed on.
    bool ProcessEvents (bool theIsAnimating);

    //! The record shared with the OCCT view (never empty).
    const std::shared_ptr<ModelPrs_ViewCubeRenderingData>& ViewCubeRenderingData() const noexcept { return myViewCubeData; }

    //! Appends an event and asks for a frame.
    void PostEvent (ModelPrs_ViewPortEventCode theCode, const std::shared_ptr<ModelPrs_EventImpl>& thePayload);

    //! The number of queued events (for diagnostics and tests).
    std::size_t QueuedEventCount() const;

    //! The one thread of the view port's input (gesture callbacks) and of its
    //! frames (ProcessEvents), recorded on first use and checked in debug builds.
    const ModelPrs_ThreadAffinity& InputAndRenderThread() const noexcept { return myInputAndRenderThread; }

protected:
    void DoUpdate();

private:
    //! The codes the queue applies itself (the view-cube rectangle).
    void ApplyHere (const ModelPrs_ViewPortEvent& theEvent);

private:
    bool                                             myForceRedraw;
    bool                                             myTrihedronEnabled;
    bool                                             myGridPlaneEnabled;
    double                                           myDevicePixelRatio;
    ModelPrs_AntialiasingMode                        myAntialiasingMode;
    ModelData_Box                                    myLastSceneBox;
    ModelPrs_BackgroundStyle                         myBackgroundStyle;
    ModelPrs_CameraProjectionType                    myProjectionType;
    ModelPrs_Size                                    mySize;
    ModelPrs_ViewCubeStyle                           myViewCubeStyle;
    std::shared_ptr<ModelPrs_ViewCubeRenderingData>  myViewCubeData;
    ModelPrs_ViewPortImpl*                           myParent;
    std::list<ModelPrs_ViewPortEvent>                myQueue;
    bool                                             mySelectionEnabled;
    bool                                             myHighlightEnabled;
    ModelPrs_MouseButton                             myControlMouseButton;
    ModelPrs_MouseMode                               myMouseMode;
    mutable ModelPrs_SpinLock                        myQueueLock;
    ModelPrs_ThreadAffinity                          myInputAndRenderThread;
    ModelPrs_Exploder                                myExploder;
    ModelPrs_ClippingManager                         myClippingManager;
    ModelPrs_ViewPortNotifyer*                       myNotifyer;
    std::unique_ptr<ModelPrs_ViewPortInput>          myInput;
};

}
}

#endif
