#ifndef _ModelPrs_OCCOpenGlView_HeaderFile
#define _ModelPrs_OCCOpenGlView_HeaderFile

#include <movri/ModelPrs_OCCView.hxx>

namespace movri {
namespace internal {

//! The view made by ModelPrs_OCCOpenGlGraphicDriver: every frame is rendered
//! into a framebuffer object of the view's own (RGBA8 colour, 24/8 depth-stencil,
//! no multisampling) of the window's drawing-area size; nothing reaches the
//! window or the host until BlitToScreen or DoBlitFBO is called. The window
//! must be a ModelPrs_OCCWindow. All calls on the rendering thread with the
//! view's context current.
class ModelPrs_OCCOpenGlView : public ModelPrs_OCCView
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlView, ModelPrs_OCCView)

public:
    MOVRIVIEW_EXPORT ModelPrs_OCCOpenGlView (const Handle(Graphic3d_StructureManager)& theMgr,
                                             const Handle(OpenGl_GraphicDriver)& theDriver,
                                             const Handle(OpenGl_Caps)& theCaps,
                                             OpenGl_StateCounter* theCounter);
    MOVRIVIEW_EXPORT ~ModelPrs_OCCOpenGlView() override;

    //! Drops the old framebuffer, sets the window and makes a framebuffer for it.
    MOVRIVIEW_EXPORT void SetWindow (const Handle(Aspect_Window)& theWindow,
                                     const Aspect_RenderingContext theContext) override;

    //! Gives back the framebuffer, then the cube's and the view's resources.
    MOVRIVIEW_EXPORT void ReleaseGlResources (const Handle(OpenGl_Context)& theCtx) override;

    //! Resizes the view; reallocates the framebuffer when its size no longer
    //! matches the window's drawing area.
    MOVRIVIEW_EXPORT void Resized() override;

    //! Copies the framebuffer into the window's back buffer and then the back
    //! buffer to the front. False without a framebuffer, when the copy fails,
    //! or on a core-profile context (where only the back buffer is filled).
    MOVRIVIEW_EXPORT bool BlitToScreen();

    //! Draws the framebuffer's colour and depth into the framebuffer that the
    //! host has bound. Leaves depth test on (GL_ALWAYS, writes on) and blending
    //! off. False, with a log line, when the blit cannot be done; false
    //! without a framebuffer.
    MOVRIVIEW_EXPORT bool DoBlitFBO();

    //! The view's framebuffer, or null.
    const Handle(OpenGl_FrameBuffer)& FrameBuffer() const noexcept { return myFBO; }

private:
    //! OCCT's own display and erase, and then the batching renderer learns
    //! the new display state of a batched structure (OCCT has no hook for it).
    void displayStructure (const Handle(Graphic3d_CStructure)& theStructure, const Standard_Integer thePriority) override;
    void eraseStructure (const Handle(Graphic3d_CStructure)& theStructure) override;

    bool UpdateFBO();
    void ReleaseFBO();
    void releaseFBO (const Handle(OpenGl_Context)& theCtx);
};

}
}

#endif
