/*
 * Lets OCCT's picking tell the gizmo's parts apart: an owner takes an axis index and a mode at
 * construction and overrides the base class's highlighting calls, so that hovering reaches the
 * gizmo.
 */
#ifndef _ModelPrs_OCCManipulatorInteractiveObjectOwner_HeaderFile
#define _ModelPrs_OCCManipulatorInteractiveObjectOwner_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <SelectMgr_EntityOwner.hxx>

namespace movri {
namespace internal {

//! The owner of one gizmo part: its index (0 to 2) and mode (1 arrow, 2 ring).
//! Highlighting it makes the part active in the gizmo.
class MOVRIVIEW_EXPORT ModelPrs_OCCManipulatorInteractiveObjectOwner : public SelectMgr_EntityOwner
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCManipulatorInteractiveObjectOwner, SelectMgr_EntityOwner)
public:
    //! Selection priority of every gizmo owner.
    static constexpr int Priority = 9;

    // Both numbers are plain ints, so swapped arguments still compile; the order is index then
    // mode, the reverse of the gizmo's SetActivePart.
    ModelPrs_OCCManipulatorInteractiveObjectOwner (const Handle(SelectMgr_SelectableObject)& theGizmo,
                                                   Standard_Integer theAxisIndex, int theMode);
    ~ModelPrs_OCCManipulatorInteractiveObjectOwner() override;

    Standard_Boolean IsHilighted (const Handle(PrsMgr_PresentationManager)& theManager,
                                  const Standard_Integer theMode) const override;
    // theMode is OCCT's display mode for the highlight presentation, not the part's Mode().
    void HilightWithColor (const Handle(PrsMgr_PresentationManager)& theManager, const Handle(Prs3d_Drawer)& theStyle,
                           const Standard_Integer theMode) override;
    void Unhilight (const Handle(PrsMgr_PresentationManager)& theManager, const Standard_Integer theMode) override;

    Standard_Integer AxisIndex() const noexcept { return myAxisIndex; }
    int Mode() const noexcept { return myMode; }

private:
    // Ambiguous without myMode: index 0 exists among both the arrows and the rings.
    Standard_Integer myAxisIndex;
    int              myMode;
};

}
}

#endif
