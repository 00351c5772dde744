/*
 * Public handle of a clipping manager that forwards to ModelPrs_ClippingManagerImpl. The backend
 * comes from the visualisation backend factory when the manager is constructed.
 */
#include <movri/ModelPrs_ClippingManager.hxx>

#include <movri/ModelPrs_ClippingManagerImpl.hxx>
#include <movri/ModelPrs_VisualisationBackendFactory.hxx>

#include <movri/core/Base_Exception.hxx>

namespace movri {

using internal::ModelPrs_ClippingManagerImpl;

ModelPrs_ClippingManager::ModelPrs_ClippingManager()
    : Base_PublicObject (new ModelPrs_ClippingManagerImpl (internal::ModelPrs_VisualisationBackendFactory::Instance().ClippingManager()))
{}

ModelPrs_ClippingManagerImpl* ModelPrs_ClippingManager::Impl() const noexcept
{
    return Base_PublicObject::Impl<ModelPrs_ClippingManagerImpl>();
}

void ModelPrs_ClippingManager::AddPlane (const ModelPrs_ClippingPlane& thePlane)
{
    // Adding to a null manager throws, since the plane would otherwise be dropped silently. The
    // two removal methods just return, as a null manager has nothing to remove.
    if (IsNull()) {
        throw Base_Exception ("ModelPrs_ClippingManager::AddPlane: the clipping manager is null");
    }
    Impl()->AddPlane (thePlane);
}

void ModelPrs_ClippingManager::RemovePlane (const ModelPrs_ClippingPlane& thePlane)
{
    if (!IsNull()) {
        Impl()->RemovePlane (thePlane);
    }
}

void ModelPrs_ClippingManager::RemoveAll()
{
    if (!IsNull()) {
        Impl()->RemoveAll();
    }
}

}
