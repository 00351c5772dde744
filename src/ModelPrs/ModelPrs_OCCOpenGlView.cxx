/*
 * Draws the view into an offscreen framebuffer and carries the result to the window. SetWindow and
 * Resized keep the framebuffer in step with the window through UpdateFBO, and a null myFBO means
 * rendering directly into the window. BlitToScreen copies through the back buffer to the front
 * one, while DoBlitFBO draws colour and depth as a textured quad. Displaying or erasing a
 * structure also marks its proxy, so that the change reaches the proxy's side.
 */
#include <movri/ModelPrs_OCCOpenGlView.hxx>

#include <movri/ModelPrs_OCCWindow.hxx>
#include <movri/core/Base_Logger.hxx>

#include "ModelPrs_OCCOpenGlProxyCStructure.hxx"

#include <OpenGl_Context.hxx>
#include <OpenGl_FrameBuffer.hxx>
#include <OpenGl_GlCore11.hxx>
#include <OpenGl_ShaderManager.hxx>
#include <OpenGl_Texture.hxx>
#include <OpenGl_VertexBuffer.hxx>
#include <OpenGl_Window.hxx>
#include <OpenGl_Workspace.hxx>
#include <Graphic3d_TransformUtils.hxx>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlView, ModelPrs_OCCView)

namespace {
const GLint THE_COLOR_FORMAT = GL_RGBA8;
// DoBlitFBO reads the depth back as a texture, so the framebuffer needs a depth attachment beside
// its colour.
const GLint THE_DEPTH_FORMAT = GL_DEPTH24_STENCIL8;
}

ModelPrs_OCCOpenGlView::ModelPrs_OCCOpenGlView (const Handle(Graphic3d_StructureManager)& theMgr,
                                                const Handle(OpenGl_GraphicDriver)& theDriver,
                                                const Handle(OpenGl_Caps)& theCaps,
                                                OpenGl_StateCounter* theCounter)
    : ModelPrs_OCCView (theMgr, theDriver, theCaps, theCounter)
{
}

// The framebuffer is given back in ReleaseGlResources, with the context current.
ModelPrs_OCCOpenGlView::~ModelPrs_OCCOpenGlView() = default;

void ModelPrs_OCCOpenGlView::ReleaseGlResources (const Handle(OpenGl_Context)& theCtx)
{
    // The framebuffer is released with the same context, before the base class gives up its
    // resources.
    releaseFBO (theCtx);
    ModelPrs_OCCView::ReleaseGlResources (theCtx);
}

void ModelPrs_OCCOpenGlView::displayStructure (const Handle(Graphic3d_CStructure)& theStructure,
                                               const Standard_Integer thePriority)
{
    // OpenGl_View's body: its own is private and cannot be called.
    const OpenGl_Structure* aStruct = static_cast<const OpenGl_Structure*> (theStructure.get());
    myZLayers.AddStructure (aStruct, aStruct->ZLayer(), thePriority);
    if (ModelPrs_OCCOpenGlProxyCStructure* aProxy = dynamic_cast<ModelPrs_OCCOpenGlProxyCStructure*> (theStructure.get())) {
        aProxy->MarkDisplayDirty();
    }
}

void ModelPrs_OCCOpenGlView::eraseStructure (const Handle(Graphic3d_CStructure)& theStructure)
{
    myZLayers.RemoveStructure (static_cast<const OpenGl_Structure*> (theStructure.get()));
    if (ModelPrs_OCCOpenGlProxyCStructure* aProxy = dynamic_cast<ModelPrs_OCCOpenGlProxyCStructure*> (theStructure.get())) {
        aProxy->MarkDisplayDirty();
    }
}

void ModelPrs_OCCOpenGlView::ReleaseFBO()
{
    // Before a window is set there may be no workspace, and the release then runs with a null
    // context.
    releaseFBO (myWorkspace.IsNull() ? Handle(OpenGl_Context)() : myWorkspace->GetGlContext());
}

void ModelPrs_OCCOpenGlView::releaseFBO (const Handle(OpenGl_Context)& theCtx)
{
    if (myFBO.IsNull()) {
        return;
    }
    myFBO->Release (theCtx.get());
    myFBO.Nullify();
}

void ModelPrs_OCCOpenGlView::SetWindow (const Handle(Aspect_Window)& theWindow,
                                        const Aspect_RenderingContext theContext)
{
    // The framebuffer belongs to the context of the old window, so it goes before the base class
    // switches to the new one.
    ReleaseFBO();
    OpenGl_View::SetWindow (theWindow, theContext);
    if (!myWindow.IsNull()) {
        UpdateFBO();
    }
}

