/*
 * Checks scene nodes: attributes and the state bits their changes raise, moves within the tree,
 * visiting, and the lifetime of nodes. Changes collect as bits in a node's state until an update
 * clears them; the tests play that update themselves with ResetState() or RemoveState(). Whether a
 * child still has its "added" bit decides what its removal does: a new child is simply dropped, a
 * shown one waits in the removed list of its former parent. Both the child list and the removed
 * list keep nodes alive, while the link to the parent does not, so no path through the two lists
 * may lead back to its start.
 */
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SceneNodeData.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>
#include <movri/ModelPrs_SceneNodeState.hxx>
#include <movri/ModelPrs_SceneNodeVisitor.hxx>
#include <movri/ModelPrs_ExtendedSceneNodeVisitor.hxx>

#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Color.hxx>

#include "KernelTestHelpers.hxx"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace movri;
using namespace movri::internal;
using movri::kerneltest::BoxGeometry;
using movri::kerneltest::Translation;

namespace {

// Reads through the implementation, so the node must not be null.
int StateOf (const ModelPrs_SceneNode& theNode) { return theNode.Impl()->State(); }

// The tag asks for a node with an implementation; the default constructor gives a null handle.
ModelPrs_SceneNode NewNode() { return ModelPrs_SceneNode (Base_PublicObject::initialized{}); }

//! Records the order of visits as "+name" / "-name".
class RecordingVisitor : public ModelPrs_SceneNodeVisitor
{
public:
    std::vector<std::string> Log;
    // Decides whether the walk goes down into the node's children; by default it does.
    std::function<bool (const ModelPrs_SceneNode&)> Enter = [] (const ModelPrs_SceneNode&) { return true; };
    // Has no default. Calling an empty std::function throws, so a test must set it before the walk
    // starts.
    std::function<std::string (const ModelPrs_SceneNode&)> Name;

    // Logs before it asks Enter, so a node whose children are refused still appears with "+".
    bool VisitEnter (const ModelPrs_SceneNode& theNode) override { Log.push_back ("+" + Name (theNode)); return Enter (theNode); }
    void VisitLeave (const ModelPrs_SceneNode& theNode) override { Log.push_back ("-" + Name (theNode)); }
};

}

TEST (SceneNode, FreshAndNullNodesReadAsNotSet)
{
    // The same checks run on a null handle and on a new node: through these getters the two cannot
    // be told apart.
    for (ModelPrs_SceneNode aNode : { ModelPrs_SceneNode(), NewNode() }) {
        EXPECT_TRUE (aNode.Geometry().IsNull());
        EXPECT_TRUE (aNode.Appearance().IsNull());
        EXPECT_TRUE (aNode.Transformation().IsIdentity());
        EXPECT_EQ (ModelPrs_DM_Undefined, aNode.DisplayMode());
        EXPECT_EQ (ModelPrs_SM_Undefined, aNode.SelectionMode());
        EXPECT_EQ (ModelPrs_VM_Undefined, aNode.VisibilityMode());
        EXPECT_FALSE (aNode.UserData());
        EXPECT_TRUE (aNode.Parent().IsNull());
    }
    ModelPrs_SceneNode aFresh = NewNode();
    EXPECT_EQ (0, StateOf (aFresh));
    // The box of a new node is still infinite, yet this raises no bit.
    EXPECT_TRUE (aFresh.Impl()->Box().IsInfinite());
}

TEST (SceneNode, NullNodeCallsDoNothing)
{
    ModelPrs_SceneNode aNull, aChild = NewNode();
    EXPECT_FALSE (aNull.RemoveChildNode (aChild));
    EXPECT_FALSE (aNull.Detach());
    aNull.RemoveChildrenNodes();
    aNull.Invalidate();
    RecordingVisitor aVisitor;
    aVisitor.Name = [] (const ModelPrs_SceneNode&) { return std::string ("n"); };
    // The visitor is not called even once, as there is no node to enter.
    aNull.Accept (aVisitor);
    EXPECT_TRUE (aVisitor.Log.empty());
    EXPECT_TRUE (aNull.IsNull());
    // A setter gives the null node an implementation.
    aNull.SetDisplayMode (ModelPrs_DM_Shaded);
    EXPECT_FALSE (aNull.IsNull());
    // The bit of the attribute is the whole state: creating the implementation adds none of its
    // own.
    EXPECT_EQ (ModelPrs_SNS_DisplayModeChanged, StateOf (aNull));
}

