// Scene-graph kernel benchmarks: building a 100,000-node tree with attributes,
// resolving inherited attributes and boxes over it, and interning known geometries.

#include <movri/ModelPrs_GeometryFactory.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SceneNodeBoundingBoxCalculator.hxx>
#include <movri/ModelPrs_SceneNodeDisplayAttributes.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>
#include <movri/ModelPrs_SceneNodeVisitor.hxx>

#include <movri/core/ModelAlgo_BRepMesherParameters.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_PolyPointSet.hxx>
#include <movri/core/ModelData_Transformation.hxx>
#include <movri/core/ModelData_Vector.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

#include <benchmark/benchmark.h>

using namespace movri;
using namespace movri::internal;

namespace {

// Measures the scene graph without a view port or window. Most benchmarks here share BuildTree,
// which hangs groups under one root and leaves under the groups, all leaves holding the geometry
// from SharedGeometry. The tree is then built repeatedly, walked with ResolveVisitor, or passed to
// the box calculator with dirty or cached boxes. The last benchmark leaves the tree aside and asks
// the geometry factory for the same value again and again, on one thread and on eight. Each
// reports a time per node or per call beside the iteration time.
const int theNbGroups = 1000;
const int theNbLeaves = 99;  // 1 root + 1000 groups + 99,000 leaves = 100,001 nodes

//! One shared body geometry for every leaf (as interning gives for equal content).
ModelPrs_Geometry SharedGeometry()
{
    // A function-local static, so the lambda runs once, on the first call, and later calls return
    // the same geometry.
    static ModelPrs_Geometry aGeometry = [] {
        ModelData_Body aBody = ModelData_Body::Create (BRepPrimAPI_MakeBox (1.0, 1.0, 1.0).Shape());
        return ModelPrs_GeometryFactory::Instance()->Create (aBody, ModelData_BRepRepresentation (aBody),
                                                             ModelAlgo_BRepMesherParameters());
    }();
    return aGeometry;
}

// Values are set at different levels so that there is something to inherit: the modes on the root,
// the appearance on the groups, and only geometry, transformation and some visibility modes on the
// leaves. Groups are 2 apart along X and leaves 2 apart along Y, so the unit boxes do not touch.
ModelPrs_SceneNode BuildTree()
{
    const ModelPrs_Geometry aGeometry = SharedGeometry();
    const ModelData_Appearance aRed (ModelData_Color (1.f, 0.f, 0.f));
    ModelPrs_SceneNode aRoot (Base_PublicObject::initialized{});
    aRoot.SetDisplayMode (ModelPrs_DM_ShadedWithBoundaries);
    aRoot.SetSelectionMode (ModelPrs_SM_None);
    aRoot.SetVisibilityMode (ModelPrs_VM_Visible);
    for (int g = 0; g < theNbGroups; ++g) {
        ModelPrs_SceneNode aGroup (Base_PublicObject::initialized{});
        aGroup.SetTransformation (ModelData_Transformation (ModelData_Vector (g * 2.0, 0, 0)));
        aGroup.SetAppearance (aRed);
        for (int l = 0; l < theNbLeaves; ++l) {
            ModelPrs_SceneNode aLeaf (Base_PublicObject::initialized{});
            aLeaf.SetGeometry (aGeometry);
            aLeaf.SetTransformation (ModelData_Transformation (ModelData_Vector (0, l * 2.0, 0)));
            // True for l = 0, 10, ... 90, so 10 of the 99 leaves in a group override the
            // visibility mode of the root.
            if (l % 10 == 0) {
                aLeaf.SetVisibilityMode (ModelPrs_VM_Ghost);
            }
            aGroup.AddChildNode (aLeaf);
        }
        aRoot.AddChildNode (aGroup);
    }
    return aRoot;
}

//! The resolve walk the scene display backend does: push each node's own values,
//! read the inherited ones, pop on leaving.
class ResolveVisitor : public ModelPrs_SceneNodeVisitor, public ModelPrs_SceneNodeImpl::AttributeVisitor
{
public:
    ModelPrs_SceneNodeDisplayAttributes Attributes;
    long long                           Sum = 0;

    // Opens a zero bit mask for this node, then lets VisitAttributes call back into the Visit
    // overloads, which push values and set bits in that mask. The mask must be there first, as the
    // overloads write to myPushed.back().
    bool VisitEnter (const ModelPrs_SceneNode& theNode) override
    {
        myPushed.push_back (0);
        theNode.Impl()->VisitAttributes (*this);
        // No transformation was visited for this node, so an identity is pushed in its place.
        // VisitLeave pops one transformation per node without looking at the mask, and the stack
        // would run out of step otherwise.
        if (!(myPushed.back() & 0x40)) {
            Attributes.PushTransformation (ModelData_Transformation());
        }
        Sum += Attributes.DisplayMode() + Attributes.SelectionMode() + Attributes.VisibilityMode();
        benchmark::DoNotOptimize (Attributes.Transformation());
        return true;
    }
    void VisitLeave (const ModelPrs_SceneNode&) override
    {
        // Undoes just what VisitEnter recorded. A group that pushed its appearance and
        // transformation has 0x1 | 0x40 = 0x41, so one appearance and one transformation are
        // popped and the mode stacks are left alone.
        const int aPushed = myPushed.back();
        myPushed.pop_back();
        if (aPushed & 0x1) Attributes.PopAppearance();
        if (aPushed & 0x4) Attributes.PopDisplayMode();
        if (aPushed & 0x20) Attributes.PopSelectionMode();
        if (aPushed & 0x80) Attributes.PopVisibilityMode();
        Attributes.PopTransformation();
    }

