#ifndef _ModelPrs_OCCProtractorInteractiveObject_HeaderFile
#define _ModelPrs_OCCProtractorInteractiveObject_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_OCCManipulatorInteractiveObject.hxx>

#include <AIS_InteractiveObject.hxx>

namespace movri {
namespace internal {

//! The translucent sector shown while the gizmo's ring is turned: in the
//! ring's plane, spanning the angle turned, of the gizmo's pixel size. Empty
//! below one degree. Reads everything from the gizmo; cannot be picked.
class MOVRIVIEW_EXPORT ModelPrs_OCCProtractorInteractiveObject : public AIS_InteractiveObject
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCProtractorInteractiveObject, AIS_InteractiveObject)
public:
    explicit ModelPrs_OCCProtractorInteractiveObject (const Handle(ModelPrs_OCCManipulatorInteractiveObject)& theGizmo);
    ~ModelPrs_OCCProtractorInteractiveObject() override;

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