void ModelPrs_OCCOpenGlView::Resized()
{
    ModelPrs_OCCView::Resized();
    if (myWindow.IsNull()) {
        return;
    }
    Standard_Integer aWidth = 0, aHeight = 0;
    if (!myWindow->PlatformWindow().IsNull()) {
        myWindow->PlatformWindow()->Size (aWidth, aHeight);
    }
    // An unchanged size keeps the framebuffer, which spares a reallocation on redundant resize
    // events.
    if (myFBO.IsNull() || myFBO->GetVPSizeX() != aWidth || myFBO->GetVPSizeY() != aHeight) {
        UpdateFBO();
    }
}

// Creates the framebuffer or fits it to the drawing area of the window. It returns false, leaving
// the framebuffer as it was, for another kind of window or a missing context; an empty size or a
// failed allocation releases it.
bool ModelPrs_OCCOpenGlView::UpdateFBO()
{
    Handle(ModelPrs_OCCWindow) aWindow = Handle(ModelPrs_OCCWindow)::DownCast (myWindow->PlatformWindow());
    const Handle(OpenGl_Context)& aCtx = myWorkspace->GetGlContext();
    if (aWindow.IsNull() || aCtx.IsNull()) {
        return false;
    }
    const Graphic3d_Vec2i aSize (static_cast<int> (aWindow->DrawingAreaSize().Width()),
                                 static_cast<int> (aWindow->DrawingAreaSize().Height()));
    if (aSize.x() <= 0 || aSize.y() <= 0) {
        // Nothing to allocate yet: the view renders into its window until it gets a size.
        ReleaseFBO();
        return false;
    }
    // Reading the error drops one left by earlier calls, which could be mistaken for a failure of
    // the allocation.
    aCtx->core11fwd->glGetError();
    bool anOk = false;
    if (myFBO.IsNull()) {
        myFBO = new OpenGl_FrameBuffer();
        anOk = myFBO->Init (aCtx, aSize, THE_COLOR_FORMAT, THE_DEPTH_FORMAT, 0);
    } else {
        // InitLazy reallocates when the size or formats differ and otherwise keeps the existing
        // textures.
        anOk = myFBO->InitLazy (aCtx, aSize, THE_COLOR_FORMAT, THE_DEPTH_FORMAT, 0);
    }
    if (anOk) {
        // Immediate drawing must not go straight to the front buffer, which would bypass the
        // framebuffer.
        SetImmediateModeDrawToFront (Standard_False);
        return true;
    }
    ReleaseFBO();
    return false;
}

bool ModelPrs_OCCOpenGlView::BlitToScreen()
{
    if (myFBO.IsNull() || myWindow.IsNull() || myWorkspace.IsNull()) {
        return false;
    }
    const Handle(OpenGl_Context)& aCtx = myWorkspace->GetGlContext();
    // The null target stands for the window's own framebuffer. The steps below bring the result
    // from its back buffer to the front one.
    const bool aResult = blitBuffers (myFBO.get(), nullptr, Standard_False);
    // glCopyPixels belongs to the fixed-function pipeline, which core profiles lack. The copy is
    // then skipped and false is returned, although the blit has already run.
    if (aCtx->core11ffp == nullptr) {
        return false;
    }

    aCtx->WorldViewState.Push();
    aCtx->ProjectionState.Push();
    aCtx->WorldViewState.SetIdentity();
    OpenGl_Mat4 aProj;
    // The projection maps one unit to one pixel, since the raster position is transformed like a
    // vertex. In a window of 800 by 600, position (0, 0) becomes (-1, -1) after projection and so
    // the lower left pixel.
    Graphic3d_TransformUtils::Ortho (aProj, 0.f, static_cast<float> (myWindow->Width()),
                                     0.f, static_cast<float> (myWindow->Height()), -1.f, 1.f);
    aCtx->ProjectionState.SetCurrent (aProj);
    aCtx->ApplyProjectionMatrix();
    aCtx->ApplyWorldViewMatrix();
    // A bound program would process the raster position and the copied pixels, so the fixed
    // pipeline is selected. DisableFeatures then turns off states such as blending and depth
    // testing that would alter the pixels.
    aCtx->BindProgram (Handle(OpenGl_ShaderProgram)());
    aCtx->ShaderManager()->PushState (Handle(OpenGl_ShaderProgram)());
    aCtx->DisableFeatures();

    const Standard_Integer aDrawBuffer = aCtx->DrawBuffer();
    // In stereo each eye is copied from its back buffer to the front buffer of the same side. Any
    // other draw buffer uses the plain back and front pair.
    if (aDrawBuffer == GL_BACK_LEFT) {
        aCtx->SetReadBuffer (GL_BACK_LEFT);
        aCtx->SetDrawBuffer (GL_FRONT_LEFT);
    } else if (aDrawBuffer == GL_BACK_RIGHT) {
        aCtx->SetReadBuffer (GL_BACK_RIGHT);
        aCtx->SetDrawBuffer (GL_FRONT_RIGHT);
    } else {
        aCtx->SetReadBuffer (GL_BACK);
        aCtx->SetDrawBuffer (GL_FRONT);
    }
    aCtx->core11ffp->glRasterPos2i (0, 0);
    aCtx->core11ffp->glCopyPixels (0, 0, myWindow->Width(), myWindow->Height(), GL_COLOR);

    aCtx->EnableFeatures();
    aCtx->WorldViewState.Pop();
    aCtx->ProjectionState.Pop();
    aCtx->ApplyProjectionMatrix();
    // Later drawing must go to the back buffer again, not the front one.
    aCtx->SetDrawBuffer (aDrawBuffer);
    aCtx->SetReadBuffer (aDrawBuffer);
    // No buffer swap follows here, so the method waits until the copy to the front buffer is
    // complete.
    aCtx->core11fwd->glFinish();
    return aResult;
}

