/*
 * Runs the bounding box calculator over small scene trees and checks two results: the box cached
 * in a node, and the scene-wide boxes of visible and of ghost geometry. Cached boxes and change
 * bits live in the nodes and last from one pass to the next, while a calculator serves a single
 * pass. Many tests therefore run one pass to fill the caches, change something, and run another.
 * Hand-worked scenes are checked within a tolerance; a random test compares the results with a
 * plain recursion that uses no cache.
 */
#include <movri/ModelPrs_Helper.hxx>
#include <movri/ModelPrs_MeasurementFactory.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SceneNodeBoundingBoxCalculator.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>
#include <movri/ModelPrs_SceneNodeState.hxx>

#include <movri/core/ModelData_Vertex.hxx>

#include "KernelTestHelpers.hxx"

#include <BRepBuilderAPI_MakeVertex.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

using namespace movri;
using namespace movri::internal;
using movri::kerneltest::BoxGeometry;
using movri::kerneltest::Translation;

namespace {

// The initialized tag asks for a handle with a node behind it, which the tests need because they
// call through Impl() directly.
ModelPrs_SceneNode NewNode() { return ModelPrs_SceneNode (Base_PublicObject::initialized{}); }

void ExpectBox (const ModelData_Box& theBox, double x0, double y0, double z0, double x1, double y1, double z1)
{
    // An infinite box stands for an empty one in these tests, so its limits would mean nothing.
    // The assertion leaves just this helper; the calling test goes on.
    ASSERT_FALSE (theBox.IsInfinite());
    // OCCT boxes carry a small gap.
    const double aTol = 1e-3;
    EXPECT_NEAR (x0, theBox.XMin(), aTol); EXPECT_NEAR (y0, theBox.YMin(), aTol); EXPECT_NEAR (z0, theBox.ZMin(), aTol);
    EXPECT_NEAR (x1, theBox.XMax(), aTol); EXPECT_NEAR (y1, theBox.YMax(), aTol); EXPECT_NEAR (z1, theBox.ZMax(), aTol);
}

//! root (visible) -> group (translated +10 x) -> three leaves, each a unit box.
struct Scene
{
    // The handles stay accessible after construction, so a test can change one node and run Pass()
    // again on the same tree with its caches filled.
    ModelPrs_SceneNode Root = NewNode(), Group = NewNode(), Visible = NewNode(), Ghost = NewNode(), Hidden = NewNode();

    Scene()
    {
        // Group and Visible get no mode of their own and still count as visible, so the mode set
        // here on the root carries down to them.
        Root.SetVisibilityMode (ModelPrs_VM_Visible);
        Root.AddChildNode (Group);
        Group.SetTransformation (Translation (10, 0, 0));
        for (ModelPrs_SceneNode* aLeaf : { &Visible, &Ghost, &Hidden }) {
            Group.AddChildNode (*aLeaf);
            aLeaf->SetGeometry (BoxGeometry (0, 0, 0, 1, 1, 1));
        }
        Visible.SetTransformation (Translation (0, 0, 0));
        Ghost.SetTransformation (Translation (0, 5, 0));
        Ghost.SetVisibilityMode (ModelPrs_VM_Ghost);
        Hidden.SetTransformation (Translation (0, 0, 7));
        Hidden.SetVisibilityMode (ModelPrs_VM_Hidden);
    }

    // Returns the calculator so that the caller can read the scene boxes; the node boxes remain in
    // the nodes. A new calculator for each call means that whatever is reused between passes comes
    // from the tree.
    ModelPrs_SceneNodeBoundingBoxCalculator Pass()
    {
        ModelPrs_SceneNodeBoundingBoxCalculator aCalculator;
        aCalculator.Run (Root);
        return aCalculator;
    }
};

}

