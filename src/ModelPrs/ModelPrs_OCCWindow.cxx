/*
 * An X11 window for OCCT that either wraps a native handle or creates a window of its own. Its
 * size is answered from myDrawingAreaSize and not by asking the X server, so it is only as current
 * as that field.
 */
#include <movri/ModelPrs_OCCWindow.hxx>

#include <Aspect_DisplayConnection.hxx>
#include <Quantity_Color.hxx>

// Xlib defines macros such as None, Status and Bool; keep it last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <string>
#include <vector>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCWindow, Xw_Window)

namespace {

constexpr Quantity_NameOfColor THE_WINDOW_BACKGROUND = Quantity_NOC_MATRAGRAY;
// Stops the build if the colour name ever stands for another number.
static_assert (THE_WINDOW_BACKGROUND == 2, "a view port's window is cleared to OCCT colour 2");

}

ModelPrs_OCCWindow::ModelPrs_OCCWindow (const Handle(Aspect_DisplayConnection)& theDisplay,
                                        Aspect_Drawable theNativeHandle)
    : Xw_Window (theDisplay, theNativeHandle)
{
    SetBackground (Quantity_Color (THE_WINDOW_BACKGROUND));
}

ModelPrs_OCCWindow::ModelPrs_OCCWindow (const Handle(Aspect_DisplayConnection)& theDisplay,
                                        const char* theTitle,
                                        int theX, int theY, int theWidth, int theHeight,
                                        const char* theClassName)
    : Xw_Window (theDisplay, theTitle, theX, theY, theWidth, theHeight),
      myDrawingAreaSize (static_cast<std::uint32_t> (theWidth), static_cast<std::uint32_t> (theHeight))
{
    SetBackground (Quantity_Color (THE_WINDOW_BACKGROUND));
    // The class hint is optional, and it can be set only with an open X display.
    if (theClassName != nullptr && theDisplay->GetDisplayAspect() != nullptr) {
        // XClassHint wants writable strings, so the name is copied with its closing zero.
        // XSetClassHint stores the text as a window property, so the buffer need not outlive the
        // call.
        std::vector<char> aName (theClassName, theClassName + std::char_traits<char>::length (theClassName) + 1);
        XClassHint aHint;
        aHint.res_name = aName.data();
        aHint.res_class = aName.data();
        XSetClassHint (reinterpret_cast<Display*> (theDisplay->GetDisplayAspect()), static_cast<Window> (NativeHandle()), &aHint);
    }
}

void ModelPrs_OCCWindow::Size (Standard_Integer& theWidth, Standard_Integer& theHeight) const
{
    theWidth = static_cast<Standard_Integer> (myDrawingAreaSize.Width());
    theHeight = static_cast<Standard_Integer> (myDrawingAreaSize.Height());
}

Aspect_TypeOfResize ModelPrs_OCCWindow::DoResize()
{
    // Reports no particular border as moved, and leaves the stored size alone.
    return Aspect_TOR_UNKNOWN;
}

}
}
