#include "BackendTestLog.hxx"
#include "SceneBackendFixture.hxx"

#include "ModelPrs_MeshingGuard.hxx"

#include <movri/ModelPrs_OCCSceneFlushDisplayerData.hxx>
#include <movri/ModelPrs_OCCSceneGeometryDisplayerData.hxx>
#include <movri/ModelPrs_RepresentationComputedCallback.hxx>
#include <movri/ModelPrs_SceneNodeFlushData.hxx>

#include <movri/core/Base_Settings.hxx>
#include <movri/core/ModelData_BodyList.hxx>
#include <movri/core/ModelData_BRepRepresentationImpl.hxx>

#include <BRep_Tool.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <atomic>
#include <functional>
#include <stdexcept>

using namespace backendtest;

namespace {

typedef std::vector<int> Codes;

//! A B-rep representation that runs a hook on every computation (with the
//! number of earlier computations) before computing as usual.
class HookedRepresentationImpl : public ModelData_BRepRepresentationImpl
{
public:
    typedef std::function<void (int)> Hook;

    HookedRepresentationImpl (const ModelData_BodyList& theBodies, Hook theHook)
        : ModelData_BRepRepresentationImpl (theBodies), myHook (std::move (theHook)) {}

    bool Compute (const Base_ProgressStatus& theStatus) override
    {
        const int aCall = myCalls++;
        if (myHook) {
            myHook (aCall);
        }
        return ModelData_BRepRepresentationImpl::Compute (theStatus);
    }

    int Calls() const { return myCalls; }

private:
    Hook             myHook;
    std::atomic<int> myCalls {0};
};

ModelData_BRepRepresentation HookedRepresentation (HookedRepresentationImpl::Hook theHook,
                                                   HookedRepresentationImpl** theImpl = nullptr,
                                                   double theSize = 1.0)
{
    ModelData_BodyList aBodies;
    aBodies.Append (ModelData_Body::Create (BRepPrimAPI_MakeBox (theSize, theSize, theSize).Shape()));
    HookedRepresentationImpl* anImpl = new HookedRepresentationImpl (aBodies, std::move (theHook));
    if (theImpl != nullptr) {
        *theImpl = anImpl;
    }
    return ModelData_BRepRepresentation (anImpl);
}

ModelPrs_Geometry RepresentationGeometry (const ModelData_BRepRepresentation& theRepresentation)
{
    return ModelPrs_GeometryFactory::Instance()->Create (theRepresentation, ModelAlgo_BRepMesherParameters());
}

ModelPrs_Geometry BodyGeometry (const TopoDS_Shape& theShape)
{
    ModelData_Body aBody = ModelData_Body::Create (theShape);
    return ModelPrs_GeometryFactory::Instance()->Create (aBody, ModelData_BRepRepresentation (aBody), ModelAlgo_BRepMesherParameters());
}

//! Restores core setting 0 (parallel building) on scope exit.
struct ParallelSetting
{
    explicit ParallelSetting (bool theValue) : myOld (Base_Settings::Default().BoolValue (0, true))
    {
        Base_Settings::Default().SetBoolValue (0, theValue);
    }
    ~ParallelSetting() { Base_Settings::Default().SetBoolValue (0, myOld); }
    bool myOld;
};

//! The host side of a pending representation: on computation it adds the
//! given children to the node (on the building thread).
class AddChildrenCallback : public ModelPrs_RepresentationComputedCallback
{
public:
    explicit AddChildrenCallback (std::vector<ModelPrs_SceneNode> theChildren) : myChildren (std::move (theChildren)) {}

    void RepresentationComputed (ModelData_Representation&, const ModelPrs_SceneNode& theNode) override
    {
        ++Calls;
        ModelPrs_SceneNode aNode = theNode;
        for (ModelPrs_SceneNode& aChild : myChildren) {
            aNode.AddChildNode (aChild);
        }
    }

