/*
 * Public handle of a clipping plane: its geometry and its outline flag. Setters create the
 * implementation of a null plane on demand, while getters answer defaults for it. When the plane
 * is under a manager, changing its geometry also notifies that manager, which updates its backend
 * and redraws.
 */
#include <movri/ModelPrs_ClippingPlane.hxx>

#include <movri/ModelPrs_ClippingManagerImpl.hxx>
#include <movri/ModelPrs_ClippingPlaneImpl.hxx>

namespace movri {

using internal::ModelPrs_ClippingManagerImpl;
using internal::ModelPrs_ClippingPlaneImpl;

ModelPrs_ClippingPlane::ModelPrs_ClippingPlane()
    : Base_PublicObject (new ModelPrs_ClippingPlaneImpl())
{}

ModelPrs_ClippingPlane::ModelPrs_ClippingPlane (const ModelData_Plane& thePlane)
    : Base_PublicObject (new ModelPrs_ClippingPlaneImpl())
{
    // The new implementation has no manager yet, so this call stores the plane without notifying
    // anyone.
    SetPlane (thePlane);
}

ModelPrs_ClippingPlane::ModelPrs_ClippingPlane (ModelPrs_ClippingPlaneImpl* theImpl) noexcept
    : Base_PublicObject (theImpl)
{}

ModelPrs_ClippingPlaneImpl* ModelPrs_ClippingPlane::Impl() const noexcept
{
    return Base_PublicObject::Impl<ModelPrs_ClippingPlaneImpl>();
}

ModelPrs_ClippingPlaneImpl& ModelPrs_ClippingPlane::changeImpl()
{
    if (IsNull()) {
        SetImpl (new ModelPrs_ClippingPlaneImpl());
    }
    return *Impl();
}

const ModelData_Plane& ModelPrs_ClippingPlane::Plane() const
{
    // Static because a reference to it is returned for a null handle.
    static const ModelData_Plane THE_NULL_PLANE;
    return IsNull() ? THE_NULL_PLANE : Impl()->Plane();
}

void ModelPrs_ClippingPlane::SetPlane (const ModelData_Plane& thePlane)
{
    ModelPrs_ClippingPlaneImpl& anImpl = changeImpl();
    anImpl.SetPlane (thePlane);
    // The new geometry is stored first, so the manager's backend reads the current plane.
    if (ModelPrs_ClippingManagerImpl* aManager = anImpl.Manager()) {
        aManager->UpdatePlane (*this);
    }
}

bool ModelPrs_ClippingPlane::DrawOutline() const
{
    // A null plane answers true, the same default that the ModelPrs_ClippingPlaneImpl constructor
    // sets.
    return IsNull() || Impl()->DrawOutline();
}

void ModelPrs_ClippingPlane::SetDrawOutline (bool theValue)
{
    changeImpl().SetDrawOutline (theValue);
}

}
