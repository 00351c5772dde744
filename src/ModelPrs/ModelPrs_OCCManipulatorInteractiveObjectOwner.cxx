/*
 * Routes the highlighting of one part of the gizmo. The mode given to the constructor decides the
 * way: 0 takes the usual path of SelectMgr_EntityOwner, another value goes to the gizmo's
 * HilightOwnerWithColor.
 */
#include <movri/ModelPrs_OCCManipulatorInteractiveObjectOwner.hxx>

#include <movri/ModelPrs_OCCManipulatorInteractiveObject.hxx>

#include <PrsMgr_PresentationManager.hxx>

IMPLEMENT_STANDARD_RTTIEXT (movri::internal::ModelPrs_OCCManipulatorInteractiveObjectOwner, SelectMgr_EntityOwner)

namespace movri {
namespace internal {

ModelPrs_OCCManipulatorInteractiveObjectOwner::ModelPrs_OCCManipulatorInteractiveObjectOwner (
    const Handle(SelectMgr_SelectableObject)& theGizmo, Standard_Integer theAxisIndex, int theMode)
    : SelectMgr_EntityOwner (theGizmo, Priority),
      myAxisIndex (theAxisIndex),
      myMode (theMode)
{}

ModelPrs_OCCManipulatorInteractiveObjectOwner::~ModelPrs_OCCManipulatorInteractiveObjectOwner() = default;

// The mode asked for is ignored in favour of the owner's own. Without a selectable the answer is
// false and the manager is not asked.
Standard_Boolean ModelPrs_OCCManipulatorInteractiveObjectOwner::IsHilighted (const Handle(PrsMgr_PresentationManager)& theManager,
                                                                             const Standard_Integer) const
{
    return HasSelectable() && theManager->IsHighlighted (Selectable(), myMode);
}

void ModelPrs_OCCManipulatorInteractiveObjectOwner::HilightWithColor (const Handle(PrsMgr_PresentationManager)& theManager,
                                                                      const Handle(Prs3d_Drawer)& theStyle,
                                                                      const Standard_Integer theMode)
{
    if (myMode == 0) {
        SelectMgr_EntityOwner::HilightWithColor (theManager, theStyle, theMode);
        return;
    }
    // The gizmo gets this owner too, so it can tell which part is meant. If the selectable is null
    // or of another class, the cast gives null and nothing is highlighted.
    if (Handle(ModelPrs_OCCManipulatorInteractiveObject) aGizmo = Handle(ModelPrs_OCCManipulatorInteractiveObject)::DownCast (Selectable())) {
        aGizmo->HilightOwnerWithColor (theManager, theStyle, this);
    }
}

void ModelPrs_OCCManipulatorInteractiveObjectOwner::Unhilight (const Handle(PrsMgr_PresentationManager)& theManager,
                                                               const Standard_Integer)
{
    // The highlight is taken off the whole selectable, not just off this owner's part.
    if (HasSelectable()) {
        theManager->Unhighlight (Selectable());
    }
}

}
}