    std::atomic<int> Calls {0};

private:
    std::vector<ModelPrs_SceneNode> myChildren;
};

ModelPrs_SceneNode NewGeometryNode (const ModelPrs_Geometry& theGeometry)
{
    ModelPrs_SceneNode aNode (Base_PublicObject::initialized{});
    aNode.SetGeometry (theGeometry);
    return aNode;
}

class DisplayersTest : public SceneBackendTest
{
protected:
    //! A node without geometry whose representation is computed at the next Update.
    ModelPrs_SceneNode AddFlushNode (ModelPrs_SceneNode& theParent, const ModelData_BRepRepresentation& theRepresentation,
                                     const std::shared_ptr<ModelPrs_RepresentationComputedCallback>& theCallback)
    {
        ModelPrs_SceneNode aNode = AddGroup (theParent);
        aNode.Impl()->SetFlushData (ModelPrs_SceneNodeFlushData (theRepresentation, theCallback));
        return aNode;
    }
};

}

// A pending representation: computed once, its request cleared, the children
// its callback added are built in place (inherited placement and appearance)
// and shown; the flushed node itself is reported 0 and 2, its children 3.
TEST_F (DisplayersTest, FlushBuildsTheChildrenTheComputationYields)
{
    Attach();
    struct Case { bool Concurrent; bool Parallel; };
    for (const Case& aCase : {Case {false, true}, Case {true, true}, Case {true, false}}) {
        myObserver.Clear();
        myRoot.RemoveChildrenNodes();
        UpdateAndWait();
        myBackend->SetConcurrency (aCase.Concurrent);
        ParallelSetting aParallel (aCase.Parallel);
        LogCapture aLog;

        std::vector<ModelPrs_SceneNode> aChildren;
        for (int i = 0; i < 3; ++i) {
            aChildren.push_back (NewGeometryNode (BoxGeometry (1.0 + i)));
            aChildren.back().SetTransformation (Translation (0, 0, 5.0 * i));
        }
        auto aCallback = std::make_shared<AddChildrenCallback> (aChildren);
        ModelPrs_SceneNode anAssembly = AddGroup (myRoot);
        anAssembly.SetTransformation (Translation (0, 10, 0));
        ModelPrs_SceneNode aFlushed = AddFlushNode (anAssembly, HookedRepresentation (nullptr), aCallback);
        aFlushed.SetTransformation (Translation (1, 0, 0));
        aFlushed.SetAppearance (ColorAppearance (1.f, 0.f, 0.f));
        // A second item, so that the concurrent displayer runs when asked for.
        ModelPrs_SceneNode anOther = AddGeometryNode (myRoot, BoxGeometry (9.0));
        UpdateAndWait();

        const std::string aTrace = std::string ("concurrent ") + (aCase.Concurrent ? "1" : "0") + " parallel " + (aCase.Parallel ? "1" : "0");
        EXPECT_EQ (aCallback->Calls, 1) << aTrace;
        EXPECT_TRUE (aFlushed.Impl()->FlushData().IsNull()) << aTrace;
        EXPECT_EQ (myObserver.Codes (aFlushed), (Codes {0, 2})) << aTrace;
        EXPECT_EQ (DataOf (aFlushed), nullptr) << aTrace;
        EXPECT_EQ (myObserver.Codes (anOther), (Codes {0, 2, 3})) << aTrace;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ (myObserver.Codes (aChildren[i]), (Codes {3})) << aTrace << " child " << i;
            ASSERT_TRUE (IsDisplayed (aChildren[i])) << aTrace << " child " << i;
            // Root to child: assembly, flushed node, child; each applied once.
            EXPECT_TRUE (DataOf (aChildren[i])->Object()->LocalTransformation().TranslationPart()
                             .IsEqual (gp_XYZ (1, 10, 5.0 * i), 1e-12))
                << aTrace << " child " << i;
            EXPECT_TRUE (DataOf (aChildren[i])->Appearance() == ColorAppearance (1.f, 0.f, 0.f)) << aTrace << " child " << i;
        }
        const std::vector<LogRecord> aSizes = aLog.Find (0, "Provided part children size: ");
        ASSERT_EQ (aSizes.size(), 1u) << aTrace;
        EXPECT_EQ (aSizes[0].Text, "Provided part children size: 3") << aTrace;
        EXPECT_NE (aSizes[0].Function.find ("ModelPrs_OCCSceneFlushDisplayerData::Get"), std::string::npos) << aTrace;

        // The request is gone: a later Update neither computes nor builds again.
        myObserver.Clear();
        UpdateAndWait();
        EXPECT_EQ (aCallback->Calls, 1) << aTrace;
        EXPECT_TRUE (myObserver.Codes (aFlushed).empty()) << aTrace;
        EXPECT_TRUE (myObserver.Codes (aChildren[0]).empty()) << aTrace;
        EXPECT_TRUE (IsDisplayed (aChildren[0])) << aTrace;
    }
}

