#ifndef _ModelPrs_ClippingManager_HeaderFile
#define _ModelPrs_ClippingManager_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/Base_PublicObject.hxx>

namespace movri {

class ModelPrs_ClippingPlane;

namespace internal {
class ModelPrs_ClippingManagerImpl;
}

//! The clipping planes of one view port (each view port owns one manager).
//! Every change is applied through the manager's backend and redraws the
//! owning view port. Host thread only.
class MOVRIVIEW_EXPORT ModelPrs_ClippingManager : public Base_PublicObject
{
public:
    //! A manager with a backend from the backend factory, owned by no view port.
    ModelPrs_ClippingManager();

    //! Adds the plane (taking it from any other manager first); nothing when this
    //! manager holds it already. Throws Base_Exception for a null plane handle.
    void AddPlane (const ModelPrs_ClippingPlane& thePlane);
    //! Removes the plane; nothing when this manager does not hold it.
    void RemovePlane (const ModelPrs_ClippingPlane& thePlane);
    //! Removes every plane.
    void RemoveAll();

    internal::ModelPrs_ClippingManagerImpl* Impl() const noexcept;
};

}

#endif
