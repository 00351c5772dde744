#ifndef _ModelPrs_SpinLock_HeaderFile
#define _ModelPrs_SpinLock_HeaderFile

#include <atomic>
#include <thread>

namespace movri {
namespace internal {

//! One-byte spin lock for short critical sections (0 free, 1 held). Locking
//! exchanges the byte; on contention it backs off with 1, 2, 4, 8 and 16 pause
//! rounds and then yields the thread on every further try. Not recursive.
//! Meets BasicLockable/Lockable, so std::lock_guard and std::unique_lock work;
//! ModelPrs_SpinLock::ScopedLock is the plain guard.
class ModelPrs_SpinLock
{
public:
    ModelPrs_SpinLock() noexcept : myFlag (0) {}
    ModelPrs_SpinLock (const ModelPrs_SpinLock&) = delete;
    ModelPrs_SpinLock& operator= (const ModelPrs_SpinLock&) = delete;

    void lock() noexcept
    {
        int aPauses = 1;
        while (myFlag.exchange (1, std::memory_order_acquire) != 0) {
            // Wait on a plain load so the cache line is not bounced by exchanges.
            do {
                if (aPauses <= 16) {
                    for (int i = 0; i < aPauses; ++i) {
                        pause();
                    }
                    aPauses *= 2;
                } else {
                    std::this_thread::yield();
                }
            } while (myFlag.load (std::memory_order_relaxed) != 0);
        }
    }

    bool try_lock() noexcept
    {
        return myFlag.load (std::memory_order_relaxed) == 0
            && myFlag.exchange (1, std::memory_order_acquire) == 0;
    }

    void unlock() noexcept { myFlag.store (0, std::memory_order_release); }

    //! True while some thread holds the lock; for assertions only.
    bool IsLocked() const noexcept { return myFlag.load (std::memory_order_relaxed) != 0; }

    //! Holds the lock for its lifetime.
    class ScopedLock
    {
    public:
        explicit ScopedLock (ModelPrs_SpinLock& theLock) noexcept : myLock (theLock) { myLock.lock(); }
        ~ScopedLock() { myLock.unlock(); }
        ScopedLock (const ScopedLock&) = delete;
        ScopedLock& operator= (const ScopedLock&) = delete;

    private:
        ModelPrs_SpinLock& myLock;
    };

private:
    static void pause() noexcept
    {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#elif defined(__aarch64__)
        asm volatile ("yield");
#endif
    }

    std::atomic<unsigned char> myFlag;
};

static_assert (sizeof (ModelPrs_SpinLock) == 1, "the spin lock is one byte");

}
}

#endif
