// ModelPrs_DisplayerApplier::Apply on a generated model of 1,000 parts that
// need meshing: serial driver against the pipeline over thread counts.

#include <movri/ModelPrs_DisplayerApplier.hxx>
#include <movri/core/ModelData_Assembly.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_Instance.hxx>
#include <movri/core/ModelData_BodyList.hxx>
#include <movri/core/ModelData_Model.hxx>
#include <movri/core/ModelData_Part.hxx>
#include <movri/core/ModelData_Representation.hxx>
#include <movri/core/ModelData_Transformation.hxx>
#include <movri/core/ModelData_Vector.hxx>

#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <gp_Ax2.hxx>

#include <benchmark/benchmark.h>
#include <tbb/global_control.h>

#include <atomic>

using namespace movri;

namespace {

// Serves both as the number of instances MakeModel adds and as the count Run expects from the
// displayer, so the two cannot drift apart.
const int THE_NB_PARTS = 1000;

ModelData_Model MakeModel()
{
    ModelData_Assembly aRoot (Base_PublicObject::initialized{});
    for (int i = 0; i < THE_NB_PARTS; ++i) {
        const gp_Ax2 anAxis (gp_Pnt (0, 0, 0), gp_Dir (0, 0, 1));
        // Even indices give cylinders and odd ones spheres, and the radius grows with i so that no
        // two parts share a size: i = 10 is a cylinder of radius 1.01, i = 11 a sphere of radius
        // 1.011.
        const TopoDS_Shape aShape = (i % 2 == 0) ? BRepPrimAPI_MakeCylinder (anAxis, 1.0 + 0.001 * i, 3.0).Shape()
                                                 : BRepPrimAPI_MakeSphere (1.0 + 0.001 * i).Shape();
        ModelData_BodyList aBodies;
        aBodies.Append (ModelData_Body::Create (aShape));
        const ModelData_BRepRepresentation aRepresentation (aBodies);
        const ModelData_Part aPart (aRepresentation);
        // Lays the parts out on a grid of 40 columns. The integer division gives the row: i = 85
        // is column 5, row 2, placed at (15, 6, 0). The 1,000 parts fill 25 rows.
        aRoot.AddInstance (aPart, ModelData_Transformation (ModelData_Vector (3.0 * (i % 40), 3.0 * (i / 40), 0)));
    }
    ModelData_Model aModel (Base_PublicObject::initialized{});
    aModel.AddRoot (aRoot);
    return aModel;
}

// Draws nothing, so that the timing holds no display cost. The counter is atomic and stays exact
// even when calls arrive from several threads at once.
struct CountingDisplayer : ModelPrs_Displayer
{
    std::atomic<int> Count { 0 };
    void Display (const ViewList&, const ModelData_Representation&, const PathType&, int) override { ++Count; }
};

void Run (benchmark::State& theState, bool theConcurrent)
{
    const int aThreads = static_cast<int> (theState.range (0));
    // The limit holds for the whole process while this object lives, so it must stay in scope
    // around the loop.
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<std::size_t> (aThreads));
    for (auto _ : theState) {
        theState.PauseTiming();
        const ModelData_Model aModel = MakeModel(); // fresh bodies without triangulation
        // Made anew in each iteration, so that every count starts from zero.
        CountingDisplayer aDisplayer;
        ModelPrs_DisplayerApplier::DisplayParams aParams;
        aParams.Displayer = &aDisplayer;
        theState.ResumeTiming();
        ModelPrs_DisplayerApplier::Apply (aModel, aParams, theConcurrent, false);
        theState.PauseTiming();
        if (aDisplayer.Count != THE_NB_PARTS) {
            theState.SkipWithError ("not every part was displayed");
        }
        theState.ResumeTiming();
    }
    theState.counters["parts"] = THE_NB_PARTS;
}

void BM_ApplySerial (benchmark::State& theState)   { Run (theState, false); }
void BM_ApplyPipeline (benchmark::State& theState) { Run (theState, true); }

}

// Wall-clock time is reported because work on other threads would not show in the main thread's
// CPU time. The fixed iteration count bounds the number of untimed model builds, one per
// iteration.
BENCHMARK (BM_ApplySerial)->Arg (1)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (3);
BENCHMARK (BM_ApplyPipeline)->Arg (1)->Arg (2)->Arg (4)->Arg (8)->Unit (benchmark::kMillisecond)->UseRealTime()->Iterations (3);

BENCHMARK_MAIN();
