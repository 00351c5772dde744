// The host thread against the scene's worker thread, with the simple displayer
// (no oneTBB thread): random rounds of every kind of edit, each followed by
// Update and Wait. Clean under ThreadSanitizer; afterwards the context shows
// exactly the visible nodes.

#include "SceneBackendFixture.hxx"

#include <random>

using namespace backendtest;

namespace {

constexpr int      THE_GROUPS        = 6;
// Half of this, 30, is also the floor under which Edit turns a removal into an addition.
constexpr int      THE_INITIAL_NODES = 60;
constexpr int      THE_ROUNDS        = 30;
constexpr int      THE_EDITS         = 20;
// A fixed seed repeats the same edits on each run; only the timing between the threads varies.
constexpr unsigned THE_SEED          = 7151u;

// Edit_NbKinds is the bound handed to Pick, so a new kind has to go before it.
enum EditKind { Edit_Move, Edit_Recolour, Edit_Hide, Edit_Regroup, Edit_Add, Edit_Remove, Edit_NbKinds };

struct Entry
{
    // Hidden records what the test asked for, so the final check does not depend on reading the
    // node back.
    ModelPrs_SceneNode Node;
    bool               Hidden = false;
};

class SceneWorkerThreadTest : public SceneBackendTest
{
protected:
    // Uniform over 0 to theBound - 1; theBound must be at least 1.
    int Pick (int theBound) { return std::uniform_int_distribution<int> (0, theBound - 1) (myRandom); }

    void Add()
    {
        const int aGroup = Pick (THE_GROUPS);
        // Each node its own geometry every other time: removals take prototypes down too.
        const ModelPrs_Geometry aGeometry = Pick (2) == 0 ? myShared : BoxGeometry (1.0 + Pick (1000) * 0.001);
        // myGroups[i] lists the entries whose nodes hang under myGroupNodes[i]; each edit has to
        // change the tree and the list together.
        myGroups[aGroup].push_back (Entry {AddGeometryNode (myGroupNodes[aGroup], aGeometry, Colour (Pick (3))), false});
    }

    static ModelData_Appearance Colour (int theIndex)
    {
        return ColorAppearance (theIndex == 0 ? 1.f : 0.f, theIndex == 1 ? 1.f : 0.f, theIndex == 2 ? 1.f : 0.f);
    }

    void Edit()
    {
        int aKind = Pick (Edit_NbKinds);
        int aCount = 0;
        for (const auto& aGroup : myGroups) {
            aCount += static_cast<int> (aGroup.size());
        }
        if (aKind == Edit_Remove && aCount < THE_INITIAL_NODES / 2) {
            aKind = Edit_Add;
        }
        // With no node left there is nothing to edit, whatever kind was drawn. This check also
        // guarantees that the search for a non-empty group below ends.
        if (aKind == Edit_Add || aCount == 0) {
            Add();
            return;
        }
        int aGroup = Pick (THE_GROUPS);
        while (myGroups[aGroup].empty()) {
            aGroup = (aGroup + 1) % THE_GROUPS;
        }
        const int anIndex = Pick (static_cast<int> (myGroups[aGroup].size()));
        Entry& anEntry = myGroups[aGroup][anIndex];
        switch (aKind) {
            case Edit_Move:
                anEntry.Node.SetTransformation (Translation (Pick (100), Pick (100), Pick (100)));
                break;
            case Edit_Recolour:
                anEntry.Node.SetAppearance (Colour (Pick (3)));
                break;
            case Edit_Hide:
                anEntry.Hidden = !anEntry.Hidden;
                anEntry.Node.SetVisibilityMode (anEntry.Hidden ? ModelPrs_VM_Hidden : ModelPrs_VM_Visible);
                break;
            case Edit_Regroup: {
                // The offset runs from 1 to 5, so the target is never the source group. From group
                // 4 the picks 0 to 4 give 5, 0, 1, 2 and 3.
                const int aTarget = (aGroup + 1 + Pick (THE_GROUPS - 1)) % THE_GROUPS;
                // Copied because erase invalidates anEntry, while the node and its Hidden flag are
                // still needed for the new group.
                const Entry aMoved = anEntry;
                ModelPrs_SceneNode aNode = aMoved.Node;
                ASSERT_TRUE (myGroupNodes[aGroup].RemoveChildNode (aNode));
                myGroups[aGroup].erase (myGroups[aGroup].begin() + anIndex);
                ASSERT_TRUE (myGroupNodes[aTarget].AddChildNode (aNode));
                myGroups[aTarget].push_back (aMoved);
                break;
            }
            case Edit_Remove:
                ASSERT_TRUE (myGroupNodes[aGroup].RemoveChildNode (anEntry.Node));
                // Must come before the erase, which ends anEntry. The copy keeps the node alive
                // beyond this round's Update.
                myRemoved.push_back (anEntry.Node);
                myGroups[aGroup].erase (myGroups[aGroup].begin() + anIndex);
                break;
            default:
                break;
        }
    }

    std::mt19937                                 myRandom {THE_SEED};
    ModelPrs_Geometry                            myShared = BoxGeometry (0.5);
    std::vector<ModelPrs_SceneNode>              myGroupNodes;
    std::vector<std::vector<Entry>>              myGroups {THE_GROUPS};
    //! Nodes removed in this round.
    std::vector<ModelPrs_SceneNode>              myRemoved;
};

}

TEST_F (SceneWorkerThreadTest, HostEditsAgainstTheWorkerLeaveExactlyTheVisibleNodesShown)
{
    myBackend->SetConcurrency (false);
    Attach();
    for (int i = 0; i < THE_GROUPS; ++i) {
        myGroupNodes.push_back (AddGroup (myRoot));
    }
    for (int i = 0; i < THE_INITIAL_NODES; ++i) {
        Add();
    }
    UpdateAndWait();

    // Removed nodes are held for one round and dropped while the worker applies
    // the next one: their node data then die on the host thread.
    std::vector<ModelPrs_SceneNode> aHeld;
    for (int aRound = 0; aRound < THE_ROUNDS; ++aRound) {
        for (int i = 0; i < THE_EDITS; ++i) {
            Edit();
        }
        myBackend->Update (Base_ProgressStatus());
        // Placed between Update and Wait on purpose: after Wait the worker would be idle and the
        // release would no longer overlap with its work.
        aHeld.clear();
        myBackend->Wait();
        // aHeld is empty at this point, so the swap also empties myRemoved for the next round.
        aHeld.swap (myRemoved);
    }

    int aVisible = 0;
    for (const auto& aGroup : myGroups) {
        for (const Entry& anEntry : aGroup) {
            EXPECT_EQ (IsDisplayed (anEntry.Node), !anEntry.Hidden);
            aVisible += anEntry.Hidden ? 0 : 1;
        }
    }
    AIS_ListOfInteractive aDisplayed;
    {
        std::lock_guard<std::recursive_mutex> aLock (myBackend->Mutex());
        Context()->DisplayedObjects (aDisplayed);
    }
    // The loop above sees only nodes still listed; the total also catches removed nodes that were
    // left displayed.
    EXPECT_EQ (aDisplayed.Size(), aVisible);
}
