/*
 * Keeps a list of observers and passes each event, in order of registration, to those that accept
 * its type. Null and duplicate observers are not registered, and unregistering an unknown one does
 * nothing.
 */
#include <movri/ModelPrs_InteractiveEventNotifyer.hxx>

#include <algorithm>

namespace movri {
namespace internal {

void ModelPrs_InteractiveEventNotifyer::RegisterObserver (const ObserverPtr& theObserver)
{
    if (!theObserver || std::find (myObservers.begin(), myObservers.end(), theObserver) != myObservers.end()) {
        return;
    }
    myObservers.push_back (theObserver);
}

void ModelPrs_InteractiveEventNotifyer::UnregisterObserver (const ObserverPtr& theObserver)
{
    const auto anIt = std::find (myObservers.begin(), myObservers.end(), theObserver);
    if (anIt != myObservers.end()) {
        myObservers.erase (anIt);
    }
}

void ModelPrs_InteractiveEventNotifyer::NotifyObservers (const ModelPrs_InteractiveEvent& theEvent) const
{
    // A copy, so an observer may unregister itself while being notified.
    const std::deque<ObserverPtr> anObservers = myObservers;
    // An observer that is unregistered during this round is still notified, since it remains in
    // the copy.
    for (const ObserverPtr& anObserver : anObservers) {
        if (anObserver->IsAccept (theEvent.TypeId())) {
            anObserver->Notify (theEvent);
        }
    }
}

}
}
