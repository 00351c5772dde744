// The subtree-changed flag that lets the update walk pass over unchanged
// subtrees, and the in-place attribute slots behind the setters.

#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SceneNodeData.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>

#include <movri/core/ModelData_Transformation.hxx>
#include <movri/core/ModelData_Vector.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace movri;
using namespace movri::internal;

namespace {

ModelPrs_SceneNode NewNode() { return ModelPrs_SceneNode (Base_PublicObject::initialized{}); }

//! root - middle - leaf, plus a sibling of middle; all flags cleared.
struct Chain
{
    ModelPrs_SceneNode Root = NewNode(), Middle = NewNode(), Leaf = NewNode(), Sibling = NewNode();

    Chain()
    {
        Root.AddChildNode (Middle);
        Root.AddChildNode (Sibling);
        Middle.AddChildNode (Leaf);
        // Runs after the tree is built, because adding children itself sets state bits and subtree
        // flags. SetSubtreeUnchanged() is called on each of the four nodes, so that every test
        // starts from "0000".
        for (ModelPrs_SceneNode* aNode : {&Root, &Middle, &Leaf, &Sibling}) {
            aNode->Impl()->RemoveState (0xFFF);
            aNode->Impl()->ClearRemovedChildren();
            aNode->Impl()->SetSubtreeUnchanged();
        }
    }

    // One digit per node in the order root, middle, leaf, sibling. "1110" means that the leaf and
    // both its ancestors are marked and the sibling is not.
    std::string Flags() const
    {
        std::string aText;
        for (const ModelPrs_SceneNode* aNode : {&Root, &Middle, &Leaf, &Sibling}) {
            aText += aNode->Impl()->IsSubtreeChanged() ? '1' : '0';
        }
        return aText;
    }
};

}

TEST (SubtreeChanged, AFreshNodeIsUnchanged)
{
    EXPECT_FALSE (NewNode().Impl()->IsSubtreeChanged());
}

TEST (SubtreeChanged, EveryStateChangeMarksTheNodeAndItsAncestorsOnly)
{
    struct Case
    {
        const char*                               Name;
        std::function<void (Chain&)>              Change;
        const char*                               Flags;  // root, middle, leaf, sibling
    };
    // A change marks the node it touches and the path up to the root. Changing the leaf gives
    // "1110", changing middle gives "1100" because marks do not go down, and changing the sibling
    // gives "1001". In the move case, detaching marks the old path, "1110", and adding the leaf to
    // the sibling marks that too, "1111". The new child has no digit of its own; its parent, the
    // leaf, is what shows. Setting the undefined display mode changes nothing, since a fresh node
    // already has it.
    const Case aCases[] = {
        {"geometry-less setter", [] (Chain& c) { c.Leaf.SetDisplayMode (ModelPrs_DM_Shaded); }, "1110"},
        {"transformation", [] (Chain& c) { c.Leaf.SetTransformation (ModelData_Transformation (ModelData_Vector (1, 0, 0))); }, "1110"},
        {"visibility on middle", [] (Chain& c) { c.Middle.SetVisibilityMode (ModelPrs_VM_Hidden); }, "1100"},
        {"AddState", [] (Chain& c) { c.Leaf.Impl()->AddState (ModelPrs_SNS_BoundingBoxDirty); }, "1110"},
        {"Invalidate", [] (Chain& c) { c.Sibling.Invalidate(); }, "1001"},
        {"new child", [] (Chain& c) { ModelPrs_SceneNode aNew = NewNode(); c.Leaf.AddChildNode (aNew); }, "1110"},
        {"detach", [] (Chain& c) { c.Leaf.Detach(); }, "1110"},
        {"remove all children", [] (Chain& c) { c.Middle.RemoveChildrenNodes(); }, "1110"},
        {"move to another parent", [] (Chain& c) { c.Leaf.Detach(); c.Sibling.AddChildNode (c.Leaf); }, "1111"},
        {"user data sets no bit", [] (Chain& c) { c.Leaf.SetUserData (std::make_shared<ModelPrs_SceneNode::Data>()); }, "0000"},
        {"backend data sets no bit", [] (Chain& c) { c.Leaf.Impl()->SetData (new ModelPrs_SceneNodeData()); }, "0000"},
        {"unchanged value", [] (Chain& c) { c.Leaf.SetDisplayMode (ModelPrs_DM_Undefined); }, "0000"},
        {"RemoveState", [] (Chain& c) { c.Leaf.Impl()->RemoveState (0xFFF); }, "0000"},
    };
    for (const Case& aCase : aCases) {
        // A new chain for each case, so that marks left by one case cannot hide a missing mark in
        // the next.
        Chain aChain;
        ASSERT_EQ ("0000", aChain.Flags());
        aCase.Change (aChain);
        EXPECT_EQ (aCase.Flags, aChain.Flags()) << aCase.Name;
    }
}

