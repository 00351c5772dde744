// The update walk's Walk passes over unchanged subtrees: it must give exactly
// what the full walk (ModelPrs_SceneNodeImpl::Accept) gives, list by list and
// state word by state word, whatever the host did to the tree in between.

#include <movri/ModelPrs_GeometryFactory.hxx>
#include <movri/ModelPrs_OCCSceneNodeVisitor.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SceneNodeData.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>

#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_PolyPointSet.hxx>
#include <movri/core/ModelData_Transformation.hxx>
#include <movri/core/ModelData_Vector.hxx>

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

using namespace movri;
using namespace movri::internal;

namespace {

//! Presented node data that knows the index of its node in the test's table.
class IndexData : public ModelPrs_SceneNodeData
{
public:
    explicit IndexData (int theIndex) : Index (theIndex) {}
    bool IsNull() const override { return false; }
    int Index;
};

// The three values used give three distinct point sets at x = 0, 1 and 2, so swapping one for
// another is a real geometry change.
ModelPrs_Geometry PointGeometry (int theValue)
{
    ModelData_PolyPointSet aSet;
    aSet.AddPoint (ModelData_Point (theValue, 0, 0));
    return ModelPrs_GeometryFactory::Instance()->Create (aSet);
}

//! A tree and the table of all its nodes ever made, driven by random edits.
struct World
{
    // Also stored as Nodes[0], so random edits can hit the root itself, not only the nodes below
    // it.
    ModelPrs_SceneNode              Root {Base_PublicObject::initialized{}};
    // Entries are appended and never taken out, even when a node is detached. An index therefore
    // names the same node for the whole run and matches across two worlds fed with equal draws.
    std::vector<ModelPrs_SceneNode> Nodes;
    std::vector<ModelPrs_Geometry>  Geometries;

    World()
    {
        for (int i = 0; i < 3; ++i) {
            Geometries.push_back (PointGeometry (i));
        }
        Nodes.push_back (Root);
    }

    // Linear search by implementation pointer; gives -1 for a node that is not in the table.
    int IndexOf (const ModelPrs_SceneNodeImpl* theNode) const
    {
        for (std::size_t i = 0; i < Nodes.size(); ++i) {
            if (Nodes[i].Impl() == theNode) {
                return static_cast<int> (i);
            }
        }
        return -1;
    }

    //! One edit chosen by theDraw; both worlds get the same draws.
    void Edit (std::mt19937& theDraw)
    {
        // Both worlds must consume the same number of draws per edit, or their streams drift apart
        // and the comparison means nothing. A new edit kind may therefore branch on drawn values,
        // but not on anything the two walks could leave different.
        const int aKind = static_cast<int> (theDraw() % 14);
        ModelPrs_SceneNode& aNode = Nodes[theDraw() % Nodes.size()];
        switch (aKind) {
            case 0:
            case 1: {
                ModelPrs_SceneNode aChild (Base_PublicObject::initialized{});
                if (theDraw() % 2 == 0) {
                    aChild.SetGeometry (Geometries[theDraw() % Geometries.size()]);
                }
                aNode.AddChildNode (aChild);
                // aNode is a reference into Nodes, and push_back may reallocate the table, so this
                // has to follow the last use of aNode.
                Nodes.push_back (aChild);
                break;
            }
            // A detached node stays in the table: it still receives edits while outside the tree,
            // and case 3 can bring it back with those edits on it.
            case 2: aNode.Detach(); break;
            case 3: {
                // Re-add somewhere (maybe back to the former parent).
                ModelPrs_SceneNode& aParent = Nodes[theDraw() % Nodes.size()];
                // The drawn parent may be the node itself or one of its descendants. The result is
                // not looked at; what counts is that both worlds get the same call.
                aParent.AddChildNode (aNode);
                break;
            }
            case 4: aNode.SetDisplayMode (static_cast<ModelPrs_DisplayMode> (theDraw() % 3)); break;
            // The first draw gives 100 one time in four; otherwise a second draw picks 0, 1 or 2.
            // The conditional fixes the order of the two draws.
            case 5: aNode.SetVisibilityMode (static_cast<ModelPrs_VisibilityMode> (theDraw() % 4 == 3 ? 100 : theDraw() % 3)); break;
            case 6: aNode.SetTransformation (ModelData_Transformation (ModelData_Vector (double (theDraw() % 3), 0, 0))); break;
            case 7: aNode.SetAppearance (theDraw() % 3 == 0 ? ModelData_Appearance()
                                                             : ModelData_Appearance (ModelData_Color (float (theDraw() % 2), 0.f, 0.f)));
                    break;
            case 8: aNode.SetGeometry (theDraw() % 3 == 0 ? ModelPrs_Geometry() : Geometries[theDraw() % Geometries.size()]); break;
            // The new data carries the node's own table index, so replaced data still reads the
            // same in Outcome.
            case 9: aNode.Impl()->SetData (new IndexData (IndexOf (aNode.Impl()))); break;
            // Sets one raw bit from 0x1 to 0x800 without going through a setter, so the walk also
            // meets states that no ordinary edit would leave.
            case 10: aNode.Impl()->AddState (1 << (theDraw() % 12)); break;
            case 11: aNode.Invalidate(); break;
            case 12: aNode.Impl()->RemoveState (1 << (theDraw() % 12)); break;
            case 13: aNode.SetSelectionMode (static_cast<ModelPrs_SelectionMode> (theDraw() % 2 == 0 ? 0x8000 : 1)); break;
            default: break;
        }
    }

