/*
 * Exercises a one-byte spin lock, first on a single thread through its try and unlock calls and
 * two kinds of guard, then under contention. In the contended test all threads wait on one shared
 * future, are released together and change plain variables under the lock. A failure of mutual
 * exclusion then shows as an overlap or as lost increments.
 */
#include <movri/helpers/ModelPrs_SpinLock.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

using movri::internal::ModelPrs_SpinLock;

TEST (ModelPrs_SpinLock, OneByteAndTryLock)
{
    EXPECT_EQ (sizeof (ModelPrs_SpinLock), 1u);
    ModelPrs_SpinLock aLock;
    EXPECT_FALSE (aLock.IsLocked());
    EXPECT_TRUE (aLock.try_lock());
    EXPECT_TRUE (aLock.IsLocked());
    // The owning thread is refused too, so the lock is not recursive.
    EXPECT_FALSE (aLock.try_lock());
    aLock.unlock();
    {
        std::lock_guard<ModelPrs_SpinLock> aGuard (aLock);
        EXPECT_TRUE (aLock.IsLocked());
    }
    {
        ModelPrs_SpinLock::ScopedLock aGuard (aLock);
        EXPECT_FALSE (aLock.try_lock());
    }
    EXPECT_FALSE (aLock.IsLocked());
}

TEST (ModelPrs_SpinLock, ExcludesUnderContentionFromManyThreads)
{
    // More threads than cores, so waiters go through every back-off stage.
    const int aNbThreads = static_cast<int> (std::max (16u, 2 * std::thread::hardware_concurrency()));
    const int aNbRounds  = 20000;
    ModelPrs_SpinLock aLock;
    long long aCounter = 0;        // plain on purpose: only the lock protects it
    int aInside = 0;
    bool anOverlap = false;

    std::promise<void> aStart;
    std::shared_future<void> aStarted = aStart.get_future().share();
    std::vector<std::thread> aThreads;
    for (int t = 0; t < aNbThreads; ++t) {
        // The future is copied into each thread; the rest is captured by reference, which holds
        // because all threads are joined before these locals end.
        aThreads.emplace_back ([&, aStarted] {
            aStarted.wait();
            for (int i = 0; i < aNbRounds; ++i) {
                ModelPrs_SpinLock::ScopedLock aGuard (aLock);
                if (++aInside != 1) {
                    anOverlap = true;
                }
                ++aCounter;
                --aInside;
            }
        });
    }
    aStart.set_value();
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    EXPECT_FALSE (anOverlap);
    EXPECT_EQ (aCounter, static_cast<long long> (aNbThreads) * aNbRounds);
    EXPECT_FALSE (aLock.IsLocked());
}
