#include "SceneBackendFixture.hxx"

#include <movri/ModelPrs_SceneNodeState.hxx>
#include <movri/ModelPrs_SceneState.hxx>

#include <movri/core/ModelData_Axis1Placement.hxx>

#include <PrsMgr_PresentationManager.hxx>

using namespace backendtest;

namespace {

typedef std::vector<int> Codes;

class SceneStateTest : public SceneBackendTest
{
protected:
    std::uint32_t TakeFlags()
    {
        std::lock_guard<std::recursive_mutex> aLock (myBackend->Mutex());
        const std::uint32_t aFlags = myBackend->State().Flags;
        myBackend->State().Flags = 0;
        return aFlags;
    }

    ModelData_Box StateBox()
    {
        std::lock_guard<std::recursive_mutex> aLock (myBackend->Mutex());
        return myBackend->State().Box;
    }
};

void ExpectBox (const ModelData_Box& theBox, double theXMin, double theYMin, double theZMin,
                double theXMax, double theYMax, double theZMax)
{
    const double aTolerance = 1e-3;  // boxes may carry a small gap
    EXPECT_NEAR (theBox.XMin(), theXMin, aTolerance);
    EXPECT_NEAR (theBox.YMin(), theYMin, aTolerance);
    EXPECT_NEAR (theBox.ZMin(), theZMin, aTolerance);
    EXPECT_NEAR (theBox.XMax(), theXMax, aTolerance);
    EXPECT_NEAR (theBox.YMax(), theYMax, aTolerance);
    EXPECT_NEAR (theBox.ZMax(), theZMax, aTolerance);
}

}

// A barrier changes nothing; a redraw request marks the scene changed and
// asked for; the box event publishes the box of everything shown, ghosts
// included, hidden nodes not.
TEST_F (SceneStateTest, FlagsAndBoxPublishedToRenderers)
{
    Attach();
    ModelPrs_SceneNode aVisible = AddGeometryNode (myRoot, BoxGeometry (1.0));
    ModelPrs_SceneNode aGhost   = AddGeometryNode (myRoot, BoxGeometry (1.0));
    ModelPrs_SceneNode aHidden  = AddGeometryNode (myRoot, BoxGeometry (1.0));
    aGhost.SetTransformation (Translation (5, 0, 0));
    aGhost.SetVisibilityMode (ModelPrs_VM_Ghost);
    aHidden.SetTransformation (Translation (0, 50, 0));
    aHidden.SetVisibilityMode (ModelPrs_VM_Hidden);
    UpdateAndWait();
    ExpectBox (StateBox(), 0, 0, 0, 6, 1, 1);

    TakeFlags();
    myBackend->Wait();
    EXPECT_EQ (TakeFlags(), 0u);

    UpdateAndWait();  // nothing changed: only the redraw request
    EXPECT_EQ (myRecorder.Codes().back(), 18);
    EXPECT_EQ (TakeFlags(), ModelPrs_SceneState::SceneChanged | ModelPrs_SceneState::RedrawRequested);

    aVisible.SetTransformation (Translation (-3, 0, 0));
    UpdateAndWait();
    ExpectBox (StateBox(), -3, 0, 0, 6, 1, 1);
}

