// The thread-rule helper: the affinity that records its first thread, and the
// assertion, compiled in here whatever the build type.

#define MOVRI_THREAD_CHECKS 1
#include <movri/helpers/ModelPrs_ThreadCheck.hxx>

#include <gtest/gtest.h>

#include <future>

using movri::internal::ModelPrs_ThreadAffinity;

namespace {

// std::launch::async forces another thread, and get() waits for it, so the captured reference
// stays valid. On a fresh or forgotten affinity this call makes the helper thread the owner.
bool IsOwnThreadElsewhere (const ModelPrs_ThreadAffinity& theAffinity)
{
    return std::async (std::launch::async, [&theAffinity]() { return theAffinity.IsOwnThread(); }).get();
}

}

TEST (ThreadCheck, AffinityRecordsTheFirstThreadAndRefusesOthersUntilForgotten)
{
    ModelPrs_ThreadAffinity anAffinity;
    // The first query records the calling thread; constructing the affinity does not.
    EXPECT_TRUE (anAffinity.IsOwnThread());
    EXPECT_TRUE (anAffinity.IsOwnThread());
    EXPECT_FALSE (IsOwnThreadElsewhere (anAffinity));

    anAffinity.Forget();
    EXPECT_TRUE (IsOwnThreadElsewhere (anAffinity));
    EXPECT_FALSE (anAffinity.IsOwnThread());
}

TEST (ThreadCheck, BrokenRuleAbortsNamingTheRuleAndTheFunction)
{
    // This style runs the test binary again for the death statement, which suits a test that has
    // already started threads.
    GTEST_FLAG_SET (death_test_style, "threadsafe");
    ModelPrs_ThreadAffinity anAffinity;
    // The helper thread asks first and becomes the owner, so the left side is true. The right side
    // then runs on the test's thread and is false, which is the broken rule needed below.
    ASSERT_FALSE (IsOwnThreadElsewhere (anAffinity) && anAffinity.IsOwnThread());
    EXPECT_DEATH (MOVRI_ASSERT_THREAD (anAffinity.IsOwnThread(), "called on the test's helper thread"),
                  "thread rule broken in .*TestBody.*: called on the test's helper thread");
    // A condition that holds passes without any report.
    MOVRI_ASSERT_THREAD (true, "never reported");
}
