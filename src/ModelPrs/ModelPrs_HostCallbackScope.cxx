/*
 * Delays host callbacks while library frames are open on the current thread. Each scope object
 * raises a per-thread depth, Invoke queues callbacks while that depth is above zero, and the
 * destructor of the outermost scope runs them in the order they were queued. With no scope open,
 * Invoke calls straight through.
 */
#include <movri/ModelPrs_HostCallbackScope.hxx>

#include <movri/core/Base_Logger.hxx>

#include <exception>
#include <vector>

namespace movri {
namespace internal {

namespace {

thread_local int THE_DEPTH = 0;
thread_local std::vector<std::function<void()>>* THE_HELD = nullptr;

}

ModelPrs_HostCallbackScope::ModelPrs_HostCallbackScope() noexcept
{
    ++THE_DEPTH;
}

ModelPrs_HostCallbackScope::~ModelPrs_HostCallbackScope()
{
    if (--THE_DEPTH > 0) {
        return;
    }
    // A callback may open frames of its own (a host that renders from it):
    // run until nothing is held.
    while (THE_HELD != nullptr) {
        std::vector<std::function<void()>>* aHeld = THE_HELD;
        // Detached before the calls, so that a callback which queues more work starts a new list
        // instead of growing the one being iterated.
        THE_HELD = nullptr;
        for (std::function<void()>& aCallback : *aHeld) {
            try {
                aCallback();
            } catch (const std::exception& anException) {
                MOVRI_LOG (4, "Host callback exception [" << anException.what() << "]");
            } catch (...) {
                MOVRI_LOG (4, "Host callback exception [unknown]");
            }
        }
        delete aHeld;
    }
}

void ModelPrs_HostCallbackScope::Invoke (std::function<void()> theCallback)
{
    if (!theCallback) {
        return;
    }
    // Run directly, an exception from the callback reaches the caller; a held one is caught and
    // logged.
    if (THE_DEPTH == 0) {
        theCallback();
        return;
    }
    if (THE_HELD == nullptr) {
        THE_HELD = new std::vector<std::function<void()>>();
    }
    THE_HELD->push_back (std::move (theCallback));
}

bool ModelPrs_HostCallbackScope::IsActive() noexcept
{
    return THE_DEPTH > 0;
}

}
}
