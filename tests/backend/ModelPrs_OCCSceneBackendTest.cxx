/*
 * Drives a scene backend through its fixture and checks three traces of one Update: the event
 * codes the recorder collects from the queue, the change codes the observer receives for a node,
 * and what the interactive context then holds. Tests edit the node tree, call UpdateAndWait, and
 * read the results only after it returns, because a worker thread handles the events. The helper
 * classes inject what ordinary boxes cannot: a build that throws, a display that throws, an object
 * that reports how it was released, and a listener that throws on the worker. Recorder and
 * observer accumulate across Updates, so a test that counts the codes of one step clears them
 * first. Further tests cover the shared prototypes, selection requests, view port attachment and
 * shutdown.
 */
#include "BackendTestLog.hxx"
#include "SceneBackendFixture.hxx"

#include <movri/ModelPrs_DispatcherEvent.hxx>
#include <movri/ModelPrs_Measurement.hxx>
#include <movri/ModelPrs_NotifyListener.hxx>
#include <movri/ModelPrs_OneValueEventImpl.hxx>
#include <movri/ModelPrs_MeasurementFactory.hxx>
#include <movri/ModelPrs_OCCSceneBaseDisplayer.hxx>
#include <movri/ModelPrs_OCCSceneSimpleDisplayer.hxx>
#include <movri/ModelPrs_OCCViewPortImplBackend.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneImpl.hxx>
#include <movri/ModelPrs_Selection.hxx>
#include <movri/ModelPrs_SelectionChangesObserver.hxx>
#include <movri/ModelPrs_SelectionImpl.hxx>
#include <movri/ModelPrs_SelectionManager.hxx>

#include <movri/core/Base_Settings.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>
#include <movri/core/ModelData_BRepRepresentationImpl.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>

#include <atomic>
#include <cstdlib>
#include <future>
#include <chrono>
#include <thread>
#include <stdexcept>

using namespace backendtest;

namespace {

// Holds two separate numberings: queue event codes from myRecorder, and node change codes from
// myObserver. The same number means different things in the two, so 3 or 6 has to be read by the
// object it came from.
typedef std::vector<int> Codes;

//! A B-rep representation whose computation fails.
class ThrowingRepresentationImpl : public ModelData_BRepRepresentationImpl
{
public:
    explicit ThrowingRepresentationImpl (const ModelData_BodyList& theBodies)
        : ModelData_BRepRepresentationImpl (theBodies) {}
    // The text "bad" comes back inside the brackets of the log record that
    // AFailingBuildIsReportedAndTheRestGoesOn searches for, so the two change together.
    bool Compute (const Base_ProgressStatus&) override { throw std::runtime_error ("bad"); }
};

// Wraps a valid 2 x 2 x 2 box in the throwing representation. The body itself is sound, so a build
// of this geometry fails in Compute and not while the geometry is being created.
ModelPrs_Geometry FailingGeometry()
{
    ModelData_BodyList aBodies;
    aBodies.Append (ModelData_Body::Create (BRepPrimAPI_MakeBox (2.0, 2.0, 2.0).Shape()));
    ModelData_BRepRepresentation aRepresentation (new ThrowingRepresentationImpl (aBodies));
    return ModelPrs_GeometryFactory::Instance()->Create (aRepresentation, ModelAlgo_BRepMesherParameters());
}

//! An object with an empty presentation, or one whose presentation cannot be
//! computed, so that displaying it fails.
class DisplayedObject : public AIS_InteractiveObject
{
public:
    // The choice is fixed for the object's life, so one list can mix failing and working objects
    // of the same class.
    explicit DisplayedObject (bool theIsFailing) : myIsFailing (theIsFailing) {}

    // When it does not throw, it leaves the presentation empty, which still counts as displayed.
    // The message of the Standard_Failure is what the display test expects to find in the log.
    void Compute (const Handle(PrsMgr_PresentationManager)&, const Handle(Prs3d_Presentation)&, const Standard_Integer) override
    {
        if (myIsFailing) {
            throw Standard_Failure ("no presentation");
        }
    }
    // Pure virtual in the base class, so it has to exist; the objects offer nothing to pick.
    void ComputeSelection (const Handle(SelectMgr_Selection)&, const Standard_Integer) override {}

private:
    bool myIsFailing;
};

//! Restores core setting 0 (parallel building) on scope exit.
struct ParallelSetting
{
    // The old value is read in the initializer list, which runs before the body overwrites the
    // setting; reading it later would save the new value instead.
    explicit ParallelSetting (bool theValue) : myOld (Base_Settings::Default().BoolValue (0, true))
    {
        Base_Settings::Default().SetBoolValue (0, theValue);
    }
    // The setting is process-wide, so without this a test that turns it off would change which
    // displayer later tests get.
    ~ParallelSetting() { Base_Settings::Default().SetBoolValue (0, myOld); }
    bool myOld;
};

}

// Without an attachment there is no context to display in, so Update and Wait must return without
// building, reporting or queuing. The node's change has to survive that first Update, or the one
// after Attach would find nothing to do.
TEST_F (SceneBackendTest, UpdateAndWaitDoNothingBeforeTheFirstAttachment)
{
    ModelPrs_SceneNode aNode = AddGeometryNode (myRoot, BoxGeometry());
    myBackend->Update (Base_ProgressStatus());
    myBackend->Wait();
    EXPECT_TRUE (myBackend->Context().IsNull());
    EXPECT_EQ (DataOf (aNode), nullptr);
    EXPECT_TRUE (myObserver.Codes (aNode).empty());

    // The changes stay recorded: the first Update after attaching builds the node.
    Attach();
    // The expected pair is what an Update that only builds leaves in the queue: 25 marks that
    // something shown has changed, and 18 closes the Update. Two pairs here would mean that the
    // call before the attachment had queued events as well.
    UpdateAndWait();
    // Nothing was queued before: only the second Update's events arrive.
    EXPECT_EQ (myRecorder.Codes(), (Codes {25, 18}));
    ASSERT_NE (DataOf (aNode), nullptr);
    EXPECT_TRUE (IsDisplayed (aNode));
    EXPECT_EQ (myObserver.Codes (aNode), (Codes {0, 2, 3}));
}

