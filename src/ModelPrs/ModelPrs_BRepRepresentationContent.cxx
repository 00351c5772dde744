/*
 * Holds what a B-rep object draws, one body or a whole representation with its appearance, and
 * fills presentations from it. Precompute can record a presentation for one mode ahead of time;
 * Compute replays it if the mode matches and otherwise builds directly. Both paths build through
 * computeInto. The record, its mode and the fresh flag are guarded by one mutex, and both calls
 * clear the flag, so recording has to come before the first Compute.
 */
#include <movri/ModelPrs_BRepRepresentationContent.hxx>

#include <movri/ModelPrs_BRepRepresentationHelper.hxx>
#include <movri/ModelPrs_DisplayMode.hxx>
#include <movri/ModelPrs_BRepRepresentationInteractiveObject.hxx>
#include <movri/ModelPrs_InteractiveObjectFactoryHelper.hxx>
#include <movri/ModelPrs_OCCBRepRepresentationInteractiveObject.hxx>
#include <movri/core/ModelData_BodyList.hxx>

#include "ModelPrs_PresentationRecord.hxx"

namespace movri {
namespace internal {

namespace {

//! The display modes that B-rep content draws: wireframe, shaded and shaded
//! with boundaries; those above are for polygonal objects.
bool IsBRepMode (int theMode)
{
    // A range test: it relies on these modes having adjacent enumerator values, so a mode inserted
    // between them would be accepted too.
    return theMode >= ModelPrs_DM_Wireframe && theMode <= ModelPrs_DM_ShadedWithBoundaries;
}

}

// A non-null body means that only this body is drawn, with the representation supplying sub-shape
// appearances. A null body means the whole representation is drawn.
ModelPrs_BRepRepresentationContent::ModelPrs_BRepRepresentationContent (const ModelData_Body& theBody,
                                                                        const ModelData_BRepRepresentation& theRepresentation,
                                                                        const ModelData_Appearance& theAppearance)
    : myRepresentation (theRepresentation),
      myBody (theBody),
      myAppearance (theAppearance),
      myPriorityOfSubshapes (true)
{}

ModelPrs_BRepRepresentationContent::~ModelPrs_BRepRepresentationContent() = default;

// A null handle also ends in nullptr, since dynamic_cast of a null pointer yields null. The caller
// does not own the result.
ModelPrs_BRepRepresentationContent* ModelPrs_BRepRepresentationContent::Of (const Handle(AIS_InteractiveObject)& theObject)
{
    if (auto* aPlain = dynamic_cast<ModelPrs_BRepRepresentationInteractiveObject*> (theObject.get())) {
        return &aPlain->Content();
    }
    if (auto* anOCC = dynamic_cast<ModelPrs_OCCBRepRepresentationInteractiveObject*> (theObject.get())) {
        return &anOCC->Content();
    }
    return nullptr;
}

void ModelPrs_BRepRepresentationContent::InitObject (AIS_InteractiveObject& theObject)
{
    // The shared highlight drawer comes with automatic triangulation already
    // off: it is never written here, since objects are made on many threads.
    theObject.SetHilightAttributes (ModelPrs_InteractiveObjectFactoryHelper::HilightDrawer());
    theObject.SetDynamicHilightAttributes (ModelPrs_InteractiveObjectFactoryHelper::DynamicHilightDrawer());
    theObject.SetHilightMode (0);
}

void ModelPrs_BRepRepresentationContent::SetAppearance (const ModelData_Appearance& theAppearance)
{
    // Setting an equal appearance keeps a prepared record, so that work is not thrown away for
    // nothing.
    if (theAppearance != myAppearance) {
        myAppearance = theAppearance;
        DropPrecomputed();
    }
}

TopoDS_Shape ModelPrs_BRepRepresentationContent::SelectedShape() const
{
    if (!myBody.IsNull()) {
        return myBody.ToOCC();
    }
    const ModelData_BodyList& aBodies = myRepresentation.Get();
    return aBodies.IsNull() ? TopoDS_Shape() : TopoDS_Shape (aBodies.ToOCC());
}

void ModelPrs_BRepRepresentationContent::Compute (const Handle(Prs3d_Drawer)& theDrawer,
                                                  const Handle(Prs3d_Presentation)& thePrs, int theMode) const
{
    std::unique_ptr<ModelPrs_PresentationRecord> aRecord;
    {
        // Only the pointer changes hands under the lock; replaying or building happens after it is
        // released. A record serves once: one made for mode 1 is dropped when mode 0 is asked for,
        // and mode 0 is built directly.
        std::lock_guard<std::mutex> aLock (myRecordMutex);
        myIsFresh = false;
        if (myRecordMode == theMode) {
            aRecord = std::move (myRecord);
        }
        myRecord.reset();
        myRecordMode = -1;
    }
    thePrs->Clear();
    if (aRecord) {
        aRecord->Replay (thePrs);
        return;
    }
    computeInto (theDrawer, thePrs, theMode);
}

void ModelPrs_BRepRepresentationContent::Precompute (AIS_InteractiveObject& theObject, const Handle(Prs3d_Drawer)& theLink,
                                                     int theMode)
{
    // Held during the whole recording, so a Compute on another thread waits for the result.
    // computeInto must therefore never lock this mutex, which is not recursive.
    std::lock_guard<std::mutex> aLock (myRecordMutex);
    if (!myIsFresh) {
        return;
    }
    // Cleared before the checks below, so a refused attempt also uses up the chance to record.
    myIsFresh = false;
    const Handle(Prs3d_Drawer)& aDrawer = theObject.Attributes();
    if (theObject.HasInteractiveContext() || aDrawer.IsNull() || theLink.IsNull() || !IsBRepMode (theMode)) {
        return;
    }
    // Outside a context the object's drawer needs this link to find the settings it does not own
    // itself.
    aDrawer->Link (theLink);
    myRecord = ModelPrs_PresentationRecord::Record (
        [this, &aDrawer, theMode] (const Handle(Graphic3d_Structure)& thePrs) { computeInto (aDrawer, thePrs, theMode); });
    myRecordMode = myRecord ? theMode : -1;
}

void ModelPrs_BRepRepresentationContent::DropPrecomputed()
{
    std::lock_guard<std::mutex> aLock (myRecordMutex);
    myRecord.reset();
    myRecordMode = -1;
}

void ModelPrs_BRepRepresentationContent::computeInto (const Handle(Prs3d_Drawer)& theDrawer,
                                                      const Handle(Prs3d_Presentation)& thePrs, int theMode) const
{
    if (myBody.IsNull() && myRepresentation.Get().IsNull()) {
        return;
    }
    if (!IsBRepMode (theMode)) {
        return;
    }
    if (!myBody.IsNull()) {
        ModelPrs_BRepRepresentationHelper::ComputeBody (myBody, myRepresentation, myAppearance, theDrawer, thePrs,
                                                        theMode, myPriorityOfSubshapes);
    } else {
        ModelPrs_BRepRepresentationHelper::ComputeRepresentation (myRepresentation, myAppearance, theDrawer, thePrs,
                                                                  theMode, myPriorityOfSubshapes);
    }
}

}
}
