#ifndef _ModelPrs_View3dObjectImpl_HeaderFile
#define _ModelPrs_View3dObjectImpl_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/core/Base_HandledObject.hxx>

#include <AIS_InteractiveObject.hxx>
#include <gp_Trsf.hxx>
#include <gp_Vec.hxx>

namespace movri {

class ModelData_Appearance;

namespace internal {

//! Implementation of ModelPrs_View3dObject: the object and its initial local
//! transformation.
class MOVRIVIEW_EXPORT ModelPrs_View3dObjectImpl : public Base_HandledObject
{
public:
    explicit ModelPrs_View3dObjectImpl (const Handle(AIS_InteractiveObject)& theObject = Handle(AIS_InteractiveObject)());
    ~ModelPrs_View3dObjectImpl() override;

    const Handle(AIS_InteractiveObject)& Object() const { return myObject; }

    //! Updates the object's appearance (child index theIndex; every child of
    //! a container is updated whatever the index).
    void SetAppearance (const ModelData_Appearance& theAppearance, int theIndex);

    //! Computes the sensitive entities of a selection mode once; activates
    //! nothing.
    void AddSelectionMode (int theMode);

    //! Places the object at its initial transformation moved by theOffset; a
    //! null object is ignored.
    void SetTranslation (const gp_Vec& theOffset);

private:
    Handle(AIS_InteractiveObject) myObject;
    gp_Trsf                       myInitialTransformation;
};

}
}

#endif
