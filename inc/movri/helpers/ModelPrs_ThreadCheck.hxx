#ifndef _ModelPrs_ThreadCheck_HeaderFile
#define _ModelPrs_ThreadCheck_HeaderFile

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>

//! Thread rules checked in debug builds. MOVRI_THREAD_CHECKS is 1 unless
//! NDEBUG is defined; a build may set it either way itself. When it is 0,
//! MOVRI_ASSERT_THREAD evaluates nothing.
#ifndef MOVRI_THREAD_CHECKS
#  ifdef NDEBUG
#    define MOVRI_THREAD_CHECKS 0
#  else
#    define MOVRI_THREAD_CHECKS 1
#  endif
#endif

namespace movri {
namespace internal {

//! The one thread an object may be used on, recorded on its first use.
//! Cheap enough to keep in release builds: one atomic per object, read only
//! where a check is compiled in.
class ModelPrs_ThreadAffinity
{
public:
    ModelPrs_ThreadAffinity() noexcept = default;
    ModelPrs_ThreadAffinity (const ModelPrs_ThreadAffinity&) = delete;
    ModelPrs_ThreadAffinity& operator= (const ModelPrs_ThreadAffinity&) = delete;

    //! True on the recorded thread; the first call records the calling thread.
    bool IsOwnThread() const noexcept
    {
        const std::thread::id aCaller = std::this_thread::get_id();
        std::thread::id aRecorded;
        return myThread.compare_exchange_strong (aRecorded, aCaller) || aRecorded == aCaller;
    }

    //! Forgets the recorded thread; the next use records a new one.
    void Forget() noexcept { myThread.store (std::thread::id()); }

private:
    mutable std::atomic<std::thread::id> myThread { std::thread::id() };
};

//! Reports a broken thread rule on stderr and aborts: a call from the wrong
//! thread is a fault of the caller that would otherwise show as a rare race.
[[noreturn]] inline void ModelPrs_ThreadRuleBroken (const char* theRule, const char* theFunction) noexcept
{
    std::fprintf (stderr, "movri: thread rule broken in %s: %s\n", theFunction, theRule);
    std::fflush (stderr);
    std::abort();
}

}
}

//! Asserts a thread rule (theCondition) in builds with thread checks; theRule
//! says the rule in words, e.g. "called on the scene's worker thread".
#if MOVRI_THREAD_CHECKS
#  define MOVRI_ASSERT_THREAD(theCondition, theRule) \
     ((theCondition) ? static_cast<void> (0) : ::movri::internal::ModelPrs_ThreadRuleBroken (theRule, __PRETTY_FUNCTION__))
#else
#  define MOVRI_ASSERT_THREAD(theCondition, theRule) static_cast<void> (0)
#endif

#endif