// Five nodes are built first, then each gets one kind of change and a sixth node is added, all
// applied by a single Update. Removal shows up as 6, the move as 8 and the new colour as 9, which
// leaves 4 and 3 for hiding and ghosting; 1 displays the changed visible nodes again, and 25 and
// 18 end the Update.
TEST_F (SceneBackendTest, OneUpdatePostsTheEventsInTheirFixedOrder)
{
    Attach();
    ModelPrs_SceneNode aRemoved = AddGeometryNode (myRoot, BoxGeometry (1.0));
    ModelPrs_SceneNode aHidden  = AddGeometryNode (myRoot, BoxGeometry (2.0));
    ModelPrs_SceneNode aMoved   = AddGeometryNode (myRoot, BoxGeometry (3.0));
    ModelPrs_SceneNode aColored = AddGeometryNode (myRoot, BoxGeometry (4.0));
    ModelPrs_SceneNode aGhosted = AddGeometryNode (myRoot, BoxGeometry (5.0));
    UpdateAndWait();
    // The Update that built the five nodes has filled both logs; the exact comparisons below hold
    // for the second Update alone.
    myRecorder.Clear();
    myObserver.Clear();

    myRoot.RemoveChildNode (aRemoved);
    aHidden.SetVisibilityMode (ModelPrs_VM_Hidden);
    aMoved.SetTransformation (Translation (10, 0, 0));
    aColored.SetAppearance (ColorAppearance (1.f, 0.f, 0.f));
    aGhosted.SetVisibilityMode (ModelPrs_VM_Ghost);
    ModelPrs_SceneNode aNew = AddGeometryNode (myRoot, BoxGeometry (6.0));
    UpdateAndWait();

    // New presentations are displayed by the displayer directly, not as events.
    EXPECT_EQ (myRecorder.Codes(), (Codes {6, 4, 8, 9, 3, 1, 25, 18}));
    EXPECT_EQ (myRecorder.ListSize (1), 2);  // moved and re-coloured
    // A node that is already built reports a single 1 when it changes, while a new one goes
    // through 0, 2 and 3.
    EXPECT_EQ (myObserver.Codes (aMoved), (Codes {1}));
    EXPECT_EQ (myObserver.Codes (aColored), (Codes {1}));
    EXPECT_EQ (myObserver.Codes (aNew), (Codes {0, 2, 3}));

    EXPECT_FALSE (IsDisplayed (aRemoved));  // keeps its data for a re-addition
    EXPECT_FALSE (IsDisplayed (aHidden));
    // A ghost is not displayed in the context's sense, just like a hidden node. What tells them
    // apart is the highlight presentation checked below.
    EXPECT_FALSE (IsDisplayed (aGhosted));
    EXPECT_TRUE (IsDisplayed (aMoved));
    EXPECT_TRUE (IsDisplayed (aNew));
    EXPECT_TRUE (DataOf (aMoved)->Object()->LocalTransformation().TranslationPart().IsEqual (gp_XYZ (10, 0, 0), 1e-12));
    // The ghost is drawn in the ghost style.
    const int aGhostMode = myBackend->GhostDrawer()->DisplayMode();
    // The ghost is drawn as a highlight in the ghost drawer's own display mode, so the query has
    // to name that mode and not the object's.
    EXPECT_TRUE (Context()->MainPrsMgr()->IsHighlighted (DataOf (aGhosted)->Object(), aGhostMode));

    // Shown again: the ghost drawing goes.
    myRecorder.Clear();
    // Going back to visible needs no rebuild: one display event is enough, and it has to take the
    // highlight away too, or the node would be drawn twice.
    aGhosted.SetVisibilityMode (ModelPrs_VM_Visible);
    UpdateAndWait();
    EXPECT_EQ (myRecorder.Codes(), (Codes {1, 25, 18}));
    EXPECT_TRUE (IsDisplayed (aGhosted));
    EXPECT_FALSE (Context()->MainPrsMgr()->IsHighlighted (DataOf (aGhosted)->Object(), aGhostMode));
}

// Shows which changes count as a change of the picture. Event 18 is posted even by an idle Update,
// while 25 comes only when some node was displayed, removed or built.
TEST_F (SceneBackendTest, UnchangedAndAppearanceOnlyUpdates)
{
    Attach();
    ModelPrs_SceneNode aVisible = AddGeometryNode (myRoot, BoxGeometry (1.0));
    ModelPrs_SceneNode aGhost   = AddGeometryNode (myRoot, BoxGeometry (2.0));
    aGhost.SetVisibilityMode (ModelPrs_VM_Ghost);
    UpdateAndWait();
    myRecorder.Clear();

    UpdateAndWait();
    EXPECT_EQ (myRecorder.Codes(), (Codes {18}));

    // A ghost that only changes colour is re-coloured and nothing else.
    myRecorder.Clear();
    aGhost.SetAppearance (ColorAppearance (0.f, 1.f, 0.f));
    UpdateAndWait();
    // No 1 and no 25: a ghost has no regular presentation to display again, so the new colour is
    // stored by 9 alone.
    EXPECT_EQ (myRecorder.Codes(), (Codes {9, 18}));

    // A visible node is also displayed again with its modes, which counts as a change.
    myRecorder.Clear();
    aVisible.SetAppearance (ColorAppearance (0.f, 0.f, 1.f));
    UpdateAndWait();
    EXPECT_EQ (myRecorder.Codes(), (Codes {9, 1, 25, 18}));
    EXPECT_TRUE (DataOf (aVisible)->Appearance() == ColorAppearance (0.f, 0.f, 1.f));
}