// Each attribute kind: its bits on a change, no bits for the same value again,
// and the "not set" value removes the attribute (bits only when there was one).
TEST (SceneNode, SetterBitsTable)
{
    // One row per attribute kind. The lambdas hide the different setters and getters, so a single
    // loop can take every kind through the same steps; a new kind needs just a new row.
    struct Case
    {
        const char*                                 Name;
        // The complete state expected after a change, not a part of it. Transformation (0x40 +
        // 0x2) and geometry (0x10 + 0x2) raise a bit in common besides their own; user data raises
        // none.
        int                                         Bits;
        std::function<void (ModelPrs_SceneNode&)>   SetValue;
        std::function<void (ModelPrs_SceneNode&)>   SetEqualValue;
        std::function<void (ModelPrs_SceneNode&)>   SetOtherValue;
        std::function<void (ModelPrs_SceneNode&)>   SetNotSet;
        std::function<bool (const ModelPrs_SceneNode&)> IsNotSet;
    };
    const ModelPrs_Geometry aGeometry = BoxGeometry (0, 0, 0, 1, 1, 1);
    const ModelPrs_Geometry anOtherGeometry = BoxGeometry (0, 0, 0, 2, 2, 2);
    const ModelData_Appearance anAppearance (ModelData_Color (1.f, 0.f, 0.f));
    // A separate object with the same colour: setting it must count as no change, so appearances
    // have to be compared by content and not by address.
    const ModelData_Appearance anEqualAppearance (ModelData_Color (1.f, 0.f, 0.f));
    const ModelData_Appearance anOtherAppearance (ModelData_Color (0.f, 1.f, 0.f));
    auto aData = std::make_shared<ModelPrs_SceneNode::Data>();
    auto anOtherData = std::make_shared<ModelPrs_SceneNode::Data>();

    // Several lambdas capture the locals above by reference, so the table must not outlive this
    // function.
    const std::vector<Case> aCases = {
        { "display mode", 0x4,
          [] (ModelPrs_SceneNode& n) { n.SetDisplayMode (ModelPrs_DM_Shaded); },
          [] (ModelPrs_SceneNode& n) { n.SetDisplayMode (ModelPrs_DM_Shaded); },
          [] (ModelPrs_SceneNode& n) { n.SetDisplayMode (ModelPrs_DM_Wireframe); },
          [] (ModelPrs_SceneNode& n) { n.SetDisplayMode (ModelPrs_DM_Undefined); },
          [] (const ModelPrs_SceneNode& n) { return n.DisplayMode() == ModelPrs_DM_Undefined; } },
        { "selection mode", 0x20,
          [] (ModelPrs_SceneNode& n) { n.SetSelectionMode (ModelPrs_SM_Face); },
          [] (ModelPrs_SceneNode& n) { n.SetSelectionMode (ModelPrs_SM_Face); },
          [] (ModelPrs_SceneNode& n) { n.SetSelectionMode (static_cast<ModelPrs_SelectionMode> (100)); },
          [] (ModelPrs_SceneNode& n) { n.SetSelectionMode (ModelPrs_SM_Undefined); },
          [] (const ModelPrs_SceneNode& n) { return n.SelectionMode() == ModelPrs_SM_Undefined; } },
        { "visibility mode", 0x80,
          [] (ModelPrs_SceneNode& n) { n.SetVisibilityMode (ModelPrs_VM_Ghost); },
          [] (ModelPrs_SceneNode& n) { n.SetVisibilityMode (ModelPrs_VM_Ghost); },
          [] (ModelPrs_SceneNode& n) { n.SetVisibilityMode (ModelPrs_VM_Hidden); },
          [] (ModelPrs_SceneNode& n) { n.SetVisibilityMode (ModelPrs_VM_Undefined); },
          [] (const ModelPrs_SceneNode& n) { return n.VisibilityMode() == ModelPrs_VM_Undefined; } },
        { "transformation", 0x42,
          [] (ModelPrs_SceneNode& n) { n.SetTransformation (Translation (1, 2, 3)); },
          [] (ModelPrs_SceneNode& n) { n.SetTransformation (Translation (1, 2, 3)); },
          [] (ModelPrs_SceneNode& n) { n.SetTransformation (Translation (3, 2, 1)); },
          [] (ModelPrs_SceneNode& n) { n.SetTransformation (ModelData_Transformation()); },
          [] (const ModelPrs_SceneNode& n) { return n.Transformation().IsIdentity(); } },
        { "appearance", 0x1,
          [&] (ModelPrs_SceneNode& n) { n.SetAppearance (anAppearance); },
          [&] (ModelPrs_SceneNode& n) { n.SetAppearance (anEqualAppearance); },
          [&] (ModelPrs_SceneNode& n) { n.SetAppearance (anOtherAppearance); },
          [] (ModelPrs_SceneNode& n) { n.SetAppearance (ModelData_Appearance()); },
          [] (const ModelPrs_SceneNode& n) { return n.Appearance().IsNull(); } },
        { "geometry", 0x12,
          [&] (ModelPrs_SceneNode& n) { n.SetGeometry (aGeometry); },
          [&] (ModelPrs_SceneNode& n) { n.SetGeometry (ModelPrs_Geometry (aGeometry)); },
          [&] (ModelPrs_SceneNode& n) { n.SetGeometry (anOtherGeometry); },
          [] (ModelPrs_SceneNode& n) { n.SetGeometry (ModelPrs_Geometry()); },
          [] (const ModelPrs_SceneNode& n) { return n.Geometry().IsNull(); } },
        { "user data", 0,
          [&] (ModelPrs_SceneNode& n) { n.SetUserData (aData); },
          [&] (ModelPrs_SceneNode& n) { n.SetUserData (aData); },
          [&] (ModelPrs_SceneNode& n) { n.SetUserData (anOtherData); },
          [] (ModelPrs_SceneNode& n) { n.SetUserData (nullptr); },
          [] (const ModelPrs_SceneNode& n) { return !n.UserData(); } },
    };

    for (const Case& aCase : aCases) {
        // Adds the name of the row to any failure message, as all rows fail on the same source
        // lines.
        SCOPED_TRACE (aCase.Name);
        ModelPrs_SceneNode aNode = NewNode();
        aCase.SetNotSet (aNode);  // nothing to remove: no bits, no attribute
        EXPECT_EQ (0, StateOf (aNode));
        // Setting "not set" on an empty node must not create an attribute that merely holds that
        // value.
        EXPECT_EQ (0u, aNode.Impl()->NbAttributes());

        aCase.SetValue (aNode);
        EXPECT_EQ (aCase.Bits, StateOf (aNode));
        EXPECT_FALSE (aCase.IsNotSet (aNode));
        EXPECT_EQ (1u, aNode.Impl()->NbAttributes());

        // Clears all bits as an update would, so the next check sees the effect of the next call
        // alone.
        aNode.Impl()->RemoveState (0xFFF);
        aCase.SetEqualValue (aNode);
        // The setter compares before it writes; otherwise a repeated call with the same value
        // would cause a needless update.
        EXPECT_EQ (0, StateOf (aNode));

        aCase.SetOtherValue (aNode);
        EXPECT_EQ (aCase.Bits, StateOf (aNode));
        // The new value replaces the old one in the same attribute, so the count stays at 1.
        EXPECT_EQ (1u, aNode.Impl()->NbAttributes());

        aNode.Impl()->RemoveState (0xFFF);
        aCase.SetNotSet (aNode);
        // A removal raises the same bits as a change, so the next update learns that the old value
        // no longer holds.
        EXPECT_EQ (aCase.Bits, StateOf (aNode));
        EXPECT_TRUE (aCase.IsNotSet (aNode));
        EXPECT_EQ (0u, aNode.Impl()->NbAttributes());
    }
}

