/*
 * Holds the shared backend of a selection manager, which may be null, and passes a notification
 * setting to it.
 */
#include <movri/ModelPrs_SelectionManagerImpl.hxx>

#include <movri/ModelPrs_SelectionManagerBackend.hxx>

namespace movri {
namespace internal {

ModelPrs_SelectionManagerImpl::ModelPrs_SelectionManagerImpl (const std::shared_ptr<ModelPrs_SelectionManagerBackend>& theBackend)
    : myBackend (theBackend)
{}

ModelPrs_SelectionManagerImpl::~ModelPrs_SelectionManagerImpl() = default;

// Controls whether NotifySelectionChanged also reports an identical selection.
void ModelPrs_SelectionManagerImpl::ChangeSendEmptySelectionChanges (bool theValue)
{
    if (myBackend) {
        myBackend->SetSendUnchanged (theValue);
    }
}

}
}
