#ifndef _ModelPrs_ClippingManagerImpl_HeaderFile
#define _ModelPrs_ClippingManagerImpl_HeaderFile

#include <movri/ModelPrs_ClippingPlane.hxx>
#include <movri/ModelPrs_ClippingPlaneImpl.hxx>
#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/Base_HandledObject.hxx>

#include <memory>
#include <vector>

namespace movri {
namespace internal {

class ModelPrs_ClippingManagerBackend;
class ModelPrs_ViewPortImpl;
class ModelPrs_ViewPortImplBackend;

//! Implementation of ModelPrs_ClippingManager.
//!
//! Holds a weak reference to the owning view port's backend (redrawn after each
//! change; none for a manager made on its own), the clipping backend (may be
//! empty when the backend factory made none: the planes are then only
//! recorded) and the planes it holds, in the order added. Destruction clears
//! the manager record of every plane it held. Host thread only.
class MOVRIVIEW_EXPORT ModelPrs_ClippingManagerImpl : public Base_HandledObject
{
public:
    explicit ModelPrs_ClippingManagerImpl (const std::shared_ptr<ModelPrs_ClippingManagerBackend>& theBackend);
    ~ModelPrs_ClippingManagerImpl() override;

    const std::shared_ptr<ModelPrs_ClippingManagerBackend>& Backend() const noexcept { return myBackend; }

    void SetOwner (const std::shared_ptr<ModelPrs_ViewPortImplBackend>& theOwner) { myOwner = theOwner; }
    //! The same with the front end's backend.
    void SetOwner (const ModelPrs_ViewPortImpl& theOwner);
    //! The owner's backend, or empty when none or when it is gone.
    std::shared_ptr<ModelPrs_ViewPortImplBackend> Owner() const { return myOwner.lock(); }

    //! See ModelPrs_ClippingManager.
    void AddPlane (const ModelPrs_ClippingPlane& thePlane);
    void RemovePlane (const ModelPrs_ClippingPlane& thePlane);
    void RemoveAll();

    //! The plane's equation changed: the backend's UpdatePlane and a redraw;
    //! nothing for a plane this manager does not hold.
    void UpdatePlane (const ModelPrs_ClippingPlane& thePlane);

    //! True when this manager holds the plane.
    bool Holds (const ModelPrs_ClippingPlane& thePlane) const;
    //! The planes held, in the order added.
    const std::vector<ModelPrs_ClippingPlane>& Planes() const noexcept { return myPlanes; }

private:
    //! Forces a redraw of the owning view port, when there is one.
    void redraw();

private:
    std::weak_ptr<ModelPrs_ViewPortImplBackend>      myOwner;
    std::shared_ptr<ModelPrs_ClippingManagerBackend> myBackend;
    std::vector<ModelPrs_ClippingPlane>              myPlanes;
    ModelPrs_ClippingPlaneImpl::ManagerLink          myLink;
};

}
}

#endif