// With parallel building switched off, the children of a flushed node are
// built one after the other.
TEST_F (DisplayersTest, FlushChildrenAreBuiltSeriallyWhenParallelIsOff)
{
    Attach();
    ParallelSetting aSerial (false);
    std::atomic<int> anActive {0};
    std::atomic<int> anOverlaps {0};
    auto aHook = [&] (int) {
        if (anActive.fetch_add (1) != 0) {
            ++anOverlaps;
        }
        for (int aSpin = 0; aSpin < 64; ++aSpin) {
            std::this_thread::yield();
        }
        anActive.fetch_sub (1);
    };
    std::vector<ModelPrs_SceneNode> aChildren;
    for (int i = 0; i < 10; ++i) {
        aChildren.push_back (NewGeometryNode (RepresentationGeometry (HookedRepresentation (aHook, nullptr, 1.0 + i))));
    }
    AddFlushNode (myRoot, HookedRepresentation (nullptr), std::make_shared<AddChildrenCallback> (aChildren));
    UpdateAndWait();
    EXPECT_EQ (anOverlaps, 0);
    for (const ModelPrs_SceneNode& aChild : aChildren) {
        EXPECT_TRUE (IsDisplayed (aChild));
    }
}

// A computation that yields nothing reports 4; one that throws reports 6,
// logs one "Flush displayer data" line, never calls back, and still clears the request.
TEST_F (DisplayersTest, FlushWithoutChildrenAndFailingFlush)
{
    Attach();
    for (bool isConcurrent : {false, true}) {
        myObserver.Clear();
        myRoot.RemoveChildrenNodes();
        UpdateAndWait();
        myBackend->SetConcurrency (isConcurrent);
        LogCapture aLog;

        auto anEmpty = std::make_shared<AddChildrenCallback> (std::vector<ModelPrs_SceneNode>());
        ModelPrs_SceneNode aNothing = AddFlushNode (myRoot, HookedRepresentation (nullptr), anEmpty);
        auto aFailedCallback = std::make_shared<AddChildrenCallback> (std::vector<ModelPrs_SceneNode> {NewGeometryNode (BoxGeometry (3.0))});
        ModelPrs_SceneNode aFailing = AddFlushNode (myRoot, HookedRepresentation ([] (int) { throw std::runtime_error ("bad"); }),
                                                    aFailedCallback);
        UpdateAndWait();

        EXPECT_EQ (anEmpty->Calls, 1) << isConcurrent;
        EXPECT_EQ (myObserver.Codes (aNothing), (Codes {0, 2, 4})) << isConcurrent;
        EXPECT_TRUE (aNothing.Impl()->FlushData().IsNull()) << isConcurrent;

        EXPECT_EQ (aFailedCallback->Calls, 0) << isConcurrent;
        EXPECT_EQ (myObserver.Codes (aFailing), (Codes {0, 2, 6})) << isConcurrent;
        EXPECT_TRUE (aFailing.Impl()->FlushData().IsNull()) << isConcurrent;
        EXPECT_TRUE (aFailing.Impl()->Children().empty()) << isConcurrent;

        const std::vector<LogRecord> aFailures = aLog.Find (4, "Flush displayer data");
        ASSERT_EQ (aFailures.size(), 1u) << isConcurrent;
        EXPECT_EQ (aFailures[0].Text, "Flush displayer data exception [bad]") << isConcurrent;
        EXPECT_EQ (aFailures[0].Line, 70) << isConcurrent;
    }
}

