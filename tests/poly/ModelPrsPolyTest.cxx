// View3dObject, the appearance update of built objects, the interactive
// object factory and the displayer applier.

#include "PolyTestTools.hxx"
#include "../common/CoarseMesh.hxx"

#include "../../src/ModelPrs/ModelPrs_MeshingGuard.hxx"

#include <movri/ModelPrs_AppearanceHelper.hxx>
#include <movri/ModelPrs_BRepRepresentationInteractiveObject.hxx>
#include <movri/ModelPrs_ConnectedInteractive.hxx>
#include <movri/ModelPrs_DisplayerApplier.hxx>
#include <movri/ModelPrs_InteractiveObjectFactory.hxx>
#include <movri/ModelPrs_View3dObject.hxx>
#include <movri/ModelPrs_View3dObjectImpl.hxx>
#include <movri/X3DAIS_Helper.hxx>
#include <movri/X3DAIS_PointSet.hxx>
#include <movri/core/Base_ProgressStatus.hxx>
#include <movri/core/ModelData_Assembly.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_BodyList.hxx>
#include <movri/core/ModelData_Instance.hxx>
#include <movri/core/ModelData_Model.hxx>
#include <movri/core/ModelData_Part.hxx>
#include <movri/core/ModelData_PolyPointSet.hxx>
#include <movri/core/ModelData_Representation.hxx>
#include <movri/core/ModelData_Transformation.hxx>
#include <movri/core/ModelData_Vector.hxx>
#include <movri/core/X3DShape_Material.hxx>

#include <AIS_MultipleConnectedInteractive.hxx>
#include <AIS_Shape.hxx>
#include <TopLoc_Datum3D.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Plane.hxx>
#include <TopoDS.hxx>
#include <movri/core/Algo_Shape.hxx>
#include <movri/core/Base_UTF16String.hxx>
#include <TopoDS_Compound.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <map>
#include <thread>

using namespace movri;
using namespace movri::internal;

namespace {

// Builds a cube with edge theSize whose lowest corner lies on the X axis at theX.
ModelData_Body Box (double theX, double theSize = 1.0)
{
    return ModelData_Body::Create (BRepPrimAPI_MakeBox (gp_Pnt (theX, 0, 0), theSize, theSize, theSize).Solid());
}

// Unit cubes starting at x = 0, 2 and 4 leave gaps of 1, so the three bodies neither touch nor
// share faces. The split tests rely on the count of three.
ModelData_BRepRepresentation ThreeBodies()
{
    ModelData_BodyList aList;
    aList.Append (Box (0));
    aList.Append (Box (2));
    aList.Append (Box (4));
    return ModelData_BRepRepresentation (aList);
}

// A single point is enough to give the factory something to show; an empty set would yield a null
// handle, as the factory test below checks.
Handle(AIS_InteractiveObject) PointObject()
{
    ModelData_PolyPointSet aSet;
    aSet.AddPoint (ModelData_Point (0, 0, 0));
    return ModelPrs_InteractiveObjectFactory::Create (aSet);
}

}

TEST (View3dObject, IdentityAndSameness)
{
    EXPECT_TRUE (ModelPrs_View3dObject().IsNull());
    // Two null views do not count as the same, unlike two null handles, which compare equal.
    EXPECT_FALSE (ModelPrs_View3dObject().IsSame (ModelPrs_View3dObject()));
    const Handle(AIS_InteractiveObject) anObject = PointObject();
    ASSERT_FALSE (anObject.IsNull());
    EXPECT_FALSE (anObject->HasTransformation());
    // Two wrappers around one handle: sameness goes by the object inside, not by the wrapper.
    ModelPrs_View3dObject aFirst (anObject), aSecond (anObject);
    EXPECT_TRUE (aFirst.IsSame (aSecond));
    EXPECT_FALSE (anObject->LocalTransformationGeom().IsNull()); // the identity, set on wrapping
    EXPECT_TRUE (aFirst.LocalTransformation().IsIdentity());
    // Nullify lets go of the object in this wrapper only; aSecond keeps its own reference.
    aFirst.Nullify();
    EXPECT_TRUE (aFirst.IsNull());
    EXPECT_FALSE (aSecond.IsNull());
    EXPECT_THROW (aFirst.SetAppearance (ModelData_Appearance()), Base_Exception);
}