// A ghost that moves is drawn as a ghost again at its new place, and stays
// out of the context's displayed objects.
TEST_F (SceneStateTest, AMovedGhostIsGhostedAgain)
{
    Attach();
    ModelPrs_SceneNode aGhost = AddGeometryNode (myRoot, BoxGeometry (1.0));
    aGhost.SetVisibilityMode (ModelPrs_VM_Ghost);
    UpdateAndWait();
    const int aGhostMode = myBackend->GhostDrawer()->DisplayMode();
    ASSERT_NE (DataOf (aGhost), nullptr);
    EXPECT_TRUE (Context()->MainPrsMgr()->IsHighlighted (DataOf (aGhost)->Object(), aGhostMode));

    myRecorder.Clear();
    aGhost.SetTransformation (Translation (0, 0, 4));
    UpdateAndWait();
    EXPECT_EQ (myRecorder.Codes(), (Codes {8, 3, 25, 18}));
    EXPECT_FALSE (IsDisplayed (aGhost));
    EXPECT_TRUE (Context()->MainPrsMgr()->IsHighlighted (DataOf (aGhost)->Object(), aGhostMode));
    EXPECT_TRUE (DataOf (aGhost)->Object()->LocalTransformation().TranslationPart().IsEqual (gp_XYZ (0, 0, 4), 1e-12));

    // Hidden: erased, and the ghost drawing goes too.
    myRecorder.Clear();
    aGhost.SetVisibilityMode (ModelPrs_VM_Hidden);
    UpdateAndWait();
    EXPECT_EQ (myRecorder.Codes(), (Codes {4, 25, 18}));
    EXPECT_FALSE (Context()->MainPrsMgr()->IsHighlighted (DataOf (aGhost)->Object(), aGhostMode));
}

// A node moved outside Update (as a finished drag moves it): its subtree's
// world boxes and the scene's box are current at once, and equal to what a
// full computation from the root gives, under a translated and rotated parent.
TEST_F (SceneStateTest, BoxesOfANodeMovedOutsideUpdateAreCurrentAtOnce)
{
    Attach();
    ModelPrs_SceneNode aParent (Base_PublicObject::initialized{});
    myRoot.AddChildNode (aParent);
    ModelData_Transformation aPlacement (ModelData_Axis1Placement (ModelData_Point (0, 0, 0), ModelData_Direction::ZDir()), M_PI / 2);
    aPlacement.PreMultiply (Translation (100, 0, 0));
    aParent.SetTransformation (aPlacement);
    ModelPrs_SceneNode aMoved = AddGeometryNode (aParent, BoxGeometry (1.0));
    ModelPrs_SceneNode aChild = AddGeometryNode (aMoved, BoxGeometry (1.0));
    aChild.SetTransformation (Translation (0, 0, 3));
    AddGeometryNode (myRoot, BoxGeometry (1.0));
    UpdateAndWait();
    ExpectBox (StateBox(), 0, 0, 0, 100, 1, 4);

    // 20 along the parent's x, which is the world's y.
    aMoved.SetTransformation (Translation (20, 0, 0));
    myBackend->RecomputeBoxes (aMoved);
    const ModelData_Box aMovedBox = aMoved.Impl()->Box();
    const ModelData_Box aChildBox = aChild.Impl()->Box();
    const ModelData_Box aSceneBox = StateBox();
    ExpectBox (aMovedBox, 99, 20, 0, 100, 21, 4);
    ExpectBox (aChildBox, 99, 20, 3, 100, 21, 4);
    ExpectBox (aSceneBox, 0, 0, 0, 100, 21, 4);
    ExpectBox (myBackend->VisibleBox(), 0, 0, 0, 100, 21, 4);

    // Against a full computation of everything.
    myRoot.Impl()->AddState (ModelPrs_SNS_BoundingBoxDirty);
    myBackend->ComputeBox();
    ExpectBox (aMoved.Impl()->Box(), aMovedBox.XMin(), aMovedBox.YMin(), aMovedBox.ZMin(),
               aMovedBox.XMax(), aMovedBox.YMax(), aMovedBox.ZMax());
    ExpectBox (aChild.Impl()->Box(), aChildBox.XMin(), aChildBox.YMin(), aChildBox.ZMin(),
               aChildBox.XMax(), aChildBox.YMax(), aChildBox.ZMax());
    ExpectBox (StateBox(), aSceneBox.XMin(), aSceneBox.YMin(), aSceneBox.ZMin(),
               aSceneBox.XMax(), aSceneBox.YMax(), aSceneBox.ZMax());
}
