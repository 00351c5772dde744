#ifndef _ModelPrs_RendererBackend_HeaderFile
#define _ModelPrs_RendererBackend_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_RenderingType.hxx>
#include <movri/ModelPrs_Size.hxx>
#include <movri/ModelPrs_WindowContext.hxx>

namespace movri {
namespace internal {

class ModelPrs_ViewPortImplBackend;

//! What draws one view port's frames into a drawing surface (a host window,
//! a window of its own, or the host's OpenGL context). Held by std::shared_ptr;
//! made by the backend factory. Render is called on the host's rendering
//! thread (the one thread of the view port's input and Render); the set-up
//! calls on the host thread that owns the view port, never at the same time.
class MOVRIVIEW_EXPORT ModelPrs_RendererBackend
{
public:
    ModelPrs_RendererBackend() noexcept : myViewPort (nullptr) {}
    virtual ~ModelPrs_RendererBackend();

    ModelPrs_RendererBackend (const ModelPrs_RendererBackend&) = delete;
    ModelPrs_RendererBackend& operator= (const ModelPrs_RendererBackend&) = delete;

    //! Draws into the host's window and OpenGL context.
    virtual void Initialize (const ModelPrs_WindowContext& theContext) = 0;
    //! Draws into a window of the renderer's own.
    virtual void Initialize (ModelPrs_RenderingType theType) = 0;
    //! Binds the renderer to a view port (not owned).
    virtual void AttachTo (ModelPrs_ViewPortImplBackend* theViewPort) { myViewPort = theViewPort; }
    virtual bool IsAttached() const { return myViewPort != nullptr; }
    virtual void Detach() { myViewPort = nullptr; }
    //! One frame; true when a frame was drawn.
    virtual bool Render() = 0;
    //! The drawing surface's size in device pixels.
    virtual ModelPrs_Size Size() const = 0;
    //! The size of the next frame.
    virtual void Resize (const ModelPrs_Size& theSize) = 0;

protected:
    ModelPrs_ViewPortImplBackend* myViewPort;
};

}
}

#endif
