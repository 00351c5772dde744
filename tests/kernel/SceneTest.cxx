/*
 * Checks scenes, their roots, observers and deep copies against a backend that counts calls and
 * draws nothing. The tests use the public handles and then look through Impl() at what those
 * handles changed: child lists, removed lists, state bits and the observer slot. Scenes take their
 * backend from the factory installed during static initialisation, and Backend() relies on that
 * when it casts. No real update runs here, so a test that needs a node to count as already shown
 * calls ResetState() on it by hand. The deep copy tests compare Impl() pointers to tell a shared
 * value from a new object.
 */
#include <movri/ModelPrs_DeepCopy.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneBackend.hxx>
#include <movri/ModelPrs_SceneImpl.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SceneNodeChangesObserver.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>
#include <movri/ModelPrs_SceneNodeState.hxx>
#include <movri/ModelPrs_SceneNodeVisitor.hxx>
#include <movri/ModelPrs_VisualisationBackendFactory.hxx>

#include <movri/core/Base_ProgressStatus.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_ColorObject.hxx>
#include <movri/core/ModelData_LineProperties.hxx>
#include <movri/core/ModelData_Material.hxx>
#include <movri/core/ModelData_MaterialObject.hxx>

#include "KernelTestHelpers.hxx"
#include "TestBackendFactory.hxx"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace movri;
using namespace movri::internal;
using movri::kerneltest::BoxGeometry;
using movri::kerneltest::TestSceneBackend;
using movri::kerneltest::Translation;

namespace {

// The tests dereference Impl() on the result, so the tagged constructor is needed. A
// default-constructed node, like aNull in RootsAddRemoveAndClear, is the null case.
ModelPrs_SceneNode NewNode() { return ModelPrs_SceneNode (Base_PublicObject::initialized{}); }

TestSceneBackend& Backend (const ModelPrs_Scene& theScene)
{
    // The cast is unchecked. It holds because TestFactory::Scene() makes a TestSceneBackend for
    // each scene; with another factory installed the behaviour would be undefined.
    return static_cast<TestSceneBackend&> (*theScene.Impl()->Backend());
}

struct Counter : ModelPrs_SceneNodeVisitor
{
    // Node addresses in the order of entry, kept for comparison only; they do not keep the nodes
    // alive.
    std::vector<const void*> Entered;
    bool VisitEnter (const ModelPrs_SceneNode& theNode) override { Entered.push_back (theNode.Impl()); return true; }
    void VisitLeave (const ModelPrs_SceneNode&) override {}
};

struct Observer : ModelPrs_SceneNodeChangesObserver
{
    // Atomic because ObserverRegistrationWhileNotifying has NodeChanged called from a second
    // thread.
    std::atomic<int> Calls { 0 };
    void NodeChanged (const ModelPrs_SceneNode&, int) override { ++Calls; }
};

}

TEST (Scene, TestFactoryIsInstalledAndLaterInstallsAreRefused)
{
    // Fatal on purpose: without the test factory the casts in Backend() would not be valid.
    ASSERT_TRUE (kerneltest::TestFactoryInstalled());
    // Asking for the instance first makes the refusal below independent of which tests ran before
    // this one.
    ModelPrs_VisualisationBackendFactory::Instance();
    EXPECT_FALSE (ModelPrs_VisualisationBackendFactory::Install (nullptr));
}

TEST (Scene, NewSceneRootDefaults)
{
    ModelPrs_Scene aScene;
    EXPECT_EQ (0u, aScene.NumberOfRoots());
    Counter aCounter;
    aScene.Accept (aCounter);
    // The scene has an internal root even when empty, but visitors are not shown it.
    EXPECT_TRUE (aCounter.Entered.empty());
    ModelPrs_SceneNode aRoot = aScene.Impl()->Root();
    // The internal root starts with concrete modes, whereas the selection mode of an ordinary
    // fresh node reads as undefined.
    EXPECT_EQ (ModelPrs_DM_ShadedWithBoundaries, aRoot.DisplayMode());
    EXPECT_EQ (ModelPrs_SM_None, aRoot.SelectionMode());
    EXPECT_EQ (ModelPrs_VM_Visible, aRoot.VisibilityMode());
    EXPECT_TRUE (Backend (aScene).VisibleBox().IsInfinite());
}

