#include <movri/ModelPrs_OCCOpenGlViewPortImplBackend.hxx>

#include <movri/ModelPrs_ClippingManagerImpl.hxx>
#include <movri/ModelPrs_ManipulatorImpl.hxx>
#include <movri/ModelPrs_OCCClippingManagerBackend.hxx>
#include <movri/ModelPrs_OCCManipulatorBackend.hxx>
#include <movri/ModelPrs_ViewPortInput.hxx>
#include <movri/ModelPrs_OCCOpenGlGraphicDriver.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererBackend.hxx>
#include <movri/ModelPrs_OCCSceneBackend.hxx>
#include <movri/ModelPrs_OCCViewPortImplBackend.hxx>
#include <movri/ModelPrs_OneValueEventImpl.hxx>
#include <movri/ModelPrs_ViewCube.hxx>
#include <movri/core/Base_Logger.hxx>

namespace movri {
namespace internal {

ModelPrs_OpenGlViewPortImplBackend::~ModelPrs_OpenGlViewPortImplBackend() = default;

ModelPrs_OCCOpenGlViewPortImplBackend::ModelPrs_OCCOpenGlViewPortImplBackend (
    const std::shared_ptr<ModelPrs_OCCViewPortImplBackend>& theViewPort)
    : myViewPort (theViewPort)
{
}

ModelPrs_OCCOpenGlViewPortImplBackend::~ModelPrs_OCCOpenGlViewPortImplBackend()
{
    // The renderer refers to the OCC view port; drop the view port's tie to
    // its scene before either goes.
    myViewPort->DetachFromScene();
    myViewPort.reset();
}

bool ModelPrs_OCCOpenGlViewPortImplBackend::AttachToScene (const ModelPrs_Scene& theScene)
{
    return myViewPort->AttachToScene (theScene);
}

bool ModelPrs_OCCOpenGlViewPortImplBackend::IsAttachedToScene() const
{
    return myViewPort->IsAttachedToScene();
}

void ModelPrs_OCCOpenGlViewPortImplBackend::DetachFromScene()
{
    myViewPort->DetachFromScene();
}

bool ModelPrs_OCCOpenGlViewPortImplBackend::Initialize()
{
    SynchronizeSettings();
    if (Renderer().IsNull()) {
        MOVRI_LOG (0, "Start DoInitializeRenderer");
        DoInitializeRenderer();
        MOVRI_LOG (0, "End DoInitializeRenderer");
    }
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererBackend> aRenderer =
        std::dynamic_pointer_cast<ModelPrs_OCCOpenGlRendererBackend> (Renderer().Backend());
    if (!aRenderer) {
        MOVRI_LOG (2, "DoInitializeRenderer was unsuccessfull");
        return false;
    }
    const Handle(Graphic3d_GraphicDriver) aDriver = aRenderer->GraphicDriverForCurrentContext();
    if (!myViewPort->InitializeView (aDriver, ViewCubeRenderingData())) {
        MOVRI_LOG (2, "InitializeView was unsuccessfull");
        return false;
    }
    // From here on a failure undoes the view, so that Initialize can be tried again.
    bool isDone = false;
    try {
        if (!myViewPort->InitializeWindow (this)) {
            MOVRI_LOG (2, "InitializeWindow was unsuccessfull");
        } else if (const std::shared_ptr<ModelPrs_OCCSceneBackend> aScene = myViewPort->SceneBackend()) {
            aScene->OnViewPortInitialized (myViewPort.get());
            Input().InitializeViewCubeHandler (myViewPort->ViewCube());
            myViewPort->AttachToSceneChanges (*this);
            isDone = true;
        }
    } catch (...) {
        myViewPort->ForgetInitialization();
        throw;
    }
    if (!isDone) {
        myViewPort->ForgetInitialization();
    }
    return isDone;
}

bool ModelPrs_OCCOpenGlViewPortImplBackend::IsInitialized() const
{
    return myViewPort->IsInitializedView();
}

void ModelPrs_OCCOpenGlViewPortImplBackend::prepareGrab()
{
    // Dump and ToPixMap draw the view into their own buffer: a frame drawn
    // before them would only be drawn again. Another renderer draws one.
    const auto aRenderer = std::dynamic_pointer_cast<ModelPrs_OCCOpenGlRendererBackend> (Renderer().Backend());
    if (aRenderer) {
        aRenderer->PrepareGrab();
    } else {
        Renderer().Render();
    }
}

bool ModelPrs_OCCOpenGlViewPortImplBackend::GrabToImage (const Base_UTF16String& thePath)
{
    if (Renderer().IsNull() || thePath.IsEmpty() || !myViewPort->IsAttachedToScene()) {
        return false;
    }
    prepareGrab();
    return myViewPort->GrabToImage (thePath);
}

ModelData_PixMap ModelPrs_OCCOpenGlViewPortImplBackend::GrabToPixMap()
{
    if (Renderer().IsNull() || !myViewPort->IsAttachedToScene()) {
        return ModelData_PixMap();
    }
    prepareGrab();
    return myViewPort->GrabToPixMap (Renderer().Size());
}

std::shared_ptr<ModelPrs_ViewCube> ModelPrs_OCCOpenGlViewPortImplBackend::ViewCube() const
{
    return myViewPort->ViewCube();
}

bool ModelPrs_OCCOpenGlViewPortImplBackend::HasAnimation() const
{
    return myViewPort->HasAnimation();
}

ModelPrs_ViewPortImplBackend::CameraValue ModelPrs_OCCOpenGlViewPortImplBackend::Camera() const
{
    return myViewPort->Camera();
}

bool ModelPrs_OCCOpenGlViewPortImplBackend::ProcessEvent (const ModelPrs_ViewPortEvent& theEvent)
{
    if (theEvent.Code == ViewPortEvent_Resize) {
        if (!Renderer().IsNull() && theEvent.Payload) {
            Renderer().Resize (static_cast<const ModelPrs_OneValueEventImpl<ModelPrs_Size>*> (theEvent.Payload.get())->Value());
        }
        return true;
    }
    bool isAnimated = false;
    const bool isApplied = myViewPort->ProcessEvent (theEvent, DevicePixelRatio(), isAnimated);
    myViewPort->HasAnimation() = myViewPort->HasAnimation() || isAnimated;
    return isApplied;
}

bool ModelPrs_OCCOpenGlViewPortImplBackend::SetClippingManager (const ModelPrs_ClippingManager& theManager)
{
    if (!ModelPrs_ViewPortImplBackend::SetClippingManager (theManager)) {
        return false;
    }
    if (const auto aBackend = std::dynamic_pointer_cast<ModelPrs_OCCClippingManagerBackend> (theManager.Impl()->Backend())) {
        aBackend->SetOCCViewPort (myViewPort);
    }
    return true;
}

bool ModelPrs_OCCOpenGlViewPortImplBackend::SetManipulator (const ModelPrs_Manipulator& theManipulator)
{
    if (!ModelPrs_ViewPortImplBackend::SetManipulator (theManipulator)) {
        return false;
    }
    if (const auto aBackend = std::dynamic_pointer_cast<ModelPrs_OCCManipulatorBackend> (theManipulator.Impl()->Backend())) {
        aBackend->SetOCCViewPort (myViewPort);
    }
    return true;
}

void ModelPrs_OCCOpenGlViewPortImplBackend::Invalidate()
{
    if (!myViewPort->View().IsNull()) {
        myViewPort->View()->Invalidate();
    }
}

}
}
