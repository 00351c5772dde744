#ifndef _ModelPrs_OCCRulerInteractiveObject_HeaderFile
#define _ModelPrs_OCCRulerInteractiveObject_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_OCCManipulatorInteractiveObject.hxx>

#include <AIS_InteractiveObject.hxx>

namespace movri {
namespace internal {

//! The graduated ruler shown while the gizmo is dragged along an arrow: from
//! the gizmo's centre at the start of the drag to its present centre, with a
//! major tick every 10 model units and a minor one halfway. Reads everything
//! from the gizmo; cannot be picked.
class MOVRIVIEW_EXPORT ModelPrs_OCCRulerInteractiveObject : public AIS_InteractiveObject
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCRulerInteractiveObject, AIS_InteractiveObject)
public:
    explicit ModelPrs_OCCRulerInteractiveObject (const Handle(ModelPrs_OCCManipulatorInteractiveObject)& theGizmo);
    ~ModelPrs_OCCRulerInteractiveObject() override;

    void SetColor (const Quantity_Color& theColor) override;
    void Compute (const Handle(PrsMgr_PresentationManager)& theManager, const Handle(Prs3d_Presentation)& thePrs,
                  const Standard_Integer theMode) override;
    void ComputeSelection (const Handle(SelectMgr_Selection)&, const Standard_Integer) override {}

private:
    Handle(ModelPrs_OCCManipulatorInteractiveObject) myGizmo;
};

}
}

#endif
