#ifndef _ModelPrs_OCCViewPortImplBackend_HeaderFile
#define _ModelPrs_OCCViewPortImplBackend_HeaderFile

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_CameraPositionType.hxx>
#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_Size.hxx>
#include <movri/ModelPrs_ViewPortEvent.hxx>
#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_Direction.hxx>
#include <movri/core/ModelData_PixMap.hxx>
#include <movri/core/ModelData_Point.hxx>

#include <AIS_InteractiveContext.hxx>
#include <AIS_InteractiveObject.hxx>
#include <Graphic3d_GraphicDriver.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

#include <deque>
#include <memory>
#include <mutex>
#include <tuple>

namespace movri {

class ModelPrs_Scene;

namespace internal {

class ModelPrs_OCCSceneBackend;
class ModelPrs_OCCViewPortInteraction;
class ModelPrs_ViewCube;
class ModelPrs_ViewPortImplBackend;
struct ModelPrs_ViewCubeRenderingData;

//! The OCCT side of one view port: its V3d_View of the attached scene (held
//! weakly), the application of queued view-port events to the view, queues of
//! objects shown or removed outside the scene's update path, and the image and
//! pixmap reads. Everything but the two object queues runs on the view port's
//! rendering thread; event application and image reads hold the scene
//! backend's recursive mutex. Held by std::shared_ptr.
class MOVRIVIEW_EXPORT ModelPrs_OCCViewPortImplBackend
{
public:
    typedef std::tuple<ModelData_Point, ModelData_Point, ModelData_Direction> CameraValue;

    ModelPrs_OCCViewPortImplBackend();
    ~ModelPrs_OCCViewPortImplBackend();

    ModelPrs_OCCViewPortImplBackend (const ModelPrs_OCCViewPortImplBackend&) = delete;
    ModelPrs_OCCViewPortImplBackend& operator= (const ModelPrs_OCCViewPortImplBackend&) = delete;

    //! The view, null before InitializeView.
    const Handle(V3d_View)& View() const noexcept { return myView; }
    //! Replaces the view (the scene backend stores the view it made here).
    void SetView (const Handle(V3d_View)& theView) { myView = theView; }

    bool ZFitRequest() const noexcept { return myZFitRequest; }
    void SetZFitRequest (bool theValue) noexcept { myZFitRequest = theValue; }

    //! The animation-running flag (no camera move is animated here: requests
    //! that ask for an animation are applied at once).
    bool& HasAnimation() noexcept { return myHasAnimation; }

    //! Keeps a weak reference to the scene's backend. False, changing nothing,
    //! when the same living backend is attached already.
    bool AttachToScene (const ModelPrs_Scene& theScene);
    bool IsAttachedToScene() const;
    //! Leaves the scene's lists and drops the reference.
    void DetachFromScene();
    //! The attached scene backend, or empty.
    std::shared_ptr<ModelPrs_OCCSceneBackend> SceneBackend() const { return myScene.lock(); }

    //! Registers the view port for the scene's change notifications.
    void AttachToSceneChanges (ModelPrs_ViewPortImplBackend& theViewPort);
    void DetachFromSceneChanges();

    //! Makes the scene backend create this view port's view (and the viewer,
    //! context and worker thread on first use). False for a vanished scene, an
    //! already initialised view, a null driver, or a failed attachment (logged).
    bool InitializeView (const Handle(Graphic3d_GraphicDriver)& theDriver,
                         const std::shared_ptr<ModelPrs_ViewCubeRenderingData>& theData);
    bool IsInitializedView() const;
    //! Undoes a partial initialisation: leaves the scene's lists and drops the
    //! view, so that the view port can be initialised again.
    void ForgetInitialization();

    //! Gives the view port's renderer this view; false without renderer.
    bool InitializeWindow (ModelPrs_ViewPortImplBackend* theViewPort);

    //! Applies one view-port event under the scene's mutex; false for codes not
    //! applied here. theAnimate receives the animate flag of the fits and camera requests.
    bool ProcessEvent (const ModelPrs_ViewPortEvent& theEvent, double theDevicePixelRatio, bool& theAnimate);

    //! Per-frame animation step; true while an animation runs.
    bool ProcessAnimations();

    CameraValue Camera() const;

    //! The view's cube, when the view is a ModelPrs_OCCView.
    std::shared_ptr<ModelPrs_ViewCube> ViewCube() const;

    //! Writes the view (rendered just before) to an image file; the format
    //! follows the extension. False when OCCT cannot write it.
    bool GrabToImage (const Base_UTF16String& thePath);
    //! Reads the view into an RGBA pixmap of the size; null (with a log line)
    //! when OCCT cannot read it or the scene is gone.
    ModelData_PixMap GrabToPixMap (const ModelPrs_Size& theSize);

    //! Queue an object for display or removal at the start of the next frame;
    //! any thread. An object is in at most one of the two queues.
    void DisplayImmediately (const Handle(AIS_InteractiveObject)& theObject);
    void RemoveImmediately (const Handle(AIS_InteractiveObject)& theObject);
    //! Drains both queues into the context (called by the frame under the
    //! scene's mutex); true when any object was shown or removed.
    bool ProcessImmediateObjects (const Handle(AIS_InteractiveContext)& theContext);

    //! Puts the viewer lights (three headlights and an ambient light) into a
    //! viewer; the scene backend calls it once, when it makes its viewer.
    static void SetUpLights (const Handle(V3d_Viewer)& theViewer);
    static void AddDirectionalLight (const Handle(V3d_Viewer)& theViewer, V3d_TypeOfOrientation theOrientation,
                                     const Quantity_Color& theColor);

    // Effects of single events (rendering thread, scene mutex held).

    void StartFitAll (bool theAnimate);
    void StartFitBox (const ModelData_Box& theBox, bool theAnimate);
    void StartRotation (ModelPrs_CameraPositionType theType, bool theAnimate);
    void StartChangeCamera (const ModelData_Point& theEye, const ModelData_Point& theTarget,
                            const ModelData_Direction& theUp, bool theAnimate);
    void ApplyBackgroundStyle (const ModelPrs_BackgroundStyle& theStyle);
    void ApplyBoundingBox (const ModelData_Box& theBox);

    //! The gesture effects and camera animations of this view port (never null).
    ModelPrs_OCCViewPortInteraction& Interaction() noexcept { return *myInteraction; }

private:
    bool DispatchEvent (const ModelPrs_ViewPortEvent& theEvent, double theDevicePixelRatio, bool& theAnimate);

private:
    Handle(V3d_View)                                 myView;
    bool                                             myZFitRequest;
    bool                                             myHasAnimation;
    std::weak_ptr<ModelPrs_OCCSceneBackend>          myScene;
    ModelPrs_ViewPortImplBackend*                    myRegistration;
    std::mutex                                       myDisplayLock;
    std::deque<Handle(AIS_InteractiveObject)>        myDisplayQueue;
    std::mutex                                       myRemovalLock;
    std::deque<Handle(AIS_InteractiveObject)>        myRemovalQueue;
    std::unique_ptr<ModelPrs_OCCViewPortInteraction> myInteraction;
};

}
}

#endif
