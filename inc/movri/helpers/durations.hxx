#ifndef _movri_helpers_durations_HeaderFile
#define _movri_helpers_durations_HeaderFile

#include <chrono>
#include <cstdint>

namespace movri {
namespace internal {

//! The clock of every duration the library measures (frame throttling, camera
//! animations): monotonic, unaffected by changes of the wall clock.
typedef std::chrono::steady_clock ModelPrs_SteadyClock;

//! Now on the steady clock.
inline ModelPrs_SteadyClock::time_point movri_now() noexcept
{
    return ModelPrs_SteadyClock::now();
}

//! Whole milliseconds from theFrom to theTo, truncated toward zero
//! (negative when theTo is earlier).
inline std::int64_t movri_milliseconds_between (ModelPrs_SteadyClock::time_point theFrom,
                                                ModelPrs_SteadyClock::time_point theTo) noexcept
{
    return std::chrono::duration_cast<std::chrono::milliseconds> (theTo - theFrom).count();
}

//! Whole milliseconds since theFrom.
inline std::int64_t movri_milliseconds_since (ModelPrs_SteadyClock::time_point theFrom) noexcept
{
    return movri_milliseconds_between (theFrom, ModelPrs_SteadyClock::now());
}

}
}

#endif
