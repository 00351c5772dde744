#ifndef _ModelPrs_AsyncEventDispatcher_HeaderFile
#define _ModelPrs_AsyncEventDispatcher_HeaderFile

#include <movri/ModelPrs_AsyncEventDispatcherListener.hxx>

#include <memory>
#include <thread>

namespace movri {
namespace internal {

//! A scene's event queue and its worker thread.
//!
//! Any thread may post; the worker thread (started by Start, at the first
//! view-port attachment) takes the events in posting order and offers each to
//! the listeners in registration order until one handles it. Events posted
//! before Start wait in the queue. Every event is handled inside a guard that
//! logs an escaping exception as "Scene events processing" and goes on, so a
//! throwing listener never ends the thread.
//!
//! Destruction queues the stop event behind every pending event and joins the
//! worker: all pending events are handled first. The dispatcher must not be
//! destroyed on its own worker thread; if it is, the thread is detached and
//! drops every later event instead of handling it.
class MOVRIVIEW_EXPORT ModelPrs_AsyncEventDispatcher
{
public:
    ModelPrs_AsyncEventDispatcher();
    ~ModelPrs_AsyncEventDispatcher();

    ModelPrs_AsyncEventDispatcher (const ModelPrs_AsyncEventDispatcher&) = delete;
    ModelPrs_AsyncEventDispatcher& operator= (const ModelPrs_AsyncEventDispatcher&) = delete;

    //! Appends a non-owning listener. Only before Start.
    void AddListener (ModelPrs_AsyncEventDispatcherListener* theListener);

    //! Queues a copy of the event; any thread; never blocks.
    void Post (const DispatcherEvent& theEvent);

    //! Starts the worker thread unless it runs already. Throws std::system_error
    //! when no thread can be made (a later Start tries again).
    void Start();

    //! True while the worker thread exists and has not ended.
    bool IsRunning() const noexcept;

    //! True when called on this dispatcher's worker thread.
    bool IsWorkerThread() const noexcept;

    class State;

private:
    //! Posts the stop event and joins the worker thread.
    void Stop();

    static void WorkerLoop (std::shared_ptr<State> theState);

private:
    std::shared_ptr<State> myState;  //!< queue and listeners, shared with the worker thread
    std::thread            myWorker;
};

}
}

#endif