TEST (View3dObject, TranslationIsMeasuredFromTheInitialPlacement)
{
    const Handle(AIS_InteractiveObject) anObject = PointObject();
    gp_Trsf anInitial;
    anInitial.SetTranslation (gp_Vec (0, 0, 10));
    // The placement has to be set before the object is wrapped, because the view takes what it
    // finds then as the initial one.
    anObject->SetLocalTransformation (anInitial);
    ModelPrs_View3dObject aView (anObject);
    auto aPosition = [&] { return aView.LocalTransformation().ToOCC().TranslationPart(); };
    aView.Impl()->SetTranslation (gp_Vec (1, 0, 0));
    EXPECT_TRUE (aPosition().IsEqual (gp_XYZ (1, 0, 10), 1e-12));
    // Repeating the call must not add up: the result stays (1, 0, 10) and does not become (2, 0,
    // 10).
    aView.Impl()->SetTranslation (gp_Vec (1, 0, 0));
    EXPECT_TRUE (aPosition().IsEqual (gp_XYZ (1, 0, 10), 1e-12));
    gp_Trsf aMoved;
    aMoved.SetTranslation (gp_Vec (5, 5, 5));
    aView.SetLocalTransformation (ModelData_Transformation (aMoved));
    EXPECT_TRUE (aPosition().IsEqual (gp_XYZ (5, 5, 5), 1e-12));
    // The explicit placement at (5, 5, 5) did not replace the initial one, so the translation
    // starts again from (0, 0, 10) and gives (1, 0, 10), not (6, 5, 5).
    aView.Impl()->SetTranslation (gp_Vec (1, 0, 0));
    EXPECT_TRUE (aPosition().IsEqual (gp_XYZ (1, 0, 10), 1e-12));
}

TEST (View3dObject, AddSelectionModeComputesOnce)
{
    ModelPrs_View3dObject aView (PointObject());
    aView.Impl()->AddSelectionMode (0);
    const Handle(SelectMgr_Selection) aSelection = aView.Impl()->Object()->Selection (0);
    ASSERT_FALSE (aSelection.IsNull());
    EXPECT_EQ (aSelection->Entities().Size(), 1);
    // A second request for the same mode must keep the selection object and its single entity;
    // computing again into it would leave the point in there twice.
    aView.Impl()->AddSelectionMode (0);
    EXPECT_EQ (aView.Impl()->Object()->Selection (0), aSelection);
    EXPECT_EQ (aSelection->Entities().Size(), 1);
}