    //! The box pass's part: clears 0x2 and 0x800 everywhere.
    void ClearBoxBits()
    {
        for (ModelPrs_SceneNode& aNode : Nodes) {
            aNode.Impl()->RemoveState (ModelPrs_SNS_BoundingBoxDirty | ModelPrs_SNS_ChildrenChanged);
        }
    }

    //! Gives every node of the tree that has geometry its node data, as a build would.
    void Present()
    {
        // Runs over the whole table, so detached nodes with geometry get data too. Data that is
        // already there is kept.
        for (std::size_t i = 0; i < Nodes.size(); ++i) {
            if (Nodes[i].Impl()->HasGeometry() && !Nodes[i].Impl()->Data()) {
                Nodes[i].Impl()->SetData (new IndexData (static_cast<int> (i)));
            }
        }
    }
};

// Gives -1 both for no data and for data of another class, because dynamic_cast yields null in
// either case.
int DataIndex (const boost::intrusive_ptr<ModelPrs_SceneNodeData>& theData)
{
    const IndexData* aData = dynamic_cast<const IndexData*> (theData.get());
    return aData ? aData->Index : -1;
}

//! Everything a walk leaves behind, as text.
std::string Outcome (const World& theWorld, const ModelPrs_OCCSceneNodeVisitor& theWalk)
{
    // Items are written in list order, so two walks that collect the same nodes in a different
    // order do not compare equal. Node 4 displayed in mode 1 reads "ds4 m1 ".
    std::string aText;
    auto add = [&aText] (const char* theName, int theValue) { aText += std::string (theName) + std::to_string (theValue) + " "; };
    for (const auto& anItem : theWalk.RemoveList())     { add ("rm", DataIndex (anItem.Data)); }
    for (const auto& anItem : theWalk.EraseList())      { add ("er", DataIndex (anItem.Data)); }
    for (const auto& anItem : theWalk.GhostList())      { add ("gh", DataIndex (anItem.Data)); }
    for (const auto& anItem : theWalk.TransformList())  { add ("tr", DataIndex (anItem.Data)); }
    for (const auto& anItem : theWalk.AppearanceList()) { add ("ap", DataIndex (anItem.Data)); }
    for (const auto& anItem : theWalk.DisplayList()) {
        add ("ds", DataIndex (anItem.Data));
        add ("m", anItem.DisplayMode);
    }
    // These entries are named through their node, since a node that was never presented has no
    // data to take an index from.
    for (const auto& anItem : theWalk.DisplayerData()) { add ("dd", theWorld.IndexOf (anItem->Node().Impl())); }
    aText += "| ";
    // Covers detached nodes as well, so a walk that touches or misses state outside the tree shows
    // up here.
    for (const ModelPrs_SceneNode& aNode : theWorld.Nodes) {
        add ("s", aNode.Impl()->State());
        add ("r", static_cast<int> (aNode.Impl()->RemovedChildren().size()));
    }
    return aText;
}

//! What Update does at the hidden root, with the full walk or with Walk.
void WalkRoot (World& theWorld, ModelPrs_OCCSceneNodeVisitor& theWalk, bool theSkipping)
{
    ModelPrs_SceneNodeImpl* aRoot = theWorld.Root.Impl();
    // In a void helper a failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE (theWalk.VisitEnter (theWorld.Root, false));
    for (const ModelPrs_SceneNode& aChild : aRoot->Children()) {
        if (theSkipping) { theWalk.Walk (aChild, false); } else { aChild.Impl()->Accept (theWalk, false); }
    }
    for (const ModelPrs_SceneNode& aChild : aRoot->RemovedChildren()) {
        if (theSkipping) { theWalk.Walk (aChild, true); } else { aChild.Impl()->Accept (theWalk, true); }
    }
    theWalk.VisitLeave (theWorld.Root, false);
    // The root is entered by hand rather than through Walk, so its own mark has to be taken off
    // here. The second test checks the root for this right after the walk.
    if (theSkipping) {
        aRoot->SetSubtreeUnchanged();
    }
}

// Both visitors start from these same values, so a difference in outcome can come only from the
// worlds or the way they are walked.
ModelPrs_SceneNodeDisplayAttributes::Values RootValues()
{
    return ModelPrs_SceneNodeDisplayAttributes::Values {ModelPrs_DM_Wireframe, ModelPrs_SM_None, ModelData_Appearance(),
                                                        ModelData_Transformation(), ModelPrs_VM_Visible};
}

}

