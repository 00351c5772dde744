#ifndef _ModelPrs_ObserverSlot_HeaderFile
#define _ModelPrs_ObserverSlot_HeaderFile

#include <atomic>
#include <memory>

namespace movri {
namespace internal {

//! Slot holding at most one non-owned observer, readable from any thread.
//!
//! The observer pointer lives in a small shared cell. Register replaces the cell,
//! Unregister empties the slot only when it holds the observer it names. A reader
//! takes the cell with Get() and keeps it while it calls the observer, so a
//! concurrent Register or Unregister never frees a cell that is still in use.
//! The observer object itself belongs to the host, which keeps it alive while it
//! is registered and while a call may still be running.
template <typename Observer>
class ModelPrs_ObserverSlot
{
public:
    typedef std::shared_ptr<Observer* const> Cell;

    ModelPrs_ObserverSlot() = default;
    ModelPrs_ObserverSlot (const ModelPrs_ObserverSlot&) = delete;
    ModelPrs_ObserverSlot& operator= (const ModelPrs_ObserverSlot&) = delete;

    //! Replaces the registered observer.
    void Register (Observer& theObserver)
    {
        std::atomic_store (&myCell, std::make_shared<Observer* const> (&theObserver));
    }

    //! Empties the slot when it holds theObserver; returns whether it did.
    bool Unregister (const Observer& theObserver)
    {
        Cell aCurrent = std::atomic_load (&myCell);
        while (aCurrent && *aCurrent == &theObserver) {
            if (std::atomic_compare_exchange_weak (&myCell, &aCurrent, Cell())) {
                return true;
            }
        }
        return false;
    }

    //! Empties the slot whatever it holds.
    void Clear() { std::atomic_store (&myCell, Cell()); }

    //! The current cell (empty when no observer is registered); keep it while calling.
    Cell Get() const { return std::atomic_load (&myCell); }

    //! The registered observer or null; only for a caller that excludes concurrent changes.
    Observer* Current() const
    {
        Cell aCell = Get();
        return aCell ? *aCell : nullptr;
    }

private:
    Cell myCell;
};

}
}

#endif
