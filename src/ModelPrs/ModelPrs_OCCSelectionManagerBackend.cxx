#include <movri/ModelPrs_OCCSelectionManagerBackend.hxx>

#include <movri/ModelPrs_MixedSelectBrepOwner.hxx>
#include <movri/ModelPrs_OCCCircularEdgeFilter.hxx>
#include <movri/ModelPrs_OCCInteractiveObjectOwner.hxx>
#include <movri/ModelPrs_OCCPlanarFaceFilter.hxx>
#include <movri/ModelPrs_OCCRevolFaceFilter.hxx>
#include <movri/ModelPrs_OCCSceneBackend.hxx>
#include <movri/ModelPrs_OCCSceneNodeData.hxx>
#include <movri/ModelPrs_OneValueEventImpl.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>
#include <movri/ModelPrs_SelectionImpl.hxx>
#include <movri/ModelPrs_SelectionMode.hxx>
#include <movri/ModelPrs_SelectionVisitor.hxx>

#include <movri/core/ModelData_ShapeFactory.hxx>
#include <movri/core/ModelData_ShapeList.hxx>

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_SelectableObject.hxx>
#include <SelectMgr_Selection.hxx>
#include <SelectMgr_SensitiveEntity.hxx>
#include <Select3D_SensitiveEntity.hxx>
#include <StdSelect_BRepOwner.hxx>

#include <algorithm>
#include <mutex>
#include <utility>

namespace movri {
namespace internal {

namespace {

// A mixed owner selected as the whole node has already been switched back to
// reporting its face when the selection is read: the mode it was selected in
// is its last mode.
bool IsSelectedAsWhole (const ModelPrs_MixedSelectBrepOwner& theOwner)
{
    return theOwner.Mode() == TopAbs_SHAPE || theOwner.LastMode() == TopAbs_SHAPE;
}

}

namespace {

typedef ModelPrs_OneValueEventImpl<ModelPrs_Selection>                                      SelectionEvent;
typedef ModelPrs_OneValueEventImpl<std::pair<ModelPrs_Selection, ModelPrs_Selection>>       SelectionPairEvent;
typedef ModelPrs_OneValueEventImpl<int>                                                     FilterEvent;

//! A selection of its own for the worker thread, so the host may keep
//! changing the one it passed.
ModelPrs_Selection CopyOf (const ModelPrs_Selection& theSelection)
{
    if (theSelection.IsNull()) {
        return theSelection;
    }
    ModelPrs_Selection aCopy (Base_PublicObject::initialized{});
    aCopy.Merge (theSelection);
    return aCopy;
}

//! The presented objects of a node and its subtree.
void CollectObjects (const ModelPrs_SceneNode& theNode, std::vector<Handle(AIS_InteractiveObject)>& theObjects)
{
    ModelPrs_SceneNodeImpl* aNode = theNode.Impl();
    if (aNode == nullptr) {
        return;
    }
    const ModelPrs_OCCSceneNodeData* aData = dynamic_cast<const ModelPrs_OCCSceneNodeData*> (aNode->Data().get());
    if (aData != nullptr && !aData->IsNull()) {
        theObjects.push_back (aData->Object());
    }
    for (const ModelPrs_SceneNode& aChild : aNode->Children()) {
        CollectObjects (aChild, theObjects);
    }
}

bool IsSelected (const Handle(AIS_InteractiveContext)& theContext, const Handle(SelectMgr_EntityOwner)& theOwner)
{
    return !theOwner.IsNull() && theContext->IsSelected (theOwner);
}

class SelectionVisitor : public ModelPrs_SelectionVisitor
{
public:
    SelectionVisitor (bool theSelect, const Handle(AIS_InteractiveContext)& theContext)
        : mySelect (theSelect), myContext (theContext) {}