TEST (Scene, RootsAddRemoveAndClear)
{
    ModelPrs_Scene aScene;
    ModelPrs_SceneNode aTree = NewNode(), anOther = NewNode(), aNull;
    aScene.AddRoot (aTree);
    // Adding the same root twice leaves one entry, so the count stays at 1.
    aScene.AddRoot (aTree);
    EXPECT_EQ (1u, aScene.NumberOfRoots());
    aScene.AddRoot (aNull);
    EXPECT_EQ (1u, aScene.NumberOfRoots());
    ModelPrs_SceneNode aChild = NewNode();
    // anOther becomes a parent but is never added to the scene, which serves both ignored calls
    // below.
    anOther.AddChildNode (aChild);
    aScene.AddRoot (aChild);  // has a parent: ignored
    EXPECT_EQ (1u, aScene.NumberOfRoots());
    aScene.RemoveRoot (anOther);  // not a root: ignored
    EXPECT_EQ (1u, aScene.NumberOfRoots());

    Counter aCounter;
    aScene.Accept (aCounter);
    // Only aTree is reported: the internal root stays hidden from visitors when it has children
    // too.
    EXPECT_EQ (std::vector<const void*> { aTree.Impl() }, aCounter.Entered);

    // Clear before an update: the new roots are dropped, nothing waits.
    aScene.Clear();
    EXPECT_EQ (0u, aScene.NumberOfRoots());
    EXPECT_TRUE (aScene.Impl()->Root().Impl()->RemovedChildren().empty());

    // A shown root goes to the removed list.
    aScene.AddRoot (aTree);
    // Takes the place of an update. Without it the node would still count as newly added, and
    // Clear() would drop it as it did above instead of listing it for removal.
    aTree.Impl()->ResetState();
    aScene.Clear();
    EXPECT_EQ (1u, aScene.Impl()->Root().Impl()->RemovedChildren().size());
}

TEST (Scene, UpdateAndWaitGoToTheBackend)
{
    ModelPrs_Scene aScene;
    aScene.Update();
    // The overload without a status ends in the same backend method, so the two calls give a count
    // of 2.
    aScene.Update (Base_ProgressStatus());
    aScene.Wait();
    EXPECT_EQ (2, Backend (aScene).NbUpdates);
    EXPECT_EQ (1, Backend (aScene).NbWaits);
}

TEST (Scene, ObserverSlot)
{
    ModelPrs_Scene aScene;
    Observer aFirst, aSecond;
    ModelPrs_SceneNode aNode = NewNode();
    aScene.Impl()->Register (aFirst);
    // The scene holds one observer at a time, so the notification below reaches aSecond alone.
    aScene.Impl()->Register (aSecond);  // replaces the first
    Backend (aScene).NotifyNodeChanged (aNode, NodeChange_Displayed);
    EXPECT_EQ (0, aFirst.Calls.load());
    EXPECT_EQ (1, aSecond.Calls.load());
    // Unregister compares the observer with the registered one. An observer that was replaced
    // earlier can therefore sign off late without silencing its successor.
    aScene.Impl()->Unregister (aFirst);  // not the registered one: ignored
    Backend (aScene).NotifyNodeChanged (aNode, NodeChange_Displayed);
    EXPECT_EQ (2, aSecond.Calls.load());
    aScene.Impl()->Unregister (aSecond);
    // With the slot empty, notifying has no effect and the count stays at 2.
    Backend (aScene).NotifyNodeChanged (aNode, NodeChange_Displayed);
    EXPECT_EQ (2, aSecond.Calls.load());
}

// Registering while another thread notifies never frees a cell in use.
TEST (Scene, ObserverRegistrationWhileNotifying)
{
    ModelPrs_Scene aScene;
    // Declared before the thread and destroyed after the join, so the notifier cannot call an
    // observer that no longer exists.
    Observer anObservers[2];
    ModelPrs_SceneNode aNode = NewNode();
    std::atomic<bool> aStop (false);
    std::thread aNotifier ([&] {
        while (!aStop.load()) {
            Backend (aScene).NotifyNodeChanged (aNode, NodeChange_BuildStarts);
        }
    });
    for (int i = 0; i < 20000; ++i) {
        // Alternating between two observers makes each call replace the other one while the
        // notifier may be reading the slot.
        aScene.Impl()->Register (anObservers[i % 2]);
    }
    aStop = true;
    // The thread uses the scene, the node and the stop flag by reference, so it must end before
    // they do. Destroying a std::thread that is still joinable would also terminate the process.
    aNotifier.join();
    // The last round has i = 19999, and 19999 % 2 is 1, so this is the observer still registered.
    aScene.Impl()->Unregister (anObservers[1]);
    // The number of calls depends on timing, so none is checked. The test passes by getting here
    // without a crash.
    SUCCEED();
}