// Cancelling while the third of four items is built: the simple displayer
// stops there (the rest keep code 0 only), nothing after the cancel is built
// or shown, and the cancelled build reports 5.
TEST_F (DisplayersTest, CancelPartWayThroughTheSimpleDisplayer)
{
    Attach();
    myBackend->SetConcurrency (false);
    Base_ProgressStatus aStatus;
    std::vector<ModelPrs_SceneNode> aNodes;
    for (int i = 0; i < 4; ++i) {
        auto aHook = [aStatus, i] (int) mutable {
            if (i == 2) {
                aStatus.Cancel();
            }
        };
        aNodes.push_back (AddGeometryNode (myRoot, RepresentationGeometry (HookedRepresentation (aHook, nullptr, 1.0 + i))));
    }
    UpdateAndWait (aStatus);

    EXPECT_TRUE (aStatus.WasCanceled());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ (myObserver.Codes (aNodes[i]), (Codes {0, 2, 3})) << i;
        EXPECT_TRUE (IsDisplayed (aNodes[i])) << i;
    }
    // Cancelled inside its build: reported, nothing created (no exception, so 3 follows).
    EXPECT_EQ (myObserver.Codes (aNodes[2]), (Codes {0, 2, 5, 3}));
    EXPECT_EQ (DataOf (aNodes[2]), nullptr);
    EXPECT_EQ (myObserver.Codes (aNodes[3]), (Codes {0}));
    EXPECT_EQ (DataOf (aNodes[3]), nullptr);
    EXPECT_EQ (myBackend->NodeDataManager()->Size(), 2u);
}

// The same in the pipeline. Items of one geometry are built one after the
// other, so the cancel falls between known items: later items pass through
// with 5 only and are neither built nor shown.
TEST_F (DisplayersTest, CancelPartWayThroughTheConcurrentDisplayer)
{
    Attach();
    Base_ProgressStatus aStatus;
    auto aHook = [aStatus] (int theCall) mutable {
        if (theCall == 2) {
            aStatus.Cancel();
        }
    };
    HookedRepresentationImpl* anImpl = nullptr;
    const ModelPrs_Geometry aShared = RepresentationGeometry (HookedRepresentation (aHook, &anImpl));
    std::vector<ModelPrs_SceneNode> aNodes;
    for (int i = 0; i < 5; ++i) {
        aNodes.push_back (AddGeometryNode (myRoot, aShared));
    }
    UpdateAndWait (aStatus);

    EXPECT_EQ (anImpl->Calls(), 3);
    for (int i = 0; i < 2; ++i) {
        // Built before the cancel; shown unless the cancel came before its show stage.
        const Codes aCodes = myObserver.Codes (aNodes[i]);
        ASSERT_EQ (aCodes.size(), 3u) << i;
        EXPECT_EQ (aCodes[0], 0) << i;
        EXPECT_EQ (aCodes[1], 2) << i;
        EXPECT_EQ (IsDisplayed (aNodes[i]), aCodes[2] == 3) << i;
        EXPECT_TRUE (aCodes[2] == 3 || aCodes[2] == 5) << i;
    }
    EXPECT_EQ (myObserver.Codes (aNodes[2]), (Codes {0, 2, 5, 3}));
    EXPECT_EQ (DataOf (aNodes[2]), nullptr);
    for (int i = 3; i < 5; ++i) {
        EXPECT_EQ (myObserver.Codes (aNodes[i]), (Codes {0, 5})) << i;
        EXPECT_EQ (DataOf (aNodes[i]), nullptr) << i;
    }
    // Both earlier nodes made their instance of the one prototype.
    ASSERT_NE (DataOf (aNodes[0]), nullptr);
    EXPECT_EQ (myBackend->NodeDataManager()->Size(), 1u);
    EXPECT_EQ (myBackend->NodeDataManager()->Users (aShared, DataOf (aNodes[0])->Appearance()), 2u);
}

// Many different items, cancelled while one of them is built: whatever the
// interleaving, every item is either built and shown (0, 2, 3) or reported 5
// and not shown.
TEST_F (DisplayersTest, CancelInTheMiddleOfAParallelBuildShowsNothingAfterwards)
{
    Attach();
    Base_ProgressStatus aStatus;
    const int aCount = 24;
    std::vector<ModelPrs_SceneNode> aNodes;
    for (int i = 0; i < aCount; ++i) {
        auto aHook = [aStatus, i] (int) mutable {
            if (i == aCount / 2) {
                aStatus.Cancel();
            }
        };
        aNodes.push_back (AddGeometryNode (myRoot, RepresentationGeometry (HookedRepresentation (aHook, nullptr, 1.0 + i))));
    }
    UpdateAndWait (aStatus);

    int aCancelled = 0;
    for (int i = 0; i < aCount; ++i) {
        const Codes aCodes = myObserver.Codes (aNodes[i]);
        ASSERT_FALSE (aCodes.empty()) << i;
        EXPECT_EQ (aCodes[0], 0) << i;
        const bool isCancelled = std::find (aCodes.begin(), aCodes.end(), 5) != aCodes.end();
        if (isCancelled) {
            ++aCancelled;
            EXPECT_FALSE (IsDisplayed (aNodes[i])) << i;
        } else {
            EXPECT_EQ (aCodes, (Codes {0, 2, 3})) << i;
            EXPECT_TRUE (IsDisplayed (aNodes[i])) << i;
        }
    }
    EXPECT_GE (aCancelled, 1);
    EXPECT_EQ (myObserver.Codes (aNodes[aCount / 2]), (Codes {0, 2, 5, 3}));
}

