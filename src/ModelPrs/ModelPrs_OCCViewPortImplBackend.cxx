/*
 * Connects a view port to OCCT: it holds the view, links it to a scene, applies events to it,
 * grabs images and passes immediate objects to the display. The scene is held weakly and has a
 * recursive mutex, so methods first lock the pointer and then, where they need it, the mutex. The
 * usual order is AttachToScene, InitializeView and InitializeWindow, then ProcessEvent for input
 * and ProcessAnimations for frames. An event changes the camera at once or queues an animation in
 * the interaction object, which ProcessAnimations plays. Objects to display or remove wait in two
 * queues with locks of their own.
 */
#include <movri/ModelPrs_OCCViewPortImplBackend.hxx>

#include <movri/ModelPrs_AntialiasingMode.hxx>
#include <movri/ModelPrs_CameraProjectionType.hxx>
#include <movri/ModelPrs_ChangeCameraPositionTypeEventImpl.hxx>
#include <movri/ModelPrs_ChangeCameraViewEventImpl.hxx>
#include <movri/ModelPrs_FitBoxEventImpl.hxx>
#include <movri/ModelPrs_OCCHelper.hxx>
#include <movri/ModelPrs_OCCSceneBackend.hxx>
#include <movri/ModelPrs_OCCView.hxx>
#include <movri/ModelPrs_OCCViewPortAnimationData.hxx>
#include <movri/ModelPrs_OCCViewPortInteraction.hxx>
#include <movri/ModelPrs_OneValueEventImpl.hxx>
#include <movri/ModelPrs_Renderer.hxx>
#include <movri/ModelPrs_RotateToAngleEventImpl.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneImpl.hxx>
#include <movri/ModelPrs_ViewCube.hxx>
#include <movri/ModelPrs_ViewCubeRenderingData.hxx>
#include <movri/ModelPrs_ViewCubeStyle.hxx>
#include <movri/ModelPrs_ViewPortImplBackend.hxx>
#include <movri/core/Base_Logger.hxx>

#include <Graphic3d_Camera.hxx>
#include <Image_PixMap.hxx>
#include <V3d_AmbientLight.hxx>
#include <V3d_DirectionalLight.hxx>
#include <V3d_ImageDumpOptions.hxx>

#include <algorithm>
#include <cmath>