TEST (DeepCopy, CopiesTheTreeWithSharedValues)
{
    ModelPrs_Scene aSource, aTarget;
    ModelPrs_SceneNode aTree = NewNode(), aLeaf = NewNode(), aRemoved = NewNode();
    const ModelPrs_Geometry aGeometry = BoxGeometry (0, 0, 0, 1, 1, 1);
    const ModelData_Appearance anAppearance (ModelData_Color (1.f, 0.f, 0.f));
    auto aData = std::make_shared<ModelPrs_SceneNode::Data>();
    aTree.SetTransformation (Translation (1, 2, 3));
    aTree.SetVisibilityMode (ModelPrs_VM_Ghost);
    aTree.SetUserData (aData);
    aLeaf.SetGeometry (aGeometry);
    aLeaf.SetAppearance (anAppearance);
    aLeaf.SetDisplayMode (ModelPrs_DM_Wireframe);
    aLeaf.SetSelectionMode (ModelPrs_SM_Face);
    // Set on the source so that the null flush data found in the copy proves it was left out, not
    // merely absent from the start.
    aLeaf.Impl()->SetFlushData (ModelPrs_SceneNodeFlushData());
    aTree.AddChildNode (aLeaf);
    aTree.AddChildNode (aRemoved);
    // Marks the node as shown, so that removing it puts it on aTree's removed list. The copy must
    // then come out with that list empty.
    aRemoved.Impl()->ResetState();
    aTree.RemoveChildNode (aRemoved);
    aSource.AddRoot (aTree);

    // The target's old, shown root waits for removal.
    ModelPrs_SceneNode anOld = NewNode();
    aTarget.AddRoot (anOld);
    anOld.Impl()->ResetState();

    DeepCopy (aSource, aTarget);
    ASSERT_EQ (1u, aTarget.NumberOfRoots());
    // Copying replaces the target's roots the way Clear() does: anOld was shown, so it is kept for
    // removal instead of being dropped.
    EXPECT_EQ (1u, aTarget.Impl()->Root().Impl()->RemovedChildren().size());
    const ModelPrs_SceneNode aTreeCopy = aTarget.Impl()->Root().Impl()->Children()[0];
    EXPECT_NE (aTree.Impl(), aTreeCopy.Impl());
    // The copy carries change bits of its own, since the target has not yet seen the node or its
    // values.
    EXPECT_TRUE (aTreeCopy.Impl()->IsChanged (ModelPrs_SNS_Added | ModelPrs_SNS_TransformationChanged | ModelPrs_SNS_VisibilityModeChanged));
    EXPECT_TRUE (aTreeCopy.Transformation() == Translation (1, 2, 3));
    EXPECT_EQ (ModelPrs_VM_Ghost, aTreeCopy.VisibilityMode());
    // User data is shared: both nodes point to the same object, so a change inside it shows
    // through either of them.
    EXPECT_EQ (aData, aTreeCopy.UserData());
    ASSERT_EQ (1u, aTreeCopy.Impl()->Children().size());  // the removed child is not copied
    EXPECT_TRUE (aTreeCopy.Impl()->RemovedChildren().empty());

    ModelPrs_SceneNode aLeafCopy = aTreeCopy.Impl()->Children()[0];
    // Geometry and appearance are shared by implementation pointer. The nodes are new, but the
    // values they refer to are not duplicated.
    EXPECT_EQ (aGeometry.Impl(), aLeafCopy.Geometry().Impl());
    EXPECT_EQ (anAppearance.Impl(), aLeafCopy.Appearance().Impl());
    EXPECT_EQ (ModelPrs_DM_Wireframe, aLeafCopy.DisplayMode());
    EXPECT_EQ (ModelPrs_SM_Face, aLeafCopy.SelectionMode());
    EXPECT_TRUE (aLeafCopy.Impl()->FlushData().IsNull());
    EXPECT_FALSE (aLeafCopy.Impl()->Data());

    // The copies change independently.
    aLeafCopy.SetDisplayMode (ModelPrs_DM_Shaded);
    EXPECT_EQ (ModelPrs_DM_Wireframe, aLeaf.DisplayMode());
}

TEST (DeepCopy, OntoItselfChangesNothing)
{
    ModelPrs_Scene aScene;
    ModelPrs_SceneNode aTree = NewNode();
    aScene.AddRoot (aTree);
    // Clearing the target before reading the source would lose the tree here. The root must remain
    // the very same node, not an equal copy of it.
    DeepCopy (aScene, aScene);
    EXPECT_EQ (1u, aScene.NumberOfRoots());
    EXPECT_EQ (aTree.Impl(), aScene.Impl()->Root().Impl()->Children()[0].Impl());
}

TEST (DeepCopy, PartialAppearanceCopy)
{
    ModelData_Appearance aTarget;
    // A null source gives no empty appearance object: the null target stays null.
    DeepCopyPartial (ModelData_Appearance(), aTarget);
    EXPECT_TRUE (aTarget.IsNull());

    const ModelData_Appearance aSource (ModelData_Color (0.f, 1.f, 0.f));
    DeepCopyPartial (aSource, aTarget);
    ASSERT_FALSE (aTarget.IsNull());
    // Unlike the scene copy, which shares appearances, this one makes a new appearance with a new
    // colour object inside.
    EXPECT_NE (aSource.Impl(), aTarget.Impl());
    EXPECT_EQ (1.f, aTarget.GenericColor().Value().G());
    EXPECT_NE (aSource.GenericColor().Impl(), aTarget.GenericColor().Impl());  // a new colour object

    // A source without material leaves the target without material.
    ModelData_Appearance aWithMaterial (ModelData_Material{});
    // Line properties are set as well, so the checks below show that they are dropped together
    // with the material while the source's colour arrives.
    aWithMaterial.Set (ModelData_LineProperties());
    ASSERT_FALSE (aWithMaterial.Material().IsNull());
    DeepCopyPartial (aSource, aWithMaterial);
    EXPECT_TRUE (aWithMaterial.Material().IsNull());
    EXPECT_FALSE (aWithMaterial.HasLineProperties());
    EXPECT_FALSE (aWithMaterial.GenericColor().IsNull());
}