// Checks how the walk over the tree treats groups, on one scene: an assembly with two parts and a
// subgroup holding a third, beside a node that starts hidden. The steps build on one another, so
// their order matters.
TEST_F (SceneBackendTest, WalkRules)
{
    Attach();
    ModelPrs_SceneNode anAssembly = AddGroup (myRoot);
    ModelPrs_SceneNode aPart1 = AddGeometryNode (anAssembly, BoxGeometry (1.0));
    ModelPrs_SceneNode aPart2 = AddGeometryNode (anAssembly, BoxGeometry (2.0));
    ModelPrs_SceneNode aSub = AddGroup (anAssembly);
    ModelPrs_SceneNode aPart3 = AddGeometryNode (aSub, BoxGeometry (3.0));
    ModelPrs_SceneNode aLater = AddGeometryNode (myRoot, BoxGeometry (4.0));
    aLater.SetVisibilityMode (ModelPrs_VM_Hidden);
    UpdateAndWait();

    // First update builds every visible node, not the hidden one.
    EXPECT_TRUE (IsDisplayed (aPart1) && IsDisplayed (aPart2) && IsDisplayed (aPart3));
    // A hidden node that was never shown gets no data at all, so its presentation costs nothing
    // until it is first made visible.
    EXPECT_EQ (DataOf (aLater), nullptr);

    // Hidden then shown: built now.
    aLater.SetVisibilityMode (ModelPrs_VM_Visible);
    UpdateAndWait();
    EXPECT_TRUE (IsDisplayed (aLater));

    // Moving an assembly moves and re-posts every presented descendant.
    myRecorder.Clear();
    // The change is made on the group, two levels above aPart3. The lists hold 3 entries, one for
    // each part: the groups have no presentation and do not count.
    anAssembly.SetTransformation (Translation (0, 5, 0));
    UpdateAndWait();
    EXPECT_EQ (myRecorder.Codes(), (Codes {8, 1, 25, 18}));
    EXPECT_EQ (myRecorder.ListSize (8), 3);
    EXPECT_EQ (myRecorder.ListSize (1), 3);
    EXPECT_TRUE (DataOf (aPart3)->Object()->LocalTransformation().TranslationPart().IsEqual (gp_XYZ (0, 5, 0), 1e-12));

    // Replacing a geometry removes the old object and builds a new one, even
    // when other bits changed in the same Update.
    myRecorder.Clear();
    // Holding the old object keeps it alive after the node lets it go. Otherwise the new object
    // could be allocated at the same address and the inequality below would prove nothing.
    Handle(AIS_InteractiveObject) anOld = DataOf (aPart1)->Object();
    aPart1.SetGeometry (BoxGeometry (7.0));
    // The transformation set together with the geometry leaves no 8 and no 1 in the queue: it goes
    // into the new build, and the old object needs nothing but its removal.
    aPart1.SetTransformation (Translation (1, 0, 0));
    UpdateAndWait();
    EXPECT_EQ (myRecorder.Codes(), (Codes {6, 25, 18}));
    ASSERT_NE (DataOf (aPart1), nullptr);
    EXPECT_NE (DataOf (aPart1)->Object(), anOld);
    EXPECT_FALSE (Context()->IsDisplayed (anOld));
    EXPECT_TRUE (IsDisplayed (aPart1));

    // Removing a subtree removes every presented node in it.
    myRecorder.Clear();
    // Taken before the removal, so that the context can still be asked about this very object
    // afterwards.
    Handle(AIS_InteractiveObject) aPart3Object = DataOf (aPart3)->Object();
    myRoot.RemoveChildNode (anAssembly);
    UpdateAndWait();
    EXPECT_EQ (myRecorder.Codes(), (Codes {6, 25, 18}));
    EXPECT_EQ (myRecorder.ListSize (6), 3);
    EXPECT_FALSE (Context()->IsDisplayed (aPart3Object));
    EXPECT_FALSE (IsDisplayed (aPart3));
    EXPECT_TRUE (IsDisplayed (aLater));
}

// Between two Updates a node may change parents several times. What counts is where it was shown
// at the last Update and where it stands now; the places in between must leave no trace. Three
// nodes run through this in one Update.
TEST_F (SceneBackendTest, AShownNodeIsTakenDownWhateverMovesItMadeSinceTheLastUpdate)
{
    Attach();
    ModelPrs_SceneNode aFirst = AddGroup (myRoot), aSecond = AddGroup (myRoot), aThird = AddGroup (myRoot);
    // The offset marks this group: a node that ends at (0, 0, 9) can only have been placed under
    // aThird, since the other two groups do not move their children.
    aThird.SetTransformation (Translation (0, 0, 9));
    ModelPrs_SceneNode aShown = AddGeometryNode (aFirst, BoxGeometry (1.0));
    ModelPrs_SceneNode aMoved = AddGeometryNode (aFirst, BoxGeometry (2.0));
    UpdateAndWait();
    ASSERT_TRUE (IsDisplayed (aShown) && IsDisplayed (aMoved));
    const Handle(AIS_InteractiveObject) aShownObject = DataOf (aShown)->Object();

    // Regrouped, then removed: taken down.
    ASSERT_TRUE (aFirst.RemoveChildNode (aShown));
    ASSERT_TRUE (aSecond.AddChildNode (aShown));
    ASSERT_TRUE (aSecond.RemoveChildNode (aShown));
    // Regrouped twice: shown once, at its last place.
    ASSERT_TRUE (aMoved.Detach());
    ASSERT_TRUE (aSecond.AddChildNode (aMoved));
    ASSERT_TRUE (aMoved.Detach());
    ASSERT_TRUE (aThird.AddChildNode (aMoved));
    // Never shown, regrouped and removed: nothing to take down, nothing built.
    ModelPrs_SceneNode aNew = AddGeometryNode (aFirst, BoxGeometry (3.0));
    ASSERT_TRUE (aNew.Detach());
    ASSERT_TRUE (aSecond.AddChildNode (aNew));
    ASSERT_TRUE (aSecond.RemoveChildNode (aNew));
    UpdateAndWait();

    EXPECT_FALSE (Context()->IsDisplayed (aShownObject));
    EXPECT_TRUE (IsDisplayed (aMoved));
    EXPECT_TRUE (DataOf (aMoved)->Object()->LocalTransformation().TranslationPart().IsEqual (gp_XYZ (0, 0, 9), 1e-12));
    // The node was added and removed within one Update interval, so it must never have reached the
    // builder.
    EXPECT_EQ (DataOf (aNew), nullptr);
    // Counting everything in the context catches a leftover that the checks by node would miss,
    // such as a second presentation of aMoved at an earlier place. Of the three nodes one remains,
    // so the size is 1.
    AIS_ListOfInteractive aDisplayed;
    Context()->DisplayedObjects (aDisplayed);
    EXPECT_EQ (aDisplayed.Size(), 1);
}

namespace {

//! Where and how an interactive object died.
struct ReleaseRecord
{
    // The flags are atomic because the probe may die on the worker while the test runs. Thread is
    // a plain field: it is written before Destroyed is set, so a reader that has seen Destroyed
    // true reads a settled value.
    std::atomic<bool> Destroyed {false};
    std::atomic<bool> UnderMutex {false};
    std::thread::id   Thread;
};

//! An object without presentation content that records its own release:
//! whether the scene's mutex was held (by the releasing thread) at that moment.
class ReleaseProbe : public AIS_InteractiveObject
{
public:
    // Both are shared, so the record can still be read after the probe is gone, and the mutex
    // outlives the destructor that tests it.
    ReleaseProbe (const std::shared_ptr<std::recursive_mutex>& theMutex, const std::shared_ptr<ReleaseRecord>& theRecord)
        : myMutex (theMutex), myRecord (theRecord) {}

    ~ReleaseProbe() override
    {
        // The attempt has to come from another thread: the mutex is recursive, so try_lock on the
        // releasing thread would succeed even while that thread holds it. The get() waits for the
        // helper, which uses this object and must finish before the members are destroyed.
        const bool isFree = std::async (std::launch::async, [this]() {
            if (!myMutex->try_lock()) {
                return false;
            }
            // The helper took the mutex only to see whether it could. It must release it on the
            // same thread, or the scene would stay locked once the helper ends.
            myMutex->unlock();
            return true;
        }).get();
        myRecord->Thread = std::this_thread::get_id();
        myRecord->UnderMutex = !isFree;
        // Set last, so that seeing it true means the other two fields are already filled in.
        myRecord->Destroyed = true;
    }