// Equal work is never in flight twice: every build of a shared geometry
// starts only after the earlier ones have put their instances into the
// manager. With equal appearances one prototype serves every node; with
// different ones each node gets its own, built one after the other.
TEST_F (DisplayersTest, ConcurrentDisplayerNeverBuildsOneGeometryTwiceAtOnce)
{
    Attach();
    ModelPrs_OCCSceneNodeDataManager& aManager = *myBackend->NodeDataManager();
    for (bool isSameAppearance : {true, false}) {
        myObserver.Clear();
        myRoot.RemoveChildrenNodes();
        UpdateAndWait();
        ASSERT_EQ (aManager.Size(), 0u);

        const int aCount = 6;
        std::vector<ModelData_Appearance> anAppearances;
        for (int i = 0; i < aCount; ++i) {
            anAppearances.push_back (isSameAppearance ? ColorAppearance (1.f, 0.f, 0.f)
                                                      : ColorAppearance (0.1f * static_cast<float> (i), 0.5f, 0.f));
        }
        std::atomic<int> anActive {0};
        std::atomic<int> aViolations {0};
        ModelPrs_Geometry aShared;
        auto aHook = [&] (int theCall) {
            if (anActive.fetch_add (1) != 0) {
                ++aViolations;
            }
            // Every earlier build has already made its instance.
            std::uint64_t aUsers = 0;
            for (std::size_t i = 0; i < (isSameAppearance ? 1u : anAppearances.size()); ++i) {
                aUsers += aManager.Users (aShared, anAppearances[i]);
            }
            if (aUsers != static_cast<std::uint64_t> (theCall)) {
                ++aViolations;
            }
            for (int aSpin = 0; aSpin < 64; ++aSpin) {
                std::this_thread::yield();  // room for a second build to overlap
            }
            anActive.fetch_sub (1);
        };
        HookedRepresentationImpl* anImpl = nullptr;
        aShared = RepresentationGeometry (HookedRepresentation (aHook, &anImpl));

        // Shared nodes interleaved with unrelated ones that keep the pipeline busy.
        std::vector<ModelPrs_SceneNode> aSharing;
        std::vector<ModelPrs_SceneNode> anOthers;
        for (int i = 0; i < aCount; ++i) {
            aSharing.push_back (AddGeometryNode (myRoot, aShared, anAppearances[i]));
            anOthers.push_back (AddGeometryNode (myRoot, BoxGeometry (2.0 + i)));
        }
        UpdateAndWait();

        EXPECT_EQ (anImpl->Calls(), aCount) << isSameAppearance;
        EXPECT_EQ (aViolations, 0) << isSameAppearance;
        for (int i = 0; i < aCount; ++i) {
            EXPECT_EQ (myObserver.Codes (aSharing[i]), (Codes {0, 2, 3})) << isSameAppearance << " " << i;
            EXPECT_TRUE (IsDisplayed (aSharing[i])) << isSameAppearance << " " << i;
            EXPECT_TRUE (IsDisplayed (anOthers[i])) << isSameAppearance << " " << i;
            const boost::intrusive_ptr<ModelPrs_SceneNodeData> aPrototype = aManager.Prototype (aShared, anAppearances[i]);
            ASSERT_TRUE (aPrototype) << isSameAppearance << " " << i;
            EXPECT_EQ (PrototypeObjectOf (aSharing[i]), static_cast<ModelPrs_OCCSceneNodeData*> (aPrototype.get())->Object())
                << isSameAppearance << " " << i;
        }
        if (isSameAppearance) {
            EXPECT_EQ (aManager.Users (aShared, anAppearances[0]), static_cast<std::uint64_t> (aCount));
            EXPECT_EQ (aManager.Size(), static_cast<std::size_t> (1 + aCount));
        } else {
            for (int i = 0; i < aCount; ++i) {
                EXPECT_EQ (aManager.Users (aShared, anAppearances[i]), 1u) << i;
            }
            EXPECT_EQ (aManager.Size(), static_cast<std::size_t> (2 * aCount));
            EXPECT_NE (PrototypeObjectOf (aSharing[0]), PrototypeObjectOf (aSharing[1]));
        }
    }
}