TEST (AppearanceUpdate, InstancesContainersAndOtherObjects)
{
    // A null object is accepted quietly; an exception here would fail the test.
    ModelPrs_AppearanceHelper::UpdateAppearance (Handle(AIS_InteractiveObject)(), ModelData_Appearance (ModelData_Color (1, 0, 0)), -1, true);

    // Through an instance the shared object changes, so every instance shows it.
    const Handle(X3DAIS_Geometry) aShared = Handle(X3DAIS_Geometry)::DownCast (PointObject());
    ASSERT_FALSE (aShared.IsNull());
    // Two instances refer to one shared geometry, both with an identity placement, so a change
    // made through the first can be looked for through the second.
    Handle(ModelPrs_ConnectedInteractive) aFirst = new ModelPrs_ConnectedInteractive();
    aFirst->Connect (aShared, new TopLoc_Datum3D (gp_Trsf()));
    Handle(ModelPrs_ConnectedInteractive) aSecond = new ModelPrs_ConnectedInteractive();
    aSecond->Connect (aShared, new TopLoc_Datum3D (gp_Trsf()));
    ModelPrs_AppearanceHelper::UpdateAppearance (Handle(AIS_InteractiveObject) (aFirst), ModelData_Appearance (ModelData_Color (1, 0, 0)), -1, true);
    ASSERT_FALSE (aShared->Appearance().IsNull());
    ModelData_Color aColor;
    ASSERT_TRUE (X3DAIS_Helper::EmissiveColor (aShared->Appearance()->Material(), aColor)); // points use the emissive colour
    EXPECT_FLOAT_EQ (aColor.R(), 1.f);
    EXPECT_EQ (Handle(X3DAIS_Geometry)::DownCast (aSecond->ConnectedTo())->Appearance(), aShared->Appearance());

    // An X3D appearance is shared, not copied.
    Handle(X3DShape_Appearance) anX3D = new X3DShape_Appearance();
    // The handle overload stores the given appearance itself, so the check below compares handles,
    // not colours.
    ModelPrs_AppearanceHelper::UpdateAppearance (Handle(AIS_InteractiveObject) (aShared), anX3D, -1, false);
    EXPECT_EQ (aShared->Appearance(), anX3D);

    // A container updates every child with priority on.
    Handle(ModelPrs_BRepRepresentationInteractiveObject) aBRep =
        new ModelPrs_BRepRepresentationInteractiveObject (ThreeBodies(), ModelData_Appearance());
    // Switched off beforehand, so finding it on afterwards proves that the container update set
    // it; the call below passes false as its last argument as well.
    aBRep->SetPriorityOfSubshapesAppearance (false);
    Handle(AIS_MultipleConnectedInteractive) aContainer = new AIS_MultipleConnectedInteractive();
    aContainer->Connect (aBRep);
    const ModelData_Appearance aBlue (ModelData_Color (0, 0, 1));
    ModelPrs_AppearanceHelper::UpdateAppearance (Handle(AIS_InteractiveObject) (aContainer), aBlue, -1, false);
    // The container keeps its children as connected objects, so the check has to go from the first
    // child through ConnectedTo to the object that holds the appearance.
    const Handle(ModelPrs_BRepRepresentationInteractiveObject) aChild =
        Handle(ModelPrs_BRepRepresentationInteractiveObject)::DownCast (
            Handle(AIS_ConnectedInteractive)::DownCast (aContainer->Children().First())->ConnectedTo());
    ASSERT_FALSE (aChild.IsNull());
    EXPECT_TRUE (aChild->PriorityOfSubshapesAppearance());
    EXPECT_TRUE (aChild->Appearance() == aBlue);

    // Any other object takes the generic colour, and keeps its own without one.
    Handle(AIS_Shape) anOther = new AIS_Shape (BRepPrimAPI_MakeBox (1, 1, 1).Shape());
    anOther->SetColor (Quantity_NOC_GREEN);
    // This appearance carries no generic colour, so the green set above must survive. An update
    // that applied some default colour instead would show up in aKept.
    ModelPrs_AppearanceHelper::UpdateAppearance (Handle(AIS_InteractiveObject) (anOther), ModelData_Appearance (Base_PublicObject::initialized{}), -1, true);
    Quantity_Color aKept;
    anOther->Color (aKept);
    EXPECT_TRUE (aKept.IsEqual (Quantity_NOC_GREEN));
}

