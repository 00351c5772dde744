/*
 * Displays and selects a placed instance of another interactive object, its reference, without
 * building the geometry again. Compute connects the instance's presentation to that of the
 * reference. For B-rep references, selection copies the reference's mode-0 entities and puts them
 * under new owners that belong to this instance. Whole-object mode 0 and face mode 4 share these
 * entities and owners, and ActivateSelectionMode switches what the owners stand for. Other
 * references and modes are left to AIS_ConnectedInteractive.
 */
#include <movri/ModelPrs_ConnectedInteractive.hxx>

#include <movri/ModelPrs_BRepRepresentationInteractiveObject.hxx>
#include <movri/ModelPrs_InteractiveObjectFactoryHelper.hxx>
#include <movri/ModelPrs_MixedSelectBrepOwner.hxx>
#include <movri/ModelPrs_OCCBRepRepresentationInteractiveObject.hxx>
#include <movri/core/Base_Environment.hxx>

#include "ModelPrs_BRepSelectionHelper.hxx"
#include "ModelPrs_OCCOpenGlProxyCStructure.hxx"

#include <NCollection_IndexedDataMap.hxx>
#include <NCollection_List.hxx>
#include <PrsMgr_Presentation.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <Select3D_SensitiveEntity.hxx>
#include <SelectMgr_SensitiveEntity.hxx>
#include <StdSelect.hxx>
#include <StdSelect_BRepOwner.hxx>
#include <TopTools_OrientedShapeMapHasher.hxx>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_ConnectedInteractive, AIS_ConnectedInteractive)

ModelPrs_ConnectedInteractive::ModelPrs_ConnectedInteractive() :
    AIS_ConnectedInteractive (PrsMgr_TOP_AllView),
    myBatching (Base_Environment::BoolEnvVar ("MOVRI_VANTIL_NEW_RENDERER", true))
{
    SetHilightAttributes (ModelPrs_InteractiveObjectFactoryHelper::HilightDrawer());
    SetDynamicHilightAttributes (ModelPrs_InteractiveObjectFactoryHelper::DynamicHilightDrawer());
    SetHilightMode (0);
}

ModelPrs_ConnectedInteractive::~ModelPrs_ConnectedInteractive() = default;

// True for the two B-rep object classes whose mode-0 entities can be regrouped by face; false for
// a null reference.
bool ModelPrs_ConnectedInteractive::IsBRepReference() const
{
    return !myReference.IsNull()
        && (myReference->IsKind (STANDARD_TYPE (ModelPrs_BRepRepresentationInteractiveObject))
            || myReference->IsKind (STANDARD_TYPE (ModelPrs_OCCBRepRepresentationInteractiveObject)));
}

void ModelPrs_ConnectedInteractive::Compute (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                                             const Handle(Prs3d_Presentation)& thePrs,
                                             const Standard_Integer theMode)
{
    if (myBatching && !myReference.IsNull()
        && myReference->IsKind (STANDARD_TYPE (ModelPrs_OCCBRepRepresentationInteractiveObject))) {
        // The structure is a proxy only in some cases; otherwise the cast gives null and the mode
        // is not passed on. This comes before the connection test, so the proxy learns its mode
        // even if nothing is connected below.
        ModelPrs_OCCOpenGlProxyCStructure* aProxy =
            dynamic_cast<ModelPrs_OCCOpenGlProxyCStructure*> (thePrs->CStructure().get());
        if (aProxy) {
            aProxy->SetDisplayMode (theMode);
        }
    }
    if (!HasConnection()) {
        return;
    }
    // The old content and the old link to the reference go first; otherwise each recompute would
    // add to what is already there.
    thePrs->Clear (Standard_False);
    thePrs->DisconnectAll (Graphic3d_TOC_DESCENDANT);
    // The reference need not be displayed itself, so it may have no context yet and borrows the
    // one of this instance.
    if (!myReference->HasInteractiveContext()) {
        myReference->SetContext (GetContext());
    }
    // Links to the reference's presentation of the same display mode, so that its primitives are
    // shared and not computed for each instance.
    thePrsMgr->Connect (this, myReference, theMode, theMode);
    const Handle(PrsMgr_Presentation) aShared = thePrsMgr->Presentation (myReference, theMode);
    if (aShared.IsNull()) {
        return;
    }
    // The shared presentation may be out of date, for instance after a change to the reference,
    // and is then recomputed before it is shown here.
    if (aShared->MustBeUpdated()) {
        thePrsMgr->Update (myReference, theMode);
    }
    thePrs->SetDisplayPriority (aShared->DisplayPriority());
}

void ModelPrs_ConnectedInteractive::ComputeSelection (const Handle(SelectMgr_Selection)& theSelection,
                                                      const Standard_Integer theMode)
{
    if (!HasConnection()) {
        return;
    }
    if (!IsBRepReference()) {
        AIS_ConnectedInteractive::ComputeSelection (theSelection, theMode);
        return;
    }
    // One pass serves two modes: the entities made for the whole object are also registered as a
    // mode-4 selection.
    if (theMode == 0) {
        computeSubShapeSelection (theSelection, 0);
        ModelPrs_BRepSelectionHelper::AddFaceSelection (*this, theSelection);
        return;
    }
    if (theMode == 4) {
        // Face mode is built from the mode-0 entities, so these are made first if they are missing
        // or empty.
        if (!HasSelection (0) || Selection (0)->IsEmpty()) {
            Handle(SelectMgr_Selection) aWhole = new SelectMgr_Selection (0);
            computeSubShapeSelection (aWhole, 0);
            // This selection does not go through the usual computation, so its update states are
            // set by hand: partial instead of full recomputation, and entities to be added to the
            // BVH.
            aWhole->UpdateStatus (SelectMgr_TOU_Partial);
            aWhole->UpdateBVHStatus (SelectMgr_TBU_Add);
            AddSelection (aWhole, 0);
        }
        ModelPrs_BRepSelectionHelper::AddEntities (Selection (0), theSelection);
        // The entities taken over keep their mode-0 owners, which must now be switched to stand
        // for single faces.
        ActivateSelectionMode (4);
        return;
    }
    AIS_ConnectedInteractive::ComputeSelection (theSelection, theMode);
}

