#ifndef _ModelPrs_OCCManipulatorInteractiveObjectTranslator_HeaderFile
#define _ModelPrs_OCCManipulatorInteractiveObjectTranslator_HeaderFile

#include <movri/ModelPrs_OCCManipulatorInteractiveObjectElement.hxx>

#include <Select3D_SensitiveGroup.hxx>

namespace movri {
namespace internal {

//! A double-headed arrow of the gizmo along the main direction of its
//! placement, with the distance's label while active; its shaft and heads
//! are what selects it.
class MOVRIVIEW_EXPORT ModelPrs_OCCManipulatorInteractiveObjectTranslator : public ModelPrs_OCCManipulatorInteractiveObjectElement
{
public:
    ModelPrs_OCCManipulatorInteractiveObjectTranslator();
    ~ModelPrs_OCCManipulatorInteractiveObjectTranslator() override;

    void Compute (const Handle(PrsMgr_PresentationManager)& theManager, const Handle(Prs3d_Presentation)& thePrs,
                  const Handle(Prs3d_Drawer)& theDrawer) override;
    //! The gizmo's distance.
    void UpdateValue() override;

    Handle(Select3D_SensitiveGroup) Sensitive; //!< remade by each Compute, without owner
    double                          Value;     //!< distance shown
};

}
}

#endif