namespace movri {
namespace internal {

namespace {

const double THE_FIT_MARGIN = 0.01;

// The cast is unchecked: T must be the payload type that belongs to the event's code, and the
// payload must not be null. The reference lives no longer than the payload.
template <typename T>
const T& Payload (const ModelPrs_ViewPortEvent& theEvent)
{
    return *static_cast<const T*> (theEvent.Payload.get());
}

template <typename T>
const T& OneValue (const ModelPrs_ViewPortEvent& theEvent)
{
    return Payload<ModelPrs_OneValueEventImpl<T>> (theEvent).Value();
}

Quantity_Color SRGBColor (const ModelData_Color& theColor)
{
    // Quantity_Color throws on components outside 0 to 1, so they are clamped, and NaN or infinity
    // becomes 0.
    auto aClamp = [] (float theValue) { return std::isfinite (theValue) ? std::min (1.f, std::max (0.f, theValue)) : 0.f; };
    return Quantity_Color (aClamp (theColor.R()), aClamp (theColor.G()), aClamp (theColor.B()), Quantity_TOC_sRGB);
}

bool IsNear (const ModelData_Color& theA, const ModelData_Color& theB)
{
    // Alpha takes part in the comparison, so opaque black and transparent black are different
    // colours here.
    for (int i = 0; i < 4; ++i) {
        if (std::abs (theA.Data()[i] - theB.Data()[i]) > 0.0001f) {
            return false;
        }
    }
    return true;
}


}

ModelPrs_OCCViewPortImplBackend::ModelPrs_OCCViewPortImplBackend()
    : myZFitRequest (false),
      myHasAnimation (false),
      myRegistration (nullptr),
      myInteraction (new ModelPrs_OCCViewPortInteraction())
{
}

// When the scene is already gone there are no lists to leave, and only the queues and the view
// handle are released.
ModelPrs_OCCViewPortImplBackend::~ModelPrs_OCCViewPortImplBackend()
{
    // Leave every list of a living scene, so no scene keeps a pointer to a
    // destroyed view port.
    if (const std::shared_ptr<ModelPrs_OCCSceneBackend> aScene = myScene.lock()) {
        std::lock_guard<std::recursive_mutex> aLock (aScene->Mutex());
        if (myRegistration != nullptr) {
            aScene->RemoveViewPort (myRegistration);
        }
        aScene->RemoveInitializedViewPort (this);
    }
    myRemovalQueue.clear();
    myDisplayQueue.clear();
    myView.Nullify();
}

// Returns true only when the link really changes, so attaching the same scene again gives false.
// Only the weak pointer is replaced here; DetachFromScene finds the old scene's lists and view
// through that pointer and so has to run before a switch to another scene.
bool ModelPrs_OCCViewPortImplBackend::AttachToScene (const ModelPrs_Scene& theScene)
{
    const ModelPrs_SceneImpl* anImpl = theScene.IsNull() ? nullptr : theScene.Impl();
    const std::shared_ptr<ModelPrs_OCCSceneBackend> aBackend = anImpl == nullptr
        ? std::shared_ptr<ModelPrs_OCCSceneBackend>()
        : std::dynamic_pointer_cast<ModelPrs_OCCSceneBackend> (anImpl->Backend());
    if (!aBackend) {
        return false;
    }
    const std::shared_ptr<ModelPrs_OCCSceneBackend> aCurrent = myScene.lock();
    if (aCurrent == aBackend) {
        return false;
    }
    myScene = aBackend;
    return true;
}

bool ModelPrs_OCCViewPortImplBackend::IsAttachedToScene() const
{
    return !myScene.expired();
}

void ModelPrs_OCCViewPortImplBackend::DetachFromScene()
{
    // This comes first because it still needs myScene to find the list that it leaves; myScene is
    // reset as the last step for the same reason.
    DetachFromSceneChanges();
    if (const std::shared_ptr<ModelPrs_OCCSceneBackend> aScene = myScene.lock()) {
        aScene->RemoveInitializedViewPort (this);
        // The scene's viewer keeps its views until they are removed: the view
        // goes with the scene, giving its OpenGL resources back with its
        // context current; a new initialisation makes a new one.
        if (!myView.IsNull()) {
            std::lock_guard<std::recursive_mutex> aLock (aScene->Mutex());
            myView->Remove();
            myView.Nullify();
        }
    }
    myScene.reset();
}

void ModelPrs_OCCViewPortImplBackend::AttachToSceneChanges (ModelPrs_ViewPortImplBackend& theViewPort)
{
    const std::shared_ptr<ModelPrs_OCCSceneBackend> aScene = myScene.lock();
    if (!aScene) {
        return;
    }
    std::lock_guard<std::recursive_mutex> aLock (aScene->Mutex());
    // An earlier registration is taken out first, so this backend has at most one entry of its own
    // in the scene's list.
    if (myRegistration != nullptr) {
        aScene->RemoveViewPort (myRegistration);
    }
    myRegistration = &theViewPort;
    aScene->AddViewPort (myRegistration);
}

void ModelPrs_OCCViewPortImplBackend::DetachFromSceneChanges()
{
    const std::shared_ptr<ModelPrs_OCCSceneBackend> aScene = myScene.lock();
    if (aScene && myRegistration != nullptr) {
        std::lock_guard<std::recursive_mutex> aLock (aScene->Mutex());
        aScene->RemoveViewPort (myRegistration);
    }
    // Cleared even when the scene has gone, so that the destructor or a later attach does not work
    // with an outdated pointer.
    myRegistration = nullptr;
}

bool ModelPrs_OCCViewPortImplBackend::InitializeView (const Handle(Graphic3d_GraphicDriver)& theDriver,
                                                      const std::shared_ptr<ModelPrs_ViewCubeRenderingData>& theData)
{
    const std::shared_ptr<ModelPrs_OCCSceneBackend> aScene = myScene.lock();
    if (!aScene) {
        return false;
    }
    // A second initialisation is refused until DetachFromScene or ForgetInitialization has dropped
    // the view.
    if (IsInitializedView()) {
        return false;
    }
    if (theDriver.IsNull()) {
        return false;
    }
    // AttachViewPort runs guarded and logs its own failure.
    if (!aScene->AttachViewPort (theDriver, this) || myView.IsNull()) {
        return false;
    }
    aScene->AddInitializedViewPort (this);
    // Rendering data goes only to a view of this class; with another kind of view the
    // initialisation still succeeds, but without it.
    if (Handle(ModelPrs_OCCView) anOCCView = Handle(ModelPrs_OCCView)::DownCast (myView->View())) {
        anOCCView->SetRenderingData (theData);
    }
    return true;
}

bool ModelPrs_OCCViewPortImplBackend::IsInitializedView() const
{
    const std::shared_ptr<ModelPrs_OCCSceneBackend> aScene = myScene.lock();
    if (!aScene || myView.IsNull()) {
        return false;
    }
    std::lock_guard<std::recursive_mutex> aLock (aScene->Mutex());
    for (const ModelPrs_OCCViewPortImplBackend* aViewPort : aScene->InitializedViewPorts()) {
        // View handles are compared, not view ports, so the answer is also true when another
        // listed view port shows the same view.
        if (aViewPort != nullptr && aViewPort->myView == myView) {
            return true;
        }
    }
    return false;
}

// Undoes InitializeView but, unlike DetachFromScene, keeps myScene, so the view port can be
// initialised again in the same scene without a new AttachToScene.
void ModelPrs_OCCViewPortImplBackend::ForgetInitialization()
{
    DetachFromSceneChanges();
    if (const std::shared_ptr<ModelPrs_OCCSceneBackend> aScene = myScene.lock()) {
        aScene->RemoveInitializedViewPort (this);
    }
    if (!myView.IsNull()) {
        myView->Remove();
        myView.Nullify();
    }
}

bool ModelPrs_OCCViewPortImplBackend::InitializeWindow (ModelPrs_ViewPortImplBackend* theViewPort)
{
    if (myView.IsNull() || theViewPort == nullptr) {
        return false;
    }
    // Keeps OCCT from redrawing by itself after a change to the view; drawing is left to an
    // explicit redraw.
    myView->SetImmediateUpdate (Standard_False);
    ModelPrs_Renderer& aRenderer = theViewPort->Renderer();
    if (aRenderer.IsNull()) {
        return false;
    }
    aRenderer.AttachTo (theViewPort);
    myView->SetShadingModel (Graphic3d_TypeOfShadingModel_Phong);
    return true;
}

bool ModelPrs_OCCViewPortImplBackend::ProcessEvent (const ModelPrs_ViewPortEvent& theEvent,
                                                    double theDevicePixelRatio, bool& theAnimate)
{
    const std::shared_ptr<ModelPrs_OCCSceneBackend> aScene = myScene.lock();
    // Events without a payload stop here because Payload dereferences the pointer without a check.
    if (!aScene || myView.IsNull() || !theEvent.Payload) {
        return false;
    }
    // The lock covers the whole dispatch, so the helpers called by DispatchEvent work on the view
    // without taking the scene mutex themselves.
    std::lock_guard<std::recursive_mutex> aLock (aScene->Mutex());
    return DispatchEvent (theEvent, theDevicePixelRatio, theAnimate);
}

// The result tells whether the code was recognised, not whether anything changed: fitting an
// infinite box returns true and leaves the camera alone. In the switch, theAnimate is written only
// by the cases that can animate, and the others leave the caller's value as it is.
bool ModelPrs_OCCViewPortImplBackend::DispatchEvent (const ModelPrs_ViewPortEvent& theEvent,
                                                     double theDevicePixelRatio, bool& theAnimate)
{
    if (ModelPrs_OCCViewPortInteraction::IsGestureCode (theEvent.Code)) {
        return myInteraction->Dispatch (theEvent, myView, myScene.lock(), theDevicePixelRatio, theAnimate);
    }
    switch (theEvent.Code) {
        case ViewPortEvent_RotateToAngle: {
            const auto& aRotate = Payload<ModelPrs_RotateToAngleEventImpl> (theEvent);
            // The last argument makes OCCT remember the present camera as the base of the
            // rotation, which ViewPortEvent_ContinuedRotation relies on.
            myView->Rotate (static_cast<V3d_TypeOfAxe> (aRotate.myAxis), aRotate.myAngle, Standard_True);
            return true;
        }
        case ViewPortEvent_ContinuedRotation: {
            const auto& aRotate = Payload<ModelPrs_RotateToAngleEventImpl> (theEvent);
            // Without a new start OCCT turns from the remembered base, so the angle is the total
            // since then and not an increment: 0.1 followed by 0.25 ends at 0.25, not at 0.35. An
            // event of this kind needs a ViewPortEvent_RotateToAngle before it.
            myView->Rotate (static_cast<V3d_TypeOfAxe> (aRotate.myAxis), aRotate.myAngle, Standard_False);
            return true;
        }
        case ViewPortEvent_FitBox: {
            const auto& aFit = Payload<ModelPrs_FitBoxEventImpl> (theEvent);
            // Set before the fit starts, so it reflects the request even if StartFitBox drops the
            // box.
            theAnimate = aFit.myAnimate;
            StartFitBox (aFit.Value(), aFit.myAnimate);
            return true;
        }
        case ViewPortEvent_FitAll: {
            theAnimate = OneValue<bool> (theEvent);
            StartFitAll (theAnimate);
            return true;
        }
        case ViewPortEvent_Antialiasing: {
            int aSamples = 0;
            switch (OneValue<ModelPrs_AntialiasingMode> (theEvent)) {
                case ModelPrs_AM_MSAA2: aSamples = 2; break;
                case ModelPrs_AM_MSAA4: aSamples = 4; break;
                case ModelPrs_AM_MSAA8: aSamples = 8; break;
                // Zero samples switch multisampling off, and modes not listed above end here too.
                default:                aSamples = 0; break;
            }
            myView->ChangeRenderingParams().NbMsaaSamples = aSamples;
            return true;
        }
        case ViewPortEvent_Projection: {
            myView->Camera()->SetProjectionType (OneValue<ModelPrs_CameraProjectionType> (theEvent) == ModelPrs_CPT_Orthographic
                                                     ? Graphic3d_Camera::Projection_Orthographic
                                                     : Graphic3d_Camera::Projection_Perspective);
            return true;
        }
        case ViewPortEvent_CameraPositionType: {
            const auto& aType = Payload<ModelPrs_ChangeCameraPositionTypeEventImpl> (theEvent);
            theAnimate = aType.myAnimate;
            StartRotation (aType.Value(), aType.myAnimate);
            return true;
        }
        case ViewPortEvent_CameraView: {
            const auto& aView = Payload<ModelPrs_ChangeCameraViewEventImpl> (theEvent);
            theAnimate = aView.myAnimate;
            StartChangeCamera (aView.myEye, aView.myTarget, aView.myUp, aView.myAnimate);
            return true;
        }
        case ViewPortEvent_GridPlane: {
            const std::shared_ptr<ModelPrs_OCCSceneBackend> aScene = myScene.lock();
            if (!aScene) {
                return true;
            }
            // The viewer lock is taken while ProcessEvent already holds the scene mutex.
            // ApplyBoundingBox follows the same order; taking the two the other way round
            // elsewhere could make two threads wait for each other.
            std::lock_guard<ModelPrs_SpinLock> aViewerLock (aScene->ViewerLock());
            const Handle(V3d_Viewer)& aViewer = aScene->Viewer();
            if (!aViewer.IsNull()) {
                if (OneValue<bool> (theEvent)) {
                    aViewer->ActivateGrid (Aspect_GT_Rectangular, Aspect_GDM_Lines);
                } else {
                    aViewer->DeactivateGrid();
                }
            }
            return true;
        }
        case ViewPortEvent_Trihedron: {
            static_assert (Quantity_NOC_WHITE == 508, "the trihedron is drawn in OCCT colour 508");
            if (OneValue<bool> (theEvent)) {
                myView->TriedronDisplay (Aspect_TOTP_CENTER, Quantity_Color (Quantity_NOC_WHITE),
                                         0.3, V3d_WIREFRAME);
            } else {
                myView->TriedronErase();
            }
            return true;
        }
        case ViewPortEvent_Background:
            ApplyBackgroundStyle (OneValue<ModelPrs_BackgroundStyle> (theEvent));
            return true;
        case ViewPortEvent_ViewCubeStyle:
            // A view without a cube skips the style, but the event still counts as handled.
            if (const std::shared_ptr<ModelPrs_ViewCube> aCube = ViewCube()) {
                aCube->SetStyle (OneValue<ModelPrs_ViewCubeStyle> (theEvent));
            }
            return true;
        case ViewPortEvent_SceneBox:
            ApplyBoundingBox (OneValue<ModelData_Box> (theEvent));
            return true;
        case ViewPortEvent_DevicePixelRatio: {
            Handle(ModelPrs_OCCView) anOCCView = Handle(ModelPrs_OCCView)::DownCast (myView->View());
            if (!anOCCView.IsNull() && anOCCView->RenderingData()) {
                anOCCView->RenderingData()->myDevicePixelRatio = OneValue<double> (theEvent);
                // The flag goes with the new ratio, marking the rendering data as changed.
                anOCCView->RenderingData()->myIsDirty = true;
            }
            return true;
        }
        default:
            // 22 to 27, 31 and 32 (applied by the queue and the renderer) and unknown codes.
            return false;
    }
}

bool ModelPrs_OCCViewPortImplBackend::ProcessAnimations()
{
    // The null test comes first, so the interaction object is not asked to play on a missing view;
    // its queued requests then stay where they are.
    myHasAnimation = !myView.IsNull() && myInteraction->ProcessAnimations (myView);
    return myHasAnimation;
}

ModelPrs_OCCViewPortImplBackend::CameraValue ModelPrs_OCCViewPortImplBackend::Camera() const
{
    if (myView.IsNull()) {
        // Without a view the caller gets default points and an up direction along Z instead of an
        // error.
        return CameraValue (ModelData_Point(), ModelData_Point(), ModelData_Direction (0., 0., 1.));
    }
    const Handle(Graphic3d_Camera)& aCamera = myView->Camera();
    const gp_Pnt anEye = aCamera->Eye();
    const gp_Dir aDir = aCamera->Direction();
    const gp_Pnt aCenter = anEye.Translated (gp_Vec (aDir) * aCamera->Distance());
    return CameraValue (ModelData_Point (anEye), ModelData_Point (aCenter), ModelData_Direction (aCamera->Up()));
}

std::shared_ptr<ModelPrs_ViewCube> ModelPrs_OCCViewPortImplBackend::ViewCube() const
{
    if (myView.IsNull()) {
        return std::shared_ptr<ModelPrs_ViewCube>();
    }
    Handle(ModelPrs_OCCView) anOCCView = Handle(ModelPrs_OCCView)::DownCast (myView->View());
    return anOCCView.IsNull() ? std::shared_ptr<ModelPrs_ViewCube>() : anOCCView->ViewCube();
}

bool ModelPrs_OCCViewPortImplBackend::GrabToImage (const Base_UTF16String& thePath)
{
    const std::shared_ptr<ModelPrs_OCCSceneBackend> aScene = myScene.lock();
    if (!aScene || myView.IsNull() || thePath.IsEmpty()) {
        return false;
    }
    std::lock_guard<std::recursive_mutex> aLock (aScene->Mutex());
    // Starts as false, so a dump that does not run to its end is reported as a failure.
    bool isDumped = false;
    ModelPrs_OCCHelper::logged_try_run ("GrabToImage", [&]() {
        isDumped = myView->Dump (thePath.ToUTF8().c_str(), Graphic3d_BT_RGBA) == Standard_True;
    });
    return isDumped;
}

ModelData_PixMap ModelPrs_OCCViewPortImplBackend::GrabToPixMap (const ModelPrs_Size& theSize)
{
    const std::shared_ptr<ModelPrs_OCCSceneBackend> aScene = myScene.lock();
    if (!aScene || myView.IsNull()) {
        return ModelData_PixMap();
    }
    V3d_ImageDumpOptions anOptions;
    anOptions.Width = static_cast<Standard_Integer> (theSize.Width());
    anOptions.Height = static_cast<Standard_Integer> (theSize.Height());
    anOptions.BufferType = Graphic3d_BT_RGBA;
    anOptions.StereoOptions = V3d_SDO_MONO;
    anOptions.TileSize = 0;
    anOptions.ToAdjustAspect = Standard_True;
    bool isRead = false;
    ModelData_PixMap aPixMap;
    // A size without pixels falls through to the failure branch below. The check also ensures at
    // least one row for the flip at the end, where Height() - 1 would otherwise wrap around.
    if (anOptions.Width > 0 && anOptions.Height > 0) {
        std::lock_guard<std::recursive_mutex> aLock (aScene->Mutex());
        ModelPrs_OCCHelper::logged_try_run ("GrabToPixMap", [&]() {
            // The view is read straight into the result's pixels: OCCT's image
            // wraps them with rows bottom up, as OpenGL reads them in one go,
            // and the rows are put top down afterwards.
            aPixMap = ModelData_PixMap (theSize.Width(), theSize.Height(), ModelData_PF_RGBA);
            Image_PixMap anImage;
            // The steps run in this order and stop at the first failure. Comparing the data
            // pointers at the end makes sure that OCCT has written into the wrapped memory; had it
            // allocated a buffer of its own, the pixels would be lost with anImage.
            isRead = anImage.InitWrapper (Image_Format_RGBA, aPixMap.ChangeData(), theSize.Width(), theSize.Height(),
                                          aPixMap.RowSize())
                  && !anImage.IsTopDown() && myView->ToPixMap (anImage, anOptions) == Standard_True
                  && anImage.Data() == aPixMap.Data();
        });
    }
    if (!isRead) {
        MOVRI_LOG (4, "GrabToPixMap failed. Requested size " << theSize.Width() << "x" << theSize.Height());
        return ModelData_PixMap();
    }
    const std::size_t aRowSize = aPixMap.RowSize();
    std::uint8_t* aData = aPixMap.ChangeData();
    // Rows are swapped in pairs from the outside in: with 5 rows, 0 and 4 change places, then 1
    // and 3, and row 2 stays. A single row needs no swap.
    for (std::size_t aTop = 0, aBottom = aPixMap.Height() - 1; aTop < aBottom; ++aTop, --aBottom) {
        std::swap_ranges (aData + aTop * aRowSize, aData + (aTop + 1) * aRowSize, aData + aBottom * aRowSize);
    }
    return aPixMap;
}

void ModelPrs_OCCViewPortImplBackend::DisplayImmediately (const Handle(AIS_InteractiveObject)& theObject)
{
    if (theObject.IsNull()) {
        return;
    }
    {
        std::lock_guard<std::mutex> aLock (myRemovalLock);
        // The latest request wins. ProcessImmediateObjects displays first and removes afterwards,
        // so a removal left in the queue would take the object away again right after it was
        // displayed. std::remove drops all copies of the handle.
        myRemovalQueue.erase (std::remove (myRemovalQueue.begin(), myRemovalQueue.end(), theObject), myRemovalQueue.end());
    }
    // The removal lock was released at the end of the block above. The two queue locks are not
    // held together in these methods, so their opposite order in RemoveImmediately cannot cause a
    // deadlock.
    std::lock_guard<std::mutex> aLock (myDisplayLock);
    myDisplayQueue.push_back (theObject);
}

void ModelPrs_OCCViewPortImplBackend::RemoveImmediately (const Handle(AIS_InteractiveObject)& theObject)
{
    if (theObject.IsNull()) {
        return;
    }
    {
        std::lock_guard<std::mutex> aLock (myDisplayLock);
        // Cancels a display that is still waiting, so the object is not drawn just to be taken
        // away.
        myDisplayQueue.erase (std::remove (myDisplayQueue.begin(), myDisplayQueue.end(), theObject), myDisplayQueue.end());
    }
    std::lock_guard<std::mutex> aLock (myRemovalLock);
    // Queued even if a waiting display was cancelled, since the object may already be on screen
    // from an earlier pass.
    myRemovalQueue.push_back (theObject);
}

// Empties both queues, displays before removals, and returns true if there was at least one entry.
// With a null context the entries are dropped, not kept for later, and still count as a change.
// Viewer updates are suppressed for each object, so the caller has to redraw when the result is
// true.
bool ModelPrs_OCCViewPortImplBackend::ProcessImmediateObjects (const Handle(AIS_InteractiveContext)& theContext)
{
    bool isChanged = false;
    {
        std::lock_guard<std::mutex> aLock (myDisplayLock);
        while (!myDisplayQueue.empty()) {
            if (!theContext.IsNull()) {
                theContext->Display (myDisplayQueue.front(), Standard_False);
            }
            myDisplayQueue.pop_front();
            isChanged = true;
        }
    }
    std::lock_guard<std::mutex> aLock (myRemovalLock);
    while (!myRemovalQueue.empty()) {
        if (!theContext.IsNull()) {
            theContext->Remove (myRemovalQueue.front(), Standard_False);
        }
        myRemovalQueue.pop_front();
        isChanged = true;
    }
    return isChanged;
}

void ModelPrs_OCCViewPortImplBackend::SetUpLights (const Handle(V3d_Viewer)& theViewer)
{
    if (theViewer.IsNull()) {
        return;
    }
    // Two bright headlights from the upper left and right, a dimmer one from
    // below, and an ambient light; greys in sRGB.
    static_assert (V3d_XnegYnegZneg == 25 && V3d_XposYnegZneg == 22 && V3d_YposZneg == 17,
                   "the headlights come from OCCT orientations 25, 22 and 17");
    constexpr double THE_BRIGHT_GREY = 196. / 255., THE_DIM_GREY = 149. / 255., THE_AMBIENT_GREY = 102. / 255.;
    const Quantity_Color aBright (THE_BRIGHT_GREY, THE_BRIGHT_GREY, THE_BRIGHT_GREY, Quantity_TOC_sRGB);
    const Quantity_Color aDim (THE_DIM_GREY, THE_DIM_GREY, THE_DIM_GREY, Quantity_TOC_sRGB);
    AddDirectionalLight (theViewer, V3d_XnegYnegZneg, aBright);
    AddDirectionalLight (theViewer, V3d_XposYnegZneg, aBright);
    AddDirectionalLight (theViewer, V3d_YposZneg, aDim);
    Handle(V3d_AmbientLight) anAmbient = new V3d_AmbientLight (Quantity_Color (THE_AMBIENT_GREY, THE_AMBIENT_GREY, THE_AMBIENT_GREY,
                                                                               Quantity_TOC_sRGB));
    // AddLight only registers the light with the viewer; it takes effect once SetLightOn activates
    // it.
    theViewer->AddLight (anAmbient);
    theViewer->SetLightOn (anAmbient);
}

void ModelPrs_OCCViewPortImplBackend::AddDirectionalLight (const Handle(V3d_Viewer)& theViewer,
                                                           V3d_TypeOfOrientation theOrientation,
                                                           const Quantity_Color& theColor)
{
    // The last argument makes it a headlight, whose direction is fixed to the camera, so the model
    // stays lit from the same side of the screen while it turns.
    Handle(V3d_DirectionalLight) aLight = new V3d_DirectionalLight (theOrientation, theColor, Standard_True);
    theViewer->AddLight (aLight);
    theViewer->SetLightOn (aLight);
}

void ModelPrs_OCCViewPortImplBackend::StartFitAll (bool theAnimate)
{
    if (theAnimate) {
        // Nothing moves yet: the request waits until ProcessAnimations reaches it, whereas the
        // other branch changes the camera before returning.
        myInteraction->QueueFitAll();
        return;
    }
    ModelPrs_OCCViewPortAnimationData::FitAll (myView, THE_FIT_MARGIN);
}

void ModelPrs_OCCViewPortImplBackend::StartFitBox (const ModelData_Box& theBox, bool theAnimate)
{
    // An infinite box is refused for both ways. A void one is tested below for the immediate fit
    // only; in the queue it is left to the animation's own fit.
    if (theBox.IsInfinite()) {
        return;
    }
    if (theAnimate) {
        myInteraction->QueueFitBox (theBox);
        return;
    }
    const Bnd_Box aBox = theBox.ToOCC();
    if (aBox.IsVoid()) {
        return;
    }
    myView->FitMinMax (myView->Camera(), aBox, THE_FIT_MARGIN, 1e-6, Standard_True);
}

void ModelPrs_OCCViewPortImplBackend::StartRotation (ModelPrs_CameraPositionType theType, bool theAnimate)
{
    if (theAnimate) {
        myInteraction->QueueRotation (theType);
        return;
    }
    // The cast needs the values of ModelPrs_CameraPositionType to match OCCT's orientations. The
    // second argument keeps Z as the up axis instead of Y.
    myView->SetProj (static_cast<V3d_TypeOfOrientation> (theType), Standard_False);
    // The new direction can leave the model badly framed, so a fit follows.
    ModelPrs_OCCViewPortAnimationData::FitAll (myView, THE_FIT_MARGIN);
}

void ModelPrs_OCCViewPortImplBackend::StartChangeCamera (const ModelData_Point& theEye, const ModelData_Point& theTarget,
                                                         const ModelData_Direction& theUp, bool theAnimate)
{
    const gp_Pnt anEye (theEye.X(), theEye.Y(), theEye.Z());
    const gp_Pnt aTarget (theTarget.X(), theTarget.Y(), theTarget.Z());
    // The distance is squared, so the limit of 1e-14 means 1e-7 in length. Eye and target closer
    // than that give no viewing direction, and the request is dropped before it is queued or
    // applied.
    if (anEye.SquareDistance (aTarget) <= 1e-14) {
        return;
    }
    if (theAnimate) {
        myInteraction->QueueChangeCamera (theEye, theTarget, theUp);
        return;
    }
    const Handle(Graphic3d_Camera)& aCamera = myView->Camera();
    aCamera->SetEyeAndCenter (anEye, aTarget);
    aCamera->SetUp (gp_Dir (theUp.X(), theUp.Y(), theUp.Z()));
    const double aDistance = anEye.Distance (aTarget);
    // The scale is the height seen at the target's distance: 90 degrees at a distance of 5 give 2
    // * 5 * tan(45°) = 10. This keeps the view size in step with the distance when the projection
    // is orthographic.
    aCamera->SetScale (2.0 * aDistance * std::tan (aCamera->FOVy() * M_PI / 360.0));
}

void ModelPrs_OCCViewPortImplBackend::ApplyBackgroundStyle (const ModelPrs_BackgroundStyle& theStyle)
{
    if (theStyle.IsNull()) {
        return;
    }
    const ModelData_Color& aTop = theStyle.TopColor();
    const ModelData_Color& aBottom = theStyle.BottomColor();
    // Only transparent black at both ends selects the plain background. Two equal colours of
    // another value still go through the gradient, which then looks uniform.
    if (IsNear (aTop, aBottom) && IsNear (aTop, ModelData_Color (0.f, 0.f, 0.f, 0.f))) {
        // The gradient is switched off first, because an active one would cover the plain colour.
        myView->SetBgGradientStyle (Aspect_GradientFillMethod_None, Standard_False);
        myView->SetBackgroundColor (SRGBColor (aTop));
    } else {
        myView->SetBgGradientColors (SRGBColor (aTop), SRGBColor (aBottom), Aspect_GradientFillMethod_Vertical, Standard_False);
    }
}

void ModelPrs_OCCViewPortImplBackend::ApplyBoundingBox (const ModelData_Box& theBox)
{
    const std::shared_ptr<ModelPrs_OCCSceneBackend> aScene = myScene.lock();
    if (!aScene) {
        return;
    }
    std::lock_guard<ModelPrs_SpinLock> aViewerLock (aScene->ViewerLock());
    const Handle(V3d_Viewer)& aViewer = aScene->Viewer();
    if (aViewer.IsNull()) {
        return;
    }
    const double anExtent = std::max (theBox.YMax() - theBox.YMin(), theBox.XMax() - theBox.XMin());
    // An eighth of the larger side in X or Y, rounded up to a whole number, so a positive extent
    // gives a step of at least 1: 20 gives 2.5 and then 3, and 0.4 gives 1.
    const double aStep = std::ceil (anExtent * 0.125);
    double aSize = 800.01;
    // A flat or infinite extent gives a step of zero or one that is not finite. Such boxes get the
    // fixed grid, with a step of 100 and a size of 800.01.
    if (std::isfinite (aStep) && aStep > 0.0) {
        aViewer->SetRectangularGridValues ((theBox.XMax() - theBox.XMin()) * 0.5 - theBox.XMax(),
                                           (theBox.YMax() - theBox.YMin()) * 0.5 - theBox.YMax(),
                                           aStep, aStep, 0.0);
        // Half the extent is rounded up to whole steps, and a small margin is added to it. For an
        // extent of 20 and a step of 3, 10 / 3 gives 4 steps, and the size is 2 * (12 + 0.001) =
        // 24.002.
        const double aCount = std::ceil (anExtent * 0.5 / aStep);
        aSize = 2.0 * (aCount * aStep + 0.001);
    } else {
        aViewer->SetRectangularGridValues (0.0, 0.0, 100.0, 100.0, 0.0);
    }
    aViewer->SetRectangularGridGraphicValues (aSize, aSize, 0.0);
}

}
}
