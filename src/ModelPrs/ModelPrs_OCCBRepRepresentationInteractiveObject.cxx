/*
 * Shows a BRep representation, with or without its body, as an OCCT interactive object.
 * Presentation building is left to myContent and selection building to
 * ModelPrs_BRepSelectionHelper; this class routes the OCCT callbacks to them and keeps the
 * drawer's width and material up to date. Selection modes 0 and 4 are tied together: computing
 * either one also sees to the other.
 */
#include <movri/ModelPrs_OCCBRepRepresentationInteractiveObject.hxx>

#include <movri/ModelPrs_BRepRepresentationHelper.hxx>
#include <movri/core/Base_Environment.hxx>

#include "ModelPrs_BRepSelectionHelper.hxx"
#include "ModelPrs_OCCOpenGlProxyCStructure.hxx"

#include <Graphic3d_Group.hxx>
#include <PrsMgr_Presentation.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <SelectMgr_Selection.hxx>
#include <Standard_OutOfRange.hxx>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCBRepRepresentationInteractiveObject, AIS_InteractiveObject)

ModelPrs_OCCBRepRepresentationInteractiveObject::ModelPrs_OCCBRepRepresentationInteractiveObject (const ModelData_BRepRepresentation& theRepresentation,
           const ModelData_Appearance& theAppearance) :
    ModelPrs_OCCBRepRepresentationInteractiveObject (ModelData_Body(), theRepresentation, theAppearance)
{}

// Batching is on unless the environment variable turns it off, and it is read once per object, so
// a later change affects only objects created afterwards.
ModelPrs_OCCBRepRepresentationInteractiveObject::ModelPrs_OCCBRepRepresentationInteractiveObject (const ModelData_Body& theBody,
           const ModelData_BRepRepresentation& theRepresentation,
           const ModelData_Appearance& theAppearance) :
    AIS_InteractiveObject (PrsMgr_TOP_AllView),
    myBatching (Base_Environment::BoolEnvVar ("MOVRI_VANTIL_NEW_RENDERER", true)),
    myContent (theBody, theRepresentation, theAppearance)
{
    // Runs in the body because it works on this object, whose base and members must be constructed
    // first.
    ModelPrs_BRepRepresentationContent::InitObject (*this);
}

ModelPrs_OCCBRepRepresentationInteractiveObject::~ModelPrs_OCCBRepRepresentationInteractiveObject() = default;

Standard_Boolean ModelPrs_OCCBRepRepresentationInteractiveObject::AcceptDisplayMode (const Standard_Integer) const
{
    return Standard_True;
}

void ModelPrs_OCCBRepRepresentationInteractiveObject::Compute (const Handle(PrsMgr_PresentationManager)&,
                    const Handle(Prs3d_Presentation)& thePrs,
                    const Standard_Integer theMode)
{
    if (myBatching) {
        // The cast gives null when the presentation uses another kind of structure; the mode is
        // then not passed on and the content is computed as usual.
        ModelPrs_OCCOpenGlProxyCStructure* aProxy =
            dynamic_cast<ModelPrs_OCCOpenGlProxyCStructure*> (thePrs->CStructure().get());
        if (aProxy) {
            // The proxy learns the display mode before the content below fills the presentation.
            aProxy->SetDisplayMode (theMode);
        }
    }
    myContent.Compute (myDrawer, thePrs, theMode);
}

void ModelPrs_OCCBRepRepresentationInteractiveObject::SetWidth (const Standard_Real theWidth)
{
    // Precomputed content is dropped before the drawer changes, so that a later Compute does not
    // reuse what was prepared for the old width.
    myContent.DropPrecomputed();
    ModelPrs_BRepRepresentationHelper::SetLineWidth (myDrawer, theWidth);
    myOwnWidth = static_cast<Standard_ShortReal> (theWidth);
    // Applies the changed aspects to presentations that already exist, without computing them
    // again.
    SynchronizeAspects();
}

void ModelPrs_OCCBRepRepresentationInteractiveObject::SetMaterial (const Graphic3d_MaterialAspect& theMaterial)
{
    myContent.DropPrecomputed();
    // Without an aspect of its own, the drawer returns the one of the drawer it is linked to, and
    // changing that would recolour other objects sharing it.
    if (!myDrawer->HasOwnShadingAspect()) {
        myDrawer->SetupOwnShadingAspect();
    }
    myDrawer->ShadingAspect()->SetMaterial (theMaterial, Aspect_TOFM_BOTH_SIDE);
    hasOwnMaterial = Standard_True;
    SynchronizeAspects();
}

void ModelPrs_OCCBRepRepresentationInteractiveObject::ComputeSelection (const Handle(SelectMgr_Selection)& theSelection,
                             const Standard_Integer theMode)
{
    // Mode 4 is built on the entities of mode 0, so that selection has to exist and be filled
    // first. An existing non-empty one is reused.
    if (theMode == 4) {
        if (!HasSelection (0) || Selection (0)->IsEmpty()) {
            // The mode-0 entities are made here directly: the face selection that
            // a mode-0 computation adds would replace the mode-4 selection being
            // computed right now, which OCCT's selection manager then never finds.
            Handle(SelectMgr_Selection) aWhole = new SelectMgr_Selection (0);
            ModelPrs_BRepSelectionHelper::ComputeShapeSelection (aWhole, this, myContent.SelectedShape(), 0, myDrawer,
                                                                 "ModelPrs_OCCBRepRepresentationInteractiveObject");
            // This selection is not created by the selection manager, so its update flags are set
            // here by hand before it is added.
            aWhole->UpdateStatus (SelectMgr_TOU_Partial);
            aWhole->UpdateBVHStatus (SelectMgr_TBU_Add);
            AddSelection (aWhole, 0);
        }
        ModelPrs_BRepSelectionHelper::AddEntities (Selection (0), theSelection);
        // Returns right after this, so the general computation below is not run for mode 4.
        ActivateSelectionMode (4);
        return;
    }

    ModelPrs_BRepSelectionHelper::ComputeShapeSelection (theSelection, this, myContent.SelectedShape(), theMode, myDrawer,
                                                         "ModelPrs_OCCBRepRepresentationInteractiveObject");
    // A mode-0 computation also prepares the face selection. Mode 4 avoids this branch by making
    // its mode-0 entities directly above.
    if (theMode == 0) {
        ModelPrs_BRepSelectionHelper::AddFaceSelection (*this, theSelection);
    }
}

void ModelPrs_OCCBRepRepresentationInteractiveObject::ActivateSelectionMode (int theMode) const
{
    ModelPrs_BRepSelectionHelper::ActivateSelectionMode (*this, theMode);
}

}
}
