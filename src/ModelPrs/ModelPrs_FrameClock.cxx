/*
 * Returns nanosecond ticks from an installed source function, or from the steady clock while that
 * function is null; the atomic pointer lets the source be swapped while other threads read the
 * time.
 */
#include <movri/ModelPrs_FrameClock.hxx>

#include <atomic>
#include <chrono>

namespace movri {
namespace internal {

namespace {

std::atomic<ModelPrs_FrameClock::Source> THE_SOURCE { nullptr };

}

std::int64_t ModelPrs_FrameClock::Now()
{
    if (const Source aSource = THE_SOURCE.load (std::memory_order_acquire)) {
        return aSource();
    }
    return std::chrono::duration_cast<std::chrono::nanoseconds> (
        std::chrono::steady_clock::now().time_since_epoch()).count();
}

void ModelPrs_FrameClock::SetSource (Source theSource)
{
    THE_SOURCE.store (theSource, std::memory_order_release);
}

}
}
