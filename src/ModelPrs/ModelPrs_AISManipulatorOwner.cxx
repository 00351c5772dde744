/*
 * Ties one part of a manipulator, given by an axis index and a mode, to picking and highlighting.
 * It draws nothing itself: for modes other than 0 the owner passes itself to its selectable, which
 * highlights the part, while the presentation manager is asked about state and removal. Without a
 * selectable, those calls do nothing or answer false.
 */
#include <movri/ModelPrs_AISManipulatorOwner.hxx>

#include <PrsMgr_PresentationManager.hxx>
#include <SelectMgr_SelectableObject.hxx>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_AISManipulatorOwner, SelectMgr_EntityOwner)

ModelPrs_AISManipulatorOwner::ModelPrs_AISManipulatorOwner (const Handle(SelectMgr_SelectableObject)& theSelectable,
                                                            int                                        theIndex,
                                                            ModelPrs_AISManipulatorMode                theMode,
                                                            int                                        thePriority)
    : SelectMgr_EntityOwner (theSelectable, thePriority),
      myIndex (theIndex),
      myMode (theMode)
{}

ModelPrs_AISManipulatorOwner::~ModelPrs_AISManipulatorOwner() = default;

Standard_Boolean ModelPrs_AISManipulatorOwner::IsHilighted (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                                                            const Standard_Integer) const
{
    if (!HasSelectable()) {
        return Standard_False;
    }
    // The query uses the owner's own mode, not the caller's, so the answer is about this part's
    // mode.
    return thePrsMgr->IsHighlighted (Selectable(), static_cast<Standard_Integer> (myMode));
}

void ModelPrs_AISManipulatorOwner::HilightWithColor (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                                                     const Handle(Prs3d_Drawer)&               theStyle,
                                                     const Standard_Integer                    theMode)
{
    if (theMode == 0) {
        SelectMgr_EntityOwner::HilightWithColor (thePrsMgr, theStyle, theMode);
        return;
    }
    if (HasSelectable()) {
        Selectable()->HilightOwnerWithColor (thePrsMgr, theStyle, this);
    }
}

void ModelPrs_AISManipulatorOwner::Unhilight (const Handle(PrsMgr_PresentationManager)& thePrsMgr, const Standard_Integer)
{
    if (HasSelectable()) {
        // Takes the highlight off the whole selectable, not just this part, whatever mode was
        // passed.
        thePrsMgr->Unhighlight (Selectable());
    }
}

}
}