TEST (BoundingBoxPass, VisibleGhostAndHiddenNodes)
{
    Scene aScene;
    auto aPass = aScene.Pass();
    // Node boxes are in scene coordinates: the group's +10 in x adds to each leaf's own shift, so
    // Ghost, moved by 5 in y, covers 10..11, 5..6, 0..1.
    ExpectBox (aScene.Visible.Impl()->Box(), 10, 0, 0, 11, 1, 1);
    ExpectBox (aScene.Ghost.Impl()->Box(), 10, 5, 0, 11, 6, 1);
    ExpectBox (aScene.Hidden.Impl()->Box(), 10, 0, 7, 11, 1, 8);
    // A node's box holds all its descendants, hidden ones too.
    ExpectBox (aScene.Group.Impl()->Box(), 10, 0, 0, 11, 6, 8);
    // The scene boxes split by visibility: the hidden leaf at z 7..8 widens the group's box above
    // but neither of these two.
    ExpectBox (aPass.VisibleBox(), 10, 0, 0, 11, 1, 1);
    ExpectBox (aPass.GhostBox(), 10, 5, 0, 11, 6, 1);
    // A finished pass must clear both bits, or the next one would take these nodes for changed
    // again.
    for (auto* aNode : { &aScene.Root, &aScene.Group, &aScene.Visible }) {
        EXPECT_FALSE (aNode->Impl()->IsChanged (ModelPrs_SNS_BoundingBoxDirty));
        EXPECT_FALSE (aNode->Impl()->IsChanged (ModelPrs_SNS_ChildrenChanged));
    }
}

// A hidden group overrides the modes below it, even Ghost set on the leaf itself, so no geometry
// reaches either scene box and both stay empty.
TEST (BoundingBoxPass, HiddenAncestorHidesVisibleDescendant)
{
    Scene aScene;
    aScene.Group.SetVisibilityMode (ModelPrs_VM_Hidden);
    auto aPass = aScene.Pass();
    EXPECT_TRUE (aPass.VisibleBox().IsInfinite());
    EXPECT_TRUE (aPass.GhostBox().IsInfinite());
}

TEST (BoundingBoxPass, CleanLeavesKeepCachedBoxesAndOneMovedLeafIsRecomputed)
{
    Scene aScene;
    aScene.Pass();
    // Plant a marker in a clean leaf's cache: a clean pass must not recompute it.
    ModelData_Box aMarker;
    aMarker.Add (ModelData_Point (100, 100, 100));
    aMarker.Add (ModelData_Point (101, 101, 101));
    // Writes straight into the cache without marking the node dirty, so the next pass has no
    // reason to replace the marker.
    aScene.Ghost.Impl()->ChangeBox() = aMarker;

    // Moving this leaf dirties it and its ancestors. The group's box then joins the new leaf box
    // (z from -3), the hidden leaf and the marker, which gives 10..101, 0..101, -3..101.
    aScene.Visible.SetTransformation (Translation (0, 0, -3));
    auto aPass = aScene.Pass();
    ExpectBox (aScene.Visible.Impl()->Box(), 10, 0, -3, 11, 1, -2);
    ExpectBox (aScene.Ghost.Impl()->Box(), 100, 100, 100, 101, 101, 101);  // cached
    // Ancestors are refreshed from their children.
    ExpectBox (aScene.Group.Impl()->Box(), 10, -3 + 3, -3, 101, 101, 101);
    ExpectBox (aPass.VisibleBox(), 10, 0, -3, 11, 1, -2);
}

TEST (BoundingBoxPass, NodeWithGeometryAndChildrenKeepsItsGeometryBox)
{
    Scene aScene;
    aScene.Group.SetGeometry (BoxGeometry (0, 0, 0, 2, 2, 2));
    aScene.Pass();
    // Nothing changed since the first pass, so the group's own geometry must still be told apart
    // from its cached box, which also holds the leaves. Taking the cached box instead would
    // stretch the visible box to y 6 and z 8, in place of the expected 2 and 2.
    auto aPass = aScene.Pass();  // clean pass
    ExpectBox (aScene.Group.Impl()->Box(), 10, 0, 0, 12, 6, 8);
    ExpectBox (aPass.VisibleBox(), 10, 0, 0, 12, 2, 2);
}