// The same-work test of the pipeline's in-flight set.
TEST_F (DisplayersTest, SameWorkTest)
{
    typedef boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData> Data;
    const ModelPrs_SceneNodeDisplayAttributes::Values aValues {ModelPrs_DM_Shaded, ModelPrs_SM_None, ModelData_Appearance(),
                                                               ModelData_Transformation(), ModelPrs_VM_Visible};
    ModelPrs_SceneNode aNode1 (Base_PublicObject::initialized{});
    ModelPrs_SceneNode aNode2 (Base_PublicObject::initialized{});

    const ModelData_Body aBody = ModelData_Body::Create (BRepPrimAPI_MakeBox (1.0, 1.0, 1.0).Shape());
    const ModelData_BRepRepresentation aRep1 (aBody);
    const ModelData_BRepRepresentation aRep2 (aBody);
    ModelPrs_GeometryFactory& aFactory = *ModelPrs_GeometryFactory::Instance();
    const ModelPrs_Geometry aBodyIn1 = aFactory.Create (aBody, aRep1, ModelAlgo_BRepMesherParameters());
    const ModelPrs_Geometry aBodyIn2 = aFactory.Create (aBody, aRep2, ModelAlgo_BRepMesherParameters());
    const ModelPrs_Geometry anOtherBody = BoxGeometry (2.0);
    const ModelPrs_Geometry aRepGeometry1 = aFactory.Create (aRep1, ModelAlgo_BRepMesherParameters());
    const ModelPrs_Geometry aRepGeometry2 = aFactory.Create (aRep2, ModelAlgo_BRepMesherParameters());

    auto aGeometryData = [&] (const ModelPrs_SceneNode& theNode, const ModelPrs_Geometry& theGeometry) {
        return Data (new ModelPrs_OCCSceneGeometryDisplayerData (theNode, aValues, theGeometry));
    };
    auto aCallback = std::make_shared<AddChildrenCallback> (std::vector<ModelPrs_SceneNode>());
    auto aFlushData = [&] (const ModelPrs_SceneNode& theNode, const ModelData_BRepRepresentation& theRepresentation) {
        return Data (new ModelPrs_OCCSceneFlushDisplayerData (theNode, aValues, ModelPrs_SceneNodeFlushData (theRepresentation, aCallback)));
    };

    struct Case { const char* Name; Data A; Data B; bool Same; };
    const Case aCases[] = {
        {"both null",                     Data(), Data(), true},
        {"one null",                      aGeometryData (aNode1, aBodyIn1), Data(), false},
        {"null first",                    Data(), aGeometryData (aNode1, aBodyIn1), false},
        {"same body, two representations", aGeometryData (aNode1, aBodyIn1), aGeometryData (aNode2, aBodyIn2), true},
        {"different bodies",              aGeometryData (aNode1, aBodyIn1), aGeometryData (aNode2, anOtherBody), false},
        {"equal representation geometry", aGeometryData (aNode1, aRepGeometry1), aGeometryData (aNode2, aRepGeometry1), true},
        {"different representations",     aGeometryData (aNode1, aRepGeometry1), aGeometryData (aNode2, aRepGeometry2), false},
        {"body against its representation", aGeometryData (aNode1, aBodyIn1), aGeometryData (aNode2, aRepGeometry1), false},
        {"geometry against flush",        aGeometryData (aNode1, aRepGeometry1), aFlushData (aNode2, aRep1), false},
        {"flush against geometry",        aFlushData (aNode1, aRep1), aGeometryData (aNode2, aRepGeometry1), false},
        {"flush of one representation",   aFlushData (aNode1, aRep1), aFlushData (aNode2, aRep1), true},
        {"flush of two representations",  aFlushData (aNode1, aRep1), aFlushData (aNode2, aRep2), false},
    };
    for (const Case& aCase : aCases) {
        EXPECT_EQ (ModelPrs_OCCSceneDisplayerData::IsSameWork (aCase.A, aCase.B), aCase.Same) << aCase.Name;
    }
}