    void Compute (const Handle(PrsMgr_PresentationManager)&, const Handle(Prs3d_Presentation)&, const Standard_Integer) override {}
    void ComputeSelection (const Handle(SelectMgr_Selection)&, const Standard_Integer) override {}

private:
    std::shared_ptr<std::recursive_mutex> myMutex;
    std::shared_ptr<ReleaseRecord>        myRecord;
};

}

// Two probes cover the two ways an object can lose its last reference: on the worker, inside the
// removal event, and on the host's thread, when it drops a removed node. Both times the mutex must
// be held, because taking an object out of the context must not run beside other work on it.
TEST_F (SceneBackendTest, ObjectsAreReleasedUnderTheMutexAndBeforeWaitReturns)
{
    Attach();
    const std::shared_ptr<std::recursive_mutex> aMutex = myBackend->NodeDataManager()->DisplayMutex();
    ASSERT_TRUE (aMutex);
    // Builds the node's data by hand, because a geometry would lead to an ordinary presentation
    // and not to the probe. Manager, data and back reference are all set before the node joins the
    // root, so the next Update finds it complete and displays it without a build.
    auto makeProbeNode = [&] (const std::shared_ptr<ReleaseRecord>& theRecord) {
        ModelPrs_SceneNode aNode (Base_PublicObject::initialized{});
        boost::intrusive_ptr<ModelPrs_OCCSceneNodeData> aData (new ModelPrs_OCCSceneNodeData (new ReleaseProbe (aMutex, theRecord)));
        aData->SetManager (myBackend->NodeDataManager());
        aNode.Impl()->SetData (aData);
        aData->SetSceneNode (aNode);
        myRoot.AddChildNode (aNode);
        return aNode;
    };
    const auto aWorkerRecord = std::make_shared<ReleaseRecord>(), aHostRecord = std::make_shared<ReleaseRecord>();
    ModelPrs_SceneNode aWorkerSide = makeProbeNode (aWorkerRecord), aHostSide = makeProbeNode (aHostRecord);
    UpdateAndWait();
    ASSERT_TRUE (IsDisplayed (aWorkerSide) && IsDisplayed (aHostSide));

    // Removed and let go by the host: the remove event holds the last reference,
    // and the worker lets it go while it handles the event.
    myRoot.RemoveChildNode (aWorkerSide);
    // This drops the test's handle. Had it been kept, the probe would have survived the Update, as
    // the one in aHostSide does.
    aWorkerSide.Nullify();
    // Removed and still held: the node keeps its data.
    myRoot.RemoveChildNode (aHostSide);
    UpdateAndWait();
    EXPECT_TRUE (aWorkerRecord->Destroyed);
    EXPECT_TRUE (aWorkerRecord->UnderMutex);
    // The release must have happened on the worker, before UpdateAndWait returned; a release on
    // this thread would mean that the event did not hold the last reference.
    EXPECT_NE (aWorkerRecord->Thread, std::this_thread::get_id());
    EXPECT_FALSE (aHostRecord->Destroyed);

    // The host lets the node go: its object goes under the mutex too.
    aHostSide.Nullify();
    // No Wait is needed here: dropping the last handle destroys the object within the Nullify
    // call, on the calling thread.
    EXPECT_TRUE (aHostRecord->Destroyed);
    EXPECT_TRUE (aHostRecord->UnderMutex);
    EXPECT_EQ (aHostRecord->Thread, std::this_thread::get_id());
}

// The cache is keyed by geometry and appearance together and counts the users of an entry. Nodes
// with an equal key share one prototype but keep their own object, which carries the
// transformation. The test follows those counts through sharing, splitting, moving an entry to a
// new key and final release.
TEST_F (SceneBackendTest, EqualGeometryAndAppearanceShareOnePrototype)
{
    Attach();
    const ModelPrs_Geometry aGeometry = BoxGeometry (1.0);
    const ModelData_Appearance aRed = ColorAppearance (1.f, 0.f, 0.f);
    ModelPrs_SceneNode aNode1 = AddGeometryNode (myRoot, aGeometry, aRed);
    ModelPrs_SceneNode aNode2 = AddGeometryNode (myRoot, aGeometry, ColorAppearance (1.f, 0.f, 0.f));
    ModelPrs_SceneNode aNode3 = AddGeometryNode (myRoot, aGeometry, ColorAppearance (0.f, 1.f, 0.f));
    // The offset is not part of the key, so this node still shares with aNode1 although it is
    // placed elsewhere.
    aNode2.SetTransformation (Translation (5, 0, 0));
    UpdateAndWait();

    ModelPrs_OCCSceneNodeDataManager& aManager = *myBackend->NodeDataManager();
    // Three nodes make two entries: red with two users and green with one.
    EXPECT_EQ (aManager.Size(), 2u);
    EXPECT_EQ (aManager.Users (aGeometry, aRed), 2u);
    EXPECT_EQ (PrototypeObjectOf (aNode1), PrototypeObjectOf (aNode2));
    EXPECT_NE (PrototypeObjectOf (aNode1), PrototypeObjectOf (aNode3));
    EXPECT_NE (DataOf (aNode1)->Object(), DataOf (aNode2)->Object());
    EXPECT_TRUE (DataOf (aNode1)->IsEqual (*DataOf (aNode2)));
    EXPECT_TRUE (DataOf (aNode2)->Object()->LocalTransformation().TranslationPart().IsEqual (gp_XYZ (5, 0, 0), 1e-12));

    // Re-colouring one sharing node changes that node only: it leaves the entry.
    const Handle(AIS_InteractiveObject) aShared = PrototypeObjectOf (aNode2);
    const ModelData_Appearance aBlue = ColorAppearance (0.f, 0.f, 1.f);
    aNode1.SetAppearance (aBlue);
    UpdateAndWait();
    EXPECT_EQ (PrototypeObjectOf (aNode2), aShared);
    EXPECT_NE (PrototypeObjectOf (aNode1), aShared);
    // The red entry falls from 2 users to 1 and a blue one appears with 1. Changing the shared
    // prototype in place would have coloured aNode2 blue as well.
    EXPECT_EQ (aManager.Users (aGeometry, aRed), 1u);
    EXPECT_EQ (aManager.Users (aGeometry, aBlue), 1u);
    EXPECT_TRUE (DataOf (aNode2)->Appearance() == aRed);
    EXPECT_TRUE (IsDisplayed (aNode1) && IsDisplayed (aNode2));

    // Now a single user: re-coloured in place, entry moved to the new key.
    const Handle(AIS_InteractiveObject) aNode2Prototype = PrototypeObjectOf (aNode2);
    const ModelData_Appearance aYellow = ColorAppearance (1.f, 1.f, 0.f);
    aNode2.SetAppearance (aYellow);
    UpdateAndWait();
    EXPECT_EQ (PrototypeObjectOf (aNode2), aNode2Prototype);
    EXPECT_EQ (aManager.Users (aGeometry, aRed), 0u);
    EXPECT_EQ (aManager.Users (aGeometry, aYellow), 1u);

    // Removed nodes keep their data for a re-addition; once the last handle of
    // every node goes, the cache is empty: every count stayed right.
    myRoot.RemoveChildrenNodes();
    UpdateAndWait();
    // The nodes own the data and the data holds the counts, so the entries vanish when these last
    // handles go, and not at the removal from the root.
    aNode1 = aNode2 = aNode3 = ModelPrs_SceneNode();
    EXPECT_EQ (aManager.Size(), 0u);
}

