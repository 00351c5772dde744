/*
 * Creates the views and structures of an OpenGL graphic driver and lets one renderer structure
 * take over from plain OCCT structures. CreateRendererStruct makes that renderer if the OpenGL
 * capability allows it and keeps it in myRendererStructure. From then on CreateStructure hands out
 * proxies bound to it, until RemoveStructure clears it again. RemoveView lets the renderer give
 * back its resources before the last view goes. The capability is probed once and shared by every
 * driver of the process.
 */
#include <movri/ModelPrs_OCCBaseOpenGlGraphicDriver.hxx>

#include <movri/ModelPrs_OCCOpenGlMatrixBuffer.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererCStructure.hxx>
#include <movri/ModelPrs_OCCOpenGlStructure.hxx>
#include <movri/ModelPrs_OCCOpenGlVertexArray.hxx>
#include <movri/core/Base_Logger.hxx>

#include "ModelPrs_OCCOpenGlProxyCStructure.hxx"

#include <Graphic3d_Layer.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_GlCore30.hxx>
#include <OpenGl_View.hxx>
#include <OpenGl_Window.hxx>

#include <atomic>
#include <mutex>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCBaseOpenGlGraphicDriver, OpenGl_GraphicDriver)

namespace {

//! Renderer capability of the process.
enum RendererCapability : int
{
    RendererCapability_Unknown = -1,
    RendererCapability_None    = 0,
    RendererCapability_Present = 1
};

// Holds a RendererCapability value as an int, so that RendererCapability() can return it without a
// lock. It leaves Unknown once, when the probe stores its result.
std::atomic<int> THE_CAPABILITY (RendererCapability_Unknown);
// Serialises the probe: of several threads that find Unknown, one runs the GL queries while the
// others wait and then read its result.
std::mutex       THE_CAPABILITY_CHECK;

const char* GlString (const OpenGl_Context& theCtx, GLenum theName)
{
    const GLubyte* aText = theCtx.core11fwd->glGetString (theName);
    // glGetString returns null on failure, and streaming a null char pointer into the log is
    // undefined, hence the empty text.
    return aText != nullptr ? reinterpret_cast<const char*> (aText) : "";
}

}

ModelPrs_OCCBaseOpenGlGraphicDriver::ModelPrs_OCCBaseOpenGlGraphicDriver (
    const Handle(Aspect_DisplayConnection)& theConnection, bool theToInitialize)
    : OpenGl_GraphicDriver (theConnection, theToInitialize)
{
}

ModelPrs_OCCBaseOpenGlGraphicDriver::~ModelPrs_OCCBaseOpenGlGraphicDriver()
{
    myRendererStructure.Nullify();
}

Handle(Graphic3d_CView) ModelPrs_OCCBaseOpenGlGraphicDriver::CreateView (const Handle(Graphic3d_StructureManager)& theMgr)
{
    Handle(OpenGl_View) aView = DoCreateView (theMgr);
    // RemoveView relies on this registration to recognise the last view.
    myMapOfView.Add (aView);
    // A new view starts without the layers that were added to the driver earlier, so they are
    // copied into it with their settings.
    for (NCollection_List<Handle(Graphic3d_Layer)>::Iterator aLayerIter (myLayers); aLayerIter.More(); aLayerIter.Next()) {
        const Handle(Graphic3d_Layer)& aLayer = aLayerIter.Value();
        aView->InsertLayerAfter (aLayer->LayerId(), aLayer->LayerSettings(), Graphic3d_ZLayerId_UNKNOWN);
    }
    return aView;
}

void ModelPrs_OCCBaseOpenGlGraphicDriver::RemoveView (const Handle(Graphic3d_CView)& theView)
{
    // Null when no renderer exists; the early release below is then skipped.
    ModelPrs_OCCOpenGlRendererCStructure* aRenderer =
        dynamic_cast<ModelPrs_OCCOpenGlRendererCStructure*> (myRendererStructure.get());
    const Handle(OpenGl_View) aView = Handle(OpenGl_View)::DownCast (theView);
    // OCCT releases the structures' resources when the last view goes, one
    // structure after the other, and computes them again at the next view's
    // first draw. The renderer's ranges are its proxies' and its matrix
    // textures its own: it gives them back first, in order, while the
    // context they belong to is still there.
    if (aRenderer != nullptr && !aView.IsNull() && myMapOfView.Extent() == 1 && myMapOfView.Contains (aView)
        && !aView->GlWindow().IsNull()) {
        const Handle(OpenGl_Context)& aCtx = aView->GlWindow()->GetGlContext();
        // GL objects can be deleted only while their context is current. If it can't be made
        // current, the early release is skipped and the view is still removed.
        if (!aCtx.IsNull() && aCtx->MakeCurrent()) {
            aRenderer->ReleaseForLostContext (aCtx);
        }
    }
    OpenGl_GraphicDriver::RemoveView (theView);
}

