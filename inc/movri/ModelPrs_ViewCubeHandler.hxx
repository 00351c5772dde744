#ifndef _ModelPrs_ViewCubeHandler_HeaderFile
#define _ModelPrs_ViewCubeHandler_HeaderFile

#include <movri/ModelPrs_MouseGestureHandler.hxx>

#include <movri/core/ModelData_Point2d.hxx>

#include <memory>

namespace movri {
namespace internal {

class ModelPrs_ViewCube;
class ModelPrs_ViewCubeHandlerListener;

//! The view cube's gesture handler, installed by every view port (hover and
//! mouse priority 99, no touch or wheel). The element under the pointer is
//! shown hovered, a plain left press on it pressed, and a release within 6
//! event pixels of the press on each axis turns the camera, animated, to that
//! element's orientation. Hovers and presses that miss the cube pass on to
//! the other handlers. It keeps a weak reference to the view's cube and is
//! enabled only while that cube lives; it reaches the view port through its
//! context's backend. Host input thread, the one that renders the view port.
class MOVRIVIEW_EXPORT ModelPrs_ViewCubeHandler : public ModelPrs_MouseGestureHandler
{
public:
    ModelPrs_ViewCubeHandler();
    ~ModelPrs_ViewCubeHandler() override;

    void SetViewCube (const std::shared_ptr<ModelPrs_ViewCube>& theCube) { myViewCube = theCube; }
    std::shared_ptr<ModelPrs_ViewCube> ViewCube() const { return myViewCube.lock(); }

    //! Hovers and presses reach the cube before the camera gestures (3 and 1)
    //! and the manipulator (2 and 3).
    static constexpr int THE_PRIORITY = 99;

    //! The enabled flag, and a live cube.
    bool IsEnabled() const override;

    int  HoverPriority() const override { return THE_PRIORITY; }
    bool HoverEnterEvent (const ModelPrs_HoverEvent& theEvent) override { return HoverMoveEvent (theEvent); }
    bool HoverMoveEvent (const ModelPrs_HoverEvent& theEvent) override;
    bool HoverLeaveEvent (const ModelPrs_HoverEvent& theEvent) override;

    int  MousePriority() const override { return THE_PRIORITY; }
    bool MousePressEvent (const ModelPrs_MouseEvent& theEvent) override;
    bool MouseMoveEvent (const ModelPrs_MouseEvent& theEvent) override;
    bool MouseReleaseEvent (const ModelPrs_MouseEvent& theEvent) override;

    //! The element state the handler last set (0 normal, 1 hovered, 2 pressed).
    int State() const noexcept { return myState; }
    bool IsDragged() const noexcept { return myIsDragged; }

private:
    //! Whether the event's point hits a cube element (it becomes current);
    //! a miss sets state 0.
    bool hitTest (const ModelPrs_HoverEvent& theEvent);
    //! Sets the current element's state, reports a click and asks for a redraw.
    void setState (int theState);
    void updateDragged (const ModelData_Point2d& thePosition);
    ModelPrs_ViewCubeHandlerListener* listener() const;

private:
    int                              myState;
    bool                             myIsDragged;
    ModelData_Point2d                myPressPoint;
    std::weak_ptr<ModelPrs_ViewCube> myViewCube;
};

}
}

#endif