TEST (OCCSceneNodeVisitorWalk, SkippingWalkMatchesTheFullWalkOverRandomEdits)
{
    for (unsigned aSeed = 1; aSeed <= 40; ++aSeed) {
        World aFull, aSkipping;
        // The two edit streams share a seed and so stay in step. The number of edits comes from a
        // third generator, which leaves those streams untouched.
        std::mt19937 aDrawFull (aSeed), aDrawSkipping (aSeed), aRounds (aSeed * 7919u);
        for (int aRound = 0; aRound < 25; ++aRound) {
            // Gives 0 to 11 edits. A round with none walks a tree that the host left alone since
            // the last round.
            const int anEdits = static_cast<int> (aRounds() % 12);
            for (int i = 0; i < anEdits; ++i) {
                aFull.Edit (aDrawFull);
                aSkipping.Edit (aDrawSkipping);
            }
            // Fresh visitors start each round with empty lists; what carries over from round to
            // round lives in the nodes.
            ModelPrs_OCCSceneNodeVisitor aFullWalk (RootValues()), aSkippingWalk (RootValues());
            WalkRoot (aFull, aFullWalk, false);
            WalkRoot (aSkipping, aSkippingWalk, true);
            ASSERT_EQ (Outcome (aFull, aFullWalk), Outcome (aSkipping, aSkippingWalk))
                << "seed " << aSeed << ", round " << aRound;
            aFull.Present();
            aSkipping.Present();
            // Rounds 0, 3, 6 and so on keep the box bits, so the next walk starts with leftovers
            // as if the box pass had not run.
            if (aRound % 3 != 0) {
                aFull.ClearBoxBits();
                aSkipping.ClearBoxBits();
            }
        }
    }
}

TEST (OCCSceneNodeVisitorWalk, AnUnchangedTreeIsPassedOverAndADeepChangeIsFound)
{
    World aWorld;
    ModelPrs_SceneNode aGroup (Base_PublicObject::initialized{});
    aWorld.Root.AddChildNode (aGroup);
    std::vector<ModelPrs_SceneNode> aLeaves;
    for (int i = 0; i < 5; ++i) {
        ModelPrs_SceneNode aLeaf (Base_PublicObject::initialized{});
        aLeaf.SetGeometry (aWorld.Geometries[0]);
        aGroup.AddChildNode (aLeaf);
        aLeaves.push_back (aLeaf);
    }
    {
        ModelPrs_OCCSceneNodeVisitor aWalk (RootValues());
        WalkRoot (aWorld, aWalk, true);
        // One entry for each leaf, which has geometry but no data yet; the group has no geometry
        // and adds none.
        EXPECT_EQ (5u, aWalk.DisplayerData().size());
    }
    // As the displayers and the box pass leave them.
    for (int i = 0; i < 5; ++i) {
        // Here the index is the position in aLeaves. These leaves were never put in aWorld.Nodes,
        // so IndexOf would not find them.
        aLeaves[i].Impl()->SetData (new IndexData (i));
        aLeaves[i].Impl()->RemoveState (ModelPrs_SNS_BoundingBoxDirty);
    }
    EXPECT_FALSE (aWorld.Root.Impl()->IsSubtreeChanged());
    EXPECT_FALSE (aLeaves[3].Impl()->IsSubtreeChanged());

    // Setting an unchanged value marks nothing; a real change marks the path up to the root.
    aLeaves[3].SetGeometry (aWorld.Geometries[0]);
    EXPECT_FALSE (aWorld.Root.Impl()->IsSubtreeChanged());
    aLeaves[3].SetTransformation (ModelData_Transformation (ModelData_Vector (1, 2, 3)));
    EXPECT_TRUE (aLeaves[3].Impl()->IsSubtreeChanged());
    EXPECT_TRUE (aGroup.Impl()->IsSubtreeChanged());
    EXPECT_TRUE (aWorld.Root.Impl()->IsSubtreeChanged());
    // Marking goes up to the ancestors and not sideways: a sibling of the changed leaf stays
    // unmarked and can be passed over.
    EXPECT_FALSE (aLeaves[2].Impl()->IsSubtreeChanged());

    ModelPrs_OCCSceneNodeVisitor aWalk (RootValues());
    WalkRoot (aWorld, aWalk, true);
    ASSERT_EQ (1u, aWalk.TransformList().size());
    EXPECT_EQ (3, DataIndex (aWalk.TransformList().front().Data));
    ASSERT_EQ (1u, aWalk.DisplayList().size());
    EXPECT_FALSE (aWorld.Root.Impl()->IsSubtreeChanged());
    // Compares the whole state word: the walk has used up the transformation change, and only the
    // bit meant for the box pass remains.
    EXPECT_EQ (ModelPrs_SNS_BoundingBoxDirty, aLeaves[3].Impl()->State());
}