    void Visit (const ModelPrs_SceneNode& theNode) override
    {
        std::vector<Handle(AIS_InteractiveObject)> anObjects;
        CollectObjects (theNode, anObjects);
        for (const Handle(AIS_InteractiveObject)& anObject : anObjects) {
            if (!myContext->IsDisplayed (anObject)) {
                continue;
            }
            Handle(SelectMgr_EntityOwner) anOwner = anObject->GlobalSelOwner();
            if (anOwner.IsNull() || IsSelected (myContext, anOwner) == mySelect) {
                continue;
            }
            Handle(ModelPrs_MixedSelectBrepOwner) aMixed = Handle(ModelPrs_MixedSelectBrepOwner)::DownCast (anOwner);
            ModelPrs_MixedSelectBrepOwner::TempMode aWhole (aMixed, TopAbs_SHAPE);
            myContext->AddOrRemoveSelected (anObject, false);
        }
    }

    void Visit (const ModelPrs_SceneNode& theNode, const ModelData_ShapeList& theShapes) override
    {
        std::vector<Handle(AIS_InteractiveObject)> anObjects;
        CollectObjects (theNode, anObjects);
        for (const Handle(AIS_InteractiveObject)& anObject : anObjects) {
            if (!myContext->IsDisplayed (anObject)) {
                continue;
            }
            // A whole-object selection gives way to the sub-shapes.
            Handle(SelectMgr_EntityOwner) aGlobal = anObject->GlobalSelOwner();
            if (IsSelected (myContext, aGlobal)) {
                Handle(ModelPrs_MixedSelectBrepOwner) aMixed = Handle(ModelPrs_MixedSelectBrepOwner)::DownCast (aGlobal);
                ModelPrs_MixedSelectBrepOwner::TempMode aWhole (aMixed, TopAbs_SHAPE);
                myContext->AddOrRemoveSelected (aGlobal, false);
            }
            for (const ModelData_Shape& aShape : theShapes) {
                toggle (anObject, aShape.ToOCC());
            }
        }
    }

private:
    void toggle (const Handle(AIS_InteractiveObject)& theObject, const TopoDS_Shape& theShape)
    {
        if (theShape.IsNull()) {
            return;
        }
        const int aMode = AIS_Shape::SelectionMode (theShape.ShapeType());
        if (!theObject->HasSelection (aMode)) {
            theObject->RecomputePrimitives (aMode);
        }
        Handle(SelectMgr_EntityOwner) aFound = findOwner (theObject, theShape);
        if (aFound.IsNull()) {
            return;
        }
        Handle(ModelPrs_MixedSelectBrepOwner) aMixed = Handle(ModelPrs_MixedSelectBrepOwner)::DownCast (aFound);
        ModelPrs_MixedSelectBrepOwner::TempMode aFace (aMixed, TopAbs_FACE);
        if (IsSelected (myContext, aFound) != mySelect) {
            myContext->AddOrRemoveSelected (aFound, false);
        }
    }

    static Handle(SelectMgr_EntityOwner) findOwner (const Handle(AIS_InteractiveObject)& theObject, const TopoDS_Shape& theShape)
    {
        const bool isFace = theShape.ShapeType() == TopAbs_FACE;
        for (SelectMgr_SequenceOfSelection::Iterator aSel (theObject->Selections()); aSel.More(); aSel.Next()) {
            for (NCollection_Vector<Handle(SelectMgr_SensitiveEntity)>::Iterator anEntity (aSel.Value()->Entities()); anEntity.More(); anEntity.Next()) {
                const Handle(SelectMgr_EntityOwner)& anOwner = anEntity.Value()->BaseSensitive()->OwnerId();
                Handle(ModelPrs_MixedSelectBrepOwner) aMixed = Handle(ModelPrs_MixedSelectBrepOwner)::DownCast (anOwner);
                if (!aMixed.IsNull()) {
                    const TopoDS_Shape aCandidate = isFace ? aMixed->GetFaceShape() : aMixed->GetMainShape();
                    if (!aCandidate.IsNull() && aCandidate.TShape() == theShape.TShape()) {
                        return anOwner;
                    }
                    if (isFace && aMixed->GetMainShape().TShape() == theShape.TShape()) {
                        return anOwner;
                    }
                    continue;
                }
                Handle(StdSelect_BRepOwner) aBRep = Handle(StdSelect_BRepOwner)::DownCast (anOwner);
                if (!aBRep.IsNull() && aBRep->HasShape() && aBRep->Shape().TShape() == theShape.TShape()) {
                    return anOwner;
                }
            }
        }
        return Handle(SelectMgr_EntityOwner)();
    }

