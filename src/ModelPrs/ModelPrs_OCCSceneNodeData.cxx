/*
 * Ties a scene node to the OCCT interactive object that shows it. CreateInstance wraps a prototype
 * object in a connected instance, so that several nodes can share it; SetSceneNode stores the node
 * in the object's owner, and SceneNode reads it back from there. Teardown goes through Remove or
 * LeaveDisplay under the display mutex, if there is one; it has to be recursive because
 * LeaveDisplay calls Remove while holding it. PrecomputePresentation prepares an object's data
 * according to its type, after following connected instances to the object they show.
 */
#include <movri/ModelPrs_OCCSceneNodeData.hxx>

#include <movri/ModelPrs_BRepRepresentationContent.hxx>

#include <movri/ModelPrs_ConnectedInteractive.hxx>
#include <movri/ModelPrs_OCCInteractiveObjectOwner.hxx>
#include <movri/ModelPrs_OCCDrawingInteractiveObject.hxx>
#include <movri/ModelPrs_OCCLabelInteractiveObject.hxx>
#include <movri/ModelPrs_OCCSceneNodeDataManager.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/X3DAIS_IndexedFaceSet.hxx>

#include <AIS_ConnectedInteractive.hxx>
#include <AIS_InteractiveContext.hxx>
#include <AIS_MultipleConnectedInteractive.hxx>
#include <PrsMgr_PresentableObject.hxx>

#include <mutex>