// A cancelled Update loses nothing: the nodes it did not build or show are
// built and shown by the next Update, though the walk had cleared their bits.
TEST_F (DisplayersTest, NodesACancelledUpdateSkippedAreBuiltByTheNextUpdate)
{
    Attach();
    for (bool isConcurrent : {false, true}) {
        myRoot.RemoveChildrenNodes();
        UpdateAndWait();
        myBackend->SetConcurrency (isConcurrent);
        std::vector<ModelPrs_SceneNode> aNodes;
        for (int i = 0; i < 4; ++i) {
            aNodes.push_back (AddGeometryNode (myRoot, BoxGeometry (1.0 + i)));
        }
        Base_ProgressStatus aCancelled;
        aCancelled.Cancel();
        UpdateAndWait (aCancelled);
        UpdateAndWait();
        for (int i = 0; i < 4; ++i) {
            EXPECT_TRUE (IsDisplayed (aNodes[i])) << isConcurrent << " " << i;
        }
    }
}

namespace {

std::vector<Handle(Poly_Triangulation)> Triangulations (const TopoDS_Shape& theShape)
{
    std::vector<Handle(Poly_Triangulation)> aResult;
    for (TopExp_Explorer anIt (theShape, TopAbs_FACE); anIt.More(); anIt.Next()) {
        TopLoc_Location aLocation;
        aResult.push_back (BRep_Tool::Triangulation (TopoDS::Face (anIt.Current()), aLocation));
    }
    return aResult;
}

bool AllMeshed (const TopoDS_Shape& theShape)
{
    const std::vector<Handle(Poly_Triangulation)> aMeshes = Triangulations (theShape);
    return std::none_of (aMeshes.begin(), aMeshes.end(), [] (const Handle(Poly_Triangulation)& theMesh) { return theMesh.IsNull(); });
}

}

// Bodies without triangulation are meshed before they are shown, each body of
// a several-body representation too (serially and in parallel); a body that
// holds a triangulation as fine as the parameters ask for keeps it, a coarser
// one is meshed again.
TEST_F (DisplayersTest, BodiesAreMeshedOnceBeforeTheyAreShown)
{
    Attach();
    for (bool isParallel : {true, false}) {
        myRoot.RemoveChildrenNodes();
        UpdateAndWait();
        ParallelSetting aParallel (isParallel);

        const TopoDS_Shape aBare = BRepPrimAPI_MakeCylinder (1.0, 2.0).Shape();
        const TopoDS_Shape aMeshed = BRepPrimAPI_MakeCylinder (1.0, 3.0).Shape();
        const TopoDS_Shape aCoarse = BRepPrimAPI_MakeCylinder (1.0, 3.0).Shape();
        BRepMesh_IncrementalMesh (aMeshed, 0.005);
        BRepMesh_IncrementalMesh (aCoarse, 0.5);
        const std::vector<Handle(Poly_Triangulation)> aBefore = Triangulations (aMeshed), aCoarseBefore = Triangulations (aCoarse);
        ASSERT_TRUE (AllMeshed (aMeshed) && AllMeshed (aCoarse));

        ModelData_BodyList aBodies;
        std::vector<TopoDS_Shape> aParts;
        for (int i = 0; i < 3; ++i) {
            aParts.push_back (BRepPrimAPI_MakeCylinder (1.0 + i, 1.0).Shape());
            aBodies.Append (ModelData_Body::Create (aParts.back()));
        }
        ModelPrs_SceneNode aBareNode   = AddGeometryNode (myRoot, BodyGeometry (aBare));
        ModelPrs_SceneNode aMeshedNode = AddGeometryNode (myRoot, BodyGeometry (aMeshed));
        AddGeometryNode (myRoot, BodyGeometry (aCoarse));
        ModelPrs_SceneNode aRepNode    = AddGeometryNode (myRoot, RepresentationGeometry (ModelData_BRepRepresentation (aBodies)));
        UpdateAndWait();

        EXPECT_TRUE (IsDisplayed (aBareNode) && IsDisplayed (aMeshedNode) && IsDisplayed (aRepNode)) << isParallel;
        EXPECT_TRUE (AllMeshed (aBare)) << isParallel;
        EXPECT_EQ (Triangulations (aMeshed), aBefore) << isParallel;
        const std::vector<Handle(Poly_Triangulation)> aCoarseAfter = Triangulations (aCoarse);
        ASSERT_EQ (aCoarseAfter.size(), aCoarseBefore.size());
        for (std::size_t i = 0; i < aCoarseAfter.size(); ++i) {
            EXPECT_GT (aCoarseAfter[i]->NbTriangles(), aCoarseBefore[i]->NbTriangles()) << isParallel << " face " << i;
        }
        for (const TopoDS_Shape& aPart : aParts) {
            EXPECT_TRUE (AllMeshed (aPart)) << isParallel;
        }
    }
}

