#include <movri/ModelPrs_OCCSceneNodeVisitor.hxx>

#include <movri/ModelPrs_GeometryType.hxx>
#include <movri/ModelPrs_OCCSceneFlushDisplayerData.hxx>
#include <movri/ModelPrs_OCCSceneGeometryDisplayerData.hxx>
#include <movri/ModelPrs_OCCSceneNodeData.hxx>
#include <movri/ModelPrs_OCCSceneNodeDataManager.hxx>
#include <movri/ModelPrs_PolyVertexSetGeometry.hxx>
#include <movri/ModelPrs_SceneNodeFlushData.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>
#include <movri/ModelPrs_SceneNodeState.hxx>

#include <movri/core/ModelData_PolyVertexSet.hxx>

namespace movri {
namespace internal {

namespace {

enum : int
{
    PushedAppearance     = 0x1,
    PushedDisplayMode    = 0x4,
    PushedSelectionMode  = 0x20,
    PushedTransformation = 0x40,
    PushedVisibilityMode = 0x80
};

//! Pushes a node's own attributes and collects its geometry and flush request
//! (pointers to the node's own values: the node outlives the visit).
class SceneNodeAttributesVisitor : public ModelPrs_SceneNodeImpl::AttributeVisitor
{
public:
    explicit SceneNodeAttributesVisitor (ModelPrs_SceneNodeDisplayAttributes& theAttributes)
        : myAttributes (&theAttributes) {}

    void Visit (ModelPrs_SceneNodeFlushData* theFlushData) override { FlushRequest = theFlushData; }
    void Visit (ModelPrs_VisibilityMode* theMode) override
    {
        if (*theMode != ModelPrs_VM_Undefined && myAttributes->PushVisibilityMode (*theMode)) {
            Pushed |= PushedVisibilityMode;
        }
    }
    void Visit (ModelPrs_Geometry* theGeometry) override { Geometry = theGeometry; }
    void Visit (ModelPrs_SelectionMode* theMode) override
    {
        if (myAttributes->PushSelectionMode (*theMode)) {
            Pushed |= PushedSelectionMode;
        }
    }
    void Visit (ModelPrs_DisplayMode* theMode) override
    {
        if (myAttributes->PushDisplayMode (*theMode)) {
            Pushed |= PushedDisplayMode;
        }
    }
    void Visit (ModelData_Transformation* theTransformation) override
    {
        if (!theTransformation->IsIdentity()) {
            myAttributes->PushTransformation (*theTransformation);
            Pushed |= PushedTransformation;
        }
    }
    void Visit (ModelData_Appearance* theAppearance) override
    {
        if (myAttributes->PushAppearance (*theAppearance)) {
            Pushed |= PushedAppearance;
            ++Appearances;
        }
    }
    using ModelPrs_SceneNodeImpl::AttributeVisitor::Visit;