// Here all users of one entry change in the same Update, so the count has to go from 3 to 0 in one
// pass. A count missed on the way would leave an entry behind, which the size check at the end
// would show.
TEST_F (SceneBackendTest, SharingNodesRecolouredAlikeKeepTheCountsRight)
{
    Attach();
    const ModelPrs_Geometry aGeometry = BoxGeometry (1.0);
    std::vector<ModelPrs_SceneNode> aNodes;
    for (int i = 0; i < 3; ++i) {
        aNodes.push_back (AddGeometryNode (myRoot, aGeometry, ColorAppearance (1.f, 0.f, 0.f)));
    }
    UpdateAndWait();
    ModelPrs_OCCSceneNodeDataManager& aManager = *myBackend->NodeDataManager();
    EXPECT_EQ (aManager.Users (aGeometry, ColorAppearance (1.f, 0.f, 0.f)), 3u);

    for (ModelPrs_SceneNode& aNode : aNodes) {
        aNode.SetAppearance (ColorAppearance (0.f, 1.f, 0.f));
    }
    UpdateAndWait();
    for (ModelPrs_SceneNode& aNode : aNodes) {
        EXPECT_TRUE (IsDisplayed (aNode));
        EXPECT_TRUE (DataOf (aNode)->Appearance() == ColorAppearance (0.f, 1.f, 0.f));
    }
    EXPECT_EQ (aManager.Users (aGeometry, ColorAppearance (1.f, 0.f, 0.f)), 0u);

    myRoot.RemoveChildrenNodes();
    UpdateAndWait();
    // The vector holds the last handles to the removed nodes; until it is emptied their data stays
    // in the cache.
    aNodes.clear();
    EXPECT_EQ (aManager.Size(), 0u);
}

// Calls the manager directly, without attachment or Update, from eight threads asking for the same
// key at once. Whichever inserts first decides the entry, and the others must join it and be
// counted, not replace it.
TEST_F (SceneBackendTest, ManagerCreateKeepsTheFirstInsertionAcrossThreads)
{
    ModelPrs_OCCSceneNodeDataManager& aManager = *myBackend->NodeDataManager();
    const ModelPrs_Geometry aGeometry = BoxGeometry (1.0);
    const int aThreads = 8;
    // Sized beforehand, so each thread writes its own slot and the vector needs no lock.
    std::vector<boost::intrusive_ptr<ModelPrs_SceneNodeData>> aResults (aThreads);
    std::promise<void> aGo;
    // A common gate: the threads block on it until all of them exist, which makes their calls
    // overlap. Without it the first could finish before the last is started.
    std::shared_future<void> aStart = aGo.get_future().share();
    std::vector<std::thread> aWorkers;
    for (int i = 0; i < aThreads; ++i) {
        aWorkers.emplace_back ([&, i]() {
            aStart.wait();
            ModelPrs_SceneNode aNoNode;
            aResults[i] = aManager.Create (aGeometry, ColorAppearance (1.f, 0.f, 0.f), ModelData_Transformation(), aNoNode);
        });
    }
    aGo.set_value();
    for (std::thread& aWorker : aWorkers) {
        aWorker.join();
    }
    EXPECT_EQ (aManager.Size(), 1u);
    // Every result counts as a user, including those of threads that found the entry already
    // there: 8 threads, 8 users, 1 entry.
    EXPECT_EQ (aManager.Users (aGeometry, ColorAppearance (1.f, 0.f, 0.f)), static_cast<std::uint64_t> (aThreads));
    for (const auto& aResult : aResults) {
        ASSERT_TRUE (aResult);
        EXPECT_TRUE (aResult->IsEqual (*aResults[0]));
    }
    // Gives back each of the eight uses explicitly, while aResults still holds the data. The entry
    // must go with the eighth, so a use counted twice or not at all would show in the size.
    for (const auto& aResult : aResults) {
        aResult->Remove();
    }
    EXPECT_EQ (aManager.Size(), 0u);
}

// Runs the same four boxes through the simple and the concurrent displayer, once to the end and
// once cancelled. Finished runs report alike; only a cancelled run tells the two displayers apart.
TEST_F (SceneBackendTest, NodeChangeCodesOfBothDisplayers)
{
    Attach();
    struct Case { bool Concurrency; bool Cancel; Codes Expected; };
    const Case aCases[] = {
        {false, false, {0, 2, 3}},
        {true,  false, {0, 2, 3}},
        {false, true,  {0}},       // the simple displayer stops before the first item
        {true,  true,  {0, 5}},    // every taken item passes through the pipeline
    };
    for (const Case& aCase : aCases) {
        myObserver.Clear();
        // Takes the previous case's boxes out with an Update of their own, so that the Update
        // under test has exactly the four new items to build.
        myRoot.RemoveChildrenNodes();
        UpdateAndWait();
        std::vector<ModelPrs_SceneNode> aNodes;
        for (int i = 0; i < 4; ++i) {
            aNodes.push_back (AddGeometryNode (myRoot, BoxGeometry (1.0 + i)));
        }
        myBackend->SetConcurrency (aCase.Concurrency);
        Base_ProgressStatus aStatus;
        if (aCase.Cancel) {
            // Cancelling before the Update begins makes the outcome fixed: a cancel during the run
            // would reach a different item each time.
            aStatus.Cancel();
        }
        UpdateAndWait (aStatus);
        for (const ModelPrs_SceneNode& aNode : aNodes) {
            EXPECT_EQ (myObserver.Codes (aNode), aCase.Expected) << aCase.Concurrency << aCase.Cancel;
            EXPECT_EQ (IsDisplayed (aNode), !aCase.Cancel);
        }
        if (!aCase.Cancel) {
            // The value is checked for completed runs alone, since a cancelled one has no reason
            // to arrive at 100.
            EXPECT_DOUBLE_EQ (aStatus.Value(), 100.0);
        }
    }
}

