/*
 * Forwards selection requests to a visualisation backend held by the manager's impl. The default
 * constructor takes that backend from the factory instance, the other one from the caller. The
 * operations look it up through BackendOf and do nothing when the manager is null or has no
 * backend, so callers need no check of their own. Observers are likewise handed on to the backend
 * and not kept here.
 */
#include <movri/ModelPrs_SelectionManager.hxx>

#include <movri/ModelPrs_Selection.hxx>
#include <movri/ModelPrs_SelectionManagerBackend.hxx>
#include <movri/ModelPrs_SelectionManagerImpl.hxx>
#include <movri/ModelPrs_VisualisationBackendFactory.hxx>

#include <movri/core/Base_Exception.hxx>

#include <string>

namespace movri {

using internal::ModelPrs_SelectionManagerBackend;
using internal::ModelPrs_SelectionManagerImpl;

namespace {

//! The backend of a manager, or null (null manager or no backend).
ModelPrs_SelectionManagerBackend* BackendOf (const ModelPrs_SelectionManager& theManager)
{
    // The returned pointer is borrowed: the impl's shared pointer keeps the backend alive, so use
    // it within the call and do not store it.
    ModelPrs_SelectionManagerImpl* anImpl = theManager.Impl();
    return anImpl == nullptr ? nullptr : anImpl->Backend().get();
}

}

ModelPrs_SelectionManager::ModelPrs_SelectionManager()
    : Base_PublicObject (new ModelPrs_SelectionManagerImpl (internal::ModelPrs_VisualisationBackendFactory::Instance().SelectionManager()))
{}

ModelPrs_SelectionManager::ModelPrs_SelectionManager (const std::shared_ptr<ModelPrs_SelectionManagerBackend>& theBackend)
    : Base_PublicObject (new ModelPrs_SelectionManagerImpl (theBackend))
{}

ModelPrs_SelectionManagerImpl* ModelPrs_SelectionManager::Impl() const noexcept
{
    return Base_PublicObject::Impl<ModelPrs_SelectionManagerImpl>();
}

// A null selection is ignored here and in Deselect, whereas SetSelection treats it as a request to
// clear.
void ModelPrs_SelectionManager::Select (const ModelPrs_Selection& theSelection)
{
    ModelPrs_SelectionManagerBackend* aBackend = BackendOf (*this);
    if (aBackend != nullptr && !theSelection.IsNull()) {
        aBackend->Select (theSelection);
    }
}

void ModelPrs_SelectionManager::Deselect (const ModelPrs_Selection& theSelection)
{
    ModelPrs_SelectionManagerBackend* aBackend = BackendOf (*this);
    if (aBackend != nullptr && !theSelection.IsNull()) {
        aBackend->Deselect (theSelection);
    }
}

void ModelPrs_SelectionManager::SetSelection (const ModelPrs_Selection& theSelection)
{
    ModelPrs_SelectionManagerBackend* aBackend = BackendOf (*this);
    if (aBackend == nullptr) {
        return;
    }
    // Replacing the selection with nothing means clearing it, so the backend's SetSelection is not
    // given a null handle.
    if (theSelection.IsNull()) {
        aBackend->DeselectAll();
    } else {
        aBackend->SetSelection (theSelection);
    }
}

void ModelPrs_SelectionManager::DeselectAll()
{
    if (ModelPrs_SelectionManagerBackend* aBackend = BackendOf (*this)) {
        aBackend->DeselectAll();
    }
}

// Accepts any combination of the three known filter bits. A mask of 0 passes as well, since it has
// no bit outside them.
void ModelPrs_SelectionManager::SetFilter (ModelPrs_SelectionFilterType theMask)
{
    const int aKnown = ModelPrs_SFT_CircleEdgeFilter | ModelPrs_SFT_PlanarFaceFilter | ModelPrs_SFT_RevolFaceFilter;
    // The mask is checked before the backend is looked up, so an invalid one throws even on a null
    // manager.
    if ((static_cast<int> (theMask) & ~aKnown) != 0) {
        throw Base_Exception ("ModelPrs_SelectionManager::SetFilter: the filter mask " + std::to_string (static_cast<int> (theMask))
                              + " has bits outside ModelPrs_SelectionFilterType");
    }
    if (ModelPrs_SelectionManagerBackend* aBackend = BackendOf (*this)) {
        aBackend->SetFilter (static_cast<int> (theMask));
    }
}

// Without a backend the observer is dropped silently and will receive no notifications, even if
// the call seemed to succeed.
void ModelPrs_SelectionManager::Register (ModelPrs_SelectionChangesObserver& theObserver)
{
    if (ModelPrs_SelectionManagerBackend* aBackend = BackendOf (*this)) {
        aBackend->Register (theObserver);
    }
}

void ModelPrs_SelectionManager::Unregister()
{
    if (ModelPrs_SelectionManagerBackend* aBackend = BackendOf (*this)) {
        aBackend->Unregister();
    }
}

}
