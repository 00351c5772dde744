#ifndef _ModelPrs_MouseGestureHandler_HeaderFile
#define _ModelPrs_MouseGestureHandler_HeaderFile

#include <movri/ModelPrs_GestureHandler.hxx>

namespace movri {
namespace internal {

//! A gesture handler for pointer input only: it takes no touch events (touch
//! priority -1, every touch operation declines) and, as the base class, no
//! wheel events. Base of the view-cube and the manipulator handlers.
class MOVRIVIEW_EXPORT ModelPrs_MouseGestureHandler : public ModelPrs_GestureHandler
{
public:
    ~ModelPrs_MouseGestureHandler() override;

    int  TouchPriority() const override { return -1; }
    bool TouchBeginEvent (const ModelPrs_TouchEvent&) override { return false; }
    bool TouchUpdateEvent (const ModelPrs_TouchEvent&) override { return false; }
    bool TouchEndEvent (const ModelPrs_TouchEvent&) override { return false; }
};

}
}

#endif