namespace {

//! Copies of one box at other places: different bodies whose faces and edges
//! are the same OCCT sub-shapes, so meshing any two at once would race.
std::vector<TopoDS_Shape> InstancedBoxes (int theCount)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1.0, 1.0, 1.0).Shape();
    std::vector<TopoDS_Shape> aCopies;
    for (int i = 0; i < theCount; ++i) {
        gp_Trsf aMove;
        aMove.SetTranslation (gp_Vec (2.0 * i, 0.0, 0.0));
        aCopies.push_back (aBox.Moved (TopLoc_Location (aMove)));
    }
    return aCopies;
}

bool IsTriangulated (const TopoDS_Shape& theShape)
{
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location aLocation;
        if (BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLocation).IsNull()) {
            return false;
        }
    }
    return true;
}

}

// Bodies sharing faces are meshed under the meshing guard on both building
// paths of an Update: body nodes built side by side by the pipeline, and the
// bodies of one representation meshed in parallel.
TEST_F (DisplayersTest, BodiesSharingFacesAreMeshedUnderTheMeshingGuard)
{
    Attach();
    for (bool isConcurrent : {false, true}) {
        SCOPED_TRACE (isConcurrent ? "concurrent displayer" : "simple displayer");
        myBackend->SetConcurrency (isConcurrent);
        ParallelSetting aParallel (true);
        myRoot.RemoveChildrenNodes();
        UpdateAndWait();

        // Each path in an Update of its own, its claims counted alone: at least
        // one each, as each set of copies is meshed once and the copies after
        // the first find their faces meshed.
        const std::vector<TopoDS_Shape> aNodeBodies = InstancedBoxes (8);
        std::vector<ModelPrs_SceneNode> aNodes;
        for (const TopoDS_Shape& aBody : aNodeBodies) {
            aNodes.push_back (AddGeometryNode (myRoot, BodyGeometry (aBody)));
        }
        std::uint64_t aClaimsBefore = ModelPrs_MeshingGuard::ClaimsMade();
        UpdateAndWait();
        EXPECT_GE (ModelPrs_MeshingGuard::ClaimsMade() - aClaimsBefore, 1u) << "body nodes";

        ModelData_BodyList aBodies;
        for (const TopoDS_Shape& aBody : InstancedBoxes (8)) {
            aBodies.Append (ModelData_Body::Create (aBody));
        }
        ModelPrs_SceneNode aRepresentationNode = AddGeometryNode (myRoot, RepresentationGeometry (ModelData_BRepRepresentation (aBodies)));
        aClaimsBefore = ModelPrs_MeshingGuard::ClaimsMade();
        UpdateAndWait();
        EXPECT_GE (ModelPrs_MeshingGuard::ClaimsMade() - aClaimsBefore, 1u) << "bodies of one representation";
        for (const ModelPrs_SceneNode& aNode : aNodes) {
            EXPECT_TRUE (IsDisplayed (aNode));
        }
        EXPECT_TRUE (IsDisplayed (aRepresentationNode));
        EXPECT_TRUE (IsTriangulated (aNodeBodies.front()));
        EXPECT_TRUE (IsTriangulated (aBodies.ToOCC()));
    }
}
