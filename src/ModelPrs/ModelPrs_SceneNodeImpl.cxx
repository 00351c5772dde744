/*
 * Implements a scene tree node: its child lists, its optional attributes and the walks over them.
 * Adding or removing a child rewires parent pointers and sets state bits, and a child that was
 * already shown waits in a removed list until ClearRemovedChildren() empties it. The setters go
 * through setValue(), which records presence and order and raises change bits only on a real
 * change. Walks and destruction use explicit stacks instead of recursion, so a deep tree does not
 * exhaust the call stack. Parents hold counted handles to children, while the pointer back to the
 * parent is plain and must be cleared by hand.
 */
#include <movri/ModelPrs_SceneNodeImpl.hxx>

#include <movri/ModelPrs_ExtendedSceneNodeVisitor.hxx>
#include <movri/ModelPrs_SceneNodeData.hxx>
#include <movri/ModelPrs_SceneNodeVisitor.hxx>


#include <algorithm>
#include <unordered_set>
#include <utility>

namespace movri {
namespace internal {

ModelPrs_SceneNodeImpl::AttributeVisitor::~AttributeVisitor() = default;
// The overload is picked by the type of the slot pointer. Each one does nothing, so a kind that a
// visitor does not handle is passed over.
void ModelPrs_SceneNodeImpl::AttributeVisitor::Visit (ModelPrs_SceneNodeFlushData*) {}
void ModelPrs_SceneNodeImpl::AttributeVisitor::Visit (ModelPrs_VisibilityMode*) {}
void ModelPrs_SceneNodeImpl::AttributeVisitor::Visit (std::shared_ptr<ModelPrs_SceneNode::Data>*) {}
void ModelPrs_SceneNodeImpl::AttributeVisitor::Visit (boost::intrusive_ptr<ModelPrs_SceneNodeData>*) {}
void ModelPrs_SceneNodeImpl::AttributeVisitor::Visit (ModelPrs_Geometry*) {}
void ModelPrs_SceneNodeImpl::AttributeVisitor::Visit (ModelPrs_SelectionMode*) {}
void ModelPrs_SceneNodeImpl::AttributeVisitor::Visit (ModelPrs_DisplayMode*) {}
void ModelPrs_SceneNodeImpl::AttributeVisitor::Visit (ModelData_Transformation*) {}
void ModelPrs_SceneNodeImpl::AttributeVisitor::Visit (ModelData_Appearance*) {}

namespace {

//! Room for one more element, growing geometrically: taken before a structural
//! change so that a failing allocation leaves the node unchanged.
void ReserveOneMore (ModelPrs_SceneNodeImpl::NodeVector& theNodes)
{
    // A full vector of capacity 4 grows to 8, and an empty one starts at 2. Doubling keeps
    // repeated additions cheap, where reserving just one more place could copy the whole list each
    // time.
    if (theNodes.size() == theNodes.capacity()) {
        theNodes.reserve (std::max<std::size_t> (2, 2 * theNodes.capacity()));
    }
}

}

// The first myNbAttributes entries of myOrder list the attributes that are set, and myPresent has
// one bit for each of them. myRemovedHolds counts the removed lists that hold this node, so every
// change to such a list must adjust it.
ModelPrs_SceneNodeImpl::ModelPrs_SceneNodeImpl()
    : myState (0),
      myParent (nullptr),
      myPresent (0),
      myNbAttributes (0),
      myOrder(),
      mySubtreeChanged (false),
      myRemovedHolds (0),
      myVisibilityMode (ModelPrs_VM_Undefined),
      mySelectionMode (ModelPrs_SM_Undefined),
      myDisplayMode (ModelPrs_DM_Undefined)
{}

ModelPrs_SceneNodeImpl::~ModelPrs_SceneNodeImpl()
{
    if (myData) {
        // The extra reference keeps the data object alive until Remove() returns, even if that
        // call makes the node drop its own.
        boost::intrusive_ptr<ModelPrs_SceneNodeData> aData = myData;
        aData->Remove();
    }
    // Attributes first, then the removed list and the children.
    myData.reset();
    myFlushData = ModelPrs_SceneNodeFlushData();
    myUserData.reset();
    myGeometry.Nullify();
    myAppearance.Nullify();
    myPresent      = 0;
    myNbAttributes = 0;

    // Release the subtree without recursing: a child whose last handle is ours gives
    // its own lists to the work list before it dies, so each destructor sees empty lists.
    NodeVector aPending;
    aPending.swap (myChildren);
    // The counts go down while the handles still keep the nodes alive.
    for (const ModelPrs_SceneNode& aNode : myRemovedChildren) {
        if (ModelPrs_SceneNodeImpl* anImpl = aNode.Impl()) {
            --anImpl->myRemovedHolds;
        }
    }
    aPending.insert (aPending.end(), myRemovedChildren.begin(), myRemovedChildren.end());
    myRemovedChildren.clear();
    while (!aPending.empty()) {
        ModelPrs_SceneNode aNode = std::move (aPending.back());
        aPending.pop_back();
        ModelPrs_SceneNodeImpl* anImpl = aNode.Impl();
        if (!anImpl) {
            continue;
        }
        // A node from the removed list may already have another parent, whose link must stay.
        if (anImpl->myParent == this) {
            anImpl->myParent = nullptr;
        }
        // A count of 1 means aNode is the last handle, so the node dies at the end of this pass.
        // With a chain A, B, C where A is being destroyed, B is popped, hands C to the work list
        // and dies with empty lists, then C follows. A node with other owners keeps its subtree
        // intact.
        if (anImpl->RefCount() == 1) {
            for (auto& aChild : anImpl->myChildren) {
                if (aChild.Impl()) {
                    // This parent is about to die, and the test above only matches direct children
                    // of the node being destroyed, so the link is cleared here.
                    aChild.Impl()->myParent = nullptr;
                }
                aPending.push_back (std::move (aChild));
            }
            anImpl->myChildren.clear();
            for (auto& aChild : anImpl->myRemovedChildren) {
                if (aChild.Impl()) {
                    --aChild.Impl()->myRemovedHolds;
                }
                aPending.push_back (std::move (aChild));
            }
            anImpl->myRemovedChildren.clear();
        }
    }
}

// Follows the parent pointers up to the root, so the cost is the depth of this node. A null
// argument gives false.
bool ModelPrs_SceneNodeImpl::IsSelfOrAncestor (const ModelPrs_SceneNodeImpl* theNode) const noexcept
{
    for (const ModelPrs_SceneNodeImpl* aNode = this; aNode; aNode = aNode->myParent) {
        if (aNode == theNode) {
            return true;
        }
    }
    return false;
}

void ModelPrs_SceneNodeImpl::dropFromRemovedLists (ModelPrs_SceneNodeImpl& theChild)
{
    // A node removed from the child's subtree and not yet walked is held by a
    // removed list there. If it is this node or one of its ancestors, adding
    // the child would close a loop of counted references that nothing could
    // free: such a node is about to be an ancestor again, so it leaves the list.
    // Called only when a node on this path is held by some removed list; only
    // subtrees changed since the last walk can hold removed children.
    // The removed children that stay are held too, and their own lists may
    // hold such a node in turn: the walk goes through them as well, each node once.
    std::vector<ModelPrs_SceneNodeImpl*> aStack (1, &theChild);
    std::unordered_set<const ModelPrs_SceneNodeImpl*> aSeen;
    while (!aStack.empty()) {
        ModelPrs_SceneNodeImpl* aNode = aStack.back();
        aStack.pop_back();
        // The set stops a second visit to a node reachable through both a child list and a removed
        // list, which also ends the walk if those links form a loop.
        if (!aNode->mySubtreeChanged || !aSeen.insert (aNode).second) {
            continue;
        }
        if (!aNode->myRemovedChildren.empty()) {
            auto anEnd = std::remove_if (aNode->myRemovedChildren.begin(), aNode->myRemovedChildren.end(),
                                         [this] (const ModelPrs_SceneNode& theRemoved) {
                                             // remove_if calls this exactly once per element, so
                                             // each dropped entry lowers the count exactly once.
                                             ModelPrs_SceneNodeImpl* aRemoved = theRemoved.Impl();
                                             if (aRemoved == nullptr || !IsSelfOrAncestor (aRemoved)) {
                                                 return false;
                                             }
                                             --aRemoved->myRemovedHolds;
                                             return true;
                                         });
            aNode->myRemovedChildren.erase (anEnd, aNode->myRemovedChildren.end());
            for (const ModelPrs_SceneNode& aRemoved : aNode->myRemovedChildren) {
                if (ModelPrs_SceneNodeImpl* anImpl = aRemoved.Impl()) {
                    aStack.push_back (anImpl);
                }
            }
        }
        for (const ModelPrs_SceneNode& aChild : aNode->myChildren) {
            if (ModelPrs_SceneNodeImpl* anImpl = aChild.Impl()) {
                aStack.push_back (anImpl);
            }
        }
    }
}

// Returns false and changes nothing if the child is null, already has a parent, or is this node or
// one of its ancestors. To move a node, first take it out of its old parent.
bool ModelPrs_SceneNodeImpl::AddChildNode (ModelPrs_SceneNode& theChild)
{
    ModelPrs_SceneNodeImpl* aChild = theChild.Impl();
    if (!aChild || aChild->myParent) {
        return false;
    }
    // One pass up the path: refuse a loop, and see whether any node on it
    // waits in a removed list (see dropFromRemovedLists).
    bool isHeld = false;
    for (const ModelPrs_SceneNodeImpl* aNode = this; aNode; aNode = aNode->myParent) {
        if (aNode == aChild) {
            return false;
        }
        isHeld = isHeld || aNode->myRemovedHolds > 0;
    }
    // Must come before the first change to either node: the push_back below then has room and
    // cannot fail halfway through for lack of memory.
    ReserveOneMore (myChildren);
    if (isHeld) {
        dropFromRemovedLists (*aChild);
    }
    // Saved before the bit is cleared, because it later decides between ReAdded and Added.
    const int aPreviousState = aChild->myState;
    aChild->myState &= ~ModelPrs_SNS_Removed;
    // Searched only after dropFromRemovedLists(), which may erase entries and so invalidate
    // iterators.
    auto aRemoved = std::find_if (myRemovedChildren.begin(), myRemovedChildren.end(),
                                  [aChild] (const ModelPrs_SceneNode& theNode) { return theNode.Impl() == aChild; });
    const bool aComesBack = aRemoved != myRemovedChildren.end();
    // The child was removed from this same parent and not yet walked, so the two moves cancel out.
    // It leaves the removed list and gets neither Added nor ReAdded.
    if (aComesBack) {
        --aChild->myRemovedHolds;
        myRemovedChildren.erase (aRemoved);
    }
    myChildren.push_back (theChild);
    aChild->myParent = this;
    if (!aComesBack) {
        // A brand new child gets Added. A child shown under P1, removed there and added to P2 gets
        // ReAdded, while the removed list of P1 still holds it with a count of 1.
        aChild->myState |= (aPreviousState & ModelPrs_SNS_Removed) ? ModelPrs_SNS_ReAdded : ModelPrs_SNS_Added;
    }
    // Its cached box was measured under another path, or never: even a child
    // that comes back may have been boxed under another parent meanwhile (a
    // box pass between the moves, without an update to empty the removed lists).
    aChild->myState |= ModelPrs_SNS_BoundingBoxDirty;
    myState |= ModelPrs_SNS_ChildrenChanged;
    aChild->markOwnSubtreeChanged();
    markSubtreeChanged();
    return true;
}

// Updates the state bits of a child being detached and tells the caller whether to put it in its
// removed list. It touches no list or count itself, so the caller must do both when the result is
// true.
bool ModelPrs_SceneNodeImpl::takeOut (ModelPrs_SceneNodeImpl& theChild) noexcept
{
    if (theChild.myState & ModelPrs_SNS_Added) {
        // Never shown: nothing to take down.
        theChild.myState &= ~(ModelPrs_SNS_Added | ModelPrs_SNS_ReAdded);
        return false;
    }
    // Take a node shown under P1 and moved to P2: it is ReAdded with one hold, from P1. Removing
    // it from P2 gives false here, so it is not queued a second time. With no hold left, the
    // result is true and the current parent queues it.
    const bool isWaiting = (theChild.myState & ModelPrs_SNS_ReAdded) != 0 && theChild.myRemovedHolds > 0;
    theChild.myState = (theChild.myState & ~ModelPrs_SNS_ReAdded) | ModelPrs_SNS_Removed;
    // A node shown before its last moves still waits in the removed list of
    // the parent it was shown under, and the next update takes it down there.
    return !isWaiting;
}

// Returns false without changes unless the node is a direct child. The remaining siblings keep
// their order.
bool ModelPrs_SceneNodeImpl::RemoveChildNode (ModelPrs_SceneNode& theChild)
{
    ModelPrs_SceneNodeImpl* aChild = theChild.Impl();
    if (!aChild || aChild->myParent != this) {
        return false;
    }
    auto anIt = std::find_if (myChildren.begin(), myChildren.end(),
                              [aChild] (const ModelPrs_SceneNode& theNode) { return theNode.Impl() == aChild; });
    if (anIt == myChildren.end()) {
        return false;
    }
    // Reserved before the child leaves myChildren, so a failed allocation cannot lose it between
    // the lists.
    ReserveOneMore (myRemovedChildren);
    // Keep the child alive while it moves between the lists.
    ModelPrs_SceneNode aHolder (*anIt);
    myChildren.erase (anIt);
    aChild->myParent = nullptr;
    // The parent link is already cleared here, so a child that was only Added ends up in no list
    // and lives on only through handles held elsewhere.
    if (takeOut (*aChild)) {
        myRemovedChildren.push_back (aHolder);
        ++aChild->myRemovedHolds;
    }
    myState |= ModelPrs_SNS_ChildrenChanged;
    if (myChildren.empty()) {
        // A leaf keeps its cached box on a clean pass: make it drop the lost children.
        myState |= ModelPrs_SNS_BoundingBoxDirty;
    }
    aChild->markOwnSubtreeChanged();
    markSubtreeChanged();
    return true;
}

// Detaches all children in one go, with the same rules for each as RemoveChildNode(). The change
// bits are set even if there were no children.
void ModelPrs_SceneNodeImpl::RemoveChildrenNodes()
{
    // Room for the worst case, where every child goes to the removed list, so the loop below never
    // has to grow it.
    myRemovedChildren.reserve (myRemovedChildren.size() + myChildren.size());
    NodeVector aChildren;
    // The local vector keeps the children alive until the end of the method, after their links,
    // bits and counts are settled.
    aChildren.swap (myChildren);
    for (auto& aNode : aChildren) {
        ModelPrs_SceneNodeImpl* aChild = aNode.Impl();
        if (!aChild) {
            continue;
        }
        if (aChild->myParent == this) {
            aChild->myParent = nullptr;
        }
        if (takeOut (*aChild)) {
            myRemovedChildren.push_back (aNode);
            ++aChild->myRemovedHolds;
        }
        aChild->markOwnSubtreeChanged();
    }
    // No children are left, so the box is marked dirty without a test, for the same reason as when
    // the last child is removed singly.
    myState |= ModelPrs_SNS_ChildrenChanged | ModelPrs_SNS_BoundingBoxDirty;
    markSubtreeChanged();
}

// Ends the wait of the removed children. The list is emptied first and the handles are released
// only on return, so a node that dies then finds this list already empty and its own count already
// lowered.
void ModelPrs_SceneNodeImpl::ClearRemovedChildren()
{
    NodeVector aRemoved;
    aRemoved.swap (myRemovedChildren);
    for (const ModelPrs_SceneNode& aNode : aRemoved) {
        if (ModelPrs_SceneNodeImpl* anImpl = aNode.Impl()) {
            --anImpl->myRemovedHolds;
        }
    }
}

// Walks depth first through this node, its children and then its removed children. Each
// VisitEnter() is paired with a VisitLeave(), even when it returns false and the subtree is
// skipped. The removed flag is true only for entries taken straight from a removed list: ordinary
// children below such a node are visited with false.
void ModelPrs_SceneNodeImpl::Accept (ModelPrs_ExtendedSceneNodeVisitor& theVisitor, bool theRemoved)
{
    struct Frame
    {
        ModelPrs_SceneNode Node;
        bool               Removed;
        std::size_t        Index;  //!< children first, then removed children
    };

    // Holds a counted reference, so the node survives the walk even if the visitor drops other
    // handles to it.
    ModelPrs_SceneNode aSelf (this);
    if (!theVisitor.VisitEnter (aSelf, theRemoved)) {
        theVisitor.VisitLeave (aSelf, theRemoved);
        return;
    }
    std::vector<Frame> aStack;
    aStack.push_back (Frame { aSelf, theRemoved, 0 });
    while (!aStack.empty()) {
        // This reference is valid only until the stack grows, so the push_back below must stay the
        // last step that follows its use.
        Frame& aTop = aStack.back();
        ModelPrs_SceneNodeImpl* anImpl = aTop.Node.Impl();
        const std::size_t aNbChildren = anImpl->myChildren.size();
        ModelPrs_SceneNode aNext;
        bool aNextRemoved = false;
        // One index runs over both lists. With 2 children and 1 removed child, 0 and 1 pick the
        // children, 2 picks removed entry 0, and 3 ends the node.
        if (aTop.Index < aNbChildren) {
            aNext = anImpl->myChildren[aTop.Index++];
        } else if (aTop.Index - aNbChildren < anImpl->myRemovedChildren.size()) {
            aNext = anImpl->myRemovedChildren[aTop.Index - aNbChildren];
            ++aTop.Index;
            aNextRemoved = true;
            // A removed member may hold an ancestor of the walk again: skip such a cycle.
            const ModelPrs_SceneNodeImpl* aNextImpl = aNext.Impl();
            for (const Frame& aFrame : aStack) {
                if (aFrame.Node.Impl() == aNextImpl) {
                    aNext.Nullify();
                    break;
                }
            }
        } else {
            // The handle is moved out before the frame is popped, so the node stays alive during
            // VisitLeave().
            ModelPrs_SceneNode aDone = std::move (aTop.Node);
            const bool aDoneRemoved = aTop.Removed;
            aStack.pop_back();
            theVisitor.VisitLeave (aDone, aDoneRemoved);
            continue;
        }
        // Covers empty handles in the lists as well as a node dropped by the cycle check.
        if (aNext.IsNull()) {
            continue;
        }
        if (theVisitor.VisitEnter (aNext, aNextRemoved)) {
            aStack.push_back (Frame { aNext, aNextRemoved, 0 });
        } else {
            theVisitor.VisitLeave (aNext, aNextRemoved);
        }
    }
}

// Attributes --------------------------------------------------------------------

void ModelPrs_SceneNodeImpl::appendAttribute (AttributeKind theKind) noexcept
{
    // The kind must not be present yet: a second entry would make VisitAttributes() visit it
    // twice.
    myOrder[myNbAttributes++] = theKind;
    myPresent = static_cast<unsigned short> (myPresent | (1u << theKind));
}

void ModelPrs_SceneNodeImpl::removeAttribute (AttributeKind theKind) noexcept
{
    // Closes the gap and keeps the order of the rest: geometry, appearance, data without
    // appearance becomes geometry, data, and the count falls from 3 to 2. A kind that is absent
    // changes nothing.
    unsigned char* anEnd = std::remove (myOrder, myOrder + myNbAttributes, static_cast<unsigned char> (theKind));
    myNbAttributes = static_cast<unsigned char> (anEnd - myOrder);
    myPresent = static_cast<unsigned short> (myPresent & ~(1u << theKind));
}

// Common path of the setters. theIsNotSet tells that the value means "no attribute": it then
// removes a present one and is ignored for an absent one. theBits are raised when the attribute is
// added, changed or removed, but not when an equal value is set again.
template <typename T, typename Equal>
void ModelPrs_SceneNodeImpl::setValue (AttributeKind theKind, T& theSlot, const T& theValue, bool theIsNotSet,
                                       int theBits, Equal theEqual)
{
    if (hasAttribute (theKind)) {
        if (!theIsNotSet) {
            if (theEqual (theSlot, theValue)) {
                return;
            }
            // The attribute keeps its place in the order when only its value changes.
            theSlot = theValue;
            addBits (theBits);
            return;
        }
        removeAttribute (theKind);
        // Releases what the old value held; getters that return the slot without a presence test
        // rely on this reset.
        theSlot = T();
        addBits (theBits);
        return;
    }
    if (theIsNotSet) {
        return;
    }
    // Assigned before the attribute is recorded, so if the copy throws, the kind still counts as
    // absent.
    theSlot = theValue;
    appendAttribute (theKind);
    addBits (theBits);
}

namespace {
template <typename T> struct PlainEqual
{
    bool operator() (const T& theA, const T& theB) const { return theA == theB; }
};
}

ModelPrs_Geometry ModelPrs_SceneNodeImpl::Geometry() const
{
    return myGeometry;
}

bool ModelPrs_SceneNodeImpl::HasGeometry() const
{
    return hasAttribute (AK_Geometry);
}

ModelData_Appearance ModelPrs_SceneNodeImpl::Appearance() const
{
    return myAppearance;
}

ModelData_Transformation ModelPrs_SceneNodeImpl::Transformation() const
{
    return hasAttribute (AK_Transformation) ? myTransformation : ModelData_Transformation();
}

// The presence test is needed because removal resets the slot to a zero enum value, which need not
// be the undefined mode. The other mode getters do the same.
ModelPrs_DisplayMode ModelPrs_SceneNodeImpl::DisplayMode() const
{
    return hasAttribute (AK_DisplayMode) ? myDisplayMode : ModelPrs_DM_Undefined;
}

ModelPrs_SelectionMode ModelPrs_SceneNodeImpl::SelectionMode() const
{
    return hasAttribute (AK_SelectionMode) ? mySelectionMode : ModelPrs_SM_Undefined;
}

ModelPrs_VisibilityMode ModelPrs_SceneNodeImpl::VisibilityMode() const
{
    return hasAttribute (AK_VisibilityMode) ? myVisibilityMode : ModelPrs_VM_Undefined;
}

std::shared_ptr<ModelPrs_SceneNode::Data> ModelPrs_SceneNodeImpl::UserData() const
{
    return myUserData;
}

// A null geometry removes the attribute. The box depends on the shape, so it is marked dirty along
// with the geometry.
void ModelPrs_SceneNodeImpl::SetGeometry (const ModelPrs_Geometry& theGeometry)
{
    setValue (AK_Geometry, myGeometry, theGeometry, theGeometry.IsNull(),
              ModelPrs_SNS_GeometryChanged | ModelPrs_SNS_BoundingBoxDirty, PlainEqual<ModelPrs_Geometry>());
}

void ModelPrs_SceneNodeImpl::SetAppearance (const ModelData_Appearance& theAppearance)
{
    setValue (AK_Appearance, myAppearance, theAppearance, theAppearance.IsNull(), ModelPrs_SNS_AppearanceChanged,
              PlainEqual<ModelData_Appearance>());
}

// Identity counts as no transformation: setting it removes the attribute, and the getter then
// returns a default one.
void ModelPrs_SceneNodeImpl::SetTransformation (const ModelData_Transformation& theTransformation)
{
    setValue (AK_Transformation, myTransformation, theTransformation, theTransformation.IsIdentity(),
              ModelPrs_SNS_TransformationChanged | ModelPrs_SNS_BoundingBoxDirty, PlainEqual<ModelData_Transformation>());
}

void ModelPrs_SceneNodeImpl::SetDisplayMode (ModelPrs_DisplayMode theMode)
{
    setValue (AK_DisplayMode, myDisplayMode, theMode, theMode == ModelPrs_DM_Undefined, ModelPrs_SNS_DisplayModeChanged,
              PlainEqual<ModelPrs_DisplayMode>());
}

void ModelPrs_SceneNodeImpl::SetSelectionMode (ModelPrs_SelectionMode theMode)
{
    setValue (AK_SelectionMode, mySelectionMode, theMode, theMode == ModelPrs_SM_Undefined,
              ModelPrs_SNS_SelectionModeChanged, PlainEqual<ModelPrs_SelectionMode>());
}

void ModelPrs_SceneNodeImpl::SetVisibilityMode (ModelPrs_VisibilityMode theMode)
{
    setValue (AK_VisibilityMode, myVisibilityMode, theMode, theMode == ModelPrs_VM_Undefined,
              ModelPrs_SNS_VisibilityModeChanged, PlainEqual<ModelPrs_VisibilityMode>());
}

// User data raises no change bits; the same holds for SetData().
void ModelPrs_SceneNodeImpl::SetUserData (const std::shared_ptr<ModelPrs_SceneNode::Data>& theData)
{
    setValue (AK_UserData, myUserData, theData, !theData, 0, PlainEqual<std::shared_ptr<ModelPrs_SceneNode::Data>>());
}

boost::intrusive_ptr<ModelPrs_SceneNodeData> ModelPrs_SceneNodeImpl::Data() const
{
    return myData;
}

void ModelPrs_SceneNodeImpl::SetData (const boost::intrusive_ptr<ModelPrs_SceneNodeData>& theData)
{
    setValue (AK_Data, myData, theData, !theData, 0, PlainEqual<boost::intrusive_ptr<ModelPrs_SceneNodeData>>());
}

void ModelPrs_SceneNodeImpl::ClearData()
{
    SetData (boost::intrusive_ptr<ModelPrs_SceneNodeData>());
}

ModelPrs_SceneNodeFlushData ModelPrs_SceneNodeImpl::FlushData() const
{
    return myFlushData;
}

// Flush data that lacks its representation or its callback counts as null, so passing it clears a
// pending computation.
void ModelPrs_SceneNodeImpl::SetFlushData (const ModelPrs_SceneNodeFlushData& theFlushData)
{
    setValue (AK_FlushData, myFlushData, theFlushData, theFlushData.IsNull(), ModelPrs_SNS_FlushDataChanged,
              PlainEqual<ModelPrs_SceneNodeFlushData>());
}

// Visits the attributes in the order they were first set. The visitor gets pointers to the slots
// themselves, so a write through one skips setValue() and raises no change bits.
void ModelPrs_SceneNodeImpl::VisitAttributes (AttributeVisitor& theVisitor)
{
    // Index loop: a visitor may change the node's attributes.
    for (unsigned i = 0; i < myNbAttributes; ++i) {
        switch (myOrder[i]) {
            case AK_FlushData:      theVisitor.Visit (&myFlushData);      break;
            case AK_VisibilityMode: theVisitor.Visit (&myVisibilityMode); break;
            case AK_UserData:       theVisitor.Visit (&myUserData);       break;
            case AK_Data:           theVisitor.Visit (&myData);           break;
            case AK_Geometry:       theVisitor.Visit (&myGeometry);       break;
            case AK_SelectionMode:  theVisitor.Visit (&mySelectionMode);  break;
            case AK_DisplayMode:    theVisitor.Visit (&myDisplayMode);    break;
            case AK_Transformation: theVisitor.Visit (&myTransformation); break;
            case AK_Appearance:     theVisitor.Visit (&myAppearance);     break;
            default: break;
        }
    }
}

// Walk ----------------------------------------------------------------------------

void VisitChildNodes (const std::vector<ModelPrs_SceneNode>& theNodes, ModelPrs_SceneNodeVisitor& theVisitor)
{
    struct Frame
    {
        const std::vector<ModelPrs_SceneNode>* Nodes;
        std::size_t                            Index;
    };
    // Walks a given list of nodes and their children depth first, without looking at removed
    // lists. The first frame stands for the list itself and has no node, so between steps there is
    // one frame more than entered nodes. The caller must keep that list alive and unmoved during
    // the walk.
    std::vector<Frame>              aFrames;
    std::vector<ModelPrs_SceneNode> anEntered;  // keeps each entered node (and its child vector) alive
    aFrames.push_back (Frame { &theNodes, 0 });
    while (!aFrames.empty()) {
        Frame& aTop = aFrames.back();
        if (aTop.Index < aTop.Nodes->size()) {
            // The index moves on before the visitor runs, and the copied handle keeps the child
            // alive through both calls.
            ModelPrs_SceneNode aChild = (*aTop.Nodes)[aTop.Index++];
            ModelPrs_SceneNodeImpl* anImpl = aChild.Impl();
            if (!anImpl) {
                continue;
            }
            if (theVisitor.VisitEnter (aChild)) {
                aFrames.push_back (Frame { &anImpl->Children(), 0 });
                anEntered.push_back (std::move (aChild));
            } else {
                // A refused node still gets its VisitLeave(), but its children are skipped.
                theVisitor.VisitLeave (aChild);
            }
            continue;
        }
        aFrames.pop_back();
        // Tells a node's frame from the first one. With list [A], finishing A leaves 1 frame and 1
        // entered node, so A is left; popping the first frame then leaves 0 and 0, and there is
        // nothing to leave.
        if (!anEntered.empty() && anEntered.size() == aFrames.size()) {
            ModelPrs_SceneNode aDone = std::move (anEntered.back());
            anEntered.pop_back();
            theVisitor.VisitLeave (aDone);
        }
    }
}

}
}
