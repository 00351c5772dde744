/*
 * Recomputes the cached boxes of a scene node subtree and sums visible and ghost geometry into two
 * scene boxes. Run walks the tree with VisitEnter and VisitLeave, which share a stack of levels
 * holding inherited placement, visibility and change state. With parallel boxing on, a first walk
 * only collects jobs, the jobs are boxed side by side, and a second walk takes the results in the
 * same order. Subtrees unchanged since an earlier pass are added whole from the record kept on
 * their node.
 */
#include <movri/ModelPrs_SceneNodeBoundingBoxCalculator.hxx>

#include <movri/ModelPrs_Helper.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>
#include <movri/ModelPrs_SceneNodeState.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <utility>

namespace movri {
namespace internal {

namespace {

//! Fewer boxes than this are taken one after the other in the pass itself.
constexpr std::size_t THE_LEAST_PARALLEL_BOXES = 32;

#if defined(__SANITIZE_THREAD__)
//! ThreadSanitizer cannot see oneTBB's own synchronisation: under it the pass
//! boxes one node after the other, and what it reports is the pass's own.
constexpr bool THE_BOXES_SIDE_BY_SIDE = false;
#else
constexpr bool THE_BOXES_SIDE_BY_SIDE = true;
#endif

//! The kinds whose boxes read only their own data, so many are taken at once.
bool IsBoxedSideBySide (const ModelPrs_Geometry& theGeometry)
{
    // A kind not listed here is boxed in the second walk, one node at a time.
    switch (theGeometry.Type()) {
        case ModelPrs_GT_Body:
        case ModelPrs_GT_BRepRepresentation:
        case ModelPrs_GT_PolyVertexSet:
        case ModelPrs_GT_PolyRepresentation:
            return true;
        default:
            return false;
    }
}

}

//! Reads the attributes the pass needs in one go over the attribute list.
class ModelPrs_SceneNodeBoundingBoxCalculator::BoxAttributeReader : public ModelPrs_SceneNodeImpl::AttributeVisitor
{
public:
    // A field keeps its default when the node has no attribute of that kind. The two pointers
    // refer to the node's own values, so read them before the attributes change.
    ModelPrs_VisibilityMode         Visibility = ModelPrs_VM_Undefined;
    const ModelData_Transformation* Trsf       = nullptr;
    const ModelPrs_Geometry*        Geometry   = nullptr;

