/*
 * Displays a boundary representation in an AIS viewer and makes it pickable. Compute hands the
 * drawer, presentation and mode to myContent, which does the drawing. Width and material setters
 * first drop the precomputed content, then edit myDrawer and push the changed aspects to
 * presentations that already exist. Picking is delegated to ModelPrs_BRepSelectionHelper, with
 * selection mode 4 built from the entities of mode 0.
 */
#include <movri/ModelPrs_BRepRepresentationInteractiveObject.hxx>

#include <movri/ModelPrs_BRepRepresentationHelper.hxx>

#include "ModelPrs_BRepSelectionHelper.hxx"

#include <Graphic3d_Group.hxx>
#include <PrsMgr_Presentation.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <SelectMgr_Selection.hxx>
#include <Standard_OutOfRange.hxx>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_BRepRepresentationInteractiveObject, AIS_InteractiveObject)

ModelPrs_BRepRepresentationInteractiveObject::ModelPrs_BRepRepresentationInteractiveObject (const ModelData_BRepRepresentation& theRepresentation,
           const ModelData_Appearance& theAppearance) :
    ModelPrs_BRepRepresentationInteractiveObject (ModelData_Body(), theRepresentation, theAppearance)
{}

ModelPrs_BRepRepresentationInteractiveObject::ModelPrs_BRepRepresentationInteractiveObject (const ModelData_Body& theBody,
           const ModelData_BRepRepresentation& theRepresentation,
           const ModelData_Appearance& theAppearance) :
    AIS_InteractiveObject (PrsMgr_TOP_AllView),
    myContent (theBody, theRepresentation, theAppearance)
{
    // Called from the body because it takes *this: the base class and myContent are fully
    // constructed by now.
    ModelPrs_BRepRepresentationContent::InitObject (*this);
}

ModelPrs_BRepRepresentationInteractiveObject::~ModelPrs_BRepRepresentationInteractiveObject() = default;

Standard_Boolean ModelPrs_BRepRepresentationInteractiveObject::AcceptDisplayMode (const Standard_Integer) const
{
    return Standard_True;
}

void ModelPrs_BRepRepresentationInteractiveObject::Compute (const Handle(PrsMgr_PresentationManager)&,
                    const Handle(Prs3d_Presentation)& thePrs,
                    const Standard_Integer theMode)
{
    myContent.Compute (myDrawer, thePrs, theMode);
}

void ModelPrs_BRepRepresentationInteractiveObject::SetWidth (const Standard_Real theWidth)
{
    myContent.DropPrecomputed();
    ModelPrs_BRepRepresentationHelper::SetLineWidth (myDrawer, theWidth);
    myOwnWidth = static_cast<Standard_ShortReal> (theWidth);
    // Passes the edited line aspects on to groups already built, so the new width needs no
    // recomputation of the presentations.
    SynchronizeAspects();
}

void ModelPrs_BRepRepresentationInteractiveObject::SetMaterial (const Graphic3d_MaterialAspect& theMaterial)
{
    myContent.DropPrecomputed();
    // Without its own shading aspect the drawer returns the one of the drawer it is linked to, and
    // setting the material there would also change other objects that share it.
    if (!myDrawer->HasOwnShadingAspect()) {
        myDrawer->SetupOwnShadingAspect();
    }
    myDrawer->ShadingAspect()->SetMaterial (theMaterial, Aspect_TOFM_BOTH_SIDE);
    hasOwnMaterial = Standard_True;
    const Handle(Graphic3d_AspectFillArea3d)& anAspect = myDrawer->ShadingAspect()->Aspect();
    for (PrsMgr_Presentations::Iterator aPrsIt (Presentations()); aPrsIt.More(); aPrsIt.Next()) {
        const Handle(PrsMgr_Presentation)& aPrs = aPrsIt.Value();
        // Presentations of display mode 0 keep their aspects; the shading aspect goes to the
        // groups of the other modes.
        if (aPrs->Mode() == 0) {
            continue;
        }
        for (Graphic3d_SequenceOfGroup::Iterator aGroupIt (aPrs->Groups()); aGroupIt.More(); aGroupIt.Next()) {
            if (!aGroupIt.Value().IsNull()) {
                aGroupIt.Value()->SetGroupPrimitivesAspect (anAspect);
            }
        }
    }
}

void ModelPrs_BRepRepresentationInteractiveObject::ComputeSelection (const Handle(SelectMgr_Selection)& theSelection,
                             const Standard_Integer theMode)
{
    if (theMode == 4) {
        // Mode 4 needs the entities of mode 0. If these are absent or empty, RecomputePrimitives
        // re-enters this method with mode 0, which takes the general path below and fills them.
        if (!HasSelection (0) || Selection (0)->IsEmpty()) {
            RecomputePrimitives (0);
        }
        ModelPrs_BRepSelectionHelper::AddEntities (Selection (0), theSelection);
        // Switches the owners to face picking, since the entities just added were computed for
        // mode 0.
        ActivateSelectionMode (4);
        return;
    }

    ModelPrs_BRepSelectionHelper::ComputeShapeSelection (theSelection, this, myContent.SelectedShape(), theMode, myDrawer,
                                                         "ModelPrs_BRepRepresentationInteractiveObject");
}

void ModelPrs_BRepRepresentationInteractiveObject::ActivateSelectionMode (int theMode) const
{
    ModelPrs_BRepSelectionHelper::ActivateSelectionMode (*this, theMode);
}

}
}