TEST (SceneNode, SelectionMode100IsAValue)
{
    ModelPrs_SceneNode aNode = NewNode();
    aNode.SetSelectionMode (static_cast<ModelPrs_SelectionMode> (100));
    // Only ModelPrs_SM_Undefined stands for "not set"; other numbers cast to the enumeration are
    // stored and returned as they are.
    EXPECT_EQ (100, aNode.SelectionMode());
    EXPECT_EQ (0x20, StateOf (aNode));
}

TEST (SceneNode, RemovingAnAttributeKeepsTheOrderOfTheOthers)
{
    // Writes one letter per attribute in the order of the visit, which makes the internal order
    // visible.
    struct OrderVisitor : ModelPrs_SceneNodeImpl::AttributeVisitor
    {
        std::string Order;
        void Visit (ModelPrs_DisplayMode*) override { Order += "D"; }
        void Visit (ModelPrs_SelectionMode*) override { Order += "S"; }
        void Visit (ModelPrs_VisibilityMode*) override { Order += "V"; }
    };
    ModelPrs_SceneNode aNode = NewNode();
    aNode.SetVisibilityMode (ModelPrs_VM_Visible);
    aNode.SetDisplayMode (ModelPrs_DM_Shaded);
    aNode.SetSelectionMode (ModelPrs_SM_Node);
    // The attributes were set in the order V, D, S. Taking out D has to leave V before S.
    aNode.SetDisplayMode (ModelPrs_DM_Undefined);
    OrderVisitor aVisitor;
    aNode.Impl()->VisitAttributes (aVisitor);
    EXPECT_EQ ("VS", aVisitor.Order);
}

