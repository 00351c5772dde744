#ifndef _ModelPrs_OCCManipulatorInteractiveObjectElement_HeaderFile
#define _ModelPrs_OCCManipulatorInteractiveObjectElement_HeaderFile

#include <movri/ModelPrs_LabelData.hxx>
#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_OCCTextInteractiveObjectBuilder.hxx>

#include <PrsMgr_PresentationManager.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_Presentation.hxx>
#include <Quantity_Color.hxx>
#include <gp_Ax3.hxx>

#include <memory>

namespace movri {
namespace internal {

class ModelPrs_OCCManipulatorInteractiveObject;

//! One part of a view port's transform gizmo (a ring or an arrow), owned by
//! value by the gizmo: draws itself into the gizmo's presentation by its
//! state and, while active, shows the gizmo's value as a 3D text label. The
//! gizmo and the manipulator backend set its fields directly. Lengths are in
//! the gizmo's frame (pixels, the gizmo being zoom persistent).
class MOVRIVIEW_EXPORT ModelPrs_OCCManipulatorInteractiveObjectElement
{
public:
    //! Normal, active (hovered or dragged), dimmed (another part is active).
    enum PartState : unsigned
    {
        State_Normal = 0,
        State_Active = 1,
        State_Dimmed = 2
    };

    ModelPrs_OCCManipulatorInteractiveObjectElement();
    virtual ~ModelPrs_OCCManipulatorInteractiveObjectElement();

    //! Draws the part into the gizmo's presentation with the gizmo's drawer.
    virtual void Compute (const Handle(PrsMgr_PresentationManager)& theManager, const Handle(Prs3d_Presentation)& thePrs,
                          const Handle(Prs3d_Drawer)& theDrawer) = 0;
    //! Copies the gizmo's current value into the part.
    virtual void UpdateValue() = 0;

    //! The colour the part is drawn in for its state.
    const Quantity_Color& StateColor() const noexcept { return State == State_Dimmed ? OtherColor : Color; }

    gp_Ax3                                   Placement;  //!< the part's frame in the gizmo's frame
    Quantity_Color                           Color;      //!< normal and active colour
    Quantity_Color                           OtherColor; //!< colour while another part is active
    unsigned                                 State;
    ModelPrs_OCCManipulatorInteractiveObject* Gizmo;     //!< the owning gizmo (not owned)
    ModelPrs_OCCTextInteractiveObjectBuilder TextBuilder;
    std::shared_ptr<ModelPrs_LabelData>      Label;

protected:
    //! Fills the value label and meshes its text into the presentation again.
    void drawLabel (const Handle(Prs3d_Presentation)& thePrs, const Handle(Prs3d_Drawer)& theDrawer, double theValue,
                    const gp_Pnt& thePosition, const gp_Dir& theTextDirection, const gp_Dir& thePlaneNormal);
};

}
}

#endif
