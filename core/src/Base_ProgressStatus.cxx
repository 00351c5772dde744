/*
 * Keeps the done fraction and the cancel flag in an implementation object, both atomic, so that
 * working threads can add progress while another thread reads it or cancels.
 */
#include <movri/core/Base_ProgressStatus.hxx>

#include <movri/core/Base_HandledObject.hxx>

#include <algorithm>
#include <atomic>

namespace movri {

namespace {

class ProgressStatusImpl : public Base_HandledObject
{
public:
    std::atomic<double> myDone { 0.0 };     // fraction of the whole, may overshoot 1 by rounding
    std::atomic<bool>   myCanceled { false };
};

ProgressStatusImpl* StatusImpl (const Base_PublicObject& theObject)
{
    return theObject.Impl<ProgressStatusImpl>();
}

}

Base_ProgressStatus::Base_ProgressStatus() : Base_PublicObject (new ProgressStatusImpl()) {}

double Base_ProgressStatus::Value() const noexcept
{
    const double aDone = StatusImpl (*this)->myDone.load (std::memory_order_relaxed);
    // The fraction becomes a percentage: 0.25 gives 25, and an overshoot is cut to 100.
    return std::min (100.0, std::max (0.0, aDone * 100.0));
}

void Base_ProgressStatus::Cancel() noexcept
{
    StatusImpl (*this)->myCanceled.store (true, std::memory_order_release);
}

bool Base_ProgressStatus::WasCanceled() const noexcept
{
    return StatusImpl (*this)->myCanceled.load (std::memory_order_acquire);
}

void Base_ProgressStatus::Reset() noexcept
{
    // The two stores are not one atomic step, so reset only while no work is reporting.
    StatusImpl (*this)->myDone.store (0.0, std::memory_order_relaxed);
    StatusImpl (*this)->myCanceled.store (false, std::memory_order_release);
}

void Base_ProgressStatus::AddDone (double theFraction) const noexcept
{
    if (theFraction <= 0.0) {
        return;
    }
    std::atomic<double>& aDone = StatusImpl (*this)->myDone;
    double anOld = aDone.load (std::memory_order_relaxed);
    // A failed exchange reloads anOld and the sum is made again, so no thread's addition is lost.
    while (!aDone.compare_exchange_weak (anOld, anOld + theFraction, std::memory_order_relaxed)) {
    }
}

}
