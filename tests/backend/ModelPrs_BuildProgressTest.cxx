// Progress of an Update while presentations build: item by item, and inside
// the meshing of one large body, which can also be cancelled.

#include "SceneBackendFixture.hxx"

#include <movri/core/Base_ProgressStatus.hxx>
#include <movri/core/ModelData_BodyList.hxx>
#include <movri/core/ModelData_BRepRepresentationImpl.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <GC_MakeArcOfCircle.hxx>
#include <TopoDS.hxx>

#include <cmath>
#include <future>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <thread>

using namespace backendtest;

namespace {

//! A B-rep representation that records the Update's progress each time it is computed.
class ProgressRecordingImpl : public ModelData_BRepRepresentationImpl
{
public:
    ProgressRecordingImpl (const ModelData_BodyList& theBodies, std::vector<double>& theValues)
        : ModelData_BRepRepresentationImpl (theBodies), myValues (theValues) {}

    bool Compute (const Base_ProgressStatus& theStatus) override
    {
        myValues.push_back (theStatus.Value());
        return ModelData_BRepRepresentationImpl::Compute (theStatus);
    }

private:
    std::vector<double>& myValues;
};

//! Records the Update's progress at each node change, in order; theCancelCode
//! (when not -1) cancels the status as that change is reported.
class ProgressAtChange : public ModelPrs_SceneNodeChangesObserver
{
public:
    explicit ProgressAtChange (const Base_ProgressStatus& theStatus, int theCancelCode = -1)
        : myStatus (theStatus), myCancelCode (theCancelCode) {}

    void NodeChanged (const ModelPrs_SceneNode& theNode, int theCode) override
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        myValues[theNode.Impl()].emplace_back (theCode, myStatus.Value());
        if (theCode == myCancelCode) {
            myStatus.Cancel();
        }
    }

    //! The progress when theNode first reported theCode (-1 when it never did).
    double ValueAt (const ModelPrs_SceneNode& theNode, int theCode) const
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        auto anIt = myValues.find (theNode.Impl());
        if (anIt != myValues.end()) {
            for (const auto& aChange : anIt->second) {
                if (aChange.first == theCode) {
                    return aChange.second;
                }
            }
        }
        return -1.;
    }

private:
    Base_ProgressStatus                                                         myStatus;
    int                                                                         myCancelCode;
    mutable std::mutex                                                          myMutex;
    std::map<const ModelPrs_SceneNodeImpl*, std::vector<std::pair<int, double>>> myValues;
};

//! One solid of many curved faces: a prism over a scalloped outline of
//! theArcs circular arcs. Without a stored mesh it takes a while to mesh finely.
TopoDS_Shape ScallopedPrism (int theArcs)
{
    BRepBuilderAPI_MakeWire aWire;
    const double aRadius = 100.;
    auto aPoint = [aRadius] (double theAngle, double theScale) {
        return gp_Pnt (aRadius * theScale * std::cos (theAngle), aRadius * theScale * std::sin (theAngle), 0.);
    };
    for (int i = 0; i < theArcs; ++i) {
        const double a0 = 2. * M_PI * i / theArcs, a1 = 2. * M_PI * (i + 1) / theArcs;
        aWire.Add (BRepBuilderAPI_MakeEdge (GC_MakeArcOfCircle (aPoint (a0, 1.), aPoint (0.5 * (a0 + a1), 1.03), aPoint (a1, 1.)).Value()).Edge());
    }
    const TopoDS_Face aFace = BRepBuilderAPI_MakeFace (aWire.Wire(), Standard_True).Face();
    return BRepPrimAPI_MakePrism (aFace, gp_Vec (0., 0., 200.)).Shape();
}

ModelPrs_Geometry FineBodyGeometry (const TopoDS_Shape& theShape)
{
    ModelData_Body aBody = ModelData_Body::Create (theShape);
    ModelAlgo_BRepMesherParameters aParameters (ModelAlgo_BRepMesherParameters::Custom);
    aParameters.SetChordalDeflection (0.01);
    aParameters.SetAngularDeflection (0.1);
    return ModelPrs_GeometryFactory::Instance()->Create (aBody, ModelData_BRepRepresentation (aBody), aParameters);
}

//! Runs the Update on another thread and samples its progress until it ends;
//! theOnValue may cancel. Returns the distinct whole percentages seen.
std::set<int> UpdateSampling (const std::shared_ptr<ModelPrs_OCCSceneBackend>& theBackend, Base_ProgressStatus& theStatus,
                              const std::function<void (double)>& theOnValue = {})
{
    std::future<void> anUpdate = std::async (std::launch::async, [theBackend, theStatus]() { theBackend->Update (theStatus); });
    std::set<int> aSeen;
    while (anUpdate.wait_for (std::chrono::seconds (0)) != std::future_status::ready) {
        const double aValue = theStatus.Value();
        aSeen.insert (static_cast<int> (aValue));
        if (theOnValue) {
            theOnValue (aValue);
        }
        std::this_thread::yield();
    }
    anUpdate.get();
    theBackend->Wait();
    return aSeen;
}

}

