/*
 * Renders a scene into images instead of a window on screen. The public class holds no logic
 * beyond checking arguments: each call goes through ImplOf, which throws for a nullified handle,
 * to the implementation. Attaching a scene is what initialises the backend, so it comes before any
 * rendering. Sizes are checked against the OpenGL limit both in Resize and after initialisation,
 * because the limit may be unknown until a context exists.
 */
#include <movri/ModelPrs_OffscreenViewPort.hxx>

#include <movri/helpers/ModelPrs_CheckedImpl.hxx>

#include <movri/ModelPrs_OCCOpenGlViewPortImplBackend.hxx>
#include <movri/ModelPrs_OCCRendererBackend.hxx>
#include <movri/ModelPrs_OCCSceneBackend.hxx>
#include <movri/ModelPrs_OCCViewPortImplBackend.hxx>
#include <movri/ModelPrs_RendererBackend.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneImpl.hxx>
#include <movri/ModelPrs_VisualisationBackendFactory.hxx>
#include <movri/helpers/exceptions.hxx>

#include "ModelPrs_OffscreenViewPortImpl.hxx"

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_Logger.hxx>
#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_Box2d.hxx>
#include <movri/core/ModelData_Direction.hxx>
#include <movri/core/ModelData_Point.hxx>

#include <string>
#include <tuple>

