/*
 * Checks how nested progress scopes add up in a shared status. A scope takes a share of its
 * parent's range and credits it in full when it is destroyed, so the inner blocks in these tests
 * decide when the value moves. Copies of a status refer to the same state, which is why cancelling
 * or progress made through one is visible in the other.
 */
#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_ProgressScope.hxx>
#include <movri/core/Base_ProgressStatus.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <future>
#include <limits>
#include <thread>
#include <vector>

using namespace movri;

TEST (Base_ProgressStatus, CopiesShareCancellationAndProgress)
{
    Base_ProgressStatus aStatus;
    EXPECT_FALSE (aStatus.IsNull());
    EXPECT_FALSE (aStatus.WasCanceled());
    EXPECT_EQ (aStatus.Value(), 0.0);

    const Base_ProgressStatus aCopy = aStatus;
    {
        Base_ProgressScope aScope (aCopy);
        EXPECT_TRUE (aScope.Owner().IsSame (aStatus));
    }
    // The scope had no children, so closing it credits the whole range.
    EXPECT_DOUBLE_EQ (aStatus.Value(), 100.0);

    aStatus.Cancel();
    EXPECT_TRUE (aCopy.WasCanceled());
    aStatus.Reset();
    EXPECT_FALSE (aCopy.WasCanceled());
    EXPECT_EQ (aCopy.Value(), 0.0);

    // Independent statuses do not share.
    Base_ProgressStatus anOther;
    anOther.Cancel();
    EXPECT_FALSE (aStatus.WasCanceled());
}

TEST (Base_ProgressScope, SharesSplitTheParentRange)
{
    Base_ProgressStatus aStatus;
    Base_ProgressScope aRoot (aStatus, -1.f);
    // With a range of 0 to 4, a share of 1 is a quarter of the total, or 25 percent.
    aRoot.SetRange (0, 4);
    for (int anItem = 0; anItem < 4; ++anItem) {
        Base_ProgressScope anItemScope (aRoot, 1.f);
        {
            Base_ProgressScope aBuild (anItemScope, 70.f);
        }
        // An item keeps the default range of 0 to 100, so 70 is 70 percent of its quarter. For
        // item 1 that is 25 + 17.5 = 42.5.
        EXPECT_NEAR (aStatus.Value(), 25.0 * anItem + 25.0 * 0.7, 1e-9);
        {
            // A negative share takes whatever the parent has left, here the other 30 percent of
            // the item.
            Base_ProgressScope aDisplay (anItemScope, -1.f);
        }
        EXPECT_NEAR (aStatus.Value(), 25.0 * (anItem + 1), 1e-9);
    }
}

TEST (Base_ProgressScope, OversizedShareIsClampedToWhatIsLeft)
{
    Base_ProgressStatus aStatus;
    {
        Base_ProgressScope aRoot (aStatus);
        {
            Base_ProgressScope aBig (aRoot, 60.f);
        }
        {
            Base_ProgressScope aTooBig (aRoot, 80.f);   // only 40 left
        }
        // 60 and 80 would make 140; the second scope gets only 40, so the value stops at 100.
        EXPECT_NEAR (aStatus.Value(), 100.0, 1e-9);
        {
            Base_ProgressScope aNothingLeft (aRoot, -1.f);
        }
        EXPECT_NEAR (aStatus.Value(), 100.0, 1e-9);
    }
    EXPECT_NEAR (aStatus.Value(), 100.0, 1e-9);
}

TEST (Base_ProgressScope, BadRangeAndShareThrow)
{
    Base_ProgressStatus aStatus;
    Base_ProgressScope aRoot (aStatus);
    EXPECT_THROW (aRoot.SetRange (5, 5), Base_Exception);
    EXPECT_THROW (aRoot.SetRange (5, 1), Base_Exception);
    EXPECT_THROW (aRoot.SetRange (0, std::numeric_limits<double>::infinity()), Base_Exception);
    EXPECT_THROW (aRoot.SetRange (std::nan (""), 1), Base_Exception);
    EXPECT_THROW (Base_ProgressScope (aRoot, std::nanf ("")), Base_Exception);
    // The failed SetRange calls must not change the range, not even in part.
    EXPECT_DOUBLE_EQ (aRoot.Min(), 0.0);
    EXPECT_DOUBLE_EQ (aRoot.Max(), 100.0);
}

TEST (Base_ProgressScope, ChildrenFromManyThreadsAddUpToTheWhole)
{
    const int aNbThreads = 8;
    const int aNbItems   = 500;
    Base_ProgressStatus aStatus;
    {
        Base_ProgressScope aRoot (aStatus);
        // The range is 8 * 500 = 4000, so one item is worth 0.025 percent.
        aRoot.SetRange (0, aNbThreads * aNbItems);
        std::promise<void> aStart;
        std::shared_future<void> aStarted = aStart.get_future().share();
        std::vector<std::thread> aThreads;
        for (int t = 0; t < aNbThreads; ++t) {
            aThreads.emplace_back ([&aRoot, aStarted, aNbItems] {
                aStarted.wait();
                for (int i = 0; i < aNbItems; ++i) {
                    Base_ProgressScope anItem (aRoot, 1.f);
                    // Destroyed before anItem, so the part credits its 30 percent first and the
                    // item then adds the remaining 70.
                    Base_ProgressScope aPart (anItem, 30.f);
                }
            });
        }
        aStart.set_value();
        // The threads hold a reference to aRoot, so they must be joined before it goes out of
        // scope.
        for (std::thread& aThread : aThreads) {
            aThread.join();
        }
        // Every item is closed; the root itself has nothing more to add.
        EXPECT_NEAR (aStatus.Value(), 100.0, 1e-6);
    }
    EXPECT_NEAR (aStatus.Value(), 100.0, 1e-6);
}