    using ModelPrs_SceneNodeImpl::AttributeVisitor::Visit;
    // The bit is set only if the push reports success, so a value that was not pushed is not
    // popped on leaving. The bits here must agree with those tested in VisitLeave.
    void Visit (ModelPrs_DisplayMode* theMode) override { if (Attributes.PushDisplayMode (*theMode)) myPushed.back() |= 0x4; }
    void Visit (ModelPrs_SelectionMode* theMode) override { if (Attributes.PushSelectionMode (*theMode)) myPushed.back() |= 0x20; }
    void Visit (ModelPrs_VisibilityMode* theMode) override { if (Attributes.PushVisibilityMode (*theMode)) myPushed.back() |= 0x80; }
    void Visit (ModelData_Appearance* theAppearance) override { if (Attributes.PushAppearance (*theAppearance)) myPushed.back() |= 0x1; }
    void Visit (ModelData_Transformation* theTrsf) override { Attributes.PushTransformation (*theTrsf); myPushed.back() |= 0x40; }

private:
    // One mask for each node entered and not yet left, the current node last; in the tree of
    // BuildTree it is at most three deep.
    std::vector<int> myPushed;
};

void BM_BuildTree (benchmark::State& theState)
{
    // Builds the static geometry ahead of the loop, so the first iteration does not pay for it.
    SharedGeometry();
    for (auto _ : theState) {
        ModelPrs_SceneNode aRoot = BuildTree();
        benchmark::DoNotOptimize (aRoot.Impl());
        theState.PauseTiming();
        // The tree is let go while the clock is stopped. Left to the end of the loop body, its
        // destruction would fall after ResumeTiming and be counted as building time.
        aRoot = ModelPrs_SceneNode();
        theState.ResumeTiming();
    }
    // The rate flag divides the node count by the elapsed seconds and the invert flag turns that
    // into seconds per node. At 20 ms per iteration this is 0.02 / 100001, about 200 ns, which the
    // console shows with an "n" suffix.
    theState.counters["ns/node"] = benchmark::Counter (100001.0 * theState.iterations(),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK (BM_BuildTree)->Unit (benchmark::kMillisecond);

void BM_ResolveInheritedAttributes (benchmark::State& theState)
{
    ModelPrs_SceneNode aRoot = BuildTree();
    for (auto _ : theState) {
        // A new visitor for each pass, so that the sum and the attribute stacks start afresh.
        ResolveVisitor aVisitor;
        aRoot.Accept (aVisitor);
        benchmark::DoNotOptimize (aVisitor.Sum);
    }
    theState.counters["ns/node"] = benchmark::Counter (100001.0 * theState.iterations(),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK (BM_ResolveInheritedAttributes)->Unit (benchmark::kMillisecond);

//! A full box pass: every node dirty (the first pass of a new scene).
void BM_BoxPassAllDirty (benchmark::State& theState)
{
    ModelPrs_SceneNode aRoot = BuildTree();
    for (auto _ : theState) {
        // Marked again before every pass, because a finished pass leaves cached boxes behind. The
        // marking itself is part of the measured time.
        aRoot.Impl()->AddState (ModelPrs_SNS_BoundingBoxDirty);
        ModelPrs_SceneNodeBoundingBoxCalculator aCalculator;
        aCalculator.Run (aRoot);
        benchmark::DoNotOptimize (aCalculator.VisibleBox());
    }
    theState.counters["ns/node"] = benchmark::Counter (100001.0 * theState.iterations(),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK (BM_BoxPassAllDirty)->Unit (benchmark::kMillisecond);

//! A clean box pass: leaves keep their cached boxes, groups are refreshed.
void BM_BoxPassClean (benchmark::State& theState)
{
    ModelPrs_SceneNode aRoot = BuildTree();
    {
        // An untimed pass fills the cached boxes. This calculator is gone before the loop starts,
        // so whatever the timed passes reuse is held by the nodes.
        ModelPrs_SceneNodeBoundingBoxCalculator aFirst;
        aFirst.Run (aRoot);
    }
    for (auto _ : theState) {
        ModelPrs_SceneNodeBoundingBoxCalculator aCalculator;
        aCalculator.Run (aRoot);
        benchmark::DoNotOptimize (aCalculator.VisibleBox());
    }
    theState.counters["ns/node"] = benchmark::Counter (100001.0 * theState.iterations(),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK (BM_BoxPassClean)->Unit (benchmark::kMillisecond);

//! Interning a geometry whose value is already interned (one per thread, shared values).
void BM_InternKnownGeometry (benchmark::State& theState)
{
    // Both statics are shared by all benchmark threads: the first thread to arrive initialises
    // them and the others wait until that is done.
    static ModelData_PolyPointSet aSet = [] {
        ModelData_PolyPointSet aPoints;
        aPoints.AddPoint (ModelData_Point (1, 2, 3));
        return aPoints;
    }();
    // Held for the whole run, so the value is known to the factory before the first timed call and
    // does not hang on aGeometry, which ends with each iteration.
    static ModelPrs_Geometry aKept = ModelPrs_GeometryFactory::Instance()->Create (aSet);
    auto aFactory = ModelPrs_GeometryFactory::Instance();
    for (auto _ : theState) {
        ModelPrs_Geometry aGeometry = aFactory->Create (aSet);
        benchmark::DoNotOptimize (aGeometry.Impl());
    }
    theState.counters["ns/call"] = benchmark::Counter (static_cast<double> (theState.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// Wall-clock time makes the runs with one and eight threads comparable, as time spent waiting for
// another thread is counted too.
BENCHMARK (BM_InternKnownGeometry)->Threads (1)->Threads (8)->UseRealTime();

}

BENCHMARK_MAIN();
