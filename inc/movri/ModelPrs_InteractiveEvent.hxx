#ifndef _ModelPrs_InteractiveEvent_HeaderFile
#define _ModelPrs_InteractiveEvent_HeaderFile

#include <cstdint>

namespace movri {
namespace internal {

//! An interactive event of a host-defined integer type (0 by default), routed
//! by ModelPrs_InteractiveEventNotifyer to the observers of that type.
class ModelPrs_InteractiveEvent
{
public:
    explicit ModelPrs_InteractiveEvent (std::int32_t theType = 0) noexcept : myType (theType) {}

    std::int32_t TypeId() const noexcept { return myType; }

private:
    std::int32_t myType;
};

}
}

#endif
