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

using namespace movri;
using namespace movri::internal;
using movri::kerneltest::BoxGeometry;
using movri::kerneltest::Translation;

namespace {

ModelPrs_SceneNode NewNode() { return ModelPrs_SceneNode (Base_PublicObject::initialized{}); }

void ExpectBox (const ModelData_Box& theBox, double x0, double y0, double z0, double x1, double y1, double z1)
{
    ASSERT_FALSE (theBox.IsInfinite());
    // OCCT boxes carry a small gap.
    const double aTol = 1e-3;
    EXPECT_NEAR (x0, theBox.XMin(), aTol); EXPECT_NEAR (y0, theBox.YMin(), aTol); EXPECT_NEAR (z0, theBox.ZMin(), aTol);
    EXPECT_NEAR (x1, theBox.XMax(), aTol); EXPECT_NEAR (y1, theBox.YMax(), aTol); EXPECT_NEAR (z1, theBox.ZMax(), aTol);
}

//! root (visible) -> group (translated +10 x) -> three leaves, each a unit box.
struct Scene
{
    ModelPrs_SceneNode Root = NewNode(), Group = NewNode(), Visible = NewNode(), Ghost = NewNode(), Hidden = NewNode();

    Scene()
    {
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
    ExpectBox (aScene.Visible.Impl()->Box(), 10, 0, 0, 11, 1, 1);
    ExpectBox (aScene.Ghost.Impl()->Box(), 10, 5, 0, 11, 6, 1);
    ExpectBox (aScene.Hidden.Impl()->Box(), 10, 0, 7, 11, 1, 8);
    // A node's box holds all its descendants, hidden ones too.
    ExpectBox (aScene.Group.Impl()->Box(), 10, 0, 0, 11, 6, 8);
    ExpectBox (aPass.VisibleBox(), 10, 0, 0, 11, 1, 1);
    ExpectBox (aPass.GhostBox(), 10, 5, 0, 11, 6, 1);
    for (auto* aNode : { &aScene.Root, &aScene.Group, &aScene.Visible }) {
        EXPECT_FALSE (aNode->Impl()->IsChanged (ModelPrs_SNS_BoundingBoxDirty));
        EXPECT_FALSE (aNode->Impl()->IsChanged (ModelPrs_SNS_ChildrenChanged));
    }
}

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
    aScene.Ghost.Impl()->ChangeBox() = aMarker;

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
    aScene.Pass();
    ExpectBox (aScene.Group.Impl()->Box(), 10, 0, 0, 11, 1, 1);

    // A parent that lost its last child is recomputed too.
    aScene.Group.RemoveChildNode (aScene.Visible);
    aScene.Group.Impl()->ResetState();
    aScene.Root.Impl()->ResetState();
    aScene.Pass();
    EXPECT_TRUE (aScene.Group.Impl()->Box().IsInfinite());
    EXPECT_TRUE (aScene.Root.Impl()->Box().IsInfinite());
}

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