TEST (BoundingBoxPass, RemovedChildNoLongerCounts)
{
    Scene aScene;
    aScene.Pass();
    aScene.Group.RemoveChildNode (aScene.Hidden);
    aScene.Group.RemoveChildNode (aScene.Ghost);
    // As the update walk would do: it clears the change bits (keeping 0x2) first.
    aScene.Group.Impl()->ResetState();
    // With the change bits gone, the kept box bit alone must tell the pass that the group lost
    // children. Only the visible leaf is left, hence 10..11, 0..1, 0..1.
    aScene.Pass();
    ExpectBox (aScene.Group.Impl()->Box(), 10, 0, 0, 11, 1, 1);

    // A parent that lost its last child is recomputed too.
    aScene.Group.RemoveChildNode (aScene.Visible);
    aScene.Group.Impl()->ResetState();
    aScene.Root.Impl()->ResetState();
    aScene.Pass();
    // Without children or geometry the group's box must become empty, not keep its last value, and
    // the root follows since nothing else is below it.
    EXPECT_TRUE (aScene.Group.Impl()->Box().IsInfinite());
    EXPECT_TRUE (aScene.Root.Impl()->Box().IsInfinite());
}

// A measurement has no box even though its two vertices have positions, and a null geometry is
// accepted and gives an empty box as well. The ordinary box at the end shows that the helper
// applies the transformation: 0..3 in z moved by 1 gives 1..4.
TEST (BoundingBoxPass, MeasurementAndNullGeometryGiveEmptyBoxes)
{
    ModelPrs_MeasurementFactory aFactory;
    ModelPrs_Measurement aDistance = aFactory.CreateDistance (
        ModelData_Vertex (BRepBuilderAPI_MakeVertex (gp_Pnt (0, 0, 0)).Vertex()),
        ModelData_Vertex (BRepBuilderAPI_MakeVertex (gp_Pnt (1, 0, 0)).Vertex()));
    ModelPrs_Geometry aGeometry = ModelPrs_GeometryFactory::Instance()->Create (aDistance);
    EXPECT_TRUE (ModelPrs_Helper::BndBox (aGeometry, ModelData_Transformation()).IsInfinite());
    EXPECT_TRUE (ModelPrs_Helper::BndBox (ModelPrs_Geometry(), ModelData_Transformation()).IsInfinite());
    ExpectBox (ModelPrs_Helper::BndBox (BoxGeometry (0, 0, 0, 1, 2, 3), Translation (1, 1, 1)), 1, 1, 1, 2, 3, 4);
}

namespace {

//! The boxes a pass must leave, computed from the attributes alone: each node's
//! box holds its geometry and all its descendants; the scene boxes take each
//! node's own geometry by the most hidden visibility on its path.
struct ExpectedBoxes
{
    // Keyed by implementation pointer, so that different handles to one node meet in the same
    // entry.
    std::map<const ModelPrs_SceneNodeImpl*, ModelData_Box> Nodes;
    ModelData_Box                                          Visible, Ghost;

    // Carries the transformation and visibility of the path down, and returns the joined box of
    // the subtree up. It reads no cached box or change bit, which keeps it independent of the pass
    // under test.
    ModelData_Box Walk (const ModelPrs_SceneNode& theNode, const ModelData_Transformation& theOuter, int theVisibility)
    {
        ModelData_Transformation aProduct = theOuter;
        const ModelData_Transformation aOwn = theNode.Transformation();
        if (!aOwn.IsIdentity()) {
            aProduct.Multiply (aOwn);
        }
        const int aMode = theNode.VisibilityMode();
        // Undefined inherits from the path; otherwise the larger value wins, which relies on the
        // enumerators rising from Visible through Ghost to Hidden. Visible below Hidden thus gives
        // Hidden. If the whole path is undefined, the geometry goes to neither scene box.
        const int aVisibility = aMode == ModelPrs_VM_Undefined ? theVisibility
                              : theVisibility == ModelPrs_VM_Undefined ? aMode : std::max (aMode, theVisibility);
        ModelData_Box aBox;
        if (!theNode.Geometry().IsNull()) {
            aBox = ModelPrs_Helper::BndBox (theNode.Geometry(), aProduct);
            // This must come before the children are added: here aBox holds just the node's own
            // geometry, while afterwards it would bring in descendants of other visibilities.
            if (aVisibility == ModelPrs_VM_Visible) {
                Visible.Add (aBox);
            } else if (aVisibility == ModelPrs_VM_Ghost) {
                Ghost.Add (aBox);
            }
        }
        for (const ModelPrs_SceneNode& aChild : theNode.Impl()->Children()) {
            aBox.Add (Walk (aChild, aProduct, aVisibility));
        }
        Nodes[theNode.Impl()] = aBox;
        return aBox;
    }
};

}

