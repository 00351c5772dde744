#ifndef _ModelPrs_ManipulatorHandler_HeaderFile
#define _ModelPrs_ManipulatorHandler_HeaderFile

#include <movri/ModelPrs_MouseGestureHandler.hxx>

namespace movri {
namespace internal {

//! The transform gizmo's gesture handler, installed by every view port (hover
//! priority 2, mouse priority 3, no touch or wheel). The gizmo itself is not
//! part of this build, so the handler consumes no event.
class MOVRIVIEW_EXPORT ModelPrs_ManipulatorHandler : public ModelPrs_MouseGestureHandler
{
public:
    ModelPrs_ManipulatorHandler();
    ~ModelPrs_ManipulatorHandler() override;

    int  HoverPriority() const override { return 2; }
    bool HoverEnterEvent (const ModelPrs_HoverEvent& theEvent) override { return HoverMoveEvent (theEvent); }
    bool HoverMoveEvent (const ModelPrs_HoverEvent&) override { return false; }
    bool HoverLeaveEvent (const ModelPrs_HoverEvent&) override { return false; }

    int  MousePriority() const override { return 3; }
    bool MousePressEvent (const ModelPrs_MouseEvent&) override { return false; }
    bool MouseMoveEvent (const ModelPrs_MouseEvent&) override { return false; }
    bool MouseReleaseEvent (const ModelPrs_MouseEvent&) override { return false; }
};

}
}

#endif