// The choice of displayer is not visible from outside, so a cancelled Update serves as the probe:
// with the setting off each node must stop at {0}, as with SetConcurrency (false), and not reach
// {0, 5}.
TEST_F (SceneBackendTest, ParallelSettingOffSelectsTheSimpleDisplayer)
{
    Attach();
    // Has to live until UpdateAndWait has returned; its destructor puts the setting back even when
    // an assertion ends the test early.
    ParallelSetting aSerial (false);
    std::vector<ModelPrs_SceneNode> aNodes;
    for (int i = 0; i < 3; ++i) {
        aNodes.push_back (AddGeometryNode (myRoot, BoxGeometry (1.0 + i)));
    }
    Base_ProgressStatus aStatus;
    aStatus.Cancel();
    UpdateAndWait (aStatus);
    // Code 5 would come from the pipeline; the simple displayer reports 0 only.
    for (const ModelPrs_SceneNode& aNode : aNodes) {
        EXPECT_EQ (myObserver.Codes (aNode), (Codes {0}));
    }
}

// The failing geometry stands between two good ones, so the test sees both that earlier work is
// kept and that later items are still built. Both displayers must behave the same.
TEST_F (SceneBackendTest, AFailingBuildIsReportedAndTheRestGoesOn)
{
    Attach();
    for (bool isConcurrent : {false, true}) {
        myObserver.Clear();
        myRoot.RemoveChildrenNodes();
        UpdateAndWait();
        myBackend->SetConcurrency (isConcurrent);
        // Created anew in each round, so that the single record expected below belongs to this
        // round.
        LogCapture aLog;
        ModelPrs_SceneNode aGood1 = AddGeometryNode (myRoot, BoxGeometry (1.0));
        ModelPrs_SceneNode aBad   = AddGeometryNode (myRoot, FailingGeometry());
        ModelPrs_SceneNode aGood2 = AddGeometryNode (myRoot, BoxGeometry (2.0));
        UpdateAndWait();
        // Code 6 takes the place of the final 3: the item was started like any other and then
        // failed. It gets no data, so nothing half built stays on the node.
        EXPECT_EQ (myObserver.Codes (aBad), (Codes {0, 2, 6}));
        EXPECT_EQ (DataOf (aBad), nullptr);
        EXPECT_EQ (myObserver.Codes (aGood1), (Codes {0, 2, 3}));
        EXPECT_EQ (myObserver.Codes (aGood2), (Codes {0, 2, 3}));
        EXPECT_TRUE (IsDisplayed (aGood1) && IsDisplayed (aGood2));
        const auto aRecords = aLog.Find (4, "PresentationBuilder exception [bad]");
        EXPECT_EQ (aRecords.size(), 1u);
    }
}

// Tests the display step apart from the build by handing a prepared list straight to a displayer.
// An exception from one object's Compute must neither leave DisplayBuilt nor stop the objects
// after it.
TEST_F (SceneBackendTest, AFailingDisplayIsReportedAndTheOthersAreShown)
{
    Attach();
    UpdateAndWait();
    // Built presentations handed to the display, the failing one between two others.
    std::vector<ModelPrs_SceneNode> aNodes;
    std::vector<Handle(AIS_InteractiveObject)> anObjects;
    ModelPrs_OCCSceneBaseDisplayer::OutputList aList;
    for (const bool isFailing : {false, true, false}) {
        // Plain groups serve as nodes because they have no geometry that an Update could build;
        // the presentation comes from the data made below.
        aNodes.push_back (AddGroup (myRoot));
        anObjects.push_back (new DisplayedObject (isFailing));
        boost::intrusive_ptr<ModelPrs_OCCSceneNodeData> aData (new ModelPrs_OCCSceneNodeData (anObjects.back()));
        // The link back to the node is what lets the displayer report 3 or 6 for it.
        aData->SetSceneNode (aNodes.back());
        aList.push_back (ModelPrs_OCCSceneDataToDisplay {aData, ModelPrs_DM_Shaded, ModelPrs_SM_None, ModelPrs_VM_Visible});
    }
    LogCapture aLog;
    ModelPrs_OCCSceneSimpleDisplayer aDisplayer (Base_ProgressStatus(), myBackend.get());
    ASSERT_NO_THROW (aDisplayer.DisplayBuilt (aList));
    // A lone 3, without the 0 and 2 before it, because no build ran for these nodes.
    EXPECT_EQ (myObserver.Codes (aNodes[0]), (Codes {3}));
    EXPECT_EQ (myObserver.Codes (aNodes[1]), (Codes {6}));
    EXPECT_EQ (myObserver.Codes (aNodes[2]), (Codes {3}));
    EXPECT_TRUE (Context()->IsDisplayed (anObjects[0]));
    EXPECT_TRUE (Context()->IsDisplayed (anObjects[2]));
    // The failed one leaves the context.
    EXPECT_FALSE (Context()->IsDisplayed (anObjects[1]));
    // Not displayed could also mean erased but still known to the context; the status None rules
    // that out.
    EXPECT_EQ (Context()->DisplayStatus (anObjects[1]), PrsMgr_DisplayStatus_None);
    EXPECT_EQ (aLog.Find (4, "Display failure [no presentation]").size(), 1u);
}

// Follows requests from the selection manager through the worker to the context and back to the
// observer. Each step waits for the queue before it reads, since the requests return before they
// are carried out.
TEST_F (SceneBackendTest, SelectionRequestsTravelThroughTheQueue)
{
    Attach();
    ModelPrs_SceneNode aNode1 = AddGeometryNode (myRoot, BoxGeometry (1.0));
    ModelPrs_SceneNode aNode2 = AddGeometryNode (myRoot, BoxGeometry (2.0));
    aNode1.SetSelectionMode (ModelPrs_SM_Node);
    aNode2.SetSelectionMode (ModelPrs_SM_Node);
    UpdateAndWait();

    struct Observer : public ModelPrs_SelectionChangesObserver
    {
        void SelectionChangedByScene (const ModelPrs_Selection&, const ModelPrs_Selection&, const ModelPrs_Selection&) override {}
        void SelectionChangedByManager (const ModelPrs_Selection& theCurrent, const ModelPrs_Selection&, const ModelPrs_Selection&) override
        {
            // The callback may run on the worker while the test's thread reads the sizes, so both
            // sides take this mutex.
            std::lock_guard<std::mutex> aLock (Mutex);
            Sizes.push_back (theCurrent.IsNull() ? 0 : static_cast<int> (theCurrent.Impl()->Map().size()));
        }
        std::mutex       Mutex;
        std::vector<int> Sizes;
    } anObserver;
    ModelPrs_SelectionManager& aManager = myBackend->SelectionManager();
    aManager.Register (anObserver);

    // The request is a copy: changing the host's selection after posting it
    // (while the worker is held) changes nothing.
    ModelPrs_Selection aSelection (Base_PublicObject::initialized{});
    aSelection.Append (aNode1);
    {
        std::lock_guard<std::recursive_mutex> aHold (myBackend->Mutex());
        aManager.Select (aSelection);
        aSelection.Append (aNode2);
    }
    // Must stand outside the block above: the worker needs the mutex to handle the request, so
    // waiting while this thread still holds it would never end.
    myBackend->Wait();
    ModelPrs_Selection aRead = myBackend->SelectionBackend()->Selection();
    ASSERT_FALSE (aRead.IsNull());
    EXPECT_EQ (aRead.Impl()->Map().size(), 1u);
    EXPECT_EQ (aRead.Impl()->Map().count (aNode1), 1u);

    // Selecting a node already selected as a whole does not toggle it off.
    aManager.Select (aSelection);
    myBackend->Wait();
    EXPECT_EQ (myBackend->SelectionBackend()->Selection().Impl()->Map().size(), 2u);

    aManager.DeselectAll();
    myBackend->Wait();
    EXPECT_TRUE (myBackend->SelectionBackend()->Selection().IsNull());
    {
        std::lock_guard<std::mutex> aLock (anObserver.Mutex);
        // One notification for each request, with the size after it: 1 node, then 2, then the null
        // selection, counted as 0.
        EXPECT_EQ (anObserver.Sizes, (std::vector<int> {1, 2, 0}));
    }

    // Filters: exactly those of the last request.
    aManager.SetFilter (static_cast<ModelPrs_SelectionFilterType> (3));
    myBackend->Wait();
    EXPECT_EQ (Context()->Filters().Size(), 2);
    aManager.SetFilter (ModelPrs_SFT_None);
    myBackend->Wait();
    EXPECT_EQ (Context()->Filters().Size(), 0);
    // The observer is a local of this test and dies before the backend, which must not be left
    // with a reference to it.
    aManager.Unregister();
}