    bool                           mySelect;
    Handle(AIS_InteractiveContext) myContext;
};

}

ModelPrs_OCCSelectionManagerBackend::ModelPrs_OCCSelectionManagerBackend()
    : myScene (nullptr)
{}

ModelPrs_OCCSelectionManagerBackend::~ModelPrs_OCCSelectionManagerBackend() = default;

void ModelPrs_OCCSelectionManagerBackend::post (const DispatcherEvent& theEvent)
{
    if (myScene != nullptr && myScene->Dispatcher()) {
        myScene->Dispatcher()->Post (theEvent);
    }
}

void ModelPrs_OCCSelectionManagerBackend::Select (const ModelPrs_Selection& theSelection)
{
    post (DispatcherEvent (SceneEventType_Select, std::make_shared<SelectionEvent> (CopyOf (theSelection))));
}

void ModelPrs_OCCSelectionManagerBackend::Deselect (const ModelPrs_Selection& theSelection)
{
    post (DispatcherEvent (SceneEventType_Deselect, std::make_shared<SelectionEvent> (CopyOf (theSelection))));
}

void ModelPrs_OCCSelectionManagerBackend::SetSelection (const ModelPrs_Selection& theSelection)
{
    ModelPrs_Selection aLast;
    if (myScene != nullptr) {
        // The worker writes the last notified selection under this lock.
        std::lock_guard<std::recursive_mutex> aLock (myScene->Mutex());
        aLast = CopyOf (LastNotifiedSelection());
    }
    post (DispatcherEvent (SceneEventType_SetSelection,
                           std::make_shared<SelectionPairEvent> (std::make_pair (aLast, CopyOf (theSelection)))));
}

void ModelPrs_OCCSelectionManagerBackend::DeselectAll()
{
    post (DispatcherEvent (SceneEventType_DeselectAll));
}

void ModelPrs_OCCSelectionManagerBackend::SetFilter (int theFilterMask)
{
    post (DispatcherEvent (SceneEventType_SetFilter, std::make_shared<FilterEvent> (theFilterMask)));
}

bool ModelPrs_OCCSelectionManagerBackend::OnEvent (const DispatcherEvent& theEvent)
{
    if (theEvent.Code < SceneEventType_Select || theEvent.Code > SceneEventType_SetFilter || myScene == nullptr) {
        return false;
    }
    std::lock_guard<std::recursive_mutex> aLock (myScene->Mutex());
    const Handle(AIS_InteractiveContext)& aContext = myScene->Context();
    if (aContext.IsNull()) {
        return true;
    }
    switch (theEvent.Code) {
        // The selections are taken out of the payload: nodes they hold the last
        // handles of die here, under the mutex (see the scene backend's
        // threads and locks).
        case SceneEventType_Select:
        case SceneEventType_Deselect: {
            SelectionVisitor aVisitor (theEvent.Code == SceneEventType_Select, aContext);
            ModelPrs_Selection& aValue = std::static_pointer_cast<SelectionEvent> (theEvent.Payload)->ChangeValue();
            const ModelPrs_Selection aSelection = aValue;
            aValue.Nullify();
            aSelection.Accept (aVisitor);
            break;
        }
        case SceneEventType_SetSelection: {
            auto& aValue = std::static_pointer_cast<SelectionPairEvent> (theEvent.Payload)->ChangeValue();
            const auto aPair = aValue;
            aValue.first.Nullify();
            aValue.second.Nullify();
            SelectionVisitor aDeselect (false, aContext);
            ModelPrs_SelectionImpl::Deselected (aPair.first, aPair.second).Accept (aDeselect);
            SelectionVisitor aSelect (true, aContext);
            aPair.second.Accept (aSelect);
            break;
        }
        case SceneEventType_DeselectAll:
            aContext->ClearSelected (false);
            break;
        case SceneEventType_SetFilter: {
            const int aMask = std::static_pointer_cast<FilterEvent> (theEvent.Payload)->Value();
            aContext->RemoveFilters();
            if (aMask & 1) {
                aContext->AddFilter (new ModelPrs_OCCCircularEdgeFilter());
            }
            if (aMask & 2) {
                aContext->AddFilter (new ModelPrs_OCCPlanarFaceFilter());
            }
            if (aMask & 4) {
                aContext->AddFilter (new ModelPrs_OCCRevolFaceFilter());
            }
            return true;
        }
        default:
            return false;
    }
    NotifySelectionChanged();
    post (DispatcherEvent (SceneEventType_RedrawRequest));
    return true;
}

ModelPrs_Selection ModelPrs_OCCSelectionManagerBackend::Selection()
{
    ModelPrs_Selection aResult;
    if (myScene == nullptr) {
        return aResult;
    }
    std::lock_guard<std::recursive_mutex> aLock (myScene->Mutex());
    const Handle(AIS_InteractiveContext)& aContext = myScene->Context();
    if (aContext.IsNull()) {
        return aResult;
    }
    for (aContext->InitSelected(); aContext->MoreSelected(); aContext->NextSelected()) {
        const Handle(SelectMgr_EntityOwner)& anOwner = aContext->SelectedOwner();
        if (anOwner.IsNull()) {
            continue;
        }
        Handle(AIS_InteractiveObject) anObject = Handle(AIS_InteractiveObject)::DownCast (anOwner->Selectable());
        while (!anObject.IsNull() && anObject->Parent() != nullptr) {
            Handle(AIS_InteractiveObject) aParent (dynamic_cast<AIS_InteractiveObject*> (anObject->Parent()));
            if (aParent.IsNull()) {
                break;
            }
            anObject = aParent;
        }
        if (anObject.IsNull()) {
            continue;
        }
        Handle(ModelPrs_OCCInteractiveObjectOwner) aNodeOwner = Handle(ModelPrs_OCCInteractiveObjectOwner)::DownCast (anObject->GetOwner());
        if (aNodeOwner.IsNull() || aNodeOwner->Node() == nullptr) {
            continue;
        }
        TopoDS_Shape aShape;
        Handle(StdSelect_BRepOwner) aBRep = Handle(StdSelect_BRepOwner)::DownCast (anOwner);
        Handle(ModelPrs_MixedSelectBrepOwner) aMixed = Handle(ModelPrs_MixedSelectBrepOwner)::DownCast (anOwner);
        if (!aBRep.IsNull() && aBRep->HasShape() && (aMixed.IsNull() || !IsSelectedAsWhole (*aMixed))) {
            aShape = aBRep->Shape();
        }
        if (aResult.IsNull()) {
            aResult = ModelPrs_Selection (Base_PublicObject::initialized{});
        }
        const ModelPrs_SceneNode aNode (aNodeOwner->Node());
        if (aShape.IsNull()) {
            aResult.Append (aNode);
        } else {
            aResult.Append (aNode, ModelData_ShapeFactory::Create (aShape));
        }
    }
    return aResult;
}

int ModelPrs_OCCSelectionManagerBackend::ConvertSelectionMode (int theBits, std::list<int>& theModes)
{
    if (theBits == 0 || (theBits & ModelPrs_SM_Undefined) != 0) {
        return -1;
    }
    static const std::pair<int, int> THE_MODES[] = {
        {ModelPrs_SM_Node, 0}, {ModelPrs_SM_Vertex, 1}, {ModelPrs_SM_Edge, 2}, {ModelPrs_SM_Wire, 3},
        {ModelPrs_SM_Face, 4}, {ModelPrs_SM_Shell, 5}, {ModelPrs_SM_Solid, 6}};
    for (const auto& aMode : THE_MODES) {
        if (theBits & aMode.first) {
            theModes.push_back (aMode.second);
        }
    }
    if (theModes.empty()) {
        return -1;
    }
    if (std::find (theModes.begin(), theModes.end(), 0) != theModes.end()) {
        return 0;
    }
    return *std::max_element (theModes.begin(), theModes.end());
}

}
}