TEST (SceneNode, InvalidateAddsAttributeBitsAndKeepsStructure)
{
    ModelPrs_SceneNode aParent = NewNode(), aChild = NewNode();
    ASSERT_TRUE (aParent.AddChildNode (aChild));
    // Adding the child also marked its bounding box dirty. With that bit cleared, the remaining
    // 0x100 is the "added" bit alone.
    aChild.Impl()->RemoveState (ModelPrs_SNS_BoundingBoxDirty);
    EXPECT_EQ (0x100, StateOf (aChild));
    aChild.Invalidate();
    // 0x100 is kept and 0xF7 is added. The bit 0x08 stays clear, as do the other two structural
    // bits.
    EXPECT_EQ (0x1F7, StateOf (aChild));

    // A removed node that is invalidated is still removed.
    aChild.Impl()->ResetState();
    aChild.Impl()->RemoveState (0xFFF);
    ASSERT_TRUE (aParent.RemoveChildNode (aChild));
    aChild.Invalidate();
    // 0x200 for "removed" + 0xF7. If Invalidate() overwrote the state, the node would still sit in
    // the removed list without the bit that says so.
    EXPECT_EQ (0x2F7, StateOf (aChild));
    EXPECT_EQ (1u, aParent.Impl()->RemovedChildren().size());
}

