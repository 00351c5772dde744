#ifndef _ModelPrs_InteractiveEventNotifyer_HeaderFile
#define _ModelPrs_InteractiveEventNotifyer_HeaderFile

#include <movri/ModelPrs_InteractiveEventObserver.hxx>
#include <movri/ModelPrs_Macro.hxx>

#include <boost/intrusive_ptr.hpp>

#include <deque>

namespace movri {
namespace internal {

//! Routes interactive events to registered observers by type, in
//! registration order. One thread owns a notifyer and its observers; no locks.
class MOVRIVIEW_EXPORT ModelPrs_InteractiveEventNotifyer
{
public:
    typedef boost::intrusive_ptr<ModelPrs_InteractiveEventObserver> ObserverPtr;

    //! Appends the observer (one more reference); nothing when it is registered already.
    void RegisterObserver (const ObserverPtr& theObserver);
    //! Removes the observer, keeping the others' order; nothing when it is not registered.
    void UnregisterObserver (const ObserverPtr& theObserver);
    //! Calls Notify on every observer that accepts the event's type.
    void NotifyObservers (const ModelPrs_InteractiveEvent& theEvent) const;

    const std::deque<ObserverPtr>& Observers() const noexcept { return myObservers; }

private:
    std::deque<ObserverPtr> myObservers;
};

}
}

#endif
