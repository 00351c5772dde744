/*
 * Checks when a callback handed to Invoke runs: at once if the calling thread has no scope open,
 * otherwise when the outermost scope on that thread closes. Held callbacks then run in the order
 * they were handed in, and one that throws does not keep the next from running. The tests of held
 * callbacks open their scope in an inner block, because its closing brace is what releases them.
 */
#include <movri/ModelPrs_HostCallbackScope.hxx>

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

using namespace movri::internal;

namespace {

TEST (HostCallbackScope, WithoutAScopeCallbacksRunAtOnce)
{
    int aCalls = 0;
    EXPECT_FALSE (ModelPrs_HostCallbackScope::IsActive());
    ModelPrs_HostCallbackScope::Invoke ([&]() { ++aCalls; });
    EXPECT_EQ (aCalls, 1);
}

TEST (HostCallbackScope, TheOutermostScopeRunsHeldCallbacksInOrder)
{
    std::vector<int> aCalls;
    {
        ModelPrs_HostCallbackScope anOuter;
        ModelPrs_HostCallbackScope::Invoke ([&]() { aCalls.push_back (1); });
        {
            ModelPrs_HostCallbackScope anInner;
            ModelPrs_HostCallbackScope::Invoke ([&]() { aCalls.push_back (2); });
        }
        EXPECT_TRUE (aCalls.empty());
        EXPECT_TRUE (ModelPrs_HostCallbackScope::IsActive());
    }
    EXPECT_EQ (aCalls, (std::vector<int> { 1, 2 }));
    EXPECT_FALSE (ModelPrs_HostCallbackScope::IsActive());
}

TEST (HostCallbackScope, AThrowingCallbackDoesNotStopTheOthers)
{
    int aCalls = 0;
    {
        ModelPrs_HostCallbackScope aScope;
        ModelPrs_HostCallbackScope::Invoke ([]() { throw std::runtime_error ("host failure"); });
        ModelPrs_HostCallbackScope::Invoke ([&]() { ++aCalls; });
    }
    EXPECT_EQ (aCalls, 1);
}

TEST (HostCallbackScope, ACallbackMayRunAFrameOfItsOwn)
{
    std::vector<int> aCalls;
    {
        ModelPrs_HostCallbackScope aScope;
        ModelPrs_HostCallbackScope::Invoke ([&]() {
            aCalls.push_back (1);
            // A host that renders again from the callback opens a new frame.
            ModelPrs_HostCallbackScope aFrame;
            // aFrame still holds this one when the next line adds 2, so 3 comes last.
            ModelPrs_HostCallbackScope::Invoke ([&]() { aCalls.push_back (3); });
            aCalls.push_back (2);
        });
    }
    EXPECT_EQ (aCalls, (std::vector<int> { 1, 2, 3 }));
}

TEST (HostCallbackScope, ScopesBelongToTheirThread)
{
    ModelPrs_HostCallbackScope aScope;
    bool isCalledAtOnce = false;
    // The new thread has no scope of its own, although aScope is open here. join() orders its
    // write before the read below, so a plain bool is enough.
    std::thread anOther ([&]() {
        ModelPrs_HostCallbackScope::Invoke ([&]() { isCalledAtOnce = true; });
    });
    anOther.join();
    EXPECT_TRUE (isCalledAtOnce);
}

}
