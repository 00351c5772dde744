/*
 * Tells the registered observer how the selection changed since the previous notification, by
 * comparing the current selection with a remembered one.
 */
#include <movri/ModelPrs_SelectionManagerBackend.hxx>

#include <movri/ModelPrs_SelectionImpl.hxx>

namespace movri {
namespace internal {

ModelPrs_SelectionManagerBackend::ModelPrs_SelectionManagerBackend()
    : mySendUnchanged (false)
{}

ModelPrs_SelectionManagerBackend::~ModelPrs_SelectionManagerBackend()
{
    myObserver.Clear();
}

void ModelPrs_SelectionManagerBackend::NotifySelectionChanged()
{
    ModelPrs_Selection aCurrent = Selection();
    // An identical selection is reported only when mySendUnchanged is set.
    if (aCurrent.IsSame (myLastNotified) && !mySendUnchanged) {
        return;
    }
    // The remembered selection advances even when no observer is registered, so one that registers
    // later gets differences against the latest selection, not against the one it last saw.
    const ModelPrs_Selection aPrevious = myLastNotified;
    myLastNotified = aCurrent;

    // Keep the cell while calling, so a concurrent Register cannot free it.
    const ModelPrs_ObserverSlot<ModelPrs_SelectionChangesObserver>::Cell aCell = myObserver.Get();
    if (!aCell || *aCell == nullptr) {
        return;
    }
    const ModelPrs_Selection aSelected   = ModelPrs_SelectionImpl::Selected (aPrevious, aCurrent);
    const ModelPrs_Selection aDeselected = ModelPrs_SelectionImpl::Deselected (aPrevious, aCurrent);
    (*aCell)->SelectionChangedByManager (aCurrent, aSelected, aDeselected);
}

}
}
