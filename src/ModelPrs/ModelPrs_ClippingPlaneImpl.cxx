/*
 * Holds the state of a clipping plane, whose outline is on by default.
 */
#include <movri/ModelPrs_ClippingPlaneImpl.hxx>

namespace movri {
namespace internal {

ModelPrs_ClippingPlaneImpl::ModelPrs_ClippingPlaneImpl()
    : myDrawOutline (true)
{}

ModelPrs_ClippingPlaneImpl::~ModelPrs_ClippingPlaneImpl() = default;

ModelPrs_ClippingManagerImpl* ModelPrs_ClippingPlaneImpl::Manager() const
{
    // The lock fails once the manager has gone, which gives null instead of a dangling pointer.
    const ManagerLink aLink = myManager.lock();
    return aLink ? *aLink : nullptr;
}

}
}
