#ifndef _ModelPrs_ViewCube_HeaderFile
#define _ModelPrs_ViewCube_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <array>

namespace movri {

class ModelData_Point2d;
class ModelPrs_ViewCubeStyle;

namespace internal {

//! The navigation cube as the view port and its gesture handler see it: the
//! cube's viewport in the window and its 26 pickable elements (6 faces, 12
//! edges, 8 corners, numbered as OCCT's view orientations), of which at most
//! one is current. Made by a view port's OCCT view, which lays it out and
//! draws it in every frame; held by std::shared_ptr by the view and weakly
//! by the view-cube handler. No locks: a view port's frames and its input
//! run on one thread.
class MOVRIVIEW_EXPORT ModelPrs_ViewCube
{
public:
    //! x, y, width and height in device pixels, origin at the bottom left.
    typedef std::array<int, 4> Viewport;

    ModelPrs_ViewCube() noexcept : myViewport { { -1, -1, -1, -1 } } {}
    virtual ~ModelPrs_ViewCube();

    //! Takes the style's five colours; they show from the next frame.
    virtual void SetStyle (const ModelPrs_ViewCubeStyle& theStyle) = 0;

    //! Gives the current element a state (0 normal, 1 hovered, 2 pressed):
    //! true when there is a current element and its state changed. Throws
    //! Base_Exception for any other state.
    virtual bool SetState (int theState) = 0;

    //! Makes the nearest element under the window point (device pixels,
    //! origin at the bottom left) current, or none; the element left goes
    //! back to state 0, the one found keeps its state. True on a hit.
    virtual bool Pick (const ModelData_Point2d& thePoint) = 0;

    //! The id (0 to 25) of the current element; 0 when there is none.
    virtual int CurrentElement() const = 0;

    //! The cube's viewport; all -1 until the view first lays the cube out.
    const Viewport& CubeViewport() const noexcept { return myViewport; }
    void SetCubeViewport (const Viewport& theViewport) noexcept { myViewport = theViewport; }

protected:
    Viewport myViewport;
};

}
}

#endif
