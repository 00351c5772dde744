#ifndef _ModelPrs_ClippingPlaneImpl_HeaderFile
#define _ModelPrs_ClippingPlaneImpl_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/ModelData_Plane.hxx>

#include <memory>

namespace movri {
namespace internal {

class ModelPrs_ClippingManagerImpl;

//! Implementation of ModelPrs_ClippingPlane: the manager that holds the plane
//! (a weak link, so a destroyed manager never leaves it dangling), the plane
//! and the outline flag.
class MOVRIVIEW_EXPORT ModelPrs_ClippingPlaneImpl : public Base_HandledObject
{
public:
    //! The link a manager hands out: empty once the manager is gone.
    typedef std::shared_ptr<ModelPrs_ClippingManagerImpl* const> ManagerLink;

    ModelPrs_ClippingPlaneImpl();
    ~ModelPrs_ClippingPlaneImpl() override;

    //! The holding manager, or null (none, or gone).
    ModelPrs_ClippingManagerImpl* Manager() const;
    //! Records the holding manager's link; an empty link clears the record.
    void SetManager (const ManagerLink& theLink) { myManager = theLink; }
    void ClearManager() { myManager.reset(); }

    const ModelData_Plane& Plane() const noexcept { return myPlane; }
    void SetPlane (const ModelData_Plane& thePlane) { myPlane = thePlane; }

    bool DrawOutline() const noexcept { return myDrawOutline; }
    void SetDrawOutline (bool theValue) noexcept { myDrawOutline = theValue; }

private:
    std::weak_ptr<ModelPrs_ClippingManagerImpl* const> myManager;
    ModelData_Plane                                    myPlane;
    bool                                               myDrawOutline;
};

}
}

#endif
