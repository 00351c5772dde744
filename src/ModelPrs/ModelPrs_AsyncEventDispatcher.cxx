#include <movri/ModelPrs_AsyncEventDispatcher.hxx>

#include <movri/helpers/ModelPrs_ThreadCheck.hxx>

#include <movri/ModelPrs_NotifyListener.hxx>
#include <movri/ModelPrs_OCCHelper.hxx>

#include <tbb/concurrent_queue.h>

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>

namespace movri {
namespace internal {

ModelPrs_EventImpl::~ModelPrs_EventImpl() = default;
ModelPrs_AsyncEventDispatcherListener::~ModelPrs_AsyncEventDispatcherListener() = default;
ModelPrs_NotifyListener::~ModelPrs_NotifyListener() = default;

//! What the worker thread uses; shared so that a worker detached from a
//! dispatcher destroyed on its own thread never touches freed memory.
class ModelPrs_AsyncEventDispatcher::State
{
public:
    //! Capacity stays at the queue's maximum, so a push never waits.
    tbb::concurrent_bounded_queue<DispatcherEvent>   Queue;
    std::list<ModelPrs_AsyncEventDispatcherListener*> Listeners;
    std::atomic<bool>                                Running {false};
    //! Set when the dispatcher went away under its own worker: drop, do not offer.
    std::atomic<bool>                                Orphaned {false};
    //! The worker waits for this until Start has stored its thread object, so a
    //! listener that destroys the dispatcher never races with that store.
    std::mutex                                       StartMutex;
    std::condition_variable                          StartCondition;
    bool                                             IsStarted = false;
};

ModelPrs_AsyncEventDispatcher::ModelPrs_AsyncEventDispatcher()
    : myState (std::make_shared<State>())
{}

ModelPrs_AsyncEventDispatcher::~ModelPrs_AsyncEventDispatcher()
{
    Stop();
}

void ModelPrs_AsyncEventDispatcher::AddListener (ModelPrs_AsyncEventDispatcherListener* theListener)
{
    // The worker reads the listener list without a lock.
    MOVRI_ASSERT_THREAD (!IsRunning(), "listeners are added before the worker thread starts");
    myState->Listeners.push_back (theListener);
}

void ModelPrs_AsyncEventDispatcher::Post (const DispatcherEvent& theEvent)
{
    myState->Queue.push (theEvent);
}

void ModelPrs_AsyncEventDispatcher::Start()
{
    if (myWorker.joinable()) {
        return;
    }
    myState->Running = true;
    {
        std::lock_guard<std::mutex> aLock (myState->StartMutex);
        myState->IsStarted = false;
    }
    try {
        myWorker = std::thread (&ModelPrs_AsyncEventDispatcher::WorkerLoop, myState);
    } catch (...) {
        myState->Running = false;
        throw;
    }
    std::lock_guard<std::mutex> aLock (myState->StartMutex);
    myState->IsStarted = true;
    myState->StartCondition.notify_one();
}

bool ModelPrs_AsyncEventDispatcher::IsRunning() const noexcept
{
    return myWorker.joinable() && myState->Running.load();
}

bool ModelPrs_AsyncEventDispatcher::IsWorkerThread() const noexcept
{
    return myWorker.joinable() && myWorker.get_id() == std::this_thread::get_id();
}

void ModelPrs_AsyncEventDispatcher::Stop()
{
    if (!myWorker.joinable()) {
        return;
    }
    if (IsWorkerThread()) {
        // A join here would deadlock; the listeners are going away with their
        // owner, so the detached worker must not offer them anything more.
        myState->Orphaned = true;
        myState->Queue.push (DispatcherEvent (SceneEventType_Stop));
        myWorker.detach();
        return;
    }
    myState->Queue.push (DispatcherEvent (SceneEventType_Stop));
    myWorker.join();
}

void ModelPrs_AsyncEventDispatcher::WorkerLoop (std::shared_ptr<State> theState)
{
    {
        std::unique_lock<std::mutex> aLock (theState->StartMutex);
        theState->StartCondition.wait (aLock, [&theState]() { return theState->IsStarted; });
    }
    for (;;) {
        DispatcherEvent anEvent;
        theState->Queue.pop (anEvent);
        if (anEvent.Code == SceneEventType_Stop) {
            break;
        }
        if (theState->Orphaned.load()) {
            continue;
        }
        // Listeners keep their own failures; this guard only keeps the thread
        // alive when one escapes anyway.
        ModelPrs_OCCHelper::logged_try_run ("Scene events processing", [&theState, &anEvent]() {
            for (ModelPrs_AsyncEventDispatcherListener* aListener : theState->Listeners) {
                if (aListener->OnEvent (anEvent)) {
                    break;
                }
            }
        });
    }
    theState->Running = false;
}

}
}
