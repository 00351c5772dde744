/*
 * Keeps the clipping planes of one view port in step in three places: the list held here, the
 * backend, and the link from each plane back to its manager. That link decides membership, so
 * Holds() guards adding, removing and updating. Each change reaches the backend, if there is one,
 * and then asks the owning view port for a redraw.
 */
#include <movri/ModelPrs_ClippingManagerImpl.hxx>

#include <movri/ModelPrs_ClippingManagerBackend.hxx>
#include <movri/ModelPrs_ViewPortImpl.hxx>
#include <movri/ModelPrs_ViewPortImplBackend.hxx>

#include <movri/core/Base_Exception.hxx>

#include <algorithm>

namespace movri {
namespace internal {

// Planes get myLink instead of a bare pointer and lock it on use, so a plane that outlives the
// manager finds null.
ModelPrs_ClippingManagerImpl::ModelPrs_ClippingManagerImpl (const std::shared_ptr<ModelPrs_ClippingManagerBackend>& theBackend)
    : myBackend (theBackend),
      myLink (std::make_shared<ModelPrs_ClippingManagerImpl* const> (this))
{}

ModelPrs_ClippingManagerImpl::~ModelPrs_ClippingManagerImpl()
{
    if (myBackend) {
        try {
            // The backend's own list is walked too, since it can name planes that myPlanes lacks.
            // A destructor must not let an exception out, hence the catch.
            for (const ModelPrs_ClippingPlane& aPlane : myBackend->Planes()) {
                if (Holds (aPlane)) {
                    aPlane.Impl()->ClearManager();
                }
            }
        } catch (...) {
            // The planes recorded here are cleared below all the same.
        }
    }
    for (const ModelPrs_ClippingPlane& aPlane : myPlanes) {
        if (aPlane.Impl()->Manager() == this) {
            aPlane.Impl()->ClearManager();
        }
    }
    myBackend.reset();
}

void ModelPrs_ClippingManagerImpl::SetOwner (const ModelPrs_ViewPortImpl& theOwner)
{
    // Kept as a weak reference, so the manager does not prolong the life of the view port backend.
    myOwner = theOwner.Backend();
}

bool ModelPrs_ClippingManagerImpl::Holds (const ModelPrs_ClippingPlane& thePlane) const
{
    return !thePlane.IsNull() && thePlane.Impl()->Manager() == this;
}

void ModelPrs_ClippingManagerImpl::AddPlane (const ModelPrs_ClippingPlane& thePlane)
{
    if (thePlane.IsNull()) {
        throw Base_Exception ("ModelPrs_ClippingManager::AddPlane: the clipping plane is null");
    }
    if (Holds (thePlane)) {
        return;
    }
    // Holds() was false, so a manager found here is a different one. Its RemovePlane clears the
    // back link and redraws its own view port before the plane is linked here.
    if (ModelPrs_ClippingManagerImpl* anOther = thePlane.Impl()->Manager()) {
        // A plane cuts in one view port at a time.
        anOther->RemovePlane (thePlane);
    }
    // From here on Holds() is true, and adding the same plane again returns early without a second
    // list entry.
    thePlane.Impl()->SetManager (myLink);
    myPlanes.push_back (thePlane);
    if (myBackend) {
        myBackend->AddPlane (thePlane);
    }
    redraw();
}

void ModelPrs_ClippingManagerImpl::RemovePlane (const ModelPrs_ClippingPlane& thePlane)
{
    if (!Holds (thePlane)) {
        return;
    }
    thePlane.Impl()->ClearManager();
    myPlanes.erase (std::remove_if (myPlanes.begin(), myPlanes.end(),
                                    [&thePlane] (const ModelPrs_ClippingPlane& aPlane) { return aPlane.IsSame (thePlane); }),
                    myPlanes.end());
    if (myBackend) {
        myBackend->RemovePlane (thePlane);
    }
    redraw();
}

void ModelPrs_ClippingManagerImpl::RemoveAll()
{
    if (myBackend) {
        // The links are cleared while both lists still name their planes; emptying them first
        // would leave planes pointing at this manager.
        for (const ModelPrs_ClippingPlane& aPlane : myBackend->Planes()) {
            if (Holds (aPlane)) {
                aPlane.Impl()->ClearManager();
            }
        }
    }
    for (const ModelPrs_ClippingPlane& aPlane : myPlanes) {
        if (Holds (aPlane)) {
            aPlane.Impl()->ClearManager();
        }
    }
    myPlanes.clear();
    if (myBackend) {
        myBackend->RemoveAll();
    }
    redraw();
}

// Called by ModelPrs_ClippingPlane::SetPlane after the plane has changed.
void ModelPrs_ClippingManagerImpl::UpdatePlane (const ModelPrs_ClippingPlane& thePlane)
{
    if (!Holds (thePlane)) {
        return;
    }
    if (myBackend) {
        myBackend->UpdatePlane (thePlane);
    }
    redraw();
}

void ModelPrs_ClippingManagerImpl::redraw()
{
    // Does nothing when no owner was set or the view port backend is already gone.
    if (std::shared_ptr<ModelPrs_ViewPortImplBackend> anOwner = myOwner.lock()) {
        anOwner->OnForceUpdate();
    }
}

}
}
