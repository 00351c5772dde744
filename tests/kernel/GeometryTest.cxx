/*
 * Checks geometry handles and the factory that interns them, so that equal values share one
 * object. The tests cover hashing, null handles, dispatch to visitors, equality, release of the
 * last handle, and use from several threads. Comparing Impl() pointers tells a shared object from
 * one that is merely equal. The factory is a single instance used by all these tests, so those
 * that count its entries compare Size() with the value read at their start.
 */
#include <movri/ModelPrs_BodyGeometry.hxx>
#include <movri/ModelPrs_BRepRepGeometry.hxx>
#include <movri/ModelPrs_Geometry.hxx>
#include <movri/ModelPrs_GeometryFactory.hxx>
#include <movri/ModelPrs_GeometryHash.hxx>
#include <movri/ModelPrs_GeometryImpl.hxx>
#include <movri/ModelPrs_GeometryVoidVisitor.hxx>
#include <movri/ModelPrs_MeasurementFactory.hxx>
#include <movri/ModelPrs_MeasurementGeometry.hxx>
#include <movri/ModelPrs_PolyVertexSetGeometry.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_PolyPointSet.hxx>
#include <movri/core/ModelData_PolyRepresentation.hxx>
#include <movri/core/ModelData_Point.hxx>
#include <movri/core/ModelData_Vertex.hxx>

#include "KernelTestHelpers.hxx"

#include <BRepBuilderAPI_MakeVertex.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

using namespace movri;
using namespace movri::internal;
using movri::kerneltest::MakeBox;

namespace {

ModelPrs_GeometryFactory& Factory() { return *ModelPrs_GeometryFactory::Instance(); }

// Each call builds a new set object. The stress test below depends on such sets counting as
// different values although they hold the same point.
ModelData_PolyVertexSet PointSet()
{
    ModelData_PolyPointSet aSet;
    aSet.AddPoint (ModelData_Point (1, 2, 3));
    return aSet;
}

ModelData_Vertex Vertex (double x, double y, double z)
{
    return ModelData_Vertex (BRepBuilderAPI_MakeVertex (gp_Pnt (x, y, z)).Vertex());
}

}

TEST (GeometryHash, CombineFollowsTheMix)
{
    // Written-out reference of the 64-bit mix.
    auto aReference = [] (std::uint64_t theSeed, std::uint64_t theValue) {
        // Unsigned arithmetic wraps modulo 2^64, which the mix relies on. For (0, 0) x starts as
        // 0x9e3779b9, which is below 2^32, so the first shift by 32 yields 0 and leaves x as it
        // is.
        std::uint64_t x = theSeed + 0x9e3779b9ULL + theValue;
        x ^= x >> 32; x *= 0xe9846af9b1a615dULL;
        x ^= x >> 32; x *= 0xe9846af9b1a615dULL;
        x ^= x >> 28;
        return x;
    };
    EXPECT_EQ (aReference (0, 0), ModelPrs_HashCombine (0, 0));
    EXPECT_EQ (aReference (12345, 0xdeadbeefcafeULL), ModelPrs_HashCombine (12345, 0xdeadbeefcafeULL));
    // Fixed values pin the formula itself.
    EXPECT_EQ (0xa55db391e20904c2ULL, ModelPrs_HashCombine (0, 0));
    // The fixed results guard against an error made both in the reference above and in the
    // function. Here x starts 3 higher than for (0, 0), at 0x9e3779bc.
    EXPECT_EQ (0x7c42c69670f57a24ULL, ModelPrs_HashCombine (1, 2));
}

TEST (Geometry, NullGeometry)
{
    ModelPrs_Geometry aNull;
    EXPECT_EQ (ModelPrs_GT_Undefined, aNull.Type());
    EXPECT_TRUE (aNull == ModelPrs_Geometry());
    EXPECT_EQ (0u, ModelPrs_GeometryHash() (aNull));
    // Tested with the null handle on either side, because the comparison must cope with a missing
    // object both as its left and as its right operand.
    EXPECT_FALSE (aNull == Factory().Create (PointSet()));
    EXPECT_FALSE (Factory().Create (PointSet()) == aNull);
    // Null values intern to null geometries.
    EXPECT_TRUE (Factory().Create (ModelData_Body(), ModelData_BRepRepresentation(), ModelAlgo_BRepMesherParameters()).IsNull());
    EXPECT_TRUE (Factory().Create (ModelData_PolyVertexSet()).IsNull());
    EXPECT_TRUE (Factory().Create (ModelPrs_Measurement()).IsNull());
    ModelPrs_GeometryVoidVisitor aVisitor;
    aNull.Accept (aVisitor);  // nothing happens
}

