#ifndef _ModelPrs_OCCRendererBackend_HeaderFile
#define _ModelPrs_OCCRendererBackend_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_RenderingType.hxx>
#include <movri/ModelPrs_Size.hxx>
#include <movri/ModelPrs_WindowContext.hxx>

#include <Aspect_Window.hxx>
#include <Graphic3d_GraphicDriver.hxx>
#include <V3d_View.hxx>

#include <cstdint>
#include <memory>
#include <string>

namespace movri {
namespace internal {

class ModelPrs_OCCViewPortImplBackend;
class ModelPrs_ViewPortImplBackend;

//! Draws one view port's OCCT view: owns the window OCCT draws into (a host
//! window or a hidden 64 x 64 virtual window of its own), refuses OpenGL
//! contexts older than 2.1, and renders frames that apply the view port's
//! queued events and immediate objects, redrawing only when something asks
//! for it (changes that can wait are throttled to max(33 ms, last frame)).
//! Frames run under the scene backend's recursive mutex, on the host's
//! rendering thread (the one thread of the view port's input and Render);
//! Initialize, AttachTo, Resize and Release on the host thread that owns the
//! view port, never at the same time as Render.
class MOVRIVIEW_EXPORT ModelPrs_OCCRendererBackend
{
public:
    ModelPrs_OCCRendererBackend();
    ~ModelPrs_OCCRendererBackend();

    ModelPrs_OCCRendererBackend (const ModelPrs_OCCRendererBackend&) = delete;
    ModelPrs_OCCRendererBackend& operator= (const ModelPrs_OCCRendererBackend&) = delete;

    //! Wraps the host's window. Throws Base_Exception when OCCT cannot use it.
    void Initialize (const ModelPrs_WindowContext& theContext, const Handle(Graphic3d_GraphicDriver)& theDriver);
    //! Makes a hidden window of its own, virtual for type 1. Throws Base_Exception
    //! when the window cannot be made (for example without an X display).
    void Initialize (ModelPrs_RenderingType theType, const Handle(Graphic3d_GraphicDriver)& theDriver);

    //! Gives the view port's view this window and checks the OpenGL version
    //! (Base_Exception below 2.1).
    void AttachTo (const std::shared_ptr<ModelPrs_OCCViewPortImplBackend>& theViewPort);
    bool IsAttached() const;

    //! The window's drawing-area size (0 x 0 without window).
    ModelPrs_Size Size() const;
    //! The size of the next frame; with theToApplyNow the window and view follow at once.
    void Resize (const ModelPrs_Size& theSize, bool theToApplyNow);

    bool HasAnimation() const noexcept { return myHasAnimation; }

    //! One frame; true when a frame was drawn and also when nothing is
    //! attached; false when the frame failed (logged under "Renderer Backend")
    //! or the scene is gone.
    bool Render (ModelPrs_ViewPortImplBackend& theViewPort);

    //! The frame's work without its drawing, for a grab that draws the view
    //! itself (V3d_View::Dump and ToPixMap render into their own buffer):
    //! animations, queued events, immediate objects, a pending resize and
    //! z-fit are applied, and the next frame is forced so that a window still
    //! shows the result. False when it failed (logged under "Renderer
    //! Backend") or the scene is gone; true when nothing is attached.
    bool PrepareGrab (ModelPrs_ViewPortImplBackend& theViewPort);

    Handle(V3d_View) ViewPortView() const;
    const Handle(Aspect_Window)& Window() const noexcept { return myWindow; }

    //! Drops the window.
    void Release();

    //! "OpenGL info:" with vendor, device, version and GLSL version of the current context.
    static std::string OpenGLInfo();

    //! The largest frame the OpenGL implementation renders: the smaller of its
    //! maximum renderbuffer size and maximum viewport size, per side. Read from
    //! the first context that a renderer attached in this process; 0 x 0 before.
    static ModelPrs_Size MaxFrameSize();

private:
    void CheckOpenGLVersion();
    //! Reads the limits of MaxFrameSize from the current context once per process.
    static void readMaxFrameSize();
    void RenderFrame (ModelPrs_ViewPortImplBackend& theViewPort, bool theIsAnimating, bool theToDraw);
    bool runFrame (ModelPrs_ViewPortImplBackend& theViewPort, bool theToDraw);

private:
    ModelPrs_Size                                    myRequestedSize;
    Handle(Aspect_Window)                            myWindow;
    void*                                            myGlContext;
    std::int64_t                                     myLastFrameDuration;
    std::int64_t                                     myLastFrameEnd;
    std::shared_ptr<ModelPrs_OCCViewPortImplBackend> myViewPort;
    bool                                             myHasAnimation;
};

}
}

#endif
