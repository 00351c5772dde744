#ifndef _ModelPrs_TouchEvent_HeaderFile
#define _ModelPrs_TouchEvent_HeaderFile

#include <movri/core/ModelData_Point2d.hxx>

#include <cstdint>
#include <vector>

namespace movri {
namespace internal {

//! The touches of one touch-screen event, in the host's order.
class ModelPrs_TouchEvent
{
public:
    //! One touch point. The id carries the touch's state for the gesture
    //! detector: 1 began with this event, 2 moved, 4 held still; any other
    //! value (a lifted touch) is ignored.
    class Touch
    {
    public:
        Touch (const ModelData_Point2d& thePosition, std::int32_t theId) noexcept
            : myId (theId), myPosition (thePosition) {}

        std::int32_t Id() const noexcept { return myId; }
        std::int32_t State() const noexcept { return myId; }
        const ModelData_Point2d& Position() const noexcept { return myPosition; }

    private:
        std::int32_t      myId;
        ModelData_Point2d myPosition;
    };

    typedef std::vector<Touch> TouchList;

    ModelPrs_TouchEvent() = default;
    explicit ModelPrs_TouchEvent (const TouchList& theTouches) : myTouches (theTouches) {}

    bool IsEmpty() const noexcept { return myTouches.empty(); }
    const TouchList& Touches() const noexcept { return myTouches; }

private:
    TouchList myTouches;
};

}
}

#endif