TEST (Geometry, KindsAndVisitorSlots)
{
    // Each overload stores its own number, so the slot reached shows which one was called; 0 means
    // that none was.
    struct KindVisitor : ModelPrs_GeometryVisitor
    {
        int Slot = 0;
        void Visit (const ModelData_DrawingElement&) override { Slot = 1; }
        void Visit (const ModelData_PMIGraphicalElement&) override { Slot = 2; }
        void Visit (const ModelPrs_Measurement&) override { Slot = 3; }
        void Visit (const ModelData_PolyRepresentation&) override { Slot = 4; }
        void Visit (const ModelData_PolyVertexSet&) override { Slot = 5; }
        void Visit (const ModelData_BRepRepresentation&) override { Slot = 6; }
        void Visit (const ModelData_Body&, const ModelData_BRepRepresentation&) override { Slot = 7; }
    };
    auto aBox = MakeBox (0, 0, 0, 1, 1, 1);
    ModelPrs_MeasurementFactory aMeasurements;
    const ModelPrs_Measurement aDistance = aMeasurements.CreateDistance (Vertex (0, 0, 0), Vertex (1, 0, 0));
    ASSERT_FALSE (aDistance.IsNull());
    struct Case { ModelPrs_Geometry Geometry; ModelPrs_GeometryType Type; int Slot; };
    // The order matters: the typed-view checks after the loop pick the body, representation and
    // point set cases by index 0, 1 and 2.
    const std::vector<Case> aCases = {
        { Factory().Create (aBox.Body, aBox.Representation, ModelAlgo_BRepMesherParameters()), ModelPrs_GT_Body, 7 },
        { Factory().Create (aBox.Representation, ModelAlgo_BRepMesherParameters()), ModelPrs_GT_BRepRepresentation, 6 },
        { Factory().Create (PointSet()), ModelPrs_GT_PolyVertexSet, 5 },
        { Factory().Create (ModelData_PolyRepresentation (Base_PublicObject::initialized{})), ModelPrs_GT_PolyRepresentation, 4 },
        { Factory().Create (aDistance), ModelPrs_GT_Measurement, 3 },
    };
    for (const Case& aCase : aCases) {
        ASSERT_FALSE (aCase.Geometry.IsNull());
        EXPECT_EQ (aCase.Type, aCase.Geometry.Type());
        // A new visitor for each case starts at slot 0, so a call that never comes cannot pass on
        // the previous case's number.
        KindVisitor aVisitor;
        aCase.Geometry.Accept (aVisitor);
        EXPECT_EQ (aCase.Slot, aVisitor.Slot);
    }
    // Typed views refuse another kind.
    EXPECT_THROW (ModelPrs_BodyGeometry (aCases[2].Geometry), Base_Exception);
    EXPECT_EQ (aBox.Body.Impl(), ModelPrs_BodyGeometry (aCases[0].Geometry).Body().Impl());
    EXPECT_EQ (aBox.Representation.Impl(), ModelPrs_BRepRepGeometry (aCases[1].Geometry).Representation().Impl());
    // This view is not bound to one kind's own class: it accepts a representation geometry and
    // gives access to its mesher parameters.
    EXPECT_NO_THROW (ModelPrs_BRepGeometry (aCases[1].Geometry).BRepMesherParameters());
}