    void Visit (ModelPrs_VisibilityMode* theMode) override { Visibility = *theMode; }
    void Visit (ModelData_Transformation* theTrsf) override { Trsf = theTrsf; }
    void Visit (ModelPrs_Geometry* theGeometry) override { Geometry = theGeometry; }
};

ModelPrs_SceneNodeBoundingBoxCalculator::ModelPrs_SceneNodeBoundingBoxCalculator()
{
    // A tree up to 64 levels deep is walked without reallocating the stack; a deeper one makes it
    // grow.
    myLevels.reserve (64);
}

void ModelPrs_SceneNodeBoundingBoxCalculator::Run (const ModelPrs_SceneNode& theStart)
{
    if (theStart.IsNull()) {
        return;
    }
    ModelPrs_SceneNode aStart (theStart);
    if (myIsParallel && THE_BOXES_SIDE_BY_SIDE) {
        // The first walk makes the pass's choices, which depend on state the
        // pass changes only behind itself, and collects the boxes to take.
        myIsCollecting = true;
        if (VisitEnter (aStart)) {
            VisitChildNodes (aStart.Impl()->Children(), *this);
        }
        VisitLeave (aStart);
        myIsCollecting = false;
        // No level may be left over here: an empty stack is what makes VisitEnter read the
        // ancestors and addSceneBoxes write to the scene boxes.
        myLevels.clear();
        myTakenWhole = nullptr;
    }
    if (myJobs.size() >= THE_LEAST_PARALLEL_BOXES) {
        tbb::parallel_for (tbb::blocked_range<std::size_t> (0, myJobs.size()), [this] (const tbb::blocked_range<std::size_t>& theRange) {
            for (std::size_t i = theRange.begin(); i != theRange.end(); ++i) {
                // A task writes only the Box of its own job and myJobs keeps its size during the
                // loop, so the tasks need no lock.
                BoxJob& aJob = myJobs[i];
                aJob.Box = ModelPrs_Helper::BndBox (*aJob.Geometry, aJob.Product);
            }
        });
    } else {
        // With 31 jobs or fewer the list is dropped, and geometryBox then computes the boxes
        // during the second walk.
        myJobs.clear();
    }
    myNextJob = 0;
    if (VisitEnter (aStart)) {
        VisitChildNodes (aStart.Impl()->Children(), *this);
    }
    VisitLeave (aStart);
    // Jobs refer to nodes and geometry by pointer, so none are kept after the run.
    myJobs.clear();
    myNextJob = 0;
}

ModelData_Box ModelPrs_SceneNodeBoundingBoxCalculator::geometryBox (const ModelPrs_SceneNodeImpl* theNode,
                                                                    const ModelPrs_Geometry& theGeometry,
                                                                    const ModelData_Transformation& theProduct)
{
    // Jobs were queued in walk order, so it is enough to look at the next one. A node that queued
    // no job does not match; its box is computed below and the cursor stays where it is.
    if (myNextJob < myJobs.size() && myJobs[myNextJob].Node == theNode) {
        return myJobs[myNextJob++].Box;
    }
    return ModelPrs_Helper::BndBox (theGeometry, theProduct);
}

// Derives a node's level from the one outside it. State bits only accumulate, so a dirty ancestor
// makes its descendants count as dirty too.
ModelPrs_SceneNodeBoundingBoxCalculator::Level
ModelPrs_SceneNodeBoundingBoxCalculator::inner (const Level& theOuter, int theState, const BoxAttributeReader& theReader)
{
    Level aLevel;
    aLevel.State      = theOuter.State | theState;
    // An undefined mode on one side gives way to the other. With both defined the larger, more
    // hidden value wins, so a visible node under a hidden one stays hidden.
    aLevel.Visibility = theReader.Visibility == ModelPrs_VM_Undefined ? theOuter.Visibility
                      : theOuter.Visibility == ModelPrs_VM_Undefined ? theReader.Visibility
                      : std::max (theOuter.Visibility, static_cast<int> (theReader.Visibility));
    // Goes into the node's record, where canTakeWhole compares it with the outer visibility of a
    // later pass.
    aLevel.Inherited  = theOuter.Visibility;
    aLevel.Product    = theOuter.Product;
    if (theReader.Trsf && !theReader.Trsf->IsIdentity()) {
        aLevel.Product.Multiply (*theReader.Trsf);
    }
    aLevel.HasGeometry = false;
    return aLevel;
}

// Collects the parents from the nearest one up, then folds them from the root down, because inner
// needs the outer level first. For a node under B under A the chain is B, A and the fold runs A,
// B. A node with no parent gets the plain start level.
ModelPrs_SceneNodeBoundingBoxCalculator::Level
ModelPrs_SceneNodeBoundingBoxCalculator::ancestorsOf (ModelPrs_SceneNodeImpl* theNode)
{
    std::vector<ModelPrs_SceneNodeImpl*> aChain;
    for (ModelPrs_SceneNodeImpl* anAncestor = theNode->Parent(); anAncestor != nullptr; anAncestor = anAncestor->Parent()) {
        aChain.push_back (anAncestor);
    }
    Level aLevel;
    aLevel.State       = 0;
    aLevel.Visibility  = ModelPrs_VM_Undefined;
    aLevel.Inherited   = ModelPrs_VM_Undefined;
    aLevel.HasGeometry = false;
    for (auto anIt = aChain.rbegin(); anIt != aChain.rend(); ++anIt) {
        BoxAttributeReader aReader;
        (*anIt)->VisitAttributes (aReader);
        aLevel = inner (aLevel, (*anIt)->State(), aReader);
    }
    return aLevel;
}

// The record can be reused only if the subtree is not marked changed, no outer level is dirty and
// the inherited visibility is the recorded one. A node with children also needs its stored sums; a
// leaf does without them, as VisitLeave works from its own box.
bool ModelPrs_SceneNodeBoundingBoxCalculator::canTakeWhole (const ModelPrs_SceneNodeImpl& theNode, const Level& theOuter)
{
    const ModelPrs_SceneNodeImpl::BoxPassRecord& aRecord = theNode.BoxPass();
    return !theNode.IsSubtreeBoxChanged()
        && (theOuter.State & (ModelPrs_SNS_BoundingBoxDirty | ModelPrs_SNS_ChildrenChanged)) == 0
        && aRecord.Inherited == theOuter.Visibility
        && (theNode.Children().empty() || aRecord.Subtree);
}

// Returns false only for a subtree taken whole, whose children are then skipped. VisitLeave must
// still follow for that node, since it adds the recorded boxes and resets myTakenWhole.
bool ModelPrs_SceneNodeBoundingBoxCalculator::VisitEnter (const ModelPrs_SceneNode& theNode)
{
    ModelPrs_SceneNodeImpl* aNode = theNode.Impl();
    // A subtree with no change since a pass walked it, under the placement and
    // visibility it had then, keeps its boxes: its cached record is taken whole.
    if (!myLevels.empty() && canTakeWhole (*aNode, myLevels.back())) {
        myTakenWhole = aNode;
        return false;
    }
    BoxAttributeReader aReader;
    aNode->VisitAttributes (aReader);

    // A walk that starts below the root inherits what the node's ancestors
    // give it: their placement, visibility and change state.
    Level aLevel = inner (myLevels.empty() ? ancestorsOf (aNode) : myLevels.back(), aNode->State(), aReader);
    aLevel.HasGeometry = aReader.Geometry && !aReader.Geometry->IsNull();
    myLevels.push_back (std::move (aLevel));

    Level& aTop = myLevels.back();
    const bool anIsDirty = (aTop.State & (ModelPrs_SNS_BoundingBoxDirty | ModelPrs_SNS_ChildrenChanged)) != 0;
    if (myIsCollecting) {
        // Same condition as the one that leads to geometryBox below, so jobs and requests match
        // up. Collecting changes no node, which lets the second walk find the same dirty bits.
        if ((anIsDirty || !aNode->Children().empty()) && aTop.HasGeometry && IsBoxedSideBySide (*aReader.Geometry)) {
            myJobs.push_back ({ aNode, aReader.Geometry, aTop.Product, ModelData_Box() });
        }
        return true;
    }
    if (!anIsDirty && aNode->Children().empty()) {
        // A clean leaf keeps its cached box, which is its geometry's box.
        if (aTop.HasGeometry) {
            aTop.GeometryBox = aNode->Box();
        }
        return true;
    }
    // A clean node with children is rebuilt too, since something below it may have changed. It
    // starts from its own geometry, and the children add their boxes as they are left.
    ModelData_Box& aBox = aNode->ChangeBox();
    aBox.Clear();
    if (aTop.HasGeometry) {
        aTop.GeometryBox = geometryBox (aNode, *aReader.Geometry, aTop.Product);
        aBox = aTop.GeometryBox;
    }
    if (anIsDirty) {
        // The level holds its own copy of the bits, so descendants still see the dirty state after
        // it is cleared on the node.
        aNode->RemoveState (ModelPrs_SNS_BoundingBoxDirty | ModelPrs_SNS_ChildrenChanged);
    }
    return true;
}

void ModelPrs_SceneNodeBoundingBoxCalculator::VisitLeave (const ModelPrs_SceneNode& theNode)
{
    ModelPrs_SceneNodeImpl* aNode = theNode.Impl();
    if (myIsCollecting) {
        // A node taken whole pushed no level, so a pop here would remove its parent's.
        if (aNode == myTakenWhole) {
            myTakenWhole = nullptr;
        } else if (!myLevels.empty()) {
            myLevels.pop_back();
        }
        return;
    }
    // Children are left before their parent, so the node's box is complete by now.
    if (ModelPrs_SceneNodeImpl* aParent = aNode->Parent()) {
        aParent->ChangeBox().Add (aNode->Box());
    }
    if (aNode == myTakenWhole) {
        myTakenWhole = nullptr;
        const ModelPrs_SceneNodeImpl::BoxPassRecord& aRecord = aNode->BoxPass();
        // A leaf has no stored sums: its box is its own geometry's box and counts by the recorded
        // visibility.
        if (aRecord.Subtree) {
            addSceneBoxes (aRecord.Subtree->Visible, aRecord.Subtree->Ghost);
        } else {
            addOwnGeometry (aRecord.Own, aNode->Box());
        }
        return;
    }
    if (myLevels.empty()) {
        return;
    }
    // The scene boxes take each node's own geometry only: a node's box also holds
    // its descendants, which count by their own inherited visibility.
    Level& aTop = myLevels.back();
    ModelPrs_SceneNodeImpl::BoxPassRecord& aRecord = aNode->ChangeBoxPass();
    aRecord.Own = aTop.HasGeometry ? static_cast<signed char> (aTop.Visibility)
                                   : ModelPrs_SceneNodeImpl::BoxPassRecord::THE_NOT_WALKED;
    aRecord.Inherited = static_cast<signed char> (aTop.Inherited);
    // Must come before the sums are stored below, so that they include the node's own geometry.
    addOwnGeometry (aRecord.Own, aTop.GeometryBox);
    if (aNode->Children().empty()) {
        aRecord.Subtree.reset();
    } else {
        if (!aRecord.Subtree) {
            aRecord.Subtree.reset (new ModelPrs_SceneNodeImpl::BoxPassRecord::SceneBoxes());
        }
        aRecord.Subtree->Visible = aTop.SubtreeVisible;
        aRecord.Subtree->Ghost = aTop.SubtreeGhost;
    }
    aNode->SetSubtreeBoxUnchanged();
    // Copied because aTop refers into myLevels and ends with the pop. After the pop the sums go to
    // the parent's level, or to the scene boxes for the start node.
    const ModelData_Box aVisible = aTop.SubtreeVisible, aGhost = aTop.SubtreeGhost;
    myLevels.pop_back();
    addSceneBoxes (aVisible, aGhost);
}

void ModelPrs_SceneNodeBoundingBoxCalculator::addSceneBoxes (const ModelData_Box& theVisible, const ModelData_Box& theGhost)
{
    // The innermost open level takes the boxes; with none open they go to the results of the pass.
    ModelData_Box& aVisible = myLevels.empty() ? myVisibleBox : myLevels.back().SubtreeVisible;
    ModelData_Box& aGhost = myLevels.empty() ? myGhostBox : myLevels.back().SubtreeGhost;
    aVisible.Add (theVisible);
    aGhost.Add (theGhost);
}

void ModelPrs_SceneNodeBoundingBoxCalculator::addOwnGeometry (int theVisibility, const ModelData_Box& theBox)
{
    // Only visible and ghost geometry counts towards a sum; hidden geometry is left out of both.
    switch (theVisibility) {
        case ModelPrs_VM_Visible: addSceneBoxes (theBox, ModelData_Box()); break;
        case ModelPrs_VM_Ghost:   addSceneBoxes (ModelData_Box(), theBox); break;
        default: break;
    }
}

}
}