TEST (SubtreeChanged, MarkingStopsOnlyAtAMarkedAncestor)
{
    Chain aChain;
    // The flags go from "0000" to "1100" here, to "1000" once middle is cleared, and to "1110"
    // after the leaf changes. Marking climbs from the leaf through the clean middle node and may
    // stop at the root, which is already marked. Stopping at a clean ancestor would give "1010",
    // and a walk from the root would then pass over the changed leaf.
    aChain.Middle.SetDisplayMode (ModelPrs_DM_Shaded);
    // The walk clears the flags bottom-up: the middle node clean, the root still marked.
    aChain.Middle.Impl()->SetSubtreeUnchanged();
    aChain.Leaf.SetDisplayMode (ModelPrs_DM_Wireframe);
    EXPECT_EQ ("1110", aChain.Flags());
}

TEST (SubtreeChanged, AttributesKeepTheirFirstSetOrderAndAReAddedKindGoesLast)
{
    // Writes one letter per stored attribute. The overload is chosen by the type of the slot, so
    // the string shows both which kinds are present and the order they are kept in.
    struct OrderVisitor : ModelPrs_SceneNodeImpl::AttributeVisitor
    {
        std::string Order;
        void Visit (ModelPrs_SceneNodeFlushData*) override { Order += "F"; }
        void Visit (ModelPrs_VisibilityMode*) override { Order += "V"; }
        void Visit (std::shared_ptr<ModelPrs_SceneNode::Data>*) override { Order += "U"; }
        void Visit (boost::intrusive_ptr<ModelPrs_SceneNodeData>*) override { Order += "B"; }
        void Visit (ModelPrs_Geometry*) override { Order += "G"; }
        void Visit (ModelPrs_SelectionMode*) override { Order += "S"; }
        void Visit (ModelPrs_DisplayMode*) override { Order += "D"; }
        void Visit (ModelData_Transformation*) override { Order += "T"; }
        void Visit (ModelData_Appearance*) override { Order += "A"; }
    };
    ModelPrs_SceneNode aNode = NewNode();
    // The order grows as T, TU, TUB, TUBD. Overwriting the transformation keeps TUBD, removing it
    // leaves UBD, the selection mode makes UBDS, and the transformation set again at the end gives
    // UBDST.
    aNode.SetTransformation (ModelData_Transformation (ModelData_Vector (1, 0, 0)));
    aNode.SetUserData (std::make_shared<ModelPrs_SceneNode::Data>());
    aNode.Impl()->SetData (new ModelPrs_SceneNodeData());
    aNode.SetDisplayMode (ModelPrs_DM_Shaded);
    aNode.SetTransformation (ModelData_Transformation (ModelData_Vector (2, 0, 0)));  // overwrite: stays first
    // The identity is not stored as a value: setting it drops the slot, and with it the place the
    // transformation had in the order.
    aNode.SetTransformation (ModelData_Transformation());                             // removed
    aNode.SetSelectionMode (ModelPrs_SM_Node);
    aNode.SetTransformation (ModelData_Transformation (ModelData_Vector (3, 0, 0)));  // back, at the end
    OrderVisitor aVisitor;
    aNode.Impl()->VisitAttributes (aVisitor);
    EXPECT_EQ ("UBDST", aVisitor.Order);
    // Overwriting reuses a slot, so eight calls leave five attributes, and the transformation is
    // the last one set.
    EXPECT_EQ (5u, aNode.Impl()->NbAttributes());
    EXPECT_DOUBLE_EQ (3.0, aNode.Transformation().TranslationPart().X());

    // Every kind set once more by value, then all removed: the node reads as fresh.
    aNode.SetUserData (nullptr);
    // Backend data is taken away by its own call; the other kinds go when their setter receives
    // the null, undefined or identity value.
    aNode.Impl()->ClearData();
    aNode.SetDisplayMode (ModelPrs_DM_Undefined);
    aNode.SetSelectionMode (ModelPrs_SM_Undefined);
    aNode.SetTransformation (ModelData_Transformation());
    EXPECT_EQ (0u, aNode.Impl()->NbAttributes());
    // With no slots left the getters fall back to their defaults.
    EXPECT_TRUE (aNode.Transformation().IsIdentity());
    EXPECT_EQ (ModelPrs_SM_Undefined, aNode.SelectionMode());
}

TEST (SubtreeChanged, ManyChildrenKeepTheirOrder)
{
    ModelPrs_SceneNode aParent = NewNode();
    std::vector<ModelPrs_SceneNode> aChildren;
    // aChildren keeps a second handle to each node, so that the parent's list can be compared by
    // identity and position afterwards.
    for (int i = 0; i < 1000; ++i) {
        aChildren.push_back (NewNode());
        ASSERT_TRUE (aParent.AddChildNode (aChildren.back()));
    }
    // Fatal, because the loop below indexes the parent's list up to 999.
    ASSERT_EQ (1000u, aParent.Impl()->Children().size());
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ (aChildren[i].Impl(), aParent.Impl()->Children()[i].Impl());
        // The link is checked in both directions: the parent lists the child, and the child points
        // back to that same parent.
        EXPECT_EQ (aParent.Impl(), aChildren[i].Impl()->Parent());
    }
}