namespace movri {

namespace internal {

bool ModelPrs_OffscreenViewPortImpl::AttachToScene (const ModelPrs_Scene& theScene)
{
    // Refused before anything changes: a view port renders one scene for its
    // life. The same scene may be attached again after a failed initialisation.
    if (Backend()->IsInitialized()) {
        return false;
    }
    // For another kind of backend the cast gives null; no scene then counts as attached and the
    // base class decides.
    const auto* aBackend = dynamic_cast<const ModelPrs_OCCOpenGlViewPortImplBackend*> (Backend().get());
    const std::shared_ptr<ModelPrs_OCCSceneBackend> anAttached = aBackend ? aBackend->OCCViewPort()->SceneBackend() : nullptr;
    // A scene found here was attached by a call whose initialisation did not succeed, so only the
    // initialisation is tried again.
    if (anAttached) {
        const ModelPrs_SceneImpl* aScene = theScene.IsNull() ? nullptr : theScene.Impl();
        // Scenes are compared by their backend object, so another handle to the same scene is
        // accepted, while a null or different scene is refused.
        if (aScene == nullptr || aScene->Backend() != std::static_pointer_cast<ModelPrs_SceneBackend> (anAttached)) {
            return false;
        }
    } else if (!ModelPrs_ViewPortImpl::AttachToScene (theScene)) {
        return false;
    }
    // The result tells whether the view port is ready, not whether the scene was attached: after a
    // false the scene can remain attached, and the next call takes the retry path above.
    return Initialize();
}

bool ModelPrs_OffscreenViewPortImpl::Initialize()
{
    // A repeated call returns false although the view port is working, so false does not by itself
    // mean that rendering is impossible.
    if (Backend()->IsInitialized()) {
        return false;
    }
    const bool isDone = movri_try_run ([this]() { return Backend()->Initialize(); }, false);
    if (isDone) {
        // Done only after success, and it replaces whatever the backend had set for the view cube
        // until then.
        Backend()->SetViewCubeEnabled (false);
        const ModelPrs_Size& aSize = Backend()->RequestedSize();
        const ModelPrs_Size aLimit = ModelPrs_OCCRendererBackend::MaxFrameSize();
        // A width of 0 means that the limit is unknown. A size requested before the first context
        // could not be measured in Resize, so it is checked here; being too large is only logged,
        // and the result stays true.
        if (aLimit.Width() > 0 && (aSize.Width() > aLimit.Width() || aSize.Height() > aLimit.Height())) {
            MOVRI_LOG (4, "ModelPrs_OffscreenViewPort: the size " << aSize.Width() << " x " << aSize.Height()
                          << " is larger than the OpenGL implementation renders (at most " << aLimit.Width() << " x "
                          << aLimit.Height() << " pixels)");
        }
    }
    return isDone;
}

const char* ModelPrs_OffscreenViewPortImpl::ClassName() const
{
    return "ModelPrs_OffscreenViewPort";
}

void ModelPrs_OffscreenViewPortImpl::InitializeRenderer()
{
    const std::shared_ptr<ModelPrs_RendererBackend> aBackend = ModelPrs_VisualisationBackendFactory::Instance().Renderer();
    // Without a renderer from the factory, the one held by the backend is left as it was.
    if (!aBackend) {
        return;
    }
    aBackend->Initialize (ModelPrs_RT_Virtual);
    // Renderer() gives access to the backend's own member, so this assignment installs the
    // renderer. It was initialised first, so that the backend does not receive it unprepared.
    Backend()->Renderer() = ModelPrs_Renderer (aBackend);
}

}

using internal::ModelPrs_OffscreenViewPortImpl;

namespace {

//! The implementation; throws for a handle the host nullified.
ModelPrs_OffscreenViewPortImpl& ImplOf (const ModelPrs_OffscreenViewPort& theViewPort, const char* theWhere)
{
    // theWhere is the public method's name, passed along so that the error can say which call was
    // made on the null view port.
    return internal::ModelPrs_CheckedImpl<ModelPrs_OffscreenViewPortImpl> (theViewPort, "ModelPrs_OffscreenViewPort", theWhere,
                                                                 "the view port is null");
}

// Builds messages such as "ModelPrs_OffscreenViewPort::Resize: the size 0 x 5 is empty". It does
// not return, so the code after a call can rely on the check.
[[noreturn]] void Refuse (const char* theWhere, const std::string& theWhat)
{
    throw Base_Exception (std::string ("ModelPrs_OffscreenViewPort::") + theWhere + ": " + theWhat);
}

}

// Makes the implementation only; the renderer is set up later, when a scene is attached.
ModelPrs_OffscreenViewPort::ModelPrs_OffscreenViewPort()
    : Base_PublicObject (new ModelPrs_OffscreenViewPortImpl())
{
}

bool ModelPrs_OffscreenViewPort::AttachToScene (const ModelPrs_Scene& theScene)
{
    // Fetched before the scene is tested, so a nullified view port throws even when the scene is
    // null too.
    ModelPrs_OffscreenViewPortImpl& anImpl = ImplOf (*this, "AttachToScene");
    // A null scene is refused like any other attach that cannot succeed.
    return !theScene.IsNull() && anImpl.AttachToScene (theScene);
}

// Throws for a size that cannot be rendered and otherwise hands it on. Both checks come before the
// implementation is touched, so a refused size leaves the current one in place.
void ModelPrs_OffscreenViewPort::Resize (unsigned int theWidth, unsigned int theHeight)
{
    ModelPrs_OffscreenViewPortImpl& anImpl = ImplOf (*this, "Resize");
    const std::string aSize = std::to_string (theWidth) + " x " + std::to_string (theHeight);
    // One side of zero is enough: 0 x 600 is refused just like 0 x 0.
    if (theWidth == 0 || theHeight == 0) {
        Refuse ("Resize", "the size " + aSize + " is empty");
    }
    // Known once a context exists in the process (the first attachment).
    const internal::ModelPrs_Size aLimit = internal::ModelPrs_OCCRendererBackend::MaxFrameSize();
    // Each side is held to its own limit, so a limit of 16384 x 16384 refuses 20000 x 100 despite
    // its small area. While the limit is still unknown the size passes, and Initialize looks at it
    // again.
    if (aLimit.Width() > 0 && (theWidth > aLimit.Width() || theHeight > aLimit.Height())) {
        Refuse ("Resize", "the size " + aSize + " is larger than the OpenGL implementation renders (at most "
                          + std::to_string (aLimit.Width()) + " x " + std::to_string (aLimit.Height()) + " pixels)");
    }
    anImpl.Resize (internal::ModelPrs_Size (theWidth, theHeight));
}

bool ModelPrs_OffscreenViewPort::GrabToImage (const Base_UTF16String& thePath) { return ImplOf (*this, "GrabToImage").GrabToImage (thePath); }

ModelData_PixMap ModelPrs_OffscreenViewPort::GrabToPixMap() { return ImplOf (*this, "GrabToPixMap").GrabToPixMap(); }

void ModelPrs_OffscreenViewPort::FitAll() { ImplOf (*this, "FitAll").FitAll (false); }

// The camera and view-cube requests are checked by the shared view-port
// backend, which names this class in its messages.
void ModelPrs_OffscreenViewPort::FitBox (const ModelData_Box& theBox) { ImplOf (*this, "FitBox").FitBox (theBox, false); }

void ModelPrs_OffscreenViewPort::SetCameraPositionType (ModelPrs_CameraPositionType theType)
{
    ImplOf (*this, "SetCameraPositionType").SetCameraPositionType (theType, false);
}

void ModelPrs_OffscreenViewPort::SetCameraView (const ModelData_Point& theEye, const ModelData_Point& theTarget,
                                                const ModelData_Direction& theUp)
{
    ImplOf (*this, "SetCameraView").SetCameraView (theEye, theTarget, theUp, false);
}

void ModelPrs_OffscreenViewPort::RotateToAngle (ModelPrs_AxisType theAxis, double theAngle)
{
    ImplOf (*this, "RotateToAngle").RotateToAngle (theAxis, theAngle);
}

void ModelPrs_OffscreenViewPort::Camera (ModelData_Point& theEye, ModelData_Point& theTarget, ModelData_Direction& theUp) const
{
    // The tuple is unpacked in the order eye, target, up. If the view port is null, ImplOf throws
    // before any of the three arguments is written.
    std::tie (theEye, theTarget, theUp) = ImplOf (*this, "Camera").Camera();
}

// The reference is passed through without a copy, so a caller who needs the style to outlast the
// view port has to copy it.
const ModelPrs_BackgroundStyle& ModelPrs_OffscreenViewPort::BackgroundStyle() const { return ImplOf (*this, "BackgroundStyle").BackgroundStyle(); }

void ModelPrs_OffscreenViewPort::SetBackgroundStyle (const ModelPrs_BackgroundStyle& theStyle) { ImplOf (*this, "SetBackgroundStyle").SetBackgroundStyle (theStyle); }

const ModelPrs_ViewCubeStyle& ModelPrs_OffscreenViewPort::ViewCubeStyle() const { return ImplOf (*this, "ViewCubeStyle").ViewCubeStyle(); }

void ModelPrs_OffscreenViewPort::SetViewCubeStyle (const ModelPrs_ViewCubeStyle& theStyle) { ImplOf (*this, "SetViewCubeStyle").SetViewCubeStyle (theStyle); }

const ModelData_Box2d& ModelPrs_OffscreenViewPort::ViewCubeGeometry() const { return ImplOf (*this, "ViewCubeGeometry").ViewCubeGeometry(); }

void ModelPrs_OffscreenViewPort::SetViewCubeGeometry (const ModelData_Box2d& theRectangle)
{
    ImplOf (*this, "SetViewCubeGeometry").SetViewCubeGeometry (theRectangle);
}

bool ModelPrs_OffscreenViewPort::ViewCubeEnabled() const { return ImplOf (*this, "ViewCubeEnabled").ViewCubeEnabled(); }

// Initialize switches the cube off, so a host that wants it has to ask after AttachToScene has
// succeeded.
void ModelPrs_OffscreenViewPort::SetViewCubeEnabled (bool theValue) { ImplOf (*this, "SetViewCubeEnabled").SetViewCubeEnabled (theValue); }

ModelPrs_CameraProjectionType ModelPrs_OffscreenViewPort::CameraProjectionType() const
{
    return ImplOf (*this, "CameraProjectionType").CameraProjectionType();
}

// Projection types and antialiasing modes outside their enumerations keep their
// documented meaning (perspective, no multisampling), so they are passed on.
void ModelPrs_OffscreenViewPort::SetCameraProjectionType (ModelPrs_CameraProjectionType theType)
{
    ImplOf (*this, "SetCameraProjectionType").SetCameraProjectionType (theType);
}

ModelPrs_AntialiasingMode ModelPrs_OffscreenViewPort::AntialiasingMode() const { return ImplOf (*this, "AntialiasingMode").AntialiasingMode(); }

void ModelPrs_OffscreenViewPort::SetAntialiasingMode (ModelPrs_AntialiasingMode theMode)
{
    ImplOf (*this, "SetAntialiasingMode").SetAntialiasingMode (theMode);
}

bool ModelPrs_OffscreenViewPort::TrihedronEnabled() const { return ImplOf (*this, "TrihedronEnabled").TrihedronEnabled(); }

void ModelPrs_OffscreenViewPort::SetTrihedronEnabled (bool theValue) { ImplOf (*this, "SetTrihedronEnabled").SetTrihedronEnabled (theValue); }

bool ModelPrs_OffscreenViewPort::GridPlaneEnabled() const { return ImplOf (*this, "GridPlaneEnabled").GridPlaneEnabled(); }

void ModelPrs_OffscreenViewPort::SetGridPlaneEnabled (bool theValue) { ImplOf (*this, "SetGridPlaneEnabled").SetGridPlaneEnabled (theValue); }

ModelPrs_Exploder ModelPrs_OffscreenViewPort::Exploder() const { return ImplOf (*this, "Exploder").Exploder(); }

// The method is const, yet the manager comes back by value and not const, so a caller can work
// with it through a const view port.
ModelPrs_ClippingManager ModelPrs_OffscreenViewPort::ClippingManager() const { return ImplOf (*this, "ClippingManager").ClippingManager(); }

}
