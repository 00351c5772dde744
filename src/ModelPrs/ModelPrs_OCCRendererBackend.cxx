#include <movri/ModelPrs_OCCRendererBackend.hxx>

#include <movri/ModelPrs_FrameClock.hxx>
#include <movri/ModelPrs_HostCallbackScope.hxx>
#include <movri/ModelPrs_OCCHelper.hxx>
#include <movri/ModelPrs_OCCSceneBackend.hxx>
#include <movri/ModelPrs_OCCViewPortImplBackend.hxx>
#include <movri/ModelPrs_OCCWindow.hxx>
#include <movri/ModelPrs_SceneState.hxx>
#include <movri/ModelPrs_ViewCubeRenderingData.hxx>
#include <movri/ModelPrs_ViewPortImplBackend.hxx>
#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_Logger.hxx>
#include <movri/core/Base_Uuid.hxx>

#include "ModelPrs_DisplayConnection.hxx"

#include <OpenGl_Context.hxx>

#include <algorithm>
#include <atomic>
#include <OpenGl_GraphicDriver.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <chrono>
#include <functional>
#include <mutex>
#include <sstream>

namespace movri {
namespace internal {

namespace {

std::int64_t SteadyNanoseconds()
{
    return ModelPrs_FrameClock::Now();
}

const char* GlString (GLenum theName)
{
    const GLubyte* aValue = ::glGetString (theName);
    return aValue == nullptr ? "" : reinterpret_cast<const char*> (aValue);
}

//! The display connection of a driver, or the process-wide one.
Handle(Aspect_DisplayConnection) ConnectionOf (const Handle(Graphic3d_GraphicDriver)& theDriver)
{
    if (!theDriver.IsNull() && !theDriver->GetDisplayConnection().IsNull()) {
        return theDriver->GetDisplayConnection();
    }
    return ModelPrs_DisplayConnection::Instance();
}

}

ModelPrs_OCCRendererBackend::ModelPrs_OCCRendererBackend()
    : myGlContext (nullptr),
      myLastFrameDuration (0),
      myLastFrameEnd (0),
      myHasAnimation (false)
{
}

ModelPrs_OCCRendererBackend::~ModelPrs_OCCRendererBackend()
{
    myViewPort.reset();
    myWindow.Nullify();
}

void ModelPrs_OCCRendererBackend::Initialize (const ModelPrs_WindowContext& theContext,
                                              const Handle(Graphic3d_GraphicDriver)& theDriver)
{
    try {
        Handle(ModelPrs_OCCWindow) aWindow = new ModelPrs_OCCWindow (
            ConnectionOf (theDriver), reinterpret_cast<Aspect_Drawable> (theContext.Window()));
        aWindow->SetVirtual (Standard_False);
        myWindow = aWindow;
        myGlContext = theContext.Context();
    } catch (const Standard_Failure& aFailure) {
        MOVRI_LOG (4, "Unable to initialize OCC window: " << (aFailure.GetMessageString() ? aFailure.GetMessageString() : ""));
        throw Base_Exception ("Unable to initialize OpenGL context.");
    }
}

void ModelPrs_OCCRendererBackend::Initialize (ModelPrs_RenderingType theType,
                                              const Handle(Graphic3d_GraphicDriver)& theDriver)
{
    try {
        const std::string aClassName = "MovriWnd_Class_" + Base_Uuid::CreateRandom().ToString().ToUTF8();
        Handle(ModelPrs_OCCWindow) aWindow = new ModelPrs_OCCWindow (
            ConnectionOf (theDriver), "Movri Studio", 0, 0, 64, 64, aClassName.c_str());
        aWindow->SetVirtual (theType == ModelPrs_RT_Virtual ? Standard_True : Standard_False);
        myWindow = aWindow;
    } catch (const Standard_Failure& aFailure) {
        MOVRI_LOG (4, "Unable to initialize OCC window: " << (aFailure.GetMessageString() ? aFailure.GetMessageString() : ""));
        throw Base_Exception ("Unable to initialize OpenGL context.");
    }
}

void ModelPrs_OCCRendererBackend::AttachTo (const std::shared_ptr<ModelPrs_OCCViewPortImplBackend>& theViewPort)
{
    myViewPort = theViewPort;
    if (!myViewPort || myViewPort->View().IsNull()) {
        return;
    }
    const Handle(V3d_View)& aView = myViewPort->View();
    aView->SetImmediateUpdate (Standard_False);
    if (myWindow.IsNull()) {
        throw Base_Exception ("Unable to initialize OpenGL context: the renderer has no window.");
    }
    try {
        aView->SetWindow (myWindow, static_cast<Aspect_RenderingContext> (myGlContext));
    } catch (const Standard_Failure& aFailure) {
        MOVRI_LOG (4, "Unable to initialize OCC window: " << (aFailure.GetMessageString() ? aFailure.GetMessageString() : ""));
        throw Base_Exception (std::string ("Unable to initialize OpenGL context: ")
                              + (aFailure.GetMessageString() ? aFailure.GetMessageString() : ""));
    }
    CheckOpenGLVersion();
    aView->MustBeResized();
}

void ModelPrs_OCCRendererBackend::CheckOpenGLVersion()
{
    MOVRI_LOG (2, "Checking OpenGL version");
    MOVRI_LOG (2, OpenGLInfo());
    Standard_Integer aMajor = 0, aMinor = 0;
    OpenGl_Context::ReadGlVersion (aMajor, aMinor);
    if (aMajor > 2 || (aMajor == 2 && aMinor >= 1)) {
        readMaxFrameSize();
        if (myViewPort && !myViewPort->View().IsNull()) {
            myViewPort->View()->MustBeResized();
        }
        return;
    }
    MOVRI_LOG (4, "Unable to initialize OpenGL context. OpenGL 2.1 or higher is required.");
    throw Base_Exception ("Unable to initialize OpenGL context. OpenGL 2.1 or higher is required.");
}

std::string ModelPrs_OCCRendererBackend::OpenGLInfo()
{
    std::ostringstream aStream;
    aStream << "OpenGL info:"
            << "  Vendor = '" << GlString (GL_VENDOR) << "'"
            << "  Device = '" << GlString (GL_RENDERER) << "'"
            << "  Version = '" << GlString (GL_VERSION) << "'"
            << "  GLSL Version = '" << GlString (GL_SHADING_LANGUAGE_VERSION) << "'";
    return aStream.str();
}

bool ModelPrs_OCCRendererBackend::IsAttached() const
{
    return myViewPort && !myViewPort->View().IsNull();
}

namespace {

// Sides of the largest frame, 0 until a context was asked.
std::atomic<unsigned int> THE_MAX_FRAME_WIDTH {0};
std::atomic<unsigned int> THE_MAX_FRAME_HEIGHT {0};

//! GL_MAX_RENDERBUFFER_SIZE (OpenGL 3.0, framebuffer objects), which gl.h may not name.
constexpr GLenum THE_GL_MAX_RENDERBUFFER_SIZE = 0x84E8;

}

void ModelPrs_OCCRendererBackend::readMaxFrameSize()
{
    if (THE_MAX_FRAME_WIDTH.load() != 0) {
        return;
    }
    ::glGetError();
    GLint aRenderBuffer = 0;
    GLint aViewport[2] = { 0, 0 };
    ::glGetIntegerv (THE_GL_MAX_RENDERBUFFER_SIZE, &aRenderBuffer);
    ::glGetIntegerv (GL_MAX_VIEWPORT_DIMS, aViewport);
    if (::glGetError() != GL_NO_ERROR || aRenderBuffer <= 0 || aViewport[0] <= 0 || aViewport[1] <= 0) {
        return;
    }
    THE_MAX_FRAME_HEIGHT.store (static_cast<unsigned int> (std::min (aRenderBuffer, aViewport[1])));
    THE_MAX_FRAME_WIDTH.store (static_cast<unsigned int> (std::min (aRenderBuffer, aViewport[0])));
}

ModelPrs_Size ModelPrs_OCCRendererBackend::MaxFrameSize()
{
    return ModelPrs_Size (THE_MAX_FRAME_WIDTH.load(), THE_MAX_FRAME_HEIGHT.load());
}

ModelPrs_Size ModelPrs_OCCRendererBackend::Size() const
{
    Handle(ModelPrs_OCCWindow) aWindow = Handle(ModelPrs_OCCWindow)::DownCast (myWindow);
    return aWindow.IsNull() ? ModelPrs_Size() : aWindow->DrawingAreaSize();
}

void ModelPrs_OCCRendererBackend::Resize (const ModelPrs_Size& theSize, bool theToApplyNow)
{
    myRequestedSize = theSize;
    if (!theToApplyNow || !IsAttached() || theSize.Width() == 0 || theSize.Height() == 0) {
        return;
    }
    Handle(ModelPrs_OCCWindow) aWindow = Handle(ModelPrs_OCCWindow)::DownCast (myWindow);
    if (!aWindow.IsNull() && aWindow->DrawingAreaSize() != theSize) {
        aWindow->SetDrawingAreaSize (theSize);
        myViewPort->View()->MustBeResized();
    }
}

Handle(V3d_View) ModelPrs_OCCRendererBackend::ViewPortView() const
{
    return myViewPort ? myViewPort->View() : Handle(V3d_View)();
}

void ModelPrs_OCCRendererBackend::Release()
{
    myWindow.Nullify();
}

bool ModelPrs_OCCRendererBackend::Render (ModelPrs_ViewPortImplBackend& theViewPort)
{
    return runFrame (theViewPort, true);
}

bool ModelPrs_OCCRendererBackend::PrepareGrab (ModelPrs_ViewPortImplBackend& theViewPort)
{
    return runFrame (theViewPort, false);
}

bool ModelPrs_OCCRendererBackend::runFrame (ModelPrs_ViewPortImplBackend& theViewPort, bool theToDraw)
{
    if (!IsAttached()) {
        return true;
    }
    // Host callbacks of this frame (picks, update requests) run when this
    // scope closes, after the scene's lock below was released.
    ModelPrs_HostCallbackScope aHostCallbacks;
    const std::int64_t aPreviousEnd = myLastFrameEnd;
    bool isSceneAlive = false;
    const bool isDone = ModelPrs_OCCHelper::logged_try_run ("Renderer Backend", [&]() {
        const std::shared_ptr<ModelPrs_OCCSceneBackend> aScene = myViewPort->SceneBackend();
        if (!aScene) {
            return;
        }
        isSceneAlive = true;
        std::lock_guard<std::recursive_mutex> aLock (aScene->Mutex());
        const bool isAnimating = myViewPort->ProcessAnimations();
        RenderFrame (theViewPort, isAnimating, theToDraw);
    });
    return isDone && isSceneAlive && (!theToDraw || myLastFrameEnd != aPreviousEnd);
}

void ModelPrs_OCCRendererBackend::RenderFrame (ModelPrs_ViewPortImplBackend& theViewPort, bool theIsAnimating, bool theToDraw)
{
    const std::shared_ptr<ModelPrs_OCCSceneBackend> aScene = myViewPort->SceneBackend();
    const Handle(V3d_View) aView = myViewPort->View();
    ModelPrs_SceneState& aState = aScene->State();

    ::glGetError();
    GLint aPackAlignment = 4, anUnpackAlignment = 4;
    ::glGetIntegerv (GL_PACK_ALIGNMENT, &aPackAlignment);
    ::glGetIntegerv (GL_UNPACK_ALIGNMENT, &anUnpackAlignment);
    auto aRestoreAlignment = [&]() {
        ::glPixelStorei (GL_PACK_ALIGNMENT, aPackAlignment);
        ::glPixelStorei (GL_UNPACK_ALIGNMENT, anUnpackAlignment);
    };

    struct AlignmentGuard
    {
        std::function<void()> myRestore;
        ~AlignmentGuard() { myRestore(); }
    } anAlignmentGuard { aRestoreAlignment };

    const bool isForced = theViewPort.ForceRedraw();
    const std::uint32_t aFlags = aState.Flags;
    theViewPort.SetBoundingBox (aState.Box);
    const bool isForcedNow = isForced || theViewPort.ForceRedraw();
    const bool areEventsApplied = theViewPort.ProcessEvents (theIsAnimating);
    myHasAnimation = theIsAnimating || myViewPort->HasAnimation();
    const bool areObjectsChanged = myViewPort->ProcessImmediateObjects (aScene->Context());

    Handle(ModelPrs_OCCWindow) aWindow = Handle(ModelPrs_OCCWindow)::DownCast (myWindow);
    const bool isSizeChanged = !aWindow.IsNull() && myRequestedSize != aWindow->DrawingAreaSize()
                            && myRequestedSize.Width() > 0 && myRequestedSize.Height() > 0;

    const std::int64_t aNow = SteadyNanoseconds();
    const std::int64_t anElapsedMs = (aNow - myLastFrameEnd) / 1000000;
    const bool isIntervalElapsed = myLastFrameEnd == 0 || anElapsedMs >= std::max<std::int64_t> (33, myLastFrameDuration);
    const bool isSceneChanged = (aFlags & ModelPrs_SceneState::SceneChanged) != 0 || myViewPort->ZFitRequest();

    const bool isRedraw = areObjectsChanged
                       || (aFlags & ModelPrs_SceneState::RedrawRequested) != 0
                       || isForcedNow
                       || areEventsApplied
                       || (aView->IsInvalidated() && isIntervalElapsed)
                       || (isSceneChanged && isIntervalElapsed)
                       || isSizeChanged;
    if (!isRedraw && theToDraw) {
        return;
    }

    const std::int64_t aStart = SteadyNanoseconds();
    if (isSizeChanged) {
        if (const std::shared_ptr<ModelPrs_ViewCubeRenderingData>& aData = theViewPort.ViewCubeRenderingData()) {
            aData->myIsDirty = true;
        }
        aWindow->SetDrawingAreaSize (myRequestedSize);
        aView->MustBeResized();
    }
    if (myViewPort->ZFitRequest()) {
        aView->ZFitAll (1.05);
        myViewPort->SetZFitRequest (false);
    }
    if (!theToDraw) {
        // The grab draws, on a copy of the camera that it throws away again:
        // fit the depth range here as Redraw would, for picks in between.
        // A window shows the result only after the next frame.
        aView->AutoZFit();
        theViewPort.SetForceRedraw (true);
        return;
    }
    aView->Redraw();
    const std::int64_t anEnd = SteadyNanoseconds();
    myLastFrameEnd = anEnd;
    myLastFrameDuration = (anEnd - aStart) / 1000000;
    aState.Flags = 0;
    theViewPort.SetForceRedraw (false);
}

}
}