TEST (Geometry, EqualContentInternsToOneObject)
{
    auto aBox = MakeBox (0, 0, 0, 1, 1, 1);
    const ModelAlgo_BRepMesherParameters aFine (ModelAlgo_BRepMesherParameters::Fine);
    const ModelAlgo_BRepMesherParameters aCoarse (ModelAlgo_BRepMesherParameters::Coarse);

    ModelPrs_Geometry aFirst = Factory().Create (aBox.Body, aBox.Representation, aFine);
    // The body is wrapped anew from the same underlying shape, so finding the first object shows
    // that bodies are matched by shape and not by handle.
    ModelPrs_Geometry aSame = Factory().Create (ModelData_Body (aBox.Body.ToOCC()), aBox.Representation, aFine);
    EXPECT_EQ (aFirst.Impl(), aSame.Impl());

    // Equality ignores the mesher parameters, so interning does too.
    ModelPrs_Geometry anOtherGranularity = Factory().Create (aBox.Body, aBox.Representation, aCoarse);
    EXPECT_EQ (aFirst.Impl(), anOtherGranularity.Impl());
    EXPECT_EQ (ModelPrs_GeometryHash() (aFirst), ModelPrs_GeometryHash() (anOtherGranularity));

    ModelPrs_Geometry aRep1 = Factory().Create (aBox.Representation, aFine);
    ModelPrs_Geometry aRep2 = Factory().Create (aBox.Representation, aCoarse);
    EXPECT_EQ (aRep1.Impl(), aRep2.Impl());
    // The second request asked for Coarse but received the object that aRep1 keeps alive, with the
    // parameters it was created with. The first creator decides the granularity for as long as
    // that object is held.
    EXPECT_EQ (ModelAlgo_BRepMesherParameters::Fine, ModelPrs_BRepGeometry (aRep2).BRepMesherParameters().GetGranularity());

    // Another representation object is another geometry, even for the same body.
    auto anOtherRep = ModelData_BRepRepresentation (aBox.Body);
    EXPECT_NE (aFirst.Impl(), Factory().Create (aBox.Body, anOtherRep, aFine).Impl());
    EXPECT_FALSE (aFirst == aRep1);  // different kinds
    // The reversed body is another shape.
    ModelData_Body aReversed (aBox.Body.ToOCC().Reversed());
    // Reversing changes the orientation and nothing else, and that is enough to make a different
    // key.
    EXPECT_NE (aFirst.Impl(), Factory().Create (aReversed, aBox.Representation, aFine).Impl());
}

TEST (Geometry, HashAgreesWithEqualityForMeasurements)
{
    ModelPrs_MeasurementFactory aMeasurements;
    const ModelData_Vertex a = Vertex (0, 0, 0), b = Vertex (3, 0, 0);
    ModelPrs_Measurement aFirst = aMeasurements.CreateDistance (a, b);
    ModelPrs_Measurement aSecond = aMeasurements.CreateDistance (a, b);
    // Makes sure that the factory built two separate measurements; otherwise the interning check
    // below would pass without testing equality by content.
    ASSERT_NE (aFirst.Impl(), aSecond.Impl());
    ASSERT_TRUE (aFirst == aSecond);
    ModelPrs_Geometry g1 = Factory().Create (aFirst);
    ModelPrs_Geometry g2 = Factory().Create (aSecond);
    EXPECT_EQ (g1.Impl(), g2.Impl());
    EXPECT_EQ (ModelPrs_GeometryHash() (g1), ModelPrs_GeometryHash() (g2));
    // The geometry made from the second measurement returns the first one, because the interned
    // object keeps the value it was created with.
    EXPECT_EQ (aFirst.Impl(), ModelPrs_MeasurementGeometry (g2).Measurement().Impl());
}

TEST (Geometry, ReleasingTheLastHandleLeavesTheFactory)
{
    ModelData_PolyVertexSet aSet = PointSet();
    // Other geometries may already be interned, so the counts below are relative to this number.
    const std::size_t aBefore = Factory().Size();
    const void* aFirstImpl = nullptr;
    {
        ModelPrs_Geometry aGeometry = Factory().Create (aSet);
        aFirstImpl = aGeometry.Impl();
        EXPECT_EQ (aBefore + 1, Factory().Size());
        ModelPrs_Geometry aCopy = aGeometry;
        aGeometry.Nullify();
        EXPECT_EQ (aBefore + 1, Factory().Size());  // the copy still holds it
        ModelPrs_Geometry anAssigned;
        // The reference moves on in steps: aGeometry was nullified, anAssigned now shares with
        // aCopy, and aCopy then lets go by assignment. One holder is left, so the entry must stay.
        anAssigned = aCopy;
        aCopy = ModelPrs_Geometry();
        EXPECT_EQ (aBefore + 1, Factory().Size());
        // The pointer comparison is meaningful because anAssigned still keeps the object alive.
        EXPECT_EQ (aFirstImpl, Factory().Create (aSet).Impl());
    }
    // The end of the block released the last handle, and the entry must go with it.
    EXPECT_EQ (aBefore, Factory().Size());
    // Creating the same value again must work after the removal. The new address is not compared
    // with the old one, since the allocator may reuse it.
    ModelPrs_Geometry aNew = Factory().Create (aSet);
    EXPECT_EQ (aBefore + 1, Factory().Size());
    EXPECT_EQ (ModelPrs_GT_PolyVertexSet, aNew.Type());
}

