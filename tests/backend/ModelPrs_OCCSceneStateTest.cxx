#include "SceneBackendFixture.hxx"

#include <movri/ModelPrs_SceneState.hxx>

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