TEST (SceneNode, StructuralMoves)
{
    // Add then remove before an update: dropped, nothing waits for removal.
    {
        ModelPrs_SceneNode aParent = NewNode(), aChild = NewNode();
        ASSERT_TRUE (aParent.AddChildNode (aChild));
        EXPECT_TRUE (aChild.Impl()->IsChanged (ModelPrs_SNS_Added));
        EXPECT_EQ (aParent.Impl(), aChild.Parent().Impl());
        ASSERT_TRUE (aParent.RemoveChildNode (aChild));
        EXPECT_TRUE (aParent.Impl()->RemovedChildren().empty());
        // 0x700 covers the three structural bits: added, removed and re-added. None may stay on a
        // child that was never shown and has no parent now.
        EXPECT_EQ (0, StateOf (aChild) & 0x700);
        // The parent keeps its bit although adding and removing cancel each other out.
        EXPECT_TRUE (aParent.Impl()->IsChanged (ModelPrs_SNS_ChildrenChanged));
        EXPECT_TRUE (aChild.Parent().IsNull());
    }
    // A shown child removed and added back to the same parent: no bits, backend data kept.
    {
        ModelPrs_SceneNode aParent = NewNode(), aChild = NewNode();
        ASSERT_TRUE (aParent.AddChildNode (aChild));
        // Stands for the presentation a backend attaches to a shown node. The pointer is compared
        // later to see that the same object is still there.
        boost::intrusive_ptr<ModelPrs_SceneNodeData> aData (new ModelPrs_SceneNodeData());
        aChild.Impl()->SetData (aData);
        aChild.Impl()->ResetState();  // as after an update
        aParent.Impl()->ResetState();
        ASSERT_TRUE (aParent.RemoveChildNode (aChild));
        EXPECT_TRUE (aChild.Impl()->IsChanged (ModelPrs_SNS_Removed));
        ASSERT_EQ (1u, aParent.Impl()->RemovedChildren().size());
        // Adding the child back cancels the pending removal: it leaves the removed list and loses
        // its "removed" bit, so its presentation can be kept instead of built again.
        ASSERT_TRUE (aParent.AddChildNode (aChild));
        EXPECT_TRUE (aParent.Impl()->RemovedChildren().empty());
        EXPECT_EQ (0, StateOf (aChild) & 0x700);
        EXPECT_EQ (aData, aChild.Impl()->Data());
    }
    // A shown child moved to another parent: re-added, and still waits in the old removed list.
    {
        ModelPrs_SceneNode aFirst = NewNode(), aSecond = NewNode(), aChild = NewNode();
        ASSERT_TRUE (aFirst.AddChildNode (aChild));
        aChild.Impl()->ResetState();
        // Does the same as RemoveChildNode() called on the parent, but starts from the child; it
        // returns false when there is nothing to detach from.
        ASSERT_TRUE (aChild.Detach());
        EXPECT_TRUE (aFirst.Impl()->IsChanged (ModelPrs_SNS_ChildrenChanged));
        ASSERT_TRUE (aSecond.AddChildNode (aChild));
        // "Re-added" takes the place of "removed". Plain "added" would be wrong, because that
        // marks a node never shown, and a later removal would then drop it without a trace.
        EXPECT_TRUE (aChild.Impl()->IsChanged (ModelPrs_SNS_ReAdded));
        EXPECT_FALSE (aChild.Impl()->IsChanged (ModelPrs_SNS_Removed));
        EXPECT_FALSE (aChild.Impl()->IsChanged (ModelPrs_SNS_Added));
        // The entry under the old parent stays until an update, even though the child already has
        // a new parent.
        EXPECT_EQ (1u, aFirst.Impl()->RemovedChildren().size());
        EXPECT_EQ (aSecond.Impl(), aChild.Parent().Impl());
        // Removed again: it is taken down from the first removed list, where it
        // still waits, and joins no other.
        ASSERT_TRUE (aSecond.RemoveChildNode (aChild));
        EXPECT_TRUE (aSecond.Impl()->RemovedChildren().empty());
        // Still a single entry: a node waits in at most one removed list, however often it moves
        // between two updates.
        EXPECT_EQ (1u, aFirst.Impl()->RemovedChildren().size());
        // Masked with 0x700 the state is "removed" alone, so the "re-added" bit has been cleared
        // again.
        EXPECT_EQ (ModelPrs_SNS_Removed, StateOf (aChild) & 0x700);
        // And added to a third parent: re-added once more.
        ModelPrs_SceneNode aThird = NewNode();
        ASSERT_TRUE (aThird.AddChildNode (aChild));
        EXPECT_EQ (ModelPrs_SNS_ReAdded, StateOf (aChild) & 0x700);
    }
    // RemoveChildrenNodes: new children dropped, shown ones wait, in child order.
    {
        ModelPrs_SceneNode aParent = NewNode(), aShown1 = NewNode(), aNew = NewNode(), aShown2 = NewNode();
        aParent.AddChildNode (aShown1);
        aParent.AddChildNode (aShown2);
        aShown1.Impl()->ResetState();
        aShown2.Impl()->ResetState();
        // Added after the other two were reset, so it is the one child that still has its "added"
        // bit.
        aParent.AddChildNode (aNew);
        // Clears what the AddChildNode() calls raised, so that the bit checked below can come only
        // from RemoveChildrenNodes().
        aParent.Impl()->RemoveState (0xFFF);
        aParent.RemoveChildrenNodes();
        EXPECT_TRUE (aParent.Impl()->Children().empty());
        ASSERT_EQ (2u, aParent.Impl()->RemovedChildren().size());
        // The new child is left out and the shown ones keep their order among each other.
        EXPECT_EQ (aShown1.Impl(), aParent.Impl()->RemovedChildren()[0].Impl());
        EXPECT_EQ (aShown2.Impl(), aParent.Impl()->RemovedChildren()[1].Impl());
        EXPECT_TRUE (aParent.Impl()->IsChanged (ModelPrs_SNS_ChildrenChanged));
        EXPECT_EQ (0, StateOf (aNew) & 0x700);
        // Also on a node without children.
        ModelPrs_SceneNode aLeaf = NewNode();
        aLeaf.RemoveChildrenNodes();
        EXPECT_TRUE (aLeaf.Impl()->IsChanged (ModelPrs_SNS_ChildrenChanged));
    }
}