// This visitor works on the implementation and receives the whole geometry handle, not the value
// inside it. The handle must refer to the same object that Accept was called on.
TEST (Geometry, ImplVisitorGetsTheGeometry)
{
    struct Visitor : ModelPrs_GeometryImpl::Visitor
    {
        const void* Seen = nullptr;
        void VisitPolyVertexSet (const ModelPrs_Geometry& theGeometry) override { Seen = theGeometry.Impl(); }
    } aVisitor;
    ModelPrs_Geometry aGeometry = Factory().Create (PointSet());
    aGeometry.Impl()->Accept (aVisitor);
    EXPECT_EQ (aGeometry.Impl(), aVisitor.Seen);
}

// Creates and releases equal and distinct geometries from 8 threads; the factory
// must end with exactly the geometries still held (run it under ThreadSanitizer too).
TEST (Geometry, InterningStressFromEightThreads)
{
    const std::size_t aBefore = Factory().Size();
    const int aNbThreads = 8, aNbRounds = 3000;
    std::vector<ModelData_PolyVertexSet> aSets;
    for (int i = 0; i < 16; ++i) {
        aSets.push_back (PointSet());
    }
    // Held throughout the run, so set 0 is always found in the factory while entries of other sets
    // may come and go.
    ModelPrs_Geometry aKept = Factory().Create (aSets[0]);

    std::promise<void> aGo;
    // Holds the threads back until all of them have been created, so that their calls to the
    // factory overlap as much as possible.
    std::shared_future<void> aStart = aGo.get_future().share();
    std::atomic<int> aMismatches (0);
    std::vector<std::thread> aThreads;
    for (int t = 0; t < aNbThreads; ++t) {
        // The thread number is captured by value because the loop variable changes while the
        // threads run; everything else is shared by reference and outlives the joins.
        aThreads.emplace_back ([&, t] {
            aStart.wait();
            std::vector<ModelPrs_Geometry> aHeld;
            for (int i = 0; i < aNbRounds; ++i) {
                // 7 and 16 share no factor, so 16 successive rounds reach all 16 sets: thread 0
                // takes 0, 7, 14, 5 and so on. The offset t makes threads use different sets in
                // the same round.
                const ModelData_PolyVertexSet& aSet = aSets[(i * 7 + t) % aSets.size()];
                ModelPrs_Geometry aGeometry = Factory().Create (aSet);
                if (ModelPrs_PolyVertexSetGeometry (aGeometry).PolyVertexSet().Impl() != aSet.Impl()) {
                    ++aMismatches;
                }
                // Keeping every third geometry, up to five at a time with the oldest dropped
                // first, mixes entries that live for several rounds with entries released at once.
                if (i % 3 == 0) {
                    aHeld.push_back (aGeometry);
                }
                if (aHeld.size() > 5) {
                    aHeld.erase (aHeld.begin());
                }
                ModelPrs_Geometry aCopy = aGeometry;
                // The copy becomes this round's remaining local handle, so the release happens
                // when it leaves scope and may be the last one for that value.
                aGeometry = ModelPrs_Geometry();
            }
        });
    }
    aGo.set_value();
    for (auto& aThread : aThreads) {
        aThread.join();
    }
    EXPECT_EQ (0, aMismatches.load());
    // After the joins the threads' own lists are gone, so aKept accounts for the single extra
    // entry. A lost release would leave the count higher.
    EXPECT_EQ (aBefore + 1, Factory().Size());
    // Every geometry still interned is the one object for its value.
    EXPECT_EQ (aKept.Impl(), Factory().Create (aSets[0]).Impl());
    aKept.Nullify();
    EXPECT_EQ (aBefore, Factory().Size());
}