    const ModelPrs_SceneNodeFlushData* FlushRequest = nullptr;
    const ModelPrs_Geometry*           Geometry     = nullptr;
    int                                Pushed       = 0;
    int                                Appearances  = 0;

private:
    ModelPrs_SceneNodeDisplayAttributes* myAttributes;
};

bool IsPresented (const ModelPrs_SceneNodeData* theData)
{
    return theData && !theData->IsNull();
}

//! Bits that change nothing the walk reports: a path holding no others turns an
//! unchanged subtree into no list entries.
const int THE_NEUTRAL_BITS = ModelPrs_SNS_BoundingBoxDirty | ModelPrs_SNS_ChildrenChanged;

//! Path bit, beside the state bits, of a subtree that left the walk's tree for
//! a parent outside it (another scene, or a node of none).
const int THE_LEFT_TREE = 0x40000000;

}

ModelPrs_OCCSceneNodeVisitor::ModelPrs_OCCSceneNodeVisitor()
    : myManager (nullptr)
{
    myPath.reserve (64);
}

ModelPrs_OCCSceneNodeVisitor::ModelPrs_OCCSceneNodeVisitor (const ModelPrs_SceneNodeDisplayAttributes::Values& theInitial)
    : ModelPrs_OCCSceneNodeVisitor()
{
    if (!theInitial.Appearance.IsNull()) {
        myAttributes.PushAppearance (theInitial.Appearance);
    }
    if (theInitial.DisplayMode != ModelPrs_DM_Undefined) {
        myAttributes.PushDisplayMode (theInitial.DisplayMode);
    }
    if (theInitial.SelectionMode != ModelPrs_SM_Undefined) {
        myAttributes.PushSelectionMode (theInitial.SelectionMode);
    }
    if (!theInitial.Transformation.IsIdentity()) {
        myAttributes.PushTransformation (theInitial.Transformation);
    }
    if (theInitial.VisibilityMode != ModelPrs_VM_Undefined) {
        myAttributes.PushVisibilityMode (theInitial.VisibilityMode);
    }
}

ModelPrs_OCCSceneNodeVisitor::~ModelPrs_OCCSceneNodeVisitor() = default;

bool ModelPrs_OCCSceneNodeVisitor::VisitEnter (const ModelPrs_SceneNode& theNode, bool theRemoved)
{
    ModelPrs_SceneNodeImpl* aNode = theNode.Impl();
    if (myPath.empty()) {
        myWalkRoot = aNode;
    }
    const int aState = aNode->State();
    int aBits = aState | (myPath.empty() ? 0 : myPath.back().PathState);
    if (theRemoved && (aBits & ModelPrs_SNS_Removed) == 0 && !isAddedElsewhereInWalk (aNode)) {
        // Added since under a parent outside this tree: its subtree leaves this
        // scene's display as a removed one does.
        aBits |= ModelPrs_SNS_Removed | THE_LEFT_TREE;
    }
    myPath.push_back (Level {aState, aBits, 0, 0});

    // A raw pointer while only read; a counted one once it may leave the node.
    ModelPrs_SceneNodeData* aData = aNode->DataPointer();
    if (aBits & ModelPrs_SNS_Removed) {
        if (isForeign (aData)) {
            // Moved in from another scene and taken out again: the node keeps
            // the data, which serve no scene once they left the other one.
            // Data of a subtree that left for another scene serve that one.
            if ((aBits & THE_LEFT_TREE) == 0) {
                myForeignList.push_back (ModelPrs_OCCSceneData {boost::intrusive_ptr<ModelPrs_SceneNodeData> (aData)});
            }
        } else if (IsPresented (aData)) {
            myRemoveList.push_back (ModelPrs_OCCSceneData {boost::intrusive_ptr<ModelPrs_SceneNodeData> (aData)});
        }
        return true;
    }
    if (theRemoved) {
        // Added again elsewhere in this tree since: its subtree is walked there,
        // under the modes of its new path; here its subtree would inherit
        // the former parent's modes without its own.
        return false;
    }

    SceneNodeAttributesVisitor anAttributes (myAttributes);
    aNode->VisitAttributes (anAttributes);

    const ModelPrs_Geometry* aGeometry = anAttributes.Geometry;
    if (aGeometry != nullptr && !aGeometry->IsNull() && aGeometry->Type() == ModelPrs_GT_PolyVertexSet) {
        const ModelData_PolyVertexSet& aVertexSet = ModelPrs_PolyVertexSetGeometry (*aGeometry).PolyVertexSet();
        if (myAttributes.PushAppearance (aVertexSet.Appearance())) {
            anAttributes.Pushed |= PushedAppearance;
            ++anAttributes.Appearances;
        }
    }
    myPath.back().Pushed      = anAttributes.Pushed;
    myPath.back().Appearances = anAttributes.Appearances;

    if (aBits == 0) {
        return true;
    }

    // The host moved the node here from another scene before that scene's
    // update took it down: its object is still shown there. It leaves that
    // display and the node is built for this one.
    const bool isMovedIn = isForeign (aData);
    if (isMovedIn) {
        myForeignList.push_back (ModelPrs_OCCSceneData {boost::intrusive_ptr<ModelPrs_SceneNodeData> (aData)});
        aNode->SetData (boost::intrusive_ptr<ModelPrs_SceneNodeData>());
        aData = nullptr;
    }

    // The candidate is made only when it is queued: its record of the inherited
    // values is the one of this moment, which nothing below changes.
    const bool hasGeometry = aGeometry != nullptr && !aGeometry->IsNull();
    const bool hasFlush    = !hasGeometry && anAttributes.FlushRequest != nullptr && !anAttributes.FlushRequest->IsNull();
    auto makeCandidate = [&]() -> boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData> {
        if (hasGeometry) {
            return new ModelPrs_OCCSceneGeometryDisplayerData (theNode, myAttributes.Current(), *aGeometry);
        }
        return new ModelPrs_OCCSceneFlushDisplayerData (theNode, myAttributes.Current(), *anAttributes.FlushRequest);
    };
    const bool hasCandidate = hasGeometry || hasFlush;

    const ModelPrs_VisibilityMode aVisibility = myAttributes.VisibilityMode();
    // Hidden nodes are not built; ghosts are, to be drawn as ghosts.
    const bool isBuilt    = aVisibility == ModelPrs_VM_Visible || aVisibility == ModelPrs_VM_Ghost;
    const bool isFresh    = (aBits & (ModelPrs_SNS_Added | ModelPrs_SNS_ReAdded)) != 0;
    const int  aRebuild   = ModelPrs_SNS_FlushDataChanged | ModelPrs_SNS_GeometryChanged;

    bool toDetach = (aBits & aRebuild) != 0 && IsPresented (aData);
    if (!toDetach && IsPresented (aData) && myManager != nullptr
     && (isFresh || (aBits & ModelPrs_SNS_AppearanceChanged) != 0)) {
        // Re-colouring a prototype that other nodes share would re-colour them
        // too: such a node leaves the shared entry and is built for its own
        // (geometry, appearance) pair instead.
        const ModelPrs_OCCSceneNodeData* anOCCData = dynamic_cast<const ModelPrs_OCCSceneNodeData*> (aData);
        if (anOCCData != nullptr
         && myManager->Users (anOCCData->Geometry(), anOCCData->Appearance()) > 1
         && !(myAttributes.Appearance() == anOCCData->Appearance())) {
            toDetach = true;
        }
    }
    if (toDetach) {
        boost::intrusive_ptr<ModelPrs_SceneNodeData> aHeld (aData);
        aHeld->Remove();
        aNode->SetData (boost::intrusive_ptr<ModelPrs_SceneNodeData>());
        myRemoveList.push_back (ModelPrs_OCCSceneData {aHeld});
        if (hasCandidate && isBuilt) {
            myDisplayerData.push_back (makeCandidate());
        }
        return true;
    }

    // A node never built (first placed under a hidden group) is built once its
    // path or its own mode lets it show.
    const bool isNewlyShown = !aData && (isFresh || (aBits & ModelPrs_SNS_VisibilityModeChanged) != 0);
    if (hasCandidate && isBuilt && ((aBits & aRebuild) != 0 || isMovedIn || isNewlyShown)) {
        myDisplayerData.push_back (makeCandidate());
        return true;
    }
    if (!aData) {
        return true;
    }
    if (aData->IsNull()) {
        return true;
    }

    bool isAppearanceQueued = false;
    bool isTransformed      = false;
    if (isFresh || (aBits & ModelPrs_SNS_AppearanceChanged) != 0) {
        myAppearanceList.push_back (ModelPrs_OCCSceneDataToUpdateAppearance {boost::intrusive_ptr<ModelPrs_SceneNodeData> (aData),
                                                                             myAttributes.Appearance()});
        isAppearanceQueued = true;
    }
    if (isFresh || (aBits & ModelPrs_SNS_TransformationChanged) != 0) {
        myTransformList.push_back (ModelPrs_OCCSceneDataToTransform {boost::intrusive_ptr<ModelPrs_SceneNodeData> (aData),
                                                                     myAttributes.Transformation()});
        isTransformed = true;
    }
    switch (aVisibility) {
        case ModelPrs_VM_Visible:
            if ((aBits & (ModelPrs_SNS_DisplayModeChanged | ModelPrs_SNS_SelectionModeChanged | ModelPrs_SNS_VisibilityModeChanged)) != 0
             || isTransformed || isAppearanceQueued) {
                myDisplayList.push_back (ModelPrs_OCCSceneDataToDisplay {boost::intrusive_ptr<ModelPrs_SceneNodeData> (aData),
                                                                         myAttributes.DisplayMode(), myAttributes.SelectionMode(),
                                                                         ModelPrs_VM_Visible});
            }
            break;
        case ModelPrs_VM_Ghost:
            if ((aBits & ModelPrs_SNS_VisibilityModeChanged) != 0 || isTransformed) {
                myGhostList.push_back (ModelPrs_OCCSceneData {boost::intrusive_ptr<ModelPrs_SceneNodeData> (aData)});
            }
            break;
        case ModelPrs_VM_Hidden:
            // Moved here from where it showed: hidden by its new path.
            if ((aBits & ModelPrs_SNS_VisibilityModeChanged) != 0 || isFresh) {
                myEraseList.push_back (ModelPrs_OCCSceneData {boost::intrusive_ptr<ModelPrs_SceneNodeData> (aData)});
            }
            break;
        default:
            break;
    }
    return true;
}

bool ModelPrs_OCCSceneNodeVisitor::isForeign (const ModelPrs_SceneNodeData* theData) const
{
    if (myManager == nullptr || !IsPresented (theData)) {
        return false;
    }
    const ModelPrs_OCCSceneNodeData* anOCCData = dynamic_cast<const ModelPrs_OCCSceneNodeData*> (theData);
    return anOCCData != nullptr && anOCCData->Manager() && anOCCData->Manager().get() != myManager;
}

void ModelPrs_OCCSceneNodeVisitor::VisitLeave (const ModelPrs_SceneNode& theNode, bool theRemoved)
{
    ModelPrs_SceneNodeImpl* aNode = theNode.Impl();
    const Level aLevel = myPath.back();
    if ((aLevel.PathState & ModelPrs_SNS_Removed) == 0 && !theRemoved) {
        if (aLevel.Pushed & PushedDisplayMode)    { myAttributes.PopDisplayMode(); }
        if (aLevel.Pushed & PushedSelectionMode)  { myAttributes.PopSelectionMode(); }
        if (aLevel.Pushed & PushedVisibilityMode) { myAttributes.PopVisibilityMode(); }
        if (aLevel.Pushed & PushedTransformation) { myAttributes.PopTransformation(); }
        for (int i = 0; i < aLevel.Appearances; ++i) {
            myAttributes.PopAppearance();
        }
    }
    myPath.pop_back();
    if (theRemoved) {
        aNode->RemoveState (ModelPrs_SNS_Removed);
        if ((aLevel.PathState & ModelPrs_SNS_Removed) == 0) {
            // Added again elsewhere in this tree: its own removed children wait
            // for its visit under its new parent.
            return;
        }
    } else {
        aNode->ResetState();
    }
    aNode->ClearRemovedChildren();
}

bool ModelPrs_OCCSceneNodeVisitor::isAddedElsewhereInWalk (const ModelPrs_SceneNodeImpl* theNode) const noexcept
{
    const ModelPrs_SceneNodeImpl* aTop = theNode;
    while (aTop->Parent() != nullptr) {
        aTop = aTop->Parent();
    }
    return aTop != theNode && aTop == myWalkRoot;
}

bool ModelPrs_OCCSceneNodeVisitor::isUnchanged (const ModelPrs_SceneNodeImpl* theNode) const noexcept
{
    const int aPath = myPath.empty() ? 0 : myPath.back().PathState;
    return !theNode->IsSubtreeChanged() && (aPath & ~THE_NEUTRAL_BITS) == 0;
}

void ModelPrs_OCCSceneNodeVisitor::Walk (const ModelPrs_SceneNode& theNode, bool theRemoved)
{
    if (!theRemoved && isUnchanged (theNode.Impl())) {
        return;
    }
    if (!VisitEnter (theNode, theRemoved)) {
        VisitLeave (theNode, theRemoved);
        return;
    }
    const std::size_t aBase = myFrames.size();
    if (theRemoved) {
        myFrames.push_back (Frame {nullptr, theNode, true, 0});
    } else {
        myFrames.push_back (Frame {&theNode, ModelPrs_SceneNode(), false, 0});
    }
    while (myFrames.size() > aBase) {
        Frame& aTop = myFrames.back();
        ModelPrs_SceneNodeImpl* anImpl = aTop.Node().Impl();
        const std::size_t aNbChildren = anImpl->Children().size();
        if (aTop.Index < aNbChildren) {
            const ModelPrs_SceneNode& aNext = anImpl->Children()[aTop.Index++];
            if (aNext.IsNull() || isUnchanged (aNext.Impl())) {
                continue;
            }
            if (VisitEnter (aNext, false)) {
                myFrames.push_back (Frame {&aNext, ModelPrs_SceneNode(), false, 0});
            } else {
                VisitLeave (aNext, false);
            }
        } else if (aTop.Index - aNbChildren < anImpl->RemovedChildren().size()) {
            ModelPrs_SceneNode aNext = anImpl->RemovedChildren()[aTop.Index - aNbChildren];
            ++aTop.Index;
            if (aNext.IsNull()) {
                continue;
            }
            // A removed member may hold an ancestor of the walk again: skip such a cycle.
            const ModelPrs_SceneNodeImpl* aNextImpl = aNext.Impl();
            bool isCycle = false;
            for (std::size_t i = aBase; i < myFrames.size() && !isCycle; ++i) {
                isCycle = myFrames[i].Node().Impl() == aNextImpl;
            }
            if (isCycle) {
                continue;
            }
            if (VisitEnter (aNext, true)) {
                myFrames.push_back (Frame {nullptr, std::move (aNext), true, 0});
            } else {
                VisitLeave (aNext, true);
            }
        } else {
            Frame aDone = std::move (aTop);
            myFrames.pop_back();
            VisitLeave (aDone.Node(), aDone.Removed);
            if (!aDone.Removed) {
                anImpl->SetSubtreeUnchanged();
            }
        }
    }
}

}
}