TEST (InteractiveObjectFactory, PlacementAndSplit)
{
    typedef ModelPrs_InteractiveObjectFactory::PathType PathType;
    ModelData_Part aPart (ThreeBodies());
    // Runs the applier on one thread and returns the views handed to the displayer. An empty path
    // stands for the part alone; otherwise only the first element is passed, and the applier
    // descends from there by itself.
    auto aCreate = [&] (const PathType& thePath, bool theSplit) {
        ModelPrs_DisplayerApplier::DisplayParams aParams;
        struct Collector : ModelPrs_Displayer {
            ViewList Views;
            // Assigns rather than appends, so only the last call is kept. The three views counted
            // below must therefore arrive in a single Display call.
            void Display (const ViewList& theViews, const ModelData_Representation&, const PathType&, int) override { Views = theViews; }
        } aCollector;
        aParams.Displayer = &aCollector;
        ModelPrs_DisplayerApplier::Apply (thePath.empty() ? ModelData_SceneGraphElement (aPart) : thePath.front(), aParams, false, theSplit);
        return aCollector.Views;
    };
    const auto anUnplaced = aCreate (PathType(), true);
    ASSERT_EQ (anUnplaced.size(), 3u);
    for (const auto& aView : anUnplaced) {
        EXPECT_TRUE (aView.Impl()->Object()->IsKind (STANDARD_TYPE (ModelPrs_BRepRepresentationInteractiveObject)));
    }
    // Without splitting, the three bodies end up in one interactive object.
    const auto aMerged = aCreate (PathType(), false);
    ASSERT_EQ (aMerged.size(), 1u);
    EXPECT_TRUE (aMerged.front().Impl()->Object()->IsKind (STANDARD_TYPE (ModelPrs_BRepRepresentationInteractiveObject)));

    const ModelData_Instance anInstance (aPart, ModelData_Transformation (ModelData_Vector (0, 0, 5)));
    // Under a moved instance there are still three views, but they are connected objects that
    // carry the placement, here (0, 0, 5).
    const auto aPlaced = aCreate (PathType { anInstance }, true);
    ASSERT_EQ (aPlaced.size(), 3u);
    const Handle(ModelPrs_ConnectedInteractive) aConnected = Handle(ModelPrs_ConnectedInteractive)::DownCast (aPlaced.front().Impl()->Object());
    ASSERT_FALSE (aConnected.IsNull());
    EXPECT_TRUE (aConnected->LocalTransformation().TranslationPart().IsEqual (gp_XYZ (0, 0, 5), 1e-12));

    EXPECT_TRUE (ModelPrs_InteractiveObjectFactory::Create (ModelData_PolyPointSet()).IsNull());
}

namespace {

// Records what the applier hands over. Both vectors grow together, so Calls[i] and Paths[i] belong
// to the same call. They have no lock, so the struct depends on Display being called one at a
// time, also when preparation runs concurrently.
struct CountingDisplayer : ModelPrs_Displayer
{
    std::vector<ViewList> Calls;
    std::vector<PathType> Paths;
    Base_ProgressStatus*  CancelAfterFirst = nullptr;
    void Display (const ViewList& theViews, const ModelData_Representation&, const PathType& thePath, int) override
    {
        Calls.push_back (theViews);
        Paths.push_back (thePath);
        // Cancels after the call has been recorded, so the expected count in the cancellation test
        // is 1, not 0.
        if (CancelAfterFirst != nullptr) { CancelAfterFirst->Cancel(); }
    }
};

// A cache that also counts how often something is stored, which tells the tests how many times a
// part was built.
struct MapCache : ModelPrs_DisplayerApplier::RepresentationCache
{
    typedef ModelPrs_DisplayerApplier::ViewList ViewList;
    typedef ModelPrs_DisplayerApplier::PathType PathType;
    std::map<std::uint64_t, ViewList> Stored;
    std::atomic<int>                  Adds { 0 };
    ViewList Find (const ModelPrs_DisplayerApplier::DisplayParams&, const PathType& thePath) override
    {
        // Keyed by the part (the path's last element), so all occurrences share.
        auto anIter = Stored.find (HashValue (PathType { thePath.back() }));
        // An empty list means nothing is stored and tells the applier to build the views itself.
        return anIter != Stored.end() ? anIter->second : ViewList();
    }
    void Add (const ModelPrs_DisplayerApplier::DisplayParams&, const PathType& thePath, const ViewList& theViews) override
    {
        ++Adds;
        Stored[HashValue (PathType { thePath.back() })] = theViews;
    }
};

// Makes a model with one assembly holding the same one-body part at x = 0, 10 and 20. The part is
// also handed back through thePart, so that a test can recognise it at the end of a path.
ModelData_Model ThreeTimesPlacedPart (ModelData_Part& thePart)
{
    thePart = ModelData_Part (ModelData_BRepRepresentation (ModelData_BodyList (std::vector<ModelData_Body> { Box (0) })));
    ModelData_Assembly anAssembly (Base_PublicObject::initialized{});
    for (int i = 0; i < 3; ++i) {
        anAssembly.AddInstance (thePart, ModelData_Transformation (ModelData_Vector (10.0 * i, 0, 0)));
    }
    ModelData_Model aModel (Base_PublicObject::initialized{});
    aModel.AddRoot (anAssembly);
    return aModel;
}

}

