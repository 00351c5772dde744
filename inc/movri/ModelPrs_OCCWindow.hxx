#ifndef _ModelPrs_OCCWindow_HeaderFile
#define _ModelPrs_OCCWindow_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_Size.hxx>

#include <Xw_Window.hxx>

namespace movri {
namespace internal {

//! The X11 window that OCCT draws a view port into: either a host's existing
//! window or a small window of the renderer's own. The size OCCT sees is the
//! stored drawing-area size that the renderer sets, not the native window's
//! size, so a view can be drawn (into its framebuffer) at any size without
//! touching the native window. Held by an OCCT handle.
class ModelPrs_OCCWindow : public Xw_Window
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCWindow, Xw_Window)

public:
    //! Wraps a host's existing window (an X11 Window id). The drawing-area size
    //! is 0 x 0 until the renderer sets one.
    MOVRIVIEW_EXPORT ModelPrs_OCCWindow (const Handle(Aspect_DisplayConnection)& theDisplay,
                                         Aspect_Drawable theNativeHandle);

    //! Creates a new, unmapped top-level window of the given size; theClassName
    //! (may be null) goes into its WM_CLASS. The drawing-area size is the
    //! window's size. Throws Standard_Failure when the window cannot be made.
    MOVRIVIEW_EXPORT ModelPrs_OCCWindow (const Handle(Aspect_DisplayConnection)& theDisplay,
                                         const char* theTitle,
                                         int theX, int theY, int theWidth, int theHeight,
                                         const char* theClassName);

    //! The drawing-area size.
    MOVRIVIEW_EXPORT void Size (Standard_Integer& theWidth, Standard_Integer& theHeight) const override;

    //! The drawing area is what OCCT resizes to; the native window is left as it is.
    MOVRIVIEW_EXPORT Aspect_TypeOfResize DoResize() override;

    const ModelPrs_Size& DrawingAreaSize() const noexcept { return myDrawingAreaSize; }
    void SetDrawingAreaSize (const ModelPrs_Size& theSize) noexcept { myDrawingAreaSize = theSize; }

private:
    ModelPrs_Size myDrawingAreaSize;
};

}
}

#endif