TEST (SceneNode, AddChildRefusals)
{
    ModelPrs_SceneNode aRoot = NewNode(), aMiddle = NewNode(), aLeaf = NewNode(), anOther = NewNode(), aNull;
    ASSERT_TRUE (aRoot.AddChildNode (aMiddle));
    ASSERT_TRUE (aMiddle.AddChildNode (aLeaf));
    // Kept to show that a refused call leaves the child as it was.
    const int aState = StateOf (aLeaf);
    EXPECT_FALSE (anOther.AddChildNode (aLeaf));   // has a parent
    EXPECT_EQ (aState, StateOf (aLeaf));
    EXPECT_FALSE (anOther.AddChildNode (aNull));
    EXPECT_FALSE (aLeaf.AddChildNode (aLeaf));     // itself
    // The root has no parent, so the rule tested first cannot be what refuses it. Accepting it
    // would close the ring root, middle, leaf, root: a walk would not end and the nodes would keep
    // each other alive.
    EXPECT_FALSE (aLeaf.AddChildNode (aRoot));     // an ancestor
    EXPECT_TRUE (aLeaf.Impl()->Children().empty());
    EXPECT_FALSE (anOther.RemoveChildNode (aLeaf)); // not its child
}

TEST (SceneNode, VisitingRules)
{
    // The tree is a (b (c), d), with one more child of a that is removed before the walks.
    ModelPrs_SceneNode a = NewNode(), b = NewNode(), c = NewNode(), d = NewNode(), removed = NewNode();
    a.AddChildNode (b);
    b.AddChildNode (c);
    a.AddChildNode (d);
    a.AddChildNode (removed);
    // Counts as shown from here on, so the removal keeps it in the list of a, where the extended
    // walk finds it later.
    removed.Impl()->ResetState();
    a.RemoveChildNode (removed);
    // Keyed by implementation, because handles are copied freely while the implementation
    // identifies the node.
    std::map<const void*, std::string> aNames = { { a.Impl(), "a" }, { b.Impl(), "b" }, { c.Impl(), "c" },
                                                  { d.Impl(), "d" }, { removed.Impl(), "r" } };
    RecordingVisitor aVisitor;
    aVisitor.Name = [&] (const ModelPrs_SceneNode& n) { return aNames[n.Impl()]; };
    a.Accept (aVisitor);
    // Depth first in child order, with each node left after its children. The removed child does
    // not appear.
    EXPECT_EQ ((std::vector<std::string> { "+a", "+b", "+c", "-c", "-b", "+d", "-d", "-a" }), aVisitor.Log);

    // A refused descent skips the children but still leaves the node.
    aVisitor.Log.clear();
    aVisitor.Enter = [&] (const ModelPrs_SceneNode& n) { return n.Impl() != b.Impl(); };
    a.Accept (aVisitor);
    // Refusing b hides c but not its sibling d.
    EXPECT_EQ ((std::vector<std::string> { "+a", "+b", "-b", "+d", "-d", "-a" }), aVisitor.Log);

    // The extended walk adds removed children with their flag.
    struct Extended : ModelPrs_ExtendedSceneNodeVisitor
    {
        std::vector<std::string> Log;
        std::function<std::string (const ModelPrs_SceneNode&)> Name;
        // Marks nodes visited as removed with "*".
        bool VisitEnter (const ModelPrs_SceneNode& n, bool r) override { Log.push_back ("+" + Name (n) + (r ? "*" : "")); return true; }
        void VisitLeave (const ModelPrs_SceneNode& n, bool r) override { Log.push_back ("-" + Name (n) + (r ? "*" : "")); }
    } anExtended;
    anExtended.Name = aVisitor.Name;
    // The flag tells whether the starting node is itself a removed one; false gives "+a" without a
    // star.
    a.Impl()->Accept (anExtended, false);
    // Removed children come after the present ones and before their parent is left.
    EXPECT_EQ ((std::vector<std::string> { "+a", "+b", "+c", "-c", "-b", "+d", "-d", "+r*", "-r*", "-a" }), anExtended.Log);
}

