// Cost of turning a large shared-part assembly into scene nodes, against the
// cost of walking the same model with a visitor that does nothing.

#include "common/DemoModel.hxx"

#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SceneNodeFactory.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>

#include <movri/core/ModelData_Model.hxx>

#include <benchmark/benchmark.h>

#include <cstddef>

using namespace movri;

namespace {

const int THE_NB_PARTS    = 10000;
const int THE_NB_DISTINCT = 100;

const ModelData_Model& LargeModel()
{
    static const ModelData_Model aModel = test::MakeLargeAssembly (THE_NB_PARTS, THE_NB_DISTINCT);
    return aModel;
}

//! Counts the element occurrences a walk meets.
class CountingVisitor : public ModelData_Model::VoidElementVisitor
{
public:
    void Visit (const ModelData_Part&) override { ++myCount; }
    bool VisitEnter (const ModelData_Instance&) override { ++myCount; return true; }
    bool VisitEnter (const ModelData_Assembly&) override { ++myCount; return true; }

    std::size_t myCount = 0;
};

std::size_t CountNodes (const ModelPrs_SceneNode& theNode)
{
    std::size_t aCount = 1;
    for (const ModelPrs_SceneNode& aChild : theNode.Impl()->Children()) {
        aCount += CountNodes (aChild);
    }
    return aCount;
}

//! The bare walk: every occurrence, an empty visitor.
void BM_WalkModel (benchmark::State& theState)
{
    const ModelData_Model& aModel = LargeModel();
    CountingVisitor aCounter;
    aModel.Accept (aCounter);
    for (auto _ : theState) {
        ModelData_Model::VoidElementVisitor aVisitor;
        aModel.Accept (aVisitor);
        benchmark::ClobberMemory();
    }
    theState.counters["elements"] = static_cast<double> (aCounter.myCount);
    theState.counters["per_element"] = benchmark::Counter (static_cast<double> (aCounter.myCount),
                                                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

//! The conversion; the trees are released outside the timed region.
void BM_CreateGraph (benchmark::State& theState)
{
    const ModelData_Model& aModel = LargeModel();
    const ModelPrs_SceneNodeFactory aFactory;
    // Warm the geometry factory's interning set the way a second conversion finds it.
    ModelPrs_SceneNode aKeep = aFactory.CreateGraph (aModel, ModelData_RM_Any);
    const std::size_t aNbNodes = CountNodes (aKeep);
    CountingVisitor aCounter;
    aModel.Accept (aCounter);
    for (auto _ : theState) {
        ModelPrs_SceneNode aRoot = aFactory.CreateGraph (aModel, ModelData_RM_Any);
        benchmark::DoNotOptimize (aRoot);
        theState.PauseTiming();
        aRoot.Nullify();
        theState.ResumeTiming();
    }
    theState.counters["nodes"] = static_cast<double> (aNbNodes);
    theState.counters["per_node"] = benchmark::Counter (static_cast<double> (aNbNodes),
                                                        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    theState.counters["per_element"] = benchmark::Counter (static_cast<double> (aCounter.myCount),
                                                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}

BENCHMARK (BM_WalkModel)->Unit (benchmark::kMicrosecond);
BENCHMARK (BM_CreateGraph)->Unit (benchmark::kMicrosecond);

BENCHMARK_MAIN();