TEST (DisplayerApplier, PartPlacedThreeTimesIsBuiltOnceWithACache)
{
    // Serial and concurrent runs must give the same outcome; the flag is streamed into some
    // assertions to tell which run failed.
    for (bool aConcurrent : { false, true }) {
        ModelData_Part aPart;
        const ModelData_Model aModel = ThreeTimesPlacedPart (aPart);
        CountingDisplayer aDisplayer;
        MapCache aCache;
        ModelPrs_DisplayerApplier::DisplayParams aParams;
        aParams.Displayer = &aDisplayer;
        aParams.Cache = &aCache;
        ModelPrs_DisplayerApplier::Apply (aModel, aParams, aConcurrent, true);
        // An ASSERT, because the loop below and the access to the first call need the entries to
        // exist.
        ASSERT_EQ (aDisplayer.Calls.size(), 3u) << aConcurrent;
        EXPECT_EQ (aCache.Adds.load(), 1) << aConcurrent;
        for (const auto& aCall : aDisplayer.Calls) {
            ASSERT_EQ (aCall.size(), 1u);
            // All three occurrences show the very same view object, the one stored by the single
            // Add.
            EXPECT_TRUE (aCall.front().IsSame (aDisplayer.Calls.front().front()));
        }
        EXPECT_TRUE (aDisplayer.Paths.front().back().IsSame (aPart));

        // The counter-check: with the same model and parameters but no cache, the first two
        // occurrences get view objects of their own. Without it, the sameness above might not be
        // the cache's doing.
        CountingDisplayer aWithout;
        aParams.Displayer = &aWithout;
        aParams.Cache = nullptr;
        ModelPrs_DisplayerApplier::Apply (aModel, aParams, aConcurrent, true);
        ASSERT_EQ (aWithout.Calls.size(), 3u);
        EXPECT_FALSE (aWithout.Calls[0].front().IsSame (aWithout.Calls[1].front()));
    }
}

// A body whose stored triangulation is coarser than the display parameters ask
// for is meshed again before it is shown.
TEST (DisplayerApplier, CoarseStoredMeshesAreMeshedAgain)
{
    const TopoDS_Shape aSphere = test::CoarselyMeshedSphere();
    // The count has to be taken before Apply, since meshing again changes the triangulation that
    // aSphere refers to.
    const int aStored = test::FirstFaceTriangles (aSphere);
    ModelData_Model aModel (Base_PublicObject::initialized{});
    aModel.AddRoot (ModelData_Part (ModelData_BRepRepresentation (ModelData_BodyList (std::vector<ModelData_Body> { ModelData_Body (aSphere) }))));
    CountingDisplayer aDisplayer;
    ModelPrs_DisplayerApplier::DisplayParams aParams;
    aParams.Displayer = &aDisplayer;
    ModelPrs_DisplayerApplier::Apply (aModel, aParams, false, false);
    EXPECT_EQ (aDisplayer.Calls.size(), 1u);
    // Reads the same shape again: the new mesh reaches it through the shared geometry. The factor
    // of 4 demands a clearly finer mesh, not just a few triangles more.
    EXPECT_GT (test::FirstFaceTriangles (aSphere), 4 * aStored);
}