TEST (SceneNode, VisitorMayAddChildrenWhileWalking)
{
    ModelPrs_SceneNode aRoot = NewNode(), aChild = NewNode();
    aRoot.AddChildNode (aChild);
    int aCount = 0;
    struct Adder : ModelPrs_SceneNodeVisitor
    {
        ModelPrs_SceneNode Root;
        int* Count;
        bool VisitEnter (const ModelPrs_SceneNode&) override
        {
            // The first and the second visit each append a child, the third does not: one original
            // child and two new ones make 3 visits, and the walk ends.
            if (++*Count < 3) {
                ModelPrs_SceneNode aNew (Base_PublicObject::initialized{});
                Root.AddChildNode (aNew);
            }
            return true;
        }
        void VisitLeave (const ModelPrs_SceneNode&) override {}
    } anAdder;
    anAdder.Root = aRoot;
    anAdder.Count = &aCount;
    // Walks the live child list of the root, the same list that Adder extends during the walk.
    // Iterators or a length taken beforehand could become invalid or miss the new children.
    VisitChildNodes (aRoot.Impl()->Children(), anAdder);
    EXPECT_EQ (3, aCount);  // the length is read again after each child
}

TEST (SceneNode, DeepChainIsWalkedAndReleasedWithoutRecursion)
{
    // Deep enough that one stack frame per level, in the walk or in the release, would overflow a
    // stack of usual size.
    const int aDepth = 300000;
    int aVisited = 0;
    {
        // Built from the bottom up: each new node becomes the parent of the chain.
        ModelPrs_SceneNode aTip = NewNode();
        ModelPrs_SceneNode aRoot = aTip;
        for (int i = 0; i < aDepth; ++i) {
            ModelPrs_SceneNode aNext = NewNode();
            aNext.AddChildNode (aRoot);
            // The former root stays alive through the child list of its new parent, so one handle
            // at the top holds the whole chain.
            aRoot = aNext;
        }
        struct Counter : ModelPrs_SceneNodeVisitor
        {
            int* Count;
            bool VisitEnter (const ModelPrs_SceneNode&) override { ++*Count; return true; }
            void VisitLeave (const ModelPrs_SceneNode&) override {}
        } aCounter;
        aCounter.Count = &aVisited;
        aRoot.Accept (aCounter);
        // Gives up the second handle into the chain, so that the end of the scope frees every
        // node, the tip included, in one go from aRoot.
        aTip = ModelPrs_SceneNode();
    }
    // The tip plus one node per step. Getting here at all also shows that the release did not
    // exhaust the stack.
    EXPECT_EQ (aDepth + 1, aVisited);
}

TEST (SceneNode, DyingNodeRemovesItsPresentation)
{
    // Counts the calls of Remove(). The base class could not reach this override from its
    // destructor, so a count of 1 proves that the call came while the data was still whole.
    struct RecordingData : ModelPrs_SceneNodeData
    {
        int* Removed;
        void Remove() override { ++*Removed; }
    };
    int aRemoved = 0;
    {
        ModelPrs_SceneNode aNode = NewNode();
        boost::intrusive_ptr<RecordingData> aData (new RecordingData());
        // The counter has no initial value, so it must be set before the node can die and call
        // Remove().
        aData->Removed = &aRemoved;
        aNode.Impl()->SetData (aData);
        EXPECT_EQ (0, StateOf (aNode));  // backend data sets no bit
    }
    // The node dies at the end of the block and takes its presentation down exactly once, without
    // any update.
    EXPECT_EQ (1, aRemoved);
}

TEST (SceneNode, ChildOutlivingItsParentHasNoParent)
{
    ModelPrs_SceneNode aChild = NewNode();
    {
        ModelPrs_SceneNode aParent = NewNode();
        aParent.AddChildNode (aChild);
    }
    // The link to the parent does not keep it alive, so a dying parent has to clear it in its
    // children; otherwise it would point to freed memory.
    EXPECT_TRUE (aChild.Parent().IsNull());
    ModelPrs_SceneNode aNewParent = NewNode();
    // Works only because the old link is gone: a child that has a parent is refused.
    EXPECT_TRUE (aNewParent.AddChildNode (aChild));
}

