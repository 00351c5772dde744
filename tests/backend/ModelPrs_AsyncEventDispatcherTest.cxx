/*
 * Checks how the dispatcher queues events, offers them to listeners on its worker thread and shuts
 * down. Most tests register a listener that records codes, post events, and then wait either
 * through a marker event with code 99 or by letting the dispatcher go out of scope. The recorded
 * codes are compared only after that wait, because delivery runs beside the test thread. Listeners
 * are registered by raw pointer, so they are declared before the dispatcher and outlive it.
 */
#include "BackendTestLog.hxx"

#include <movri/ModelPrs_AsyncEventDispatcher.hxx>
#include <movri/ModelPrs_OneValueEventImpl.hxx>

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

using namespace movri::internal;

namespace {

//! Records the codes it sees; handles the codes it is told to, throws on one code,
//! and fulfils a promise when it sees a given code.
class RecordingListener : public ModelPrs_AsyncEventDispatcherListener
{
public:
    // The default of -1 means no throwing, as no test posts that code.
    explicit RecordingListener (std::vector<int> theHandled = {}, int theThrowOn = -1)
        : myHandled (std::move (theHandled)), myThrowOn (theThrowOn) {}

    bool OnEvent (const DispatcherEvent& theEvent) override
    {
        {
            // The worker writes this list while the test thread may read it through Codes(). The
            // code is stored before the throw and the handled check, so failed and refused events
            // are recorded too.
            std::lock_guard<std::mutex> aLock (myMutex);
            myCodes.push_back (theEvent.Code);
        }
        if (theEvent.Code == myThrowOn) {
            throw std::runtime_error ("listener failed");
        }
        if (theEvent.Code == 99) {
            // The cast isn't checked at run time, so the type must match exactly what Drain() puts
            // into the event.
            auto aPromise = std::static_pointer_cast<ModelPrs_OneValueEventImpl<std::shared_ptr<std::promise<void>>>> (theEvent.Payload);
            aPromise->Value()->set_value();
            return true;
        }
        for (int aCode : myHandled) {
            if (aCode == theEvent.Code) {
                return true;
            }
        }
        return false;
    }

    std::vector<int> Codes() const
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        return myCodes;
    }

private:
    std::vector<int>   myHandled;
    int                myThrowOn;
    mutable std::mutex myMutex;
    std::vector<int>   myCodes;
};

//! Posts code 99 carrying a promise and waits until a listener fulfils it.
void Drain (ModelPrs_AsyncEventDispatcher& theDispatcher)
{
    // Shared ownership keeps the promise alive on the worker side even if the waiting thread wakes
    // and leaves Drain() before set_value() has returned.
    auto aPromise = std::make_shared<std::promise<void>>();
    std::future<void> aFuture = aPromise->get_future();
    theDispatcher.Post (DispatcherEvent (99, std::make_shared<ModelPrs_OneValueEventImpl<std::shared_ptr<std::promise<void>>>> (aPromise)));
    // Events are handled in order, so once this returns, those posted earlier by the same thread
    // have been offered. It would wait forever on a dispatcher that isn't started or has no
    // listener for code 99.
    aFuture.wait();
}

}

TEST (ModelPrs_AsyncEventDispatcher, EventsPostedBeforeStartAreHandledInOrder)
{
    RecordingListener aListener ({1, 3, 4, 6});
    ModelPrs_AsyncEventDispatcher aDispatcher;
    aDispatcher.AddListener (&aListener);
    EXPECT_FALSE (aDispatcher.IsRunning());
    // The codes are posted unsorted, so handling them by number instead of by arrival would show.
    for (int aCode : {6, 4, 1, 3}) {
        aDispatcher.Post (DispatcherEvent (aCode));
    }
    EXPECT_TRUE (aListener.Codes().empty());

    aDispatcher.Start();
    EXPECT_TRUE (aDispatcher.IsRunning());
    aDispatcher.Start();  // a second start keeps the one thread
    Drain (aDispatcher);
    EXPECT_EQ (aListener.Codes(), (std::vector<int> {6, 4, 1, 3, 99}));
}

