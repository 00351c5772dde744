#ifndef _ModelPrs_OCCManipulatorInteractiveObjectRotator_HeaderFile
#define _ModelPrs_OCCManipulatorInteractiveObjectRotator_HeaderFile

#include <movri/ModelPrs_OCCManipulatorInteractiveObjectElement.hxx>

#include <Graphic3d_ArrayOfTriangles.hxx>

namespace movri {
namespace internal {

//! A ring of the gizmo, turning about the main direction of its placement:
//! a short thick arc centred on its grip triangle, or the thin full circle
//! with the angle's label while active. The grip is also what selects it.
class MOVRIVIEW_EXPORT ModelPrs_OCCManipulatorInteractiveObjectRotator : public ModelPrs_OCCManipulatorInteractiveObjectElement
{
public:
    ModelPrs_OCCManipulatorInteractiveObjectRotator();
    ~ModelPrs_OCCManipulatorInteractiveObjectRotator() override;

    void Compute (const Handle(PrsMgr_PresentationManager)& theManager, const Handle(Prs3d_Presentation)& thePrs,
                  const Handle(Prs3d_Drawer)& theDrawer) override;
    //! The gizmo's angle and ring radius.
    void UpdateValue() override;

    Handle(Graphic3d_ArrayOfTriangles) MarkerTriangles; //!< the grip, remade by each Compute
    double                             Value;           //!< angle shown, degrees
    double                             Radius;
};

}
}

#endif