TEST (SceneNode, FlushDataRequests)
{
    ModelPrs_SceneNode aNode = NewNode();
    aNode.Impl()->SetFlushData (ModelPrs_SceneNodeFlushData());
    EXPECT_EQ (0, StateOf (aNode));
    // An empty request reads back as null and, as checked above, raises no bit.
    EXPECT_TRUE (aNode.Impl()->FlushData().IsNull());
}

namespace {

// Makes the death of a node visible: the node holds the last reference to its user data, so the
// destructor runs when the node is freed. A node caught in a loop of references would never raise
// the counter.
struct LifeData : public ModelPrs_SceneNode::Data
{
    explicit LifeData (int* theDestroyed) : Destroyed (theDestroyed) {}
    ~LifeData() override { ++*Destroyed; }
    int* Destroyed;
};

}

// A node waiting in its former parent's removed list, then made that parent's
// own parent, must not close a loop of references: both are freed with their
// last handles.
TEST (SceneNode, ParentAddedUnderItsRemovedChildIsFreed)
{
    // Declared outside the block because the destructors write to it when the block ends.
    int aDestroyed = 0;
    {
        ModelPrs_SceneNode aParent = NewNode();
        ModelPrs_SceneNode aChild = NewNode();
        aParent.SetUserData (std::make_shared<LifeData> (&aDestroyed));
        aChild.SetUserData (std::make_shared<LifeData> (&aDestroyed));
        ASSERT_TRUE (aParent.AddChildNode (aChild));
        aChild.Impl()->ResetState();  // as after an update: the removal is kept for the next one
        ASSERT_TRUE (aParent.RemoveChildNode (aChild));
        ASSERT_EQ (aParent.Impl()->RemovedChildren().size(), 1u);
        // The removed list of aParent still holds aChild, and now aChild is to hold aParent as a
        // child. Together these would be a loop, so AddChildNode() has to take aChild out of that
        // list first.
        EXPECT_TRUE (aChild.AddChildNode (aParent));
        EXPECT_TRUE (aParent.Impl()->RemovedChildren().empty());
    }
    // One for each of the two nodes; a remaining loop would leave 0.
    EXPECT_EQ (aDestroyed, 2);
}

// The same through a removed node's own removed list: the new parent's
// ancestor waits in the removed list of a node that itself waits in the
// child's removed list. All four are freed with their last handles.
TEST (SceneNode, AncestorWaitingBehindARemovedChildIsFreed)
{
    int aDestroyed = 0;
    {
        ModelPrs_SceneNode anAncestor = NewNode(), aParent = NewNode(), aChild = NewNode(), aRemoved = NewNode();
        for (ModelPrs_SceneNode* aNode : { &anAncestor, &aParent, &aChild, &aRemoved }) {
            aNode->SetUserData (std::make_shared<LifeData> (&aDestroyed));
        }
        // Builds the chain from the bottom: aChild holds aRemoved, which holds anAncestor, which
        // holds aParent.
        ASSERT_TRUE (anAncestor.AddChildNode (aParent));
        ASSERT_TRUE (aRemoved.AddChildNode (anAncestor));
        ASSERT_TRUE (aChild.AddChildNode (aRemoved));
        for (ModelPrs_SceneNode* aNode : { &anAncestor, &aParent, &aChild, &aRemoved }) {
            // Without this the nodes would still count as new, both removals below would drop
            // them, and no removed list would take part in the test.
            aNode->Impl()->ResetState();  // as after an update: removals are kept for the next one
        }
        ASSERT_TRUE (aRemoved.RemoveChildNode (anAncestor));
        ASSERT_TRUE (aChild.RemoveChildNode (aRemoved));
        ASSERT_EQ (aRemoved.Impl()->RemovedChildren().size(), 1u);
        // Closes the ring aParent, aChild, aRemoved, anAncestor, aParent, in which two of the
        // links are entries in removed lists. The search for the new parent's ancestors must
        // therefore go on into the removed lists of nodes that are themselves removed.
        EXPECT_TRUE (aParent.AddChildNode (aChild));
        // The ring is cut where aRemoved held anAncestor.
        EXPECT_TRUE (aRemoved.Impl()->RemovedChildren().empty());
        // This entry may stay: aRemoved no longer leads back to aParent, and it still waits for
        // the next update.
        EXPECT_EQ (aChild.Impl()->RemovedChildren().size(), 1u);
    }
    EXPECT_EQ (aDestroyed, 4);
}
