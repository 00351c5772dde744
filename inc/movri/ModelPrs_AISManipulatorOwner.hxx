#ifndef _ModelPrs_AISManipulatorOwner_HeaderFile
#define _ModelPrs_AISManipulatorOwner_HeaderFile

#include <movri/ModelPrs_AISManipulatorMode.hxx>
#include <movri/ModelPrs_Macro.hxx>

#include <SelectMgr_EntityOwner.hxx>

namespace movri {
namespace internal {

//! Selection owner of one part of the stand-alone gizmo: the translation arrow
//! (mode 1) or the rotation ring (mode 2) of axis 0, 1 or 2. Made by the gizmo
//! when it computes its selection. Highlighting in a display mode other than 0
//! is left to the gizmo, which draws the highlight of this part alone.
class MOVRIVIEW_EXPORT ModelPrs_AISManipulatorOwner : public SelectMgr_EntityOwner
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_AISManipulatorOwner, SelectMgr_EntityOwner)

public:
    ModelPrs_AISManipulatorOwner (const Handle(SelectMgr_SelectableObject)& theSelectable,
                                  int                                        theIndex,
                                  ModelPrs_AISManipulatorMode                theMode,
                                  int                                        thePriority);
    ~ModelPrs_AISManipulatorOwner() override;

    int Index() const noexcept { return myIndex; }
    ModelPrs_AISManipulatorMode Mode() const noexcept { return myMode; }

    //! Whether the selectable object is highlighted in the display mode equal
    //! to this owner's mode; the display-mode argument is not used.
    Standard_Boolean IsHilighted (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                                  const Standard_Integer                    theMode = 0) const override;

    //! Mode 0: the base behaviour; any other mode: the gizmo highlights this part.
    void HilightWithColor (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                           const Handle(Prs3d_Drawer)&               theStyle,
                           const Standard_Integer                    theMode = 0) override;

    //! Unhighlights the selectable object; the display-mode argument is not used.
    void Unhilight (const Handle(PrsMgr_PresentationManager)& thePrsMgr, const Standard_Integer theMode = 0) override;

private:
    int32_t                     myIndex;
    ModelPrs_AISManipulatorMode myMode;
};

DEFINE_STANDARD_HANDLE (ModelPrs_AISManipulatorOwner, SelectMgr_EntityOwner)

}
}

#endif