TEST (DisplayerApplier, CancellationStopsFurtherDisplays)
{
    for (bool aConcurrent : { false, true }) {
        ModelData_Part aPart;
        const ModelData_Model aModel = ThreeTimesPlacedPart (aPart);
        Base_ProgressStatus aStatus;
        CountingDisplayer aDisplayer;
        // The displayer cancels the very status the applier watches, so the request arrives in the
        // middle of the walk.
        aDisplayer.CancelAfterFirst = &aStatus;
        ModelPrs_DisplayerApplier::DisplayParams aParams;
        aParams.Displayer = &aDisplayer;
        aParams.ProgressStatus = &aStatus;
        ModelPrs_DisplayerApplier::Apply (aModel, aParams, aConcurrent, false);
        // Two of the three occurrences are left out. In the concurrent run this must hold even for
        // views that are already prepared when the cancellation comes.
        EXPECT_EQ (aDisplayer.Calls.size(), 1u) << aConcurrent;
    }
}

TEST (DisplayerApplier, EmptyModelsPathsAndErrors)
{
    CountingDisplayer aDisplayer;
    ModelPrs_DisplayerApplier::DisplayParams aParams;
    aParams.Displayer = &aDisplayer;
    ModelPrs_DisplayerApplier::Apply (ModelData_Model (Base_PublicObject::initialized{}), aParams, true, false);
    EXPECT_TRUE (aDisplayer.Calls.empty());
    // The empty path has a fixed hash of 0.
    EXPECT_EQ (ModelPrs_DisplayerApplier::RepresentationCache::HashValue (ModelPrs_DisplayerApplier::PathType()), 0u);

    ModelData_Part aPart (ThreeBodies());
    // An identity placement adds nothing to the path, so it holds just the part. The move by (1,
    // 0, 0) in the next call puts an instance in front of the part, which makes two elements.
    ModelPrs_DisplayerApplier::Apply (aPart, ModelData_Transformation(), aParams, true, false);
    ModelPrs_DisplayerApplier::Apply (aPart, ModelData_Transformation (ModelData_Vector (1, 0, 0)), aParams, true, false);
    ASSERT_EQ (aDisplayer.Paths.size(), 2u);
    EXPECT_EQ (aDisplayer.Paths[0].size(), 1u);
    EXPECT_EQ (aDisplayer.Paths[1].size(), 2u);
    EXPECT_EQ (aDisplayer.Paths[1].front().TypeId(), ModelData_Instance::GetTypeId());
    const ModelPrs_DisplayerApplier::PathType aPath = aDisplayer.Paths[1];
    // A copied path must hash like its source, as the hash serves as a key for looking up paths
    // that were built separately.
    EXPECT_EQ (ModelPrs_DisplayerApplier::RepresentationCache::HashValue (aPath),
               ModelPrs_DisplayerApplier::RepresentationCache::HashValue (ModelPrs_DisplayerApplier::PathType (aPath)));

    // Parameters without a displayer are refused with an exception, even though the part itself
    // could be prepared.
    ModelPrs_DisplayerApplier::DisplayParams aNoDisplayer;
    EXPECT_THROW (ModelPrs_DisplayerApplier::Apply (aPart, ModelData_Transformation(), aNoDisplayer, false, false), Base_Exception);
}