TEST (BoundingBoxPass, AfterRandomMovesHidesAndRegroupsBoxesEqualThoseOfAFullPass)
{
    // root -> groups -> leaves; every third group carries geometry of its own.
    // A pass that boxes many nodes takes their boxes side by side.
    struct Case
    {
        int NbGroups, NbLeaves, MaxChanges;
    };
    // The small case has 30 leaves and at most 3 changes a round, so most caches stay in use; the
    // large one has 120 leaves and up to 60 changes, so many nodes need new boxes at once.
    for (const Case& aCase : { Case { 6, 5, 3 }, Case { 10, 12, 60 } }) {
        SCOPED_TRACE (testing::Message() << aCase.NbGroups << " groups of " << aCase.NbLeaves << " leaves");
        // A fixed seed repeats the same sequence on each run with the same standard library, so a
        // failing round number can be reproduced.
        std::mt19937 aRandom (27);
        ModelPrs_SceneNode aRoot = NewNode();
        aRoot.SetVisibilityMode (ModelPrs_VM_Visible);
        std::vector<ModelPrs_SceneNode> aGroups, aLeaves;
        for (int g = 0; g < aCase.NbGroups; ++g) {
            aGroups.push_back (NewNode());
            aRoot.AddChildNode (aGroups.back());
            aGroups.back().SetTransformation (Translation (10. * g, 0, 0));
            if (g % 3 == 0) {
                aGroups.back().SetGeometry (BoxGeometry (0, 0, 0, 2, 2, 2));
            }
            for (int l = 0; l < aCase.NbLeaves; ++l) {
                aLeaves.push_back (NewNode());
                aGroups.back().AddChildNode (aLeaves.back());
                // Width grows with the index: leaf 4 is 5 wide and sits at y 12..13, so mixing up
                // two leaves shows in the boxes.
                aLeaves.back().SetGeometry (BoxGeometry (0, 0, 0, 1 + l, 1, 1));
                aLeaves.back().SetTransformation (Translation (0, 3. * l, 0));
            }
        }
        auto aPick = [&aRandom] (std::vector<ModelPrs_SceneNode>& theNodes) -> ModelPrs_SceneNode& {
            return theNodes[std::uniform_int_distribution<std::size_t> (0, theNodes.size() - 1) (aRandom)];
        };
        const ModelPrs_VisibilityMode THE_MODES[] = { ModelPrs_VM_Visible, ModelPrs_VM_Ghost, ModelPrs_VM_Hidden,
                                                      ModelPrs_VM_Undefined };
        // The rounds share one scene, so caches left by earlier passes feed later ones. Zero
        // changes can be drawn too, which tests a pass with nothing to do.
        for (int aRound = 0; aRound < 60; ++aRound) {
            const int aChanges = std::uniform_int_distribution<int> (0, aCase.MaxChanges) (aRandom);
            for (int c = 0; c < aChanges; ++c) {
                const double aShift = std::uniform_real_distribution<double> (-20., 20.) (aRandom);
                switch (std::uniform_int_distribution<int> (0, 5) (aRandom)) {
                    case 0: aPick (aLeaves).SetTransformation (Translation (aShift, 1., -aShift)); break;
                    case 1: aPick (aGroups).SetTransformation (Translation (0., aShift, 2.)); break;
                    case 2: aPick (aLeaves).SetVisibilityMode (THE_MODES[aRandom() % 4]); break;
                    case 3: aPick (aGroups).SetVisibilityMode (THE_MODES[aRandom() % 4]); break;
                    case 4: {
                        // Regroup a leaf, or a group under another group (never under itself).
                        ModelPrs_SceneNode aNode = aRandom() % 3 == 0 ? aPick (aGroups) : aPick (aLeaves);
                        ModelPrs_SceneNode aParent = aRandom() % 4 == 0 ? aRoot : aPick (aGroups);
                        // Placing a node under itself or one of its descendants would close a
                        // cycle and the recursion would never end. The break leaves the switch, so
                        // this change is skipped.
                        if (aParent.Impl()->IsSelfOrAncestor (aNode.Impl())) {
                            break;
                        }
                        // The node is detached from its old parent before it joins the new one.
                        // The two may be the same, and the node is then removed and added back.
                        ModelPrs_SceneNode anOld (aNode.Impl()->Parent());
                        anOld.RemoveChildNode (aNode);
                        aParent.AddChildNode (aNode);
                        break;
                    }
                    default: aPick (aGroups).SetGeometry (aRandom() % 2 ? BoxGeometry (-1, -1, -1, 1, 1, 1) : ModelPrs_Geometry()); break;
                }
            }
            // Rounds with and without the reset are mixed, so the pass must find its work from the
            // box bit alone as well as with the change bits still set.
            if (aRandom() % 2 == 0) {
                // As the update walk does before the box pass: change bits go, the box bit stays.
                aRoot.Impl()->ResetState();
                for (auto* aNodes : { &aGroups, &aLeaves }) {
                    for (ModelPrs_SceneNode& aNode : *aNodes) {
                        aNode.Impl()->ResetState();
                    }
                }
            }
            ModelPrs_SceneNodeBoundingBoxCalculator aPass;
            aPass.Run (aRoot);

            ExpectedBoxes anExpected;
            // Starting from Undefined lets the root's own mode decide.
            anExpected.Walk (aRoot, ModelData_Transformation(), ModelPrs_VM_Undefined);
            // Compares with equality rather than a tolerance, so cached and fresh boxes must
            // agree. A mismatch ends the test, since later rounds would build on the wrong cache.
            ASSERT_EQ (anExpected.Visible, aPass.VisibleBox()) << "round " << aRound;
            ASSERT_EQ (anExpected.Ghost, aPass.GhostBox()) << "round " << aRound;
            for (const auto& aNode : anExpected.Nodes) {
                ASSERT_EQ (aNode.second, aNode.first->Box()) << "round " << aRound;
            }
        }
    }
}