// The kind of structure depends on whether a renderer exists at the moment of the call. Structures
// made before CreateRendererStruct stay plain OCCT ones.
Handle(Graphic3d_CStructure) ModelPrs_OCCBaseOpenGlGraphicDriver::CreateStructure (const Handle(Graphic3d_StructureManager)& theManager)
{
    ModelPrs_OCCOpenGlRendererCStructure* aRenderer =
        dynamic_cast<ModelPrs_OCCOpenGlRendererCStructure*> (myRendererStructure.get());
    if (aRenderer == nullptr) {
        return OpenGl_GraphicDriver::CreateStructure (theManager);
    }
    Handle(ModelPrs_OCCOpenGlProxyCStructure) aProxy = new ModelPrs_OCCOpenGlProxyCStructure (theManager, aRenderer);
    // The map takes the bare pointer, so the returned handle is what keeps the proxy alive.
    myMapOfStructure.Bind (aProxy->Id, aProxy.get());
    return aProxy;
}

void ModelPrs_OCCBaseOpenGlGraphicDriver::RemoveStructure (Handle(Graphic3d_CStructure)& theCStructure)
{
    // Without this the driver's own handle would keep the removed renderer alive, and
    // CreateStructure would go on binding new proxies to it.
    if (!theCStructure.IsNull() && theCStructure == myRendererStructure) {
        myRendererStructure.Nullify();
    }
    OpenGl_GraphicDriver::RemoveStructure (theCStructure);
}

// Only reads the stored value: -1 until CreateRendererStruct has probed a context, then 0 or 1.
int ModelPrs_OCCBaseOpenGlGraphicDriver::RendererCapability() noexcept
{
    return THE_CAPABILITY.load();
}

bool ModelPrs_OCCBaseOpenGlGraphicDriver::CheckIsCompatibleWithMovriRenderer (const OpenGl_Context& theCtx)
{
    // The order of the tests matters: core30 is compared with null before its function pointers
    // are read.
    const bool isCapable = ModelPrs_OCCOpenGlMatrixBuffer::IsAvailable (theCtx)
                        && ModelPrs_OCCOpenGlVertexArray::IsAvailable (theCtx)
                        && theCtx.core30 != nullptr
                        && theCtx.core30->glBindVertexArray != nullptr
                        && theCtx.core30->glVertexAttribIPointer != nullptr
                        && ModelPrs_OCCOpenGlVertexArray::IsAvailable (theCtx);
    if (!isCapable) {
        MOVRI_LOG (4, "Renderer can't be run. Required OpenGL version not found."
                          << "\n  Vendor: " << GlString (theCtx, GL_VENDOR)
                          << "\n  Renderer: " << GlString (theCtx, GL_RENDERER)
                          << "\n  Version: " << GlString (theCtx, GL_VERSION)
                          << "\n  GLSL: " << GlString (theCtx, GL_SHADING_LANGUAGE_VERSION));
    }
    return isCapable;
}

// A null handle tells the caller that no renderer can run; myRendererStructure is then left as it
// was.
Handle(Graphic3d_CStructure) ModelPrs_OCCBaseOpenGlGraphicDriver::CreateRendererStruct (
    ModelPrs_OCCOpenGlStructure& theHost, const Handle(Graphic3d_StructureManager)& theManager)
{
    const Handle(OpenGl_Context)& aCtx = GetSharedContext();
    // Without a context the capability stays Unknown, so a later call can still probe it.
    if (aCtx.IsNull()) {
        return Handle(Graphic3d_CStructure)();
    }
    if (THE_CAPABILITY.load() == RendererCapability_Unknown) {
        // Once per process, with the context current so that the queries go to it.
        std::lock_guard<std::mutex> aLock (THE_CAPABILITY_CHECK);
        // Checked again under the lock, since another thread may have finished the probe between
        // the first check and the lock.
        if (THE_CAPABILITY.load() == RendererCapability_Unknown) {
            if (!aCtx->IsCurrent()) {
                aCtx->MakeCurrent();
            }
            THE_CAPABILITY.store (CheckIsCompatibleWithMovriRenderer (*aCtx) ? RendererCapability_Present
                                                                            : RendererCapability_None);
        }
    }
    if (THE_CAPABILITY.load() != RendererCapability_Present) {
        return Handle(Graphic3d_CStructure)();
    }
    Handle(ModelPrs_OCCOpenGlRendererCStructure) aRenderer = new ModelPrs_OCCOpenGlRendererCStructure (theManager, &theHost);
    aRenderer->IsMutable = 1;
    myMapOfStructure.Bind (aRenderer->Id, aRenderer.get());
    // From here on CreateStructure returns proxies of this renderer.
    myRendererStructure = aRenderer;
    return aRenderer;
}

}
}