TEST (DisplayerApplier, BodiesSharingSubShapesAreNeverMeshedAtOnce)
{
    // Two solids sharing every face (the same box twice) and a separate one.
    const TopoDS_Shape aShared = BRepPrimAPI_MakeBox (1, 1, 1).Shape();
    const TopoDS_Shape aSeparate = BRepPrimAPI_MakeBox (gp_Pnt (5, 0, 0), 1, 1, 1).Shape();
    ModelPrs_MeshingGuard aGuard;
    std::atomic<int> anActiveShared { 0 }, aMaxShared { 0 };
    // Claims a shape 200 times over and, for the shared shape, records the largest number of
    // threads that held it at once. The many short claims give overlaps a chance to show up.
    auto aWork = [&] (const TopoDS_Shape& theShape, bool theIsShared) {
        for (int i = 0; i < 200; ++i) {
            // The claim lasts until the end of this turn of the loop, where its destructor lets
            // the next thread in.
            ModelPrs_MeshingGuard::Claim aClaim (aGuard, theShape);
            if (theIsShared) {
                const int aNow = ++anActiveShared;
                int aMax = aMaxShared.load();
                // Raises the maximum without a lock. A failed exchange loads the current value
                // into aMax, so the loop ends once the stored maximum is at least aNow.
                while (aNow > aMax && !aMaxShared.compare_exchange_weak (aMax, aNow)) {}
                // Must come before the claim ends; otherwise the next holder could count this
                // thread as still active and report 2.
                --anActiveShared;
            }
        }
    };
    std::vector<std::thread> aThreads;
    // Four threads compete for the shared shape while four others claim the separate one. The
    // thread arguments are copies, but copies of a TopoDS_Shape refer to the same underlying
    // shape, so the guard can still recognise them.
    for (int t = 0; t < 4; ++t) {
        aThreads.emplace_back (aWork, aShared, true);
        aThreads.emplace_back (aWork, aSeparate, false);
    }
    // The threads use the guard and the counters by reference, so they have to finish before the
    // result is read and before those locals go away.
    for (auto& aThread : aThreads) { aThread.join(); }
    // Exactly 1: the shared shape was claimed, and never by two threads together.
    EXPECT_EQ (aMaxShared.load(), 1);
}

namespace {

// Fails on lookup, before any views can be built. It throws a standard exception rather than a
// Base_Exception, so the applier has to cope with errors that are not its own.
struct ThrowingCache : ModelPrs_DisplayerApplier::RepresentationCache
{
    ModelPrs_DisplayerApplier::ViewList Find (const ModelPrs_DisplayerApplier::DisplayParams&,
                                              const ModelPrs_DisplayerApplier::PathType&) override
    {
        throw std::runtime_error ("cache broken");
    }
    void Add (const ModelPrs_DisplayerApplier::DisplayParams&, const ModelPrs_DisplayerApplier::PathType&,
              const ModelPrs_DisplayerApplier::ViewList&) override {}
};

}

TEST (DisplayerApplier, FailingPreparationLogsOneLineAndTheWalkGoesOn)
{
    ModelData_Part aPart;
    const ModelData_Model aModel = ThreeTimesPlacedPart (aPart);
    CountingDisplayer aDisplayer;
    ThrowingCache aCache;
    ModelPrs_DisplayerApplier::DisplayParams aParams;
    aParams.Displayer = &aDisplayer;
    aParams.Cache = &aCache;
    // Installed just before the walk and removed right after it, so that the capture holds only
    // what Apply logs.
    auto aLog = polytest::LogCapture::Install();
    ModelPrs_DisplayerApplier::Apply (aModel, aParams, false, true);
    aLog->Uninstall();
    const auto aLines = aLog->WithPrefix ("RepPreparator");
    // Three lines mean that the failure at the first occurrence did not stop the walk; it went on
    // to the other two.
    ASSERT_EQ (aLines.size(), 3u); // one per occurrence
    for (const auto& aLine : aLines) {
        // The text of the exception is carried into the log between the brackets.
        EXPECT_EQ (aLine.Text, "RepPreparator exception [cache broken]");
        EXPECT_EQ (aLine.Level, 4);
        EXPECT_EQ (aLine.Line, 316);
        EXPECT_EQ (aLine.File, "ModelPrs_DisplayerApplier.cxx");
        // Level, line and file have to match exactly, but the function only by a part of its text,
        // which may hold more than the bare name.
        EXPECT_NE (aLine.Function.find ("Visit"), std::string::npos);
    }
    EXPECT_TRUE (aDisplayer.Calls.empty()); // nothing was prepared, nothing to show
}