// There is deliberately no Wait between Update and destruction: twenty builds are likely to leave
// events in the queue, and the shutdown must work them off instead of dropping them.
TEST_F (SceneBackendTest, DestroyingRightAfterUpdateAppliesEveryEventFirst)
{
    Attach();
    for (int i = 0; i < 20; ++i) {
        AddGeometryNode (myRoot, BoxGeometry (1.0 + i));
    }
    myBackend->Update (Base_ProgressStatus());
    DestroyBackend();
    const Codes aCodes = myRecorder.Codes();
    // Guards the index below: with fewer than two codes the unsigned subtraction would wrap
    // around.
    ASSERT_GE (aCodes.size(), 2u);
    // 25 and 18 are the last events an Update posts, so finding them at the end shows that the
    // queue was emptied in order.
    EXPECT_EQ (aCodes[aCodes.size() - 2], 25);
    EXPECT_EQ (aCodes.back(), 18);
}

// The first attachment creates the viewer and the context and starts the worker; a second one adds
// only a view. Replacing the context would lose everything already displayed in it.
TEST_F (SceneBackendTest, SecondAttachmentReusesViewerAndContext)
{
    Attach();
    const Handle(V3d_Viewer) aViewer = myBackend->Viewer();
    const Handle(AIS_InteractiveContext) aContext = myBackend->Context();
    Attach();
    EXPECT_EQ (myBackend->Viewer(), aViewer);
    EXPECT_EQ (myBackend->Context(), aContext);
    EXPECT_NE (myViews[0], myViews[1]);
    EXPECT_TRUE (myBackend->Dispatcher()->IsRunning());
}