void ModelPrs_ConnectedInteractive::computeSubShapeSelection (const Handle(SelectMgr_Selection)& theSelection,
                                                              const Standard_Integer theMode)
{
    if (theMode != 0) {
        AIS_ConnectedInteractive::computeSubShapeSelection (theSelection, theMode);
        return;
    }
    // The entities are copied from the reference, so its own mode-0 selection has to exist even if
    // the reference was never selectable itself.
    if (!myReference->HasSelection (0)) {
        myReference->RecomputePrimitives (0);
    }
    const Handle(SelectMgr_Selection)& aShared = myReference->Selection (0);
    if (aShared.IsNull()) {
        return;
    }
    // An empty selection, or one marked for full update, would give missing or stale copies.
    if (aShared->IsEmpty() || aShared->UpdateStatus() == SelectMgr_TOU_Full) {
        myReference->RecomputePrimitives (0);
    }

    typedef NCollection_List<Handle(Select3D_SensitiveEntity)> EntityList;
    // Groups the entities by face, so that each face gets one owner. With three entities on one
    // face and two on another, the map ends with two keys and two owners are made below. The
    // hasher takes orientation into account, so a face and its reversed twin stay apart; the
    // indexed map keeps the order of first appearance.
    NCollection_IndexedDataMap<TopoDS_Shape, EntityList, TopTools_OrientedShapeMapHasher> aByShape;
    TopoDS_Shape aMainShape;
    for (NCollection_Vector<Handle(SelectMgr_SensitiveEntity)>::Iterator anIt (aShared->Entities()); anIt.More(); anIt.Next()) {
        const Handle(Select3D_SensitiveEntity)& anEntity = anIt.Value()->BaseSensitive();
        const Handle(StdSelect_BRepOwner) anOwner = Handle(StdSelect_BRepOwner)::DownCast (anEntity->OwnerId());
        // Without a B-rep owner there is no shape to group by, so the entity is left out.
        if (anOwner.IsNull()) {
            continue;
        }
        TopoDS_Shape aKey;
        const Handle(ModelPrs_MixedSelectBrepOwner) aMixed = Handle(ModelPrs_MixedSelectBrepOwner)::DownCast (anOwner);
        if (!aMixed.IsNull()) {
            aKey = aMixed->GetFaceShape();
            // The main shape is taken from the first mixed owner that has one, and serves for all
            // the new owners.
            if (aMainShape.IsNull()) {
                aMainShape = aMixed->GetMainShape();
            }
        } else {
            aKey = anOwner->Shape();
        }
        EntityList* aList = aByShape.ChangeSeek (aKey);
        if (!aList) {
            aList = &aByShape.ChangeFromIndex (aByShape.Add (aKey, EntityList()));
        }
        aList->Append (anEntity);
    }

    const TopLoc_Location aLocation = HasTransformation() ? TopLoc_Location (Transformation()) : TopLoc_Location();
    for (int anIndex = 1; anIndex <= aByShape.Extent(); ++anIndex) {
        const TopoDS_Shape& aKey = aByShape.FindKey (anIndex);
        const EntityList& anEntities = aByShape.FindFromIndex (anIndex);
        // First() is valid because a key enters the map only together with an entity. The group
        // takes its priority from that entity's old owner.
        const int aPriority = anEntities.First()->OwnerId()->Priority();
        Handle(StdSelect_BRepOwner) anOwner;
        if (!aMainShape.IsNull()) {
            // The owner is given this instance as its selectable object, so a pick reports the
            // instance and not the reference.
            anOwner = new ModelPrs_MixedSelectBrepOwner (aMainShape, aKey, this, aPriority, true);
        } else {
            anOwner = new StdSelect_BRepOwner (aKey, this, aPriority, Standard_True);
        }
        anOwner->SetLocation (aLocation);
        for (EntityList::Iterator anEntityIt (anEntities); anEntityIt.More(); anEntityIt.Next()) {
            // The copy leaves the original entity and its owner with the reference. A null result
            // means that the entity cannot be connected, and it is skipped.
            const Handle(Select3D_SensitiveEntity) aCopy = anEntityIt.Value()->GetConnected();
            if (aCopy.IsNull()) {
                continue;
            }
            aCopy->Set (anOwner);
            theSelection->Add (aCopy);
        }
    }
    // Done last, because it works on the owners of the entities already in the selection.
    StdSelect::SetDrawerForBRepOwner (theSelection, myDrawer);
}

void ModelPrs_ConnectedInteractive::ActivateSelectionMode (int theMode) const
{
    ModelPrs_BRepSelectionHelper::ActivateSelectionMode (*this, theMode);
}

}
}
