#ifndef _ModelPrs_ClippingPlane_HeaderFile
#define _ModelPrs_ClippingPlane_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/Base_PublicObject.hxx>

namespace movri {

class ModelData_Plane;

namespace internal {
class ModelPrs_ClippingPlaneImpl;
}

//! A plane that cuts the scene in the view of the ModelPrs_ClippingManager it is
//! added to; the side its normal points to is kept. Copies share the plane.
//! A plane belongs to at most one manager at a time. Host thread only.
class MOVRIVIEW_EXPORT ModelPrs_ClippingPlane : public Base_PublicObject
{
public:
    //! A null plane with its outline drawn, in no manager.
    ModelPrs_ClippingPlane();
    //! The same, then SetPlane (thePlane).
    explicit ModelPrs_ClippingPlane (const ModelData_Plane& thePlane);
    //! Wraps (shares) the given implementation.
    explicit ModelPrs_ClippingPlane (internal::ModelPrs_ClippingPlaneImpl* theImpl) noexcept;

    const ModelData_Plane& Plane() const;
    //! Stores the plane; a plane held by a manager is moved in its view at once.
    void SetPlane (const ModelData_Plane& thePlane);

    //! Whether the outline rectangle of the section is shown (true by default).
    bool DrawOutline() const;
    //! Only stores the flag: it is read when the plane is next added, moved or
    //! refitted to a changed scene box.
    void SetDrawOutline (bool theValue);

    internal::ModelPrs_ClippingPlaneImpl* Impl() const noexcept;

private:
    internal::ModelPrs_ClippingPlaneImpl& changeImpl();
};

}

#endif