// Four threads make 800 waits in all, overlapping on one queue. A wake-up that is lost or goes to
// the wrong waiter would show as a hang in join, so reaching the end is the whole check.
TEST_F (SceneBackendTest, ManyWaitsFromSeveralThreadsAllReturn)
{
    Attach();
    std::vector<std::thread> aThreads;
    for (int t = 0; t < 4; ++t) {
        aThreads.emplace_back ([this]() {
            for (int i = 0; i < 200; ++i) {
                myBackend->Wait();
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    SUCCEED();
}

// A measurement's dimension is always shown in display mode 0, whatever mode
// its node inherits: OCCT dimensions draw nothing in the others.
TEST_F (SceneBackendTest, DimensionsAreShownInDisplayModeZero)
{
    Attach();
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 20., 30.).Shape();
    // The first two vertices the explorer visits are the ends of the measured distance; which ones
    // they are does not matter to the test.
    TopExp_Explorer anExp (aBox, TopAbs_VERTEX);
    const ModelData_Shape aFirst = ModelData_ShapeFactory::Create (anExp.Current());
    anExp.Next();
    const ModelData_Shape aSecond = ModelData_ShapeFactory::Create (anExp.Current());
    ModelPrs_MeasurementFactory aFactory;
    const ModelPrs_Measurement aDistance = aFactory.CreateDistance (aFirst, aSecond);
    ModelPrs_SceneNode aNode = AddGeometryNode (myRoot, ModelPrs_GeometryFactory::Instance()->Create (aDistance));
    // Asks for a mode other than 0 on purpose, so that 0 below can only come from the rule for
    // dimensions.
    aNode.SetDisplayMode (ModelPrs_DM_Shaded);
    UpdateAndWait();
    ASSERT_TRUE (IsDisplayed (aNode));
    const Handle(AIS_InteractiveObject) anObject = DataOf (aNode)->Object();
    ASSERT_FALSE (anObject.IsNull());
    EXPECT_EQ (anObject->DisplayMode(), 0);
    EXPECT_TRUE (Context()->IsDisplayed (anObject, 0));
}

// Looks at a backend straight from Create, with no fixture and no attachment: its parts must be
// there and linked already, while the worker thread is not yet running.
TEST (ModelPrs_OCCSceneBackendCreate, IsFullyWiredWithoutWorker)
{
    const std::shared_ptr<ModelPrs_OCCSceneBackend> aBackend = ModelPrs_OCCSceneBackend::Create();
    ASSERT_TRUE (aBackend->Dispatcher());
    EXPECT_FALSE (aBackend->Dispatcher()->IsRunning());
    ASSERT_TRUE (aBackend->NodeDataManager());
    ASSERT_FALSE (aBackend->GhostDrawer().IsNull());
    EXPECT_EQ (aBackend->GhostDrawer()->DisplayMode(), 1);
    // Ghosts are black at alpha 0.25, on both sides and in their lines.
    const Graphic3d_MaterialAspect& aGhost = aBackend->GhostDrawer()->ShadingAspect()->Material();
    // Transparency is the complement of alpha: 1 - 0.25 = 0.75. The material and the drawer each
    // carry a value of their own, and both have to agree.
    EXPECT_NEAR (aGhost.Transparency(), 0.75, 1e-6);
    EXPECT_NEAR (aBackend->GhostDrawer()->Transparency(), 0.75, 1e-6) << "the drawer's own, with which ghosts are drawn";
    EXPECT_TRUE (aGhost.DiffuseColor().IsEqual (Quantity_NOC_BLACK));
    EXPECT_TRUE (aBackend->GhostDrawer()->LineAspect()->Aspect()->Color().IsEqual (Quantity_NOC_BLACK));
    ASSERT_NE (aBackend->SelectionBackend(), nullptr);
    // The selection part points back to its backend with a plain pointer, so it has to be this
    // very object.
    EXPECT_EQ (aBackend->SelectionBackend()->SceneBackend(), aBackend.get());
}

// The performance counters that the environment switches on at attachment.
TEST (ModelPrs_OCCSceneBackendViewPort, PerformanceCountersFollowTheEnvironmentAtEachAttachment)
{
    // One scene serves both rounds with a new view port each time. The second round shows that the
    // variable is read again and not remembered from the first.
    ModelPrs_Scene aScene;
    for (bool isOn : { true, false }) {
        SCOPED_TRACE (isOn ? "counters on" : "counters off");
        ::setenv ("MOVRI_VANTIL_VIEWER_PERFORMANCE_COUNTERS", isOn ? "1" : "0", 1);
        ModelPrs_OCCViewPortImplBackend aViewPort;
        ASSERT_TRUE (aViewPort.AttachToScene (aScene));
        ASSERT_TRUE (aViewPort.InitializeView (Driver(), nullptr));
        ::unsetenv ("MOVRI_VANTIL_VIEWER_PERFORMANCE_COUNTERS");
        const Graphic3d_RenderingParams& aParams = aViewPort.View()->RenderingParams();
        EXPECT_EQ (aParams.ToShowStats, isOn);
        if (isOn) {
            EXPECT_EQ (aParams.StatsTextHeight, 26);
            EXPECT_EQ (static_cast<int> (aParams.CollectedStats), 1023);
        }
        // Takes the view out of the viewer before its view port is destroyed, as the viewer
        // belongs to the scene and lives on into the next round.
        aViewPort.View()->Remove();
    }
}

TEST (ModelPrs_OCCSceneBackendViewPort, ADestroyedViewPortLeavesTheLists)
{
    ModelPrs_Scene aScene;
    // The scene hands out its backend by a general type; the list of view ports needs the concrete
    // one.
    const std::shared_ptr<ModelPrs_OCCSceneBackend> aBackend =
        std::dynamic_pointer_cast<ModelPrs_OCCSceneBackend> (aScene.Impl()->Backend());
    ASSERT_TRUE (aBackend);
    {
        ModelPrs_OCCViewPortImplBackend aViewPort;
        ASSERT_TRUE (aViewPort.AttachToScene (aScene));
        ASSERT_TRUE (aViewPort.InitializeView (Driver(), nullptr));
        EXPECT_EQ (aBackend->InitializedViewPorts().size(), 1u);
        aViewPort.View()->Remove();
    }
    // The inner block has ended, so the view port is gone. An entry left in the list would point
    // to a destroyed object.
    EXPECT_TRUE (aBackend->InitializedViewPorts().empty());
    // With no view port left, an Update must still run through and Wait must return.
    aScene.Update();
    aScene.Wait();
}

namespace {

//! A barrier listener that throws what its kind says: a std::exception, an
//! OCCT failure or something else.
class ThrowingBarrier : public ModelPrs_NotifyListener
{
public:
    explicit ThrowingBarrier (int theKind) : myKind (theKind) {}
    // Runs on the worker when the barrier is handled, so what it throws arrives in the event
    // handler and not in the test. Any kind other than 0 and 1 throws an int, which carries no
    // message and so has to be logged as unknown.
    void Notify (const DispatcherEvent&, ModelPrs_SceneState&) override
    {
        if (myKind == 0) {
            throw std::runtime_error ("handler failed");
        }
        if (myKind == 1) {
            throw Standard_Failure ("handler failure");
        }
        throw 7;
    }

private:
    int myKind;
};

}

// An event handler that throws is caught by the backend's own guard, which
// writes one level-4 record for the event from the backend's handler (the
// dispatcher's fallback writes none); the scene's mutex is free again and the
// worker goes on with the next events.
TEST_F (SceneBackendTest, AThrowingEventHandlerIsRecordedByTheBackendsOwnGuard)
{
    Attach();
    const struct Case
    {
        int         Kind;
        const char* Text;
        // The source position the log record carries. Moving the messages within the backend's
        // handler changes it, so these values have to follow such an edit.
        int         Line;
    } aCases[] = {
        { 0, "Scene events processing exception [handler failed]", 70 },
        { 1, "Scene events processing failure [handler failure]",  72 },
        { 2, "Scene events processing exception [unknown]",        74 },
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Text);
        LogCapture aLog;
        // Posted straight to the dispatcher, bypassing Update, so the throwing barrier is the
        // event that causes the record.
        myBackend->Dispatcher()->Post (DispatcherEvent (SceneEventType_Barrier,
            std::make_shared<ModelPrs_OneValueEventImpl<std::shared_ptr<ModelPrs_NotifyListener>>> (std::make_shared<ThrowingBarrier> (aCase.Kind))));
        myBackend->Wait();
        const std::vector<LogRecord> aRecords = aLog.Find (4, "Scene events processing");
        // Exactly one record: none would mean that the exception was swallowed, two that a second
        // guard logged it as well. It also has to stop here, because the first element is read
        // next.
        ASSERT_EQ (aRecords.size(), 1u);
        EXPECT_EQ (aRecords[0].Text, aCase.Text);
        EXPECT_EQ (aRecords[0].Line, aCase.Line);
        EXPECT_NE (aRecords[0].Function.find ("ModelPrs_OCCSceneBackend::OnEvent"), std::string::npos) << aRecords[0].Function;
        // The worker may still hold the mutex for what follows the barrier (the
        // view ports' invalidation): another thread gets it within a short while
        // unless the throw left it locked.
        std::thread ([this] {
            const auto aDeadline = std::chrono::steady_clock::now() + std::chrono::seconds (5);
            // Tries without blocking and repeats until the deadline, so a mutex left locked makes
            // the test fail after five seconds instead of hanging it. The lock is released when
            // the lambda ends.
            std::unique_lock<std::recursive_mutex> aLock (myBackend->Mutex(), std::try_to_lock);
            while (!aLock.owns_lock() && std::chrono::steady_clock::now() < aDeadline) {
                std::this_thread::yield();
                aLock.try_lock();
            }
            EXPECT_TRUE (aLock.owns_lock()) << "the scene's mutex is free again";
        }).join();
    }
    // After three throws an ordinary node must still be built and displayed, which takes a live
    // worker and a free mutex.
    ModelPrs_SceneNode aNode = AddGeometryNode (myRoot, BoxGeometry());
    UpdateAndWait();
    EXPECT_TRUE (IsDisplayed (aNode));
}
