#ifndef _ModelPrs_WheelEvent_HeaderFile
#define _ModelPrs_WheelEvent_HeaderFile

#include <movri/ModelPrs_MouseEvent.hxx>

#include <cstdint>

namespace movri {
namespace internal {

//! A wheel turn at a position; the delta is in the host toolkit's units
//! (120 for one notch on most toolkits), positive away from the user.
class ModelPrs_WheelEvent : public ModelPrs_MouseEvent
{
public:
    ModelPrs_WheelEvent (const ModelData_Point2d& thePosition, std::int32_t theDelta,
                         ModelPrs_KeyboardModifier theModifiers,
                         ModelPrs_MouseButton theButtons = ModelPrs_MB_NoButton) noexcept
        : ModelPrs_MouseEvent (thePosition, theButtons, theModifiers), myDelta (theDelta) {}

    std::int32_t Delta() const noexcept { return myDelta; }

private:
    std::int32_t myDelta;
};

}
}

#endif