TEST (ModelPrs_AsyncEventDispatcher, FirstListenerThatHandlesStopsTheOffer)
{
    RecordingListener aFirst ({1});
    RecordingListener aSecond ({10});
    ModelPrs_AsyncEventDispatcher aDispatcher;
    aDispatcher.AddListener (&aFirst);
    aDispatcher.AddListener (&aSecond);
    aDispatcher.Start();
    aDispatcher.Post (DispatcherEvent (1));
    aDispatcher.Post (DispatcherEvent (10));
    aDispatcher.Post (DispatcherEvent (12345));  // handled by nobody: dropped
    aDispatcher.Post (DispatcherEvent (1));
    Drain (aDispatcher);
    // The first listener sees all five events, since each offer starts with it. It keeps 1 and 99,
    // so the second sees just 10, which it handles, and 12345, which both refuse.
    EXPECT_EQ (aFirst.Codes(), (std::vector<int> {1, 10, 12345, 1, 99}));
    EXPECT_EQ (aSecond.Codes(), (std::vector<int> {10, 12345}));
}

TEST (ModelPrs_AsyncEventDispatcher, DestructionHandlesEveryPendingEventFirst)
{
    RecordingListener aListener;
    {
        ModelPrs_AsyncEventDispatcher aDispatcher;
        aDispatcher.AddListener (&aListener);
        for (int i = 0; i < 1000; ++i) {
            // The codes cycle through 1 to 25: i = 24 gives 25 and i = 25 gives 1 again. A lost or
            // swapped event therefore shifts the sequence checked below.
            aDispatcher.Post (DispatcherEvent (1 + i % 25));
        }
        // No Drain() follows, because the destructor at the end of this block has to finish the
        // whole queue itself.
        aDispatcher.Start();
    }
    std::vector<int> aCodes = aListener.Codes();
    ASSERT_EQ (aCodes.size(), 1000u);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ (aCodes[i], 1 + i % 25);
    }
}

TEST (ModelPrs_AsyncEventDispatcher, DestructionWithoutStartDoesNotHang)
{
    RecordingListener aListener;
    {
        ModelPrs_AsyncEventDispatcher aDispatcher;
        aDispatcher.AddListener (&aListener);
        aDispatcher.Post (DispatcherEvent (1));
    }
    // Without a worker the pending event is dropped; the destructor must not deliver it on the
    // calling thread.
    EXPECT_TRUE (aListener.Codes().empty());
}

TEST (ModelPrs_AsyncEventDispatcher, StopEventIsNeverOfferedToListeners)
{
    RecordingListener aListener;
    {
        ModelPrs_AsyncEventDispatcher aDispatcher;
        aDispatcher.AddListener (&aListener);
        aDispatcher.Start();
        aDispatcher.Post (DispatcherEvent (18));
    }
    // The posted 18 arrives like any other code, and shutting down adds no second entry.
    EXPECT_EQ (aListener.Codes(), (std::vector<int> {18}));
}

TEST (ModelPrs_AsyncEventDispatcher, WorkerSurvivesAThrowingListenerAndLogsIt)
{
    // Declared before the dispatcher, so it is destroyed after it, and the old sink returns only
    // when the dispatcher is gone.
    backendtest::LogCapture aLog;
    RecordingListener aThrower ({}, 10);
    RecordingListener aSecond ({1});
    ModelPrs_AsyncEventDispatcher aDispatcher;
    aDispatcher.AddListener (&aThrower);
    aDispatcher.AddListener (&aSecond);
    aDispatcher.Start();
    aDispatcher.Post (DispatcherEvent (10));
    aDispatcher.Post (DispatcherEvent (1));
    Drain (aDispatcher);
    EXPECT_TRUE (aDispatcher.IsRunning());
    // The throwing listener ends the offer of its event; the next event goes on.
    EXPECT_EQ (aThrower.Codes(), (std::vector<int> {10, 1, 99}));
    // Code 10 is missing because the first listener threw on it, and 99 because the first listener
    // handled it.
    EXPECT_EQ (aSecond.Codes(), (std::vector<int> {1}));
    auto aLines = aLog.Find (4, "Scene events processing");
    ASSERT_EQ (aLines.size(), 1u);
    EXPECT_EQ (aLines[0].Text, "Scene events processing exception [listener failed]");
    // The line and function pin the place that logs, so moving that statement means changing this
    // number.
    EXPECT_EQ (aLines[0].Line, 70);
    EXPECT_NE (aLines[0].Function.find ("logged_try_run"), std::string::npos);
}