TEST (BoundingBoxPass, UnchangedSubtreeIsNotWalkedAgain)
{
    Scene aScene;
    ModelPrs_SceneNode aSecond = NewNode(), aLeaf = NewNode();
    aScene.Root.AddChildNode (aSecond);
    aSecond.AddChildNode (aLeaf);
    aLeaf.SetGeometry (BoxGeometry (0, 0, 0, 1, 1, 1));
    aScene.Pass();
    // A marker in a clean leaf of the untouched group: only a walk of that group would add it to the group's box.
    ModelData_Box aMarker;
    aMarker.Add (ModelData_Point (100, 100, 100));
    aScene.Ghost.Impl()->ChangeBox() = aMarker;

    aLeaf.SetTransformation (Translation (0, 0, 50));
    auto aPass = aScene.Pass();
    // Only this branch moved, so its box shifts to z 50..51. The group keeps its box without the
    // marker at 100, which shows that its leaves were not read again.
    ExpectBox (aSecond.Impl()->Box(), 0, 0, 50, 1, 1, 51);
    ExpectBox (aScene.Group.Impl()->Box(), 10, 0, 0, 11, 6, 8);
    // Joins the moved leaf (x 0..1, z 50..51) with the visible leaf of the skipped group (x
    // 10..11, z 0..1): a skipped subtree must still supply its share of both scene boxes.
    ExpectBox (aPass.VisibleBox(), 0, 0, 0, 11, 1, 51);
    ExpectBox (aPass.GhostBox(), 10, 5, 0, 11, 6, 1);

    // Hiding the group's parent reaches the group's leaves all the same.
    aScene.Root.SetVisibilityMode (ModelPrs_VM_Hidden);
    // No node in the group changed, but the visibility it inherits did, so the shares kept from
    // the earlier pass no longer hold.
    aPass = aScene.Pass();
    EXPECT_TRUE (aPass.VisibleBox().IsInfinite());
    EXPECT_TRUE (aPass.GhostBox().IsInfinite());
}