namespace movri {
namespace internal {

namespace {

ModelData_Transformation LocalTransformationOf (const Handle(AIS_InteractiveObject)& theObject)
{
    // The null test has to come first, as the second test dereferences the handle. Either case
    // gives a default transformation.
    if (theObject.IsNull() || theObject->LocalTransformationGeom().IsNull()) {
        return ModelData_Transformation();
    }
    return ModelData_Transformation (theObject->LocalTransformation());
}

//! The object a connected instance finally shows, or the object itself.
Handle(AIS_InteractiveObject) ReferenceOf (const Handle(AIS_InteractiveObject)& theObject)
{
    Handle(AIS_ConnectedInteractive) aConnected = Handle(AIS_ConnectedInteractive)::DownCast (theObject);
    return aConnected.IsNull() ? theObject : aConnected->ConnectedTo();
}

}

ModelPrs_OCCSceneNodeData::ModelPrs_OCCSceneNodeData (const Handle(AIS_InteractiveObject)& theObject)
    : myTransformation (LocalTransformationOf (theObject)),
      myObject (theObject)
{}

ModelPrs_OCCSceneNodeData::~ModelPrs_OCCSceneNodeData()
{
    // The last reference may go on any thread: the object, and with it a
    // prototype and its presentations, goes under the scene's mutex.
    if (myDisplayMutex) {
        std::lock_guard<std::recursive_mutex> aLock (*myDisplayMutex);
        // Cleared by hand because members are destroyed after this body, when the lock has already
        // been released.
        myObject.Nullify();
    }
}

void ModelPrs_OCCSceneNodeData::SetManager (const boost::intrusive_ptr<ModelPrs_OCCSceneNodeDataManager>& theManager)
{
    myManager = theManager;
    // Data that leave their manager still let their object go under its mutex.
    if (myManager && myManager->DisplayMutex()) {
        myDisplayMutex = myManager->DisplayMutex();
    }
}

bool ModelPrs_OCCSceneNodeData::IsNull() const
{
    return myObject.IsNull();
}

bool ModelPrs_OCCSceneNodeData::IsEqual (const ModelPrs_SceneNodeData& theOther) const
{
    const ModelPrs_OCCSceneNodeData* anOther = dynamic_cast<const ModelPrs_OCCSceneNodeData*> (&theOther);
    // Data of another class count as having a null object, so they equal only data whose own
    // object is null.
    const Handle(AIS_InteractiveObject) anOtherObject = anOther ? anOther->myObject : Handle(AIS_InteractiveObject)();
    if (myObject == anOtherObject) {
        return true;
    }
    if (myObject.IsNull() || anOtherObject.IsNull()) {
        return false;
    }
    // Connected instances A and B of a plain prototype P equal each other and P, since all three
    // resolve to P. A multiple connected object is not an AIS_ConnectedInteractive, so it resolves
    // to itself and two separate instances of one assembly differ.
    return ReferenceOf (myObject) == ReferenceOf (anOtherObject);
}

boost::intrusive_ptr<ModelPrs_SceneNodeData> ModelPrs_OCCSceneNodeData::CreateInstance (const ModelData_Transformation& theTransformation)
{
    if (myObject.IsNull()) {
        return boost::intrusive_ptr<ModelPrs_SceneNodeData>();
    }
    Handle(AIS_InteractiveObject) anInstance;
    if (myObject->IsKind (STANDARD_TYPE (AIS_MultipleConnectedInteractive))) {
        // The child keeps the identity and the outer object carries the whole
        // placement, so a later SetTransformation replaces the placement rather
        // than stacking on the first one.
        Handle(AIS_MultipleConnectedInteractive) aMultiple = new AIS_MultipleConnectedInteractive();
        aMultiple->Connect (myObject, gp_Trsf());
        aMultiple->SetLocalTransformation (theTransformation.ToOCC());
        anInstance = aMultiple;
    } else {
        Handle(ModelPrs_ConnectedInteractive) aConnected = new ModelPrs_ConnectedInteractive();
        aConnected->Connect (myObject, theTransformation.ToOCC());
        // The instance is what is picked and highlighted: label objects and
        // dimensions keep their own selection highlight through it.
        if (myObject->HilightAttributes() == ModelPrs_OCCLabelInteractiveObject::CustomizedHighlightDrawer()) {
            aConnected->SetHilightAttributes (myObject->HilightAttributes());
        }
        anInstance = aConnected;
    }
    boost::intrusive_ptr<ModelPrs_OCCSceneNodeData> aData (new ModelPrs_OCCSceneNodeData (anInstance));
    // The instance takes over its source's manager, mutex, geometry and appearance, but not its
    // owner: SceneNode returns null for it until SetSceneNode is called.
    aData->myManager      = myManager;
    aData->myDisplayMutex = myDisplayMutex;
    aData->myGeometry     = myGeometry;
    aData->myAppearance = myAppearance;
    return aData;
}

void ModelPrs_OCCSceneNodeData::SetTransformation (const ModelData_Transformation& theTransformation)
{
    if (myObject.IsNull()) {
        return;
    }
    myObject->SetLocalTransformation (theTransformation.ToOCC());
}

void ModelPrs_OCCSceneNodeData::SetSceneNode (const ModelPrs_SceneNode& theNode)
{
    // A null node leaves the present owner in place; Remove is what clears it.
    if (myObject.IsNull() || theNode.IsNull()) {
        return;
    }
    myObject->SetOwner (new ModelPrs_OCCInteractiveObjectOwner (theNode.Impl()));
}

void ModelPrs_OCCSceneNodeData::Remove()
{
    if (myObject.IsNull()) {
        return;
    }
    // A node may die on any thread; the manager may let the prototype go here.
    std::unique_lock<std::recursive_mutex> aLock;
    if (myDisplayMutex) {
        aLock = std::unique_lock<std::recursive_mutex> (*myDisplayMutex);
    }
    // Cleared before the manager is told, so SceneNode already returns null while the manager
    // handles the removal.
    myObject->SetOwner (Handle(Standard_Transient)());
    if (myManager) {
        // The manager may drop the last other reference to this data.
        boost::intrusive_ptr<ModelPrs_SceneNodeData> aSelf (this);
        myManager->Remove (aSelf);
    }
}

void ModelPrs_OCCSceneNodeData::LeaveDisplay()
{
    if (myObject.IsNull()) {
        return;
    }
    std::unique_lock<std::recursive_mutex> aLock;
    if (myDisplayMutex) {
        aLock = std::unique_lock<std::recursive_mutex> (*myDisplayMutex);
    }
    const Handle(AIS_InteractiveContext) aContext = myObject->GetContext();
    // An object that is in no context has nothing to be removed from. The false argument leaves
    // the viewer's redraw to the caller.
    if (!aContext.IsNull()) {
        aContext->Remove (myObject, false);
    }
    myObject->ClearSelections (true);
    // Has to run before myManager is reset below, or the manager would not hear of the removal.
    Remove();
    // No manager's any more: a scene that shows the object again treats the
    // data as its own.
    myManager.reset();
}

void ModelPrs_OCCSceneNodeData::Invalidate()
{
    // An object already marked for update returns here, so a run of changes does not tell the
    // manager again each time.
    if (myObject.IsNull() || myObject->ToBeUpdated (false)) {
        return;
    }
    // In OCCT, -1 marks the presentations of all display modes, not just one.
    myObject->SetToUpdate (-1);
    if (myManager) {
        boost::intrusive_ptr<ModelPrs_SceneNodeData> aSelf (this);
        myManager->Invalidate (aSelf);
    }
}

ModelPrs_SceneNodeImpl* ModelPrs_OCCSceneNodeData::SceneNode() const
{
    if (myObject.IsNull()) {
        return nullptr;
    }
    // DownCast gives null both for a missing owner and for an owner of another type, so either
    // case means no node.
    Handle(ModelPrs_OCCInteractiveObjectOwner) anOwner = Handle(ModelPrs_OCCInteractiveObjectOwner)::DownCast (myObject->GetOwner());
    return anOwner.IsNull() ? nullptr : anOwner->Node();
}

void PrecomputePresentation (const Handle(AIS_InteractiveObject)& theObject, int theDisplayMode,
                             const Handle(Prs3d_Drawer)& theDefaults)
{
    Handle(AIS_InteractiveObject) anObject = theObject;
    // Follows the chain of connected instances to the object at its end; an instance of an
    // instance takes two rounds. A null handle ends the loop too, because its DownCast is null,
    // and is caught just below.
    for (;;) {
        Handle(AIS_ConnectedInteractive) aConnected = Handle(AIS_ConnectedInteractive)::DownCast (anObject);
        if (aConnected.IsNull()) {
            break;
        }
        anObject = aConnected->ConnectedTo();
    }
    if (anObject.IsNull()) {
        return;
    }
    // An assembly is handled through its children, and the recursion reaches nested assemblies. A
    // child that is not an AIS_InteractiveObject becomes null in the DownCast and is dropped by
    // the null test above.
    if (anObject->IsKind (STANDARD_TYPE (AIS_MultipleConnectedInteractive))) {
        for (PrsMgr_ListOfPresentableObjectsIter aChild (anObject->Children()); aChild.More(); aChild.Next()) {
            PrecomputePresentation (Handle(AIS_InteractiveObject)::DownCast (aChild.Value()), theDisplayMode, theDefaults);
        }
        return;
    }
    Handle(X3DAIS_IndexedFaceSet) aFaceSet = Handle(X3DAIS_IndexedFaceSet)::DownCast (anObject);
    if (!aFaceSet.IsNull()) {
        // Several instances can lead to the same face set, so one that is already precomputed is
        // left alone.
        if (!aFaceSet->IsPrecomputed()) {
            aFaceSet->PrecomputePrimitives (static_cast<ModelPrs_DisplayMode> (theDisplayMode));
        }
        return;
    }
    if (const Handle(ModelPrs_OCCLabelInteractiveObject) aLabel = Handle(ModelPrs_OCCLabelInteractiveObject)::DownCast (anObject)) {
        aLabel->Precompute();
        return;
    }
    if (const Handle(ModelPrs_OCCDrawingInteractiveObject) aDrawing =
            Handle(ModelPrs_OCCDrawingInteractiveObject)::DownCast (anObject)) {
        aDrawing->BuildDrawingPresentationData();
        return;
    }
    // Reached only by objects of none of the kinds above. Without default attributes, or without
    // BRep content, nothing is precomputed.
    if (ModelPrs_BRepRepresentationContent* aContent = ModelPrs_BRepRepresentationContent::Of (anObject)) {
        if (!theDefaults.IsNull()) {
            aContent->Precompute (*anObject, theDefaults, theDisplayMode);
        }
    }
}

}
}