TEST (ModelPrs_AsyncEventDispatcher, DestroyedOnItsOwnWorkerDropsTheRestWithoutHanging)
{
    // The listener releases the last owner of the dispatcher from the worker.
    class Releaser : public ModelPrs_AsyncEventDispatcherListener
    {
    public:
        bool OnEvent (const DispatcherEvent& theEvent) override
        {
            ++Seen;
            if (theEvent.Code == 1) {
                // Dropping the last owner runs the dispatcher's destructor right here, on the
                // worker thread and inside its own callback. A destructor that joined its worker
                // would be waiting for itself.
                Owner.reset();
                // Signalled only after the reset has returned, so the waiting test knows the
                // destructor got through.
                Released.set_value();
            }
            return true;
        }
        std::shared_ptr<ModelPrs_AsyncEventDispatcher> Owner;
        std::promise<void> Released;
        int Seen = 0;
    } aListener;
    aListener.Owner = std::make_shared<ModelPrs_AsyncEventDispatcher>();
    aListener.Owner->AddListener (&aListener);
    aListener.Owner->Post (DispatcherEvent (1));
    aListener.Owner->Post (DispatcherEvent (3));
    std::future<void> aReleased = aListener.Released.get_future();
    aListener.Owner->Start();
    aReleased.wait();
    EXPECT_FALSE (aListener.Owner);
    EXPECT_GE (aListener.Seen, 1);
}

TEST (ModelPrs_AsyncEventDispatcher, ManyPostingThreadsKeepTheirOwnOrder)
{
    class PerThread : public ModelPrs_AsyncEventDispatcherListener
    {
    public:
        bool OnEvent (const DispatcherEvent& theEvent) override
        {
            if (theEvent.Code == 99) {
                std::static_pointer_cast<ModelPrs_OneValueEventImpl<std::shared_ptr<std::promise<void>>>> (theEvent.Payload)->Value()->set_value();
                return true;
            }
            int aValue = std::static_pointer_cast<ModelPrs_OneValueEventImpl<int>> (theEvent.Payload)->Value();
            // No lock is needed: only the worker writes here, and the test reads after Drain() has
            // synchronised with it. Codes 1 to 4 map to lists 0 to 3.
            Last[theEvent.Code - 1].push_back (aValue);
            return true;
        }
        std::vector<int> Last[4];
    } aListener;

    ModelPrs_AsyncEventDispatcher aDispatcher;
    aDispatcher.AddListener (&aListener);
    aDispatcher.Start();
    std::vector<std::thread> aThreads;
    for (int t = 0; t < 4; ++t) {
        aThreads.emplace_back ([t, &aDispatcher]() {
            for (int i = 0; i < 500; ++i) {
                aDispatcher.Post (DispatcherEvent (t + 1, std::make_shared<ModelPrs_OneValueEventImpl<int>> (i)));
            }
        });
    }
    // Joining first ensures that all 2000 events are queued ahead of the marker that Drain()
    // posts.
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    Drain (aDispatcher);
    for (int t = 0; t < 4; ++t) {
        ASSERT_EQ (aListener.Last[t].size(), 500u);
        for (int i = 0; i < 500; ++i) {
            // The threads may interleave freely; only the order within each one is promised.
            EXPECT_EQ (aListener.Last[t][i], i);
        }
    }
}