// Draws the framebuffer over the whole viewport of the current target, replacing its colour and
// depth. The viewport, depth function and blending stay as set here, so later drawing has to set
// its own.
bool ModelPrs_OCCOpenGlView::DoBlitFBO()
{
    if (myFBO.IsNull() || myWorkspace.IsNull()) {
        return false;
    }
    const Handle(OpenGl_Context)& aCtx = myWorkspace->GetGlContext();
    const Graphic3d_Vec2i aSize (myFBO->ColorTexture()->SizeX(), myFBO->ColorTexture()->SizeY());
    aCtx->core11fwd->glViewport (0, 0, aSize.x(), aSize.y());
    aCtx->core11fwd->glDepthFunc (GL_ALWAYS);
    aCtx->core11fwd->glDepthMask (GL_TRUE);
    // OpenGL writes no depth while the depth test is disabled. It is therefore enabled with
    // GL_ALWAYS, which lets each fragment pass and store the depth taken from the texture.
    aCtx->core11fwd->glEnable (GL_DEPTH_TEST);
    aCtx->core11fwd->glDisable (GL_BLEND);

    // Each row holds a corner position followed by its texture coordinates. The first, (1, -1)
    // with (1, 0), is the lower right corner of both the screen and the image. The order right,
    // right, left, left forms two triangles as a strip.
    const float aVerts[4][4] = {
        {  1.f, -1.f, 1.f, 0.f },
        {  1.f,  1.f, 1.f, 1.f },
        { -1.f, -1.f, 0.f, 0.f },
        { -1.f,  1.f, 0.f, 1.f }
    };
    Handle(OpenGl_VertexBuffer) aQuad = new OpenGl_VertexBuffer();
    bool aResult = false;
    if (aQuad->Init (aCtx, 4, 4, aVerts[0])
        && aCtx->ShaderManager()->BindFboBlitProgram (0, Standard_False)) {
        myFBO->ColorTexture()->Bind (aCtx, Graphic3d_TextureUnit_0);
        myFBO->DepthStencilTexture()->Bind (aCtx, Graphic3d_TextureUnit_1);
        // Position and texture coordinates travel together as one attribute of four components.
        aQuad->BindVertexAttrib (aCtx, Graphic3d_TOA_POS);
        aCtx->core11fwd->glDrawArrays (GL_TRIANGLE_STRIP, 0, 4);
        aQuad->UnbindVertexAttrib (aCtx, Graphic3d_TOA_POS);
        myFBO->DepthStencilTexture()->Unbind (aCtx, Graphic3d_TextureUnit_1);
        myFBO->ColorTexture()->Unbind (aCtx, Graphic3d_TextureUnit_0);
        aCtx->BindProgram (Handle(OpenGl_ShaderProgram)());
        aResult = true;
    } else {
        MOVRI_LOG (4, "ModelPrs_Renderer: FBO blitting has failed");
    }
    // The buffer is released on both paths while the context is at hand, because its destructor
    // has none to delete the GL object with.
    aQuad->Release (aCtx.get());
    return aResult;
}

}
}
