/*
 * Lets one selection owner stand for either a main shape or a face, switching by mode. The base
 * class works on myShape, so ActivateMode swaps the shape for the current mode into it and parks
 * the other in myOtherShape. The highlighting methods then act on the whole selectable object or
 * on the owner's own face presentation. TempMode switches the mode for a scope and leaves a trace
 * in myLastMode that the next Unhilight uses.
 */
#include <movri/ModelPrs_MixedSelectBrepOwner.hxx>

#include <PrsMgr_PresentationManager.hxx>
#include <SelectMgr_SelectableObject.hxx>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_MixedSelectBrepOwner, StdSelect_BRepOwner)

ModelPrs_MixedSelectBrepOwner::ModelPrs_MixedSelectBrepOwner (const TopoDS_Shape& theMainShape,
                                                              const TopoDS_Shape& theFaceShape,
                                                              const Handle(SelectMgr_SelectableObject)& theSelectable,
                                                              int thePriority,
                                                              bool theFromDecomposition) :
    StdSelect_BRepOwner (theMainShape, theSelectable, thePriority, theFromDecomposition),
    myMode (TopAbs_SHAPE),
    myLastMode (TopAbs_SHAPE),
    myOtherShape (theFaceShape)
{}

ModelPrs_MixedSelectBrepOwner::ModelPrs_MixedSelectBrepOwner (int thePriority) :
    StdSelect_BRepOwner (thePriority),
    myMode (TopAbs_SHAPE),
    myLastMode (TopAbs_SHAPE)
{}

ModelPrs_MixedSelectBrepOwner::~ModelPrs_MixedSelectBrepOwner() = default;

void ModelPrs_MixedSelectBrepOwner::ActivateMode (TopAbs_ShapeEnum theMode)
{
    // Needed for correctness as well as speed: a swap without a change of mode would put the wrong
    // shape into myShape.
    if (theMode == myMode) {
        return;
    }
    myMode = theMode;
    // Each change of mode swaps, so the shapes match the mode only while it alternates between
    // TopAbs_SHAPE and TopAbs_FACE. From SHAPE to FACE the face moves into myShape; going back
    // restores the main shape.
    std::swap (myShape, myOtherShape);
    myLastMode = theMode;
}

TopoDS_Shape ModelPrs_MixedSelectBrepOwner::GetMainShape() const
{
    // Decided by the kind of shape now in myShape instead of by the mode, so the answer stays the
    // same whichever way the pair is swapped.
    if (!myShape.IsNull() && myShape.ShapeType() == TopAbs_FACE) {
        return myOtherShape;
    }
    return myShape;
}

TopoDS_Shape ModelPrs_MixedSelectBrepOwner::GetFaceShape() const
{
    if (!myShape.IsNull() && myShape.ShapeType() == TopAbs_FACE) {
        return myShape;
    }
    return myOtherShape;
}

Standard_Boolean ModelPrs_MixedSelectBrepOwner::IsHilighted (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                                                             const Standard_Integer theMode) const
{
    if (IsWhole()) {
        // A whole shape is highlighted through its selectable object, so the presentation manager
        // is asked about that object and not about this owner.
        return HasSelectable() && thePrsMgr->IsHighlighted (Selectable(), theMode);
    }
    if (IsFace()) {
        return StdSelect_BRepOwner::IsHilighted (thePrsMgr, theMode);
    }
    return Standard_False;
}

void ModelPrs_MixedSelectBrepOwner::HilightWithColor (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                                                      const Handle(Prs3d_Drawer)& theStyle,
                                                      const Standard_Integer theMode)
{
    if (IsWhole()) {
        // Calls the grandparent's version on purpose, passing over the one in StdSelect_BRepOwner
        // that the face branch uses.
        SelectMgr_EntityOwner::HilightWithColor (thePrsMgr, theStyle, theMode);
    } else if (IsFace()) {
        StdSelect_BRepOwner::HilightWithColor (thePrsMgr, theStyle, theMode);
    }
}

void ModelPrs_MixedSelectBrepOwner::Unhilight (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                                               const Standard_Integer theMode)
{
    if (IsWhole() && HasSelectable()) {
        thePrsMgr->Unhighlight (Selectable());
    }
    // In whole mode the base call also runs, which removes a face highlight left over from a
    // temporary switch to face mode.
    if (myMode == TopAbs_SHAPE || myLastMode == TopAbs_FACE) {
        StdSelect_BRepOwner::Unhilight (thePrsMgr, theMode);
    }
    // The leftover has been dealt with, so the last mode is brought back in line with the current
    // one.
    myLastMode = myMode;
}

void ModelPrs_MixedSelectBrepOwner::Clear (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                                           const Standard_Integer theMode)
{
    // Only the face mode uses the base class's own presentation here; in whole mode there is
    // nothing for this call to clear.
    if (myMode == TopAbs_FACE) {
        StdSelect_BRepOwner::Clear (thePrsMgr, theMode);
    }
}

void ModelPrs_MixedSelectBrepOwner::UpdateHighlightTrsf (const Handle(V3d_Viewer)& theViewer,
                                                         const Handle(PrsMgr_PresentationManager)& theManager,
                                                         const Standard_Integer theDispMode)
{
    if (myMode == TopAbs_SHAPE) {
        if (HasSelectable()) {
            theManager->UpdateHighlightTrsf (theViewer, Selectable(), theDispMode);
        }
    } else if (myMode == TopAbs_FACE) {
        StdSelect_BRepOwner::UpdateHighlightTrsf (theViewer, theManager, theDispMode);
    }
}

ModelPrs_MixedSelectBrepOwner::TempMode::TempMode (const Handle(ModelPrs_MixedSelectBrepOwner)& theOwner,
                                                   TopAbs_ShapeEnum theMode) :
    myOwner (theOwner),
    myPreviousMode (TopAbs_SHAPE),
    myTempMode (theMode)
{
    if (!myOwner.IsNull()) {
        // The earlier mode must be read before ActivateMode overwrites it.
        myPreviousMode = myOwner->myMode;
        myOwner->ActivateMode (theMode);
    }
}

ModelPrs_MixedSelectBrepOwner::TempMode::~TempMode()
{
    if (!myOwner.IsNull()) {
        myOwner->ActivateMode (myPreviousMode);
        // Must follow ActivateMode, which sets myLastMode itself. For a temporary FACE on an owner
        // in SHAPE mode, the result is myMode SHAPE and myLastMode FACE, telling Unhilight that a
        // face may still be highlighted.
        myOwner->myLastMode = myTempMode;
    }
}

}
}
