/*
 * Runs a drag gizmo on a scene node: attaching it, reporting its active part, dragging, then
 * committing or undoing the move. A drag is StartTransformation, then Transform for each pointer
 * position, then StopTransformation. The gizmo holds the running step, and the stop multiplies it
 * into the node's transformation, converted through the ancestors' transformation captured at the
 * start. The view port is held weakly and looked up for each use. Work on the scene's objects is
 * done under the scene's recursive mutex in attaching, mode changes, position updates and release.
 */
#include <movri/ModelPrs_OCCManipulatorBackend.hxx>

#include <movri/ModelPrs_ManipulatorObserver.hxx>
#include <movri/ModelPrs_OCCHelper.hxx>
#include <movri/ModelPrs_OCCSceneBackend.hxx>
#include <movri/ModelPrs_OCCViewPortImplBackend.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>
#include <movri/ModelPrs_SceneNodeState.hxx>
#include <movri/helpers/ModelPrs_OCCManipulatorRules.hxx>

#include <movri/core/Base_Exception.hxx>

#include <boost/math/policies/error_handling.hpp>

#include <cmath>
#include <limits>
#include <string>

namespace movri {
namespace internal {

namespace {

constexpr double THE_POINTER_TOLERANCE  = 1e-18;  //!< squared pixels: a pointer that did not move
// Compared with 1 - |cos| of the angle between two directions. For small angles that is half the
// angle squared, so 1e-12 stands for about 1.4e-6 radians.
constexpr double THE_DIRECTION_TOLERANCE = 1e-12;
constexpr double THE_FOLLOW_TOLERANCE   = 1e-7;   //!< the gizmo follows objects moved farther

//! A pointer coordinate truncated toward zero to a pixel, held to the range
//! of int (a pointer far off screen must not overflow the conversion).
int ToPixel (double theCoordinate)
{
    // The comparison is negated so that NaN, which compares false with everything, also lands
    // here; the self-comparison then turns it into 0. Otherwise 12.9 gives 12, -12.9 gives -12,
    // and 1e12 is held at the largest int.
    if (!(theCoordinate > double (std::numeric_limits<int>::min()))) {
        return theCoordinate != theCoordinate ? 0 : std::numeric_limits<int>::min();
    }
    if (theCoordinate >= double (std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    return static_cast<int> (theCoordinate);
}

// The components are taken as sRGB. Quantity_Color keeps linear values, so passing them as linear
// RGB would shift the colours shown.
Quantity_Color ToOCC (const ModelData_Color& theColor)
{
    return Quantity_Color (theColor.R(), theColor.G(), theColor.B(), Quantity_TOC_sRGB);
}

}

// The ruler and protractor are constructed from myGizmo, so that member must stay declared, and
// thus initialised, before them.
ModelPrs_OCCManipulatorBackend::ModelPrs_OCCManipulatorBackend()
    : myLastMode (ModelPrs_MM_None),
      myGizmo (new ModelPrs_OCCManipulatorInteractiveObject()),
      myRuler (new ModelPrs_OCCRulerInteractiveObject (myGizmo)),
      myProtractor (new ModelPrs_OCCProtractorInteractiveObject (myGizmo)),
      myStarted (false)
{}

// Only lets go of the handles, in the reverse of their order of creation. Taking the objects out
// of the display is the work of ReleaseViewPort.
ModelPrs_OCCManipulatorBackend::~ModelPrs_OCCManipulatorBackend()
{
    myNode = ModelPrs_SceneNode();
    myViewPort.reset();
    myProtractor.Nullify();
    myRuler.Nullify();
    myGizmo.Nullify();
}

// Returns the scene's lock already held, so it lasts as long as the caller keeps the result.
// Throws when the view port is gone or has no scene; theCall puts the public method's name into
// the message. The mutex is recursive, so methods that hold it may call others that take it again.
std::unique_lock<std::recursive_mutex> ModelPrs_OCCManipulatorBackend::lockScene (const char* theCall) const
{
    const std::shared_ptr<ModelPrs_OCCViewPortImplBackend> aViewPort = myViewPort.lock();
    const std::shared_ptr<ModelPrs_OCCSceneBackend> aScene = aViewPort ? aViewPort->SceneBackend() : nullptr;
    if (!aScene) {
        throw Base_Exception (std::string ("ModelPrs_Manipulator::") + theCall
                              + ": the manipulator belongs to no view port attached to a scene");
    }
    return std::unique_lock<std::recursive_mutex> (aScene->Mutex());
}

namespace {

//! The topmost ancestor of theNode (theNode itself when it has no parent).
const ModelPrs_SceneNodeImpl* TopOf (const ModelPrs_SceneNode& theNode)
{
    // theNode must not be null, as its implementation is dereferenced at once. The callers test
    // for that first.
    const ModelPrs_SceneNodeImpl* aTop = theNode.Impl();
    while (aTop->Parent() != nullptr) {
        aTop = aTop->Parent();
    }
    return aTop;
}

}

bool ModelPrs_OCCManipulatorBackend::isInViewPortScene (const ModelPrs_SceneNode& theNode) const
{
    const std::shared_ptr<ModelPrs_OCCViewPortImplBackend> aViewPort = myViewPort.lock();
    const std::shared_ptr<ModelPrs_OCCSceneBackend> aScene = aViewPort ? aViewPort->SceneBackend() : nullptr;
    // Compares root pointers: a node taken out of the tree has a different topmost ancestor and
    // fails. Without a view port or scene the answer is false, not an exception.
    return aScene && !theNode.IsNull() && TopOf (theNode) == aScene->Root().Impl();
}

void ModelPrs_OCCManipulatorBackend::CheckAttachable (const ModelPrs_SceneNode& theNode) const
{
    const std::unique_lock<std::recursive_mutex> aLock = lockScene ("AttachTo");
    // A null node passes, because attaching to null means detaching.
    if (theNode.IsNull() || isInViewPortScene (theNode)) {
        return;
    }
    // Both cases are refused and differ only in the message: the top of the tree is no scene root
    // at all, or it is the root of another scene.
    if (!TopOf (theNode)->IsSceneRoot()) {
        throw Base_Exception ("ModelPrs_Manipulator::AttachTo: the node is in no scene (never added, or removed from it)");
    }
    throw Base_Exception ("ModelPrs_Manipulator::AttachTo: the node belongs to another scene than the view port's");
}

ModelPrs_ManipulatorMode ModelPrs_OCCManipulatorBackend::Mode() const
{
    return static_cast<ModelPrs_ManipulatorMode> (myGizmo->EnabledModes);
}

void ModelPrs_OCCManipulatorBackend::SetMode (ModelPrs_ManipulatorMode theMode)
{
    const unsigned anOld = myGizmo->EnabledModes;
    const unsigned aNew = static_cast<unsigned> (theMode);
    // Modes are bits. With 3 enabled before and 6 now, the added bits are 6 & ~3 = 4 and the
    // removed ones 3 & ~6 = 1; bit 2 stays active and is not switched again.
    const unsigned anAdded = aNew & ~anOld;
    const unsigned aRemoved = anOld & ~aNew;
    // With nothing attached, no context or no change, storing the mode is enough: AttachTo
    // activates whatever is enabled at that time.
    if (myGizmo->AttachedObjects.IsEmpty() || !myGizmo->HasInteractiveContext() || (anAdded == 0 && aRemoved == 0)) {
        myGizmo->EnabledModes = aNew;
        return;
    }
    // Refused without a scene before anything changes.
    const std::unique_lock<std::recursive_mutex> aLock = lockScene ("SetMode");
    myGizmo->EnabledModes = aNew;
    myGizmo->SetToUpdate();
    myGizmo->GetContext()->Update (myGizmo, Standard_True);
    // Presentation and selection are rebuilt with the new modes before ActivateModes switches
    // them.
    myGizmo->GetContext()->RecomputeSelectionOnly (myGizmo);
    myGizmo->ActivateModes (anAdded, aRemoved);
}

void ModelPrs_OCCManipulatorBackend::SetColor (const ModelData_Color& theColor, const ModelData_Color& theOtherColor,
                                               const ModelData_Color& theTextColor)
{
    const Quantity_Color aColor = ToOCC (theColor), anOther = ToOCC (theOtherColor), aText = ToOCC (theTextColor);
    myGizmo->SetColors (aColor, anOther, aText);
    for (int i = 0; i < 3; ++i) {
        myGizmo->Rotators[i].Color = myGizmo->Translators[i].Color = aColor;
        myGizmo->Rotators[i].OtherColor = myGizmo->Translators[i].OtherColor = anOther;
    }
    myGizmo->AxisColor = anOther;
    // Marks the gizmo as outdated without redrawing it; the new colours show when it is next
    // updated.
    myGizmo->SetToUpdate();
    myRuler->SetColor (aColor);
    myProtractor->SetColor (aColor);
}

void ModelPrs_OCCManipulatorBackend::AttachTo (const ModelPrs_SceneNode& theNode)
{
    // Forgets the previous drag, so that ResetTransformation cannot put an earlier node's start
    // placement on the new one.
    myStarted = false;
    myNodeStartTransformation = ModelData_Transformation();
    if (theNode.IsNull()) {
        Detach();
        return;
    }
    // Throws before the gizmo is changed, so a refused node leaves the current attachment in
    // place.
    CheckAttachable (theNode);
    const std::unique_lock<std::recursive_mutex> aLock = lockScene ("AttachTo");
    const AIS_ListOfInteractive anObjects = ModelPrs_OCCHelper::CollectInteractiveObjects (theNode);
    // A node that shows no objects gives the gizmo nothing to hold, so this ends as a detach and
    // not as an error.
    if (anObjects.IsEmpty()) {
        Detach();
        return;
    }
    myGizmo->AttachedObjects = anObjects;
    myGizmo->Recentre();

    const Handle(AIS_InteractiveContext) aContext = anObjects.First()->InteractiveContext();
    // The first object may not be in a context yet. The selection setup is then skipped, but the
    // gizmo is still shown in the view port.
    if (!aContext.IsNull()) {
        if (aContext->IsDisplayed (myGizmo)) {
            aContext->Update (myGizmo, Standard_False);
            aContext->RecomputeSelectionOnly (myGizmo);
        } else {
            aContext->Display (myGizmo, Standard_False);
        }
        // Mode -1 loads the gizmo for picking without activating a selection mode. ActivateModes
        // then turns on the enabled ones, with 0 for nothing to remove.
        aContext->Load (myGizmo, -1);
        myGizmo->ActivateModes (myGizmo->EnabledModes, 0);
    }
    DisplayInViewPort (myGizmo);
    // Set last, because a null myNode is how the other methods tell that nothing is attached.
    myNode = theNode;
}

// Clears the active part, the drag flag and the node, but leaves the objects where they are. A
// caller that wants an unfinished drag undone must do so first, since the list of objects is
// emptied here.
void ModelPrs_OCCManipulatorBackend::Detach()
{
    myGizmo->ActiveMode = ModelPrs_MM_None;
    myGizmo->ActiveAxisIndex = -1;
    myGizmo->Dragging = false;
    myGizmo->AttachedObjects.Clear();
    RemoveFromViewPort (myGizmo);
    // A drag cut short by the detach leaves no ruler or protractor behind.
    RemoveFromViewPort (myRuler);
    RemoveFromViewPort (myProtractor);
    myNode = ModelPrs_SceneNode();
}

void ModelPrs_OCCManipulatorBackend::ReleaseViewPort()
{
    // Comes before Detach, which clears both the drag flag and the list of objects to move back.
    if (myGizmo->Dragging) {
        // A drag that cannot end: the objects go back to where it found them.
        myGizmo->ApplyTransformation (gp_Trsf());
    }
    Detach();
    const std::shared_ptr<ModelPrs_OCCViewPortImplBackend> aViewPort = myViewPort.lock();
    if (const std::shared_ptr<ModelPrs_OCCSceneBackend> aScene = aViewPort ? aViewPort->SceneBackend() : nullptr) {
        const std::lock_guard<std::recursive_mutex> aLock (aScene->Mutex());
        const Handle(AIS_InteractiveObject) anObjects[] = { myGizmo, myRuler, myProtractor };
        for (const Handle(AIS_InteractiveObject)& anObject : anObjects) {
            const Handle(AIS_InteractiveContext) aContext = anObject->GetContext();
            // An object that was never displayed has no context and needs no removal.
            if (!aContext.IsNull()) {
                aContext->Remove (anObject, Standard_False);
            }
        }
    }
    // Dropped last, since the removals above find the view port and the scene through it.
    myViewPort.reset();
}

// The position is not needed: the active part and its placement are read from the gizmo. The
// observer hears about a part once per change, not on each call.
ModelPrs_ManipulatorDetection ModelPrs_OCCManipulatorBackend::Detect (const ModelData_Point2d&)
{
    const ModelData_Direction aDirection (myGizmo->ActivePlacement.Direction());
    const int aMode = myGizmo->ActiveMode;
    const double aDot = aDirection.ToOCC().Dot (myLastDirection.ToOCC());
    // The absolute value makes opposite directions count as the same axis: a dot product of -1
    // gives 0, a right angle gives 1. While the last mode is none, the direction is ignored.
    if (aMode != myLastMode || (myLastMode != ModelPrs_MM_None && 1.0 - std::abs (aDot) > THE_DIRECTION_TOLERANCE)) {
        DisplayInViewPort (myGizmo);
        myLastMode = aMode;
        myLastDirection = aDirection;
        if (ModelPrs_ManipulatorObserver* anObserver = Observer()) {
            anObserver->ModeChanged (static_cast<ModelPrs_ManipulatorMode> (myLastMode), myLastDirection);
        }
    }
    ModelPrs_ManipulatorDetection aDetection;
    aDetection.mode = static_cast<ModelPrs_ManipulatorMode> (myLastMode);
    aDetection.axis = ModelData_Axis1Placement (ModelData_Point (myGizmo->ActivePlacement.Location()), aDirection);
    return aDetection;
}

void ModelPrs_OCCManipulatorBackend::StartTransformation (const ModelData_Point2d&)
{
    // If the gizmo is already dragging, the start placements it holds are kept; storing them again
    // would make the moved state the new start.
    if (!myGizmo->Dragging) {
        myGizmo->StoreStartTransformations();
        const Handle(TopLoc_Datum3D)& aLocal = myGizmo->LocalTransformationGeom();
        myGizmo->StartOrientation = aLocal.IsNull() ? gp_Trsf() : aLocal->Transformation();
    }
    // Kept for ResetTransformation, which works only after a start.
    myNodeStartTransformation = myNode.Transformation();
    myStarted = true;
    myParentWorldTransformation = ModelData_Transformation();
    // Walks upward and multiplies each ancestor in on the left: a parent P and grandparent G give
    // G * P, which takes the node's parent space to world space.
    for (ModelPrs_SceneNode anAncestor = myNode.Parent(); !anAncestor.IsNull(); anAncestor = anAncestor.Parent()) {
        myParentWorldTransformation.PreMultiply (anAncestor.Transformation());
    }
    if (ModelPrs_ManipulatorObserver* anObserver = Observer()) {
        anObserver->StartTransformation();
    }
}

void ModelPrs_OCCManipulatorBackend::Transform (const ModelData_Point2d& thePosition)
{
    if (myNode.IsNull()) {
        // Let go of (the node left the scene mid-drag): the rest of the drag moves nothing.
        return;
    }
    ModelPrs_OCCManipulatorInteractiveObject& aGizmo = *myGizmo;
    {
        // Guards the gizmo's drag values. The block ends before the observer and the display
        // calls, because tbb::mutex is not recursive and they may need the gizmo again.
        const std::lock_guard<tbb::mutex> aLock (aGizmo.Mutex);
        const double dx = thePosition.X() - aGizmo.LastPointer.X();
        const double dy = thePosition.Y() - aGizmo.LastPointer.Y();
        if (dx * dx > THE_POINTER_TOLERANCE || dy * dy > THE_POINTER_TOLERANCE || dx * dx + dy * dy > THE_POINTER_TOLERANCE) {
            // Stored before the step is computed, so a step that fails is not tried again for the
            // same position.
            aGizmo.LastPointer = gp_XY (thePosition.X(), thePosition.Y());
            const std::shared_ptr<ModelPrs_OCCViewPortImplBackend> aViewPort = myViewPort.lock();
            // The camera of the view port the drag happens in.
            const Handle(V3d_View) aView = aViewPort ? aViewPort->View() : Handle(V3d_View)();
            ModelPrs_OCCHelper::logged_try_run ("ModelPrs_Manipulator drag step", [&]() {
                gp_Trsf aStep;
                // No step for this position: the return leaves only the lambda, and the previous
                // DragTransformation stays in force.
                if (!aGizmo.ObjectTransformation (aView, ToPixel (thePosition.X()), ToPixel (thePosition.Y()), aStep)) {
                    return;
                }
                if (aGizmo.ActiveMode == ModelPrs_MM_Rotation) {
                    const gp_Ax1 anAxis = ModelPrs_OCCManipulatorInteractiveObject::Axis (aGizmo.StartPosition, aGizmo.ActiveAxisIndex);
                    // The raw rotation is discarded and rebuilt from the snapped angle, about the
                    // axis taken from StartPosition. The snapped angle is also written back to
                    // PreviousAngle.
                    const double anAngle = ModelPrs_OCCManipulatorRules::SnapAngle (aGizmo.PreviousAngle);
                    aGizmo.PreviousAngle = anAngle;
                    aStep = gp_Trsf();
                    aStep.SetRotation (anAxis, anAngle);
                } else if (aGizmo.ActiveMode == ModelPrs_MM_Translation) {
                    // Modes other than rotation and translation keep their step unsnapped.
                    aStep.SetTranslationPart (ModelPrs_OCCManipulatorRules::SnapTranslation (aStep.TranslationPart()));
                }
                // Assigned, not multiplied onto the last one: the step describes the whole drag so
                // far, which is why the stop applies it just once.
                aGizmo.DragTransformation = aStep;
                aGizmo.Changed = true;
            });
        }
    }
    if (ModelPrs_ManipulatorObserver* anObserver = Observer()) {
        // A translation is reported as a length without sign; other modes report the angle. The
        // call is made even when the pointer has not moved.
        const double aValue = aGizmo.ActiveMode == ModelPrs_MM_Translation ? std::abs (aGizmo.Distance) : aGizmo.Angle;
        anObserver->Transformed (RelativeTransformation(), ModelData_Transformation (aGizmo.DragTransformation), aValue);
    }
    if (aGizmo.Changed) {
        DisplayInViewPort (myGizmo);
        if (aGizmo.ActiveMode == ModelPrs_MM_Rotation) {
            DisplayInViewPort (myProtractor);
        } else if (aGizmo.ActiveMode == ModelPrs_MM_Translation) {
            DisplayInViewPort (myRuler);
        }
    }
}

void ModelPrs_OCCManipulatorBackend::StopTransformation (const ModelData_Point2d&)
{
    ModelPrs_OCCManipulatorInteractiveObject& aGizmo = *myGizmo;
    if (!myNode.IsNull()) {
        DisplayInViewPort (myGizmo);
    }
    // An identity step means nothing moved, so the node, its boxes and its state are left alone.
    if (aGizmo.DragTransformation.Form() != gp_Identity && !myNode.IsNull()) {
        RemoveFromViewPort (myProtractor);
        RemoveFromViewPort (myRuler);
        myNode.SetTransformation (RelativeTransformation() * myNode.Transformation());
        const std::shared_ptr<ModelPrs_OCCViewPortImplBackend> aViewPort = myViewPort.lock();
        if (const std::shared_ptr<ModelPrs_OCCSceneBackend> aScene = aViewPort ? aViewPort->SceneBackend() : nullptr) {
            aScene->RecomputeBoxes (myNode);
        }
        // The attached objects carry the new placement already.
        myNode.Impl()->RemoveState (ModelPrs_SNS_TransformationChanged);
    }
    // Told after the node has its final transformation, and also when the drag moved nothing.
    if (ModelPrs_ManipulatorObserver* anObserver = Observer()) {
        anObserver->StopTransformation();
    }
    if (!aGizmo.AttachedObjects.IsEmpty() && aGizmo.Dragging) {
        aGizmo.LastPointer = gp_XY (0.0, 0.0);
        aGizmo.Angle = 0.0;
        aGizmo.Distance = 0.0;
        aGizmo.StartOrientation = gp_Trsf();
        aGizmo.DragTransformation = gp_Trsf();
        aGizmo.Dragging = false;
        // Mode and axis are carried over ClearActivePart, so the part that was dragged stays the
        // active one after the highlight is cleared.
        const int aMode = aGizmo.ActiveMode;
        const Standard_Integer anIndex = aGizmo.ActiveAxisIndex;
        aGizmo.ClearActivePart();
        aGizmo.ActiveMode = aMode;
        aGizmo.ActiveAxisIndex = anIndex;
        aGizmo.UpdateValues();
    }
}

void ModelPrs_OCCManipulatorBackend::ResetTransformation()
{
    // Needs an attached node and an earlier start. StopTransformation leaves myStarted set, so a
    // finished drag can be undone as well.
    if (myNode.IsNull() || !myStarted) {
        return;
    }
    // An identity step puts the displayed objects back to their stored start placements; the
    // node's own transformation follows below.
    myGizmo->ApplyTransformation (gp_Trsf());
    myGizmo->Recentre();
    DisplayInViewPort (myGizmo);
    myNode.SetTransformation (myNodeStartTransformation);
    ModelPrs_SceneNodeImpl* aNode = myNode.Impl();
    // Change bits are ORed in: the structural ones stay, as Invalidate keeps them.
    if (aNode->DataPointer() != nullptr) {
        aNode->AddState (ModelPrs_SNS_AllAttributes);
    }
    // Follows the AddState above on purpose: in the other order, that mask could set the bit again
    // and have a placement applied that the objects already carry.
    aNode->RemoveState (ModelPrs_SNS_TransformationChanged);
    aNode->AddState (ModelPrs_SNS_BoundingBoxDirty);
}

void ModelPrs_OCCManipulatorBackend::Highlight()
{
    myGizmo->SetActivePart (myGizmo->ActiveMode, myGizmo->ActiveAxisIndex);
}

void ModelPrs_OCCManipulatorBackend::Unhighlight()
{
    if (myNode.IsNull()) {
        return;
    }
    myGizmo->ClearActivePart();
    myGizmo->SetToUpdate();
    DisplayInViewPort (myGizmo);
}

void ModelPrs_OCCManipulatorBackend::UpdatePosition()
{
    if (myNode.IsNull()) {
        // Without a node there is no centre to follow.
        return;
    }
    const std::shared_ptr<ModelPrs_OCCViewPortImplBackend> aViewPort = myViewPort.lock();
    if (const std::shared_ptr<ModelPrs_OCCSceneBackend> aScene = aViewPort ? aViewPort->SceneBackend() : nullptr) {
        const std::lock_guard<std::recursive_mutex> aLock (aScene->Mutex());
        // An update took an attached object out of the display: the node left
        // the scene, and the gizmo lets go of it, or its presentation was built
        // anew (after an undo, say), and the gizmo follows the new objects.
        bool isTakenDown = false;
        // One object without a context is enough to show that the display was rebuilt or the node
        // removed, so the loop stops there.
        for (AIS_ListOfInteractive::Iterator anIter (myGizmo->AttachedObjects); anIter.More() && !isTakenDown; anIter.Next()) {
            isTakenDown = anIter.Value()->GetContext().IsNull();
        }
        if (isTakenDown && !isInViewPortScene (myNode)) {
            Detach();
            return;
        }
        if (isTakenDown) {
            const AIS_ListOfInteractive anObjects = ModelPrs_OCCHelper::CollectInteractiveObjects (myNode);
            // If the node shows no objects at the moment, the old list is kept and the next update
            // looks again.
            if (!anObjects.IsEmpty()) {
                myGizmo->ReplaceAttachedObjects (anObjects);
            }
        }
    }
    const gp_Ax2 aCentre = myGizmo->CentrePlacement();
    // Only the centre's location is compared and taken over; the directions of the gizmo's axes
    // stay as they are.
    if (myGizmo->Position.Location().Distance (aCentre.Location()) > THE_FOLLOW_TOLERANCE) {
        myGizmo->Position.SetLocation (aCentre.Location());
        myGizmo->UpdateLocalTransformation();
        DisplayInViewPort (myGizmo);
    }
}

// Does nothing once the view port is gone, so callers need no test of their own. Marking the
// object outdated first makes the view port show its current state and not an older presentation.
void ModelPrs_OCCManipulatorBackend::DisplayInViewPort (const Handle(AIS_InteractiveObject)& theObject) const
{
    if (const std::shared_ptr<ModelPrs_OCCViewPortImplBackend> aViewPort = myViewPort.lock()) {
        theObject->SetToUpdate();
        aViewPort->DisplayImmediately (theObject);
    }
}

void ModelPrs_OCCManipulatorBackend::RemoveFromViewPort (const Handle(AIS_InteractiveObject)& theObject) const
{
    if (const std::shared_ptr<ModelPrs_OCCViewPortImplBackend> aViewPort = myViewPort.lock()) {
        aViewPort->RemoveImmediately (theObject);
    }
}

// Converts the world-space step D into the node's parent space. The world placement P * L becomes
// D * P * L, so the new local one is (P^-1 * D * P) * L. For example, if P scales by 2 and D moves
// by 10 along X, the result moves by 5: x goes to 2x, then 2x + 10, then x + 5.
ModelData_Transformation ModelPrs_OCCManipulatorBackend::RelativeTransformation() const
{
    return myParentWorldTransformation.Inverted() * ModelData_Transformation (myGizmo->DragTransformation)
         * myParentWorldTransformation;
}

}
}