// Four items built one after the other: each one's build sees the share of
// the items before it, not the whole Update done after the first; building
// takes 70 per cent of an item and displaying the rest.
TEST_F (SceneBackendTest, ProgressGrowsItemByItem)
{
    Attach();
    myBackend->SetConcurrency (false);
    std::vector<double> aValues;
    std::vector<ModelPrs_SceneNode> aNodes;
    for (int i = 0; i < 4; ++i) {
        ModelData_BodyList aBodies;
        aBodies.Append (ModelData_Body::Create (BRepPrimAPI_MakeBox (1. + i, 1., 1.).Shape()));
        aNodes.push_back (AddGeometryNode (myRoot, ModelPrs_GeometryFactory::Instance()->Create (
                                     ModelData_BRepRepresentation (new ProgressRecordingImpl (aBodies, aValues)),
                                     ModelAlgo_BRepMesherParameters())));
    }
    Base_ProgressStatus aStatus;
    ProgressAtChange aChanges (aStatus);
    myBackend->ObserverSlot().Register (aChanges);
    UpdateAndWait (aStatus);
    myBackend->ObserverSlot().Register (myObserver);

    ASSERT_EQ (aValues.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR (aValues[i], 25. * i, 0.5) << i;
        EXPECT_NEAR (aChanges.ValueAt (aNodes[i], NodeChange_Displayed), 25. * i + 17.5, 0.5) << i;
    }
    EXPECT_NEAR (aStatus.Value(), 100., 1e-9);
}

// Meshing a body takes 60 per cent of its item's build: a body cancelled as
// its build starts reports the cancellation once that share has passed.
TEST_F (SceneBackendTest, MeshingABodyTakesMostOfItsBuild)
{
    Attach();
    myBackend->SetConcurrency (false);
    const ModelPrs_SceneNode aNode = AddGeometryNode (myRoot, BoxGeometry());
    Base_ProgressStatus aStatus;
    ProgressAtChange aChanges (aStatus, NodeChange_BuildStarts);
    myBackend->ObserverSlot().Register (aChanges);
    UpdateAndWait (aStatus);
    myBackend->ObserverSlot().Register (myObserver);

    EXPECT_TRUE (aStatus.WasCanceled());
    EXPECT_NEAR (aChanges.ValueAt (aNode, NodeChange_BuildStarts), 0., 1e-9);
    EXPECT_NEAR (aChanges.ValueAt (aNode, NodeChange_Canceled), 70. * 0.6, 0.5);
}

// One body without a stored mesh: the percentage moves while it meshes, and
// a cancel in the middle stops the meshing and builds nothing.
TEST_F (SceneBackendTest, MeshingOneBodyMovesTheProgressAndCancels)
{
    Attach();
    const TopoDS_Shape aShape = ScallopedPrism (48);
    const ModelPrs_SceneNode aNode = AddGeometryNode (myRoot, FineBodyGeometry (aShape));
    Base_ProgressStatus aStatus;
    const std::set<int> aSeen = UpdateSampling (myBackend, aStatus);
    EXPECT_TRUE (IsDisplayed (aNode));
    EXPECT_NEAR (aStatus.Value(), 100., 1e-9);
    std::set<int> aBetween;
    for (int aValue : aSeen) {
        if (aValue > 0 && aValue < 100) {
            aBetween.insert (aValue);
        }
    }
    EXPECT_GT (aBetween.size(), 2u) << "percentages seen while meshing one body";

    // Again on a fresh copy of the shape (no stored mesh), cancelled once the meshing has moved the value.
    myRoot.RemoveChildrenNodes();
    UpdateAndWait();
    myObserver.Clear();
    const TopoDS_Shape aCopy = ScallopedPrism (48);
    const ModelPrs_SceneNode aCancelled = AddGeometryNode (myRoot, FineBodyGeometry (aCopy));
    Base_ProgressStatus aCancel;
    UpdateSampling (myBackend, aCancel, [&aCancel] (double theValue) {
        if (theValue > 5. && !aCancel.WasCanceled()) {
            aCancel.Cancel();
        }
    });
    EXPECT_TRUE (aCancel.WasCanceled());
    EXPECT_FALSE (IsDisplayed (aCancelled));
    const std::vector<int> aCodes = myObserver.Codes (aCancelled);
    EXPECT_NE (std::find (aCodes.begin(), aCodes.end(), 5), aCodes.end());
}
