// Scene display backend: first Update of a scene whose bodies need meshing
// (simple against concurrent displayer over thread counts), Update of a
// 100,000-node scene that is unchanged, where one node moved, or where all
// moved, and one moved node of 1,000,000 from Update to the end of Wait.

#include <movri/ModelPrs_AsyncEventDispatcher.hxx>
#include <movri/ModelPrs_GeometryFactory.hxx>
#include <movri/ModelPrs_OCCSceneBackend.hxx>
#include <movri/ModelPrs_SceneNode.hxx>

#include <movri/core/Base_ProgressStatus.hxx>
#include <movri/core/ModelAlgo_BRepMesherParameters.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_Transformation.hxx>
#include <movri/core/ModelData_Vector.hxx>

#include <Aspect_DisplayConnection.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <V3d_View.hxx>

#include <benchmark/benchmark.h>
#include <oneapi/tbb/global_control.h>

#include <memory>
#include <vector>

using namespace movri;
using namespace movri::internal;

namespace {

const Handle(OpenGl_GraphicDriver)& Driver()
{
    static Handle(OpenGl_GraphicDriver) THE_DRIVER = new OpenGl_GraphicDriver (Handle(Aspect_DisplayConnection)(), false);
    return THE_DRIVER;
}

//! A wired scene backend with one view (no window, nothing is drawn).
struct BenchScene
{
    BenchScene() : Backend (ModelPrs_OCCSceneBackend::Create())
    {
        ModelPrs_SceneNode aRoot = Backend->Root();
        aRoot.SetDisplayMode (ModelPrs_DM_ShadedWithBoundaries);
        aRoot.SetSelectionMode (ModelPrs_SM_None);
        aRoot.SetVisibilityMode (ModelPrs_VM_Visible);
        Backend->AttachView (Driver(), View);
    }
    ~BenchScene()
    {
        Backend.reset();
        if (!View.IsNull()) {
            View->Remove();
        }
    }

    ModelPrs_SceneNode Root() const { return Backend->Root(); }

    std::shared_ptr<ModelPrs_OCCSceneBackend> Backend;
    Handle(V3d_View)                          View;
};

ModelPrs_Geometry FreshBox (double theSize)
{
    // A new shape each time: it carries no triangulation yet.
    ModelData_Body aBody = ModelData_Body::Create (BRepPrimAPI_MakeBox (theSize, theSize * 1.5, theSize * 2.0).Shape());
    ModelData_BRepRepresentation aRepresentation (aBody);
    return ModelPrs_GeometryFactory::Instance()->Create (aBody, aRepresentation, ModelAlgo_BRepMesherParameters());
}

ModelPrs_SceneNode AddNode (ModelPrs_SceneNode& theParent, const ModelPrs_Geometry& theGeometry)
{
    ModelPrs_SceneNode aNode (Base_PublicObject::initialized{});
    if (!theGeometry.IsNull()) {
        aNode.SetGeometry (theGeometry);
    }
    theParent.AddChildNode (aNode);
    return aNode;
}

// Arguments: concurrent (0 simple, 1 concurrent), thread count.
void BM_FirstUpdate2000Bodies (benchmark::State& theState)
{
    const bool isConcurrent = theState.range (0) != 0;
    const int  aThreads     = static_cast<int> (theState.range (1));
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<std::size_t> (aThreads));
    const int aBodies = 2000;
    for (auto _ : theState) {
        theState.PauseTiming();
        std::unique_ptr<BenchScene> aScene (new BenchScene());
        aScene->Backend->SetConcurrency (isConcurrent);
        ModelPrs_SceneNode aRoot = aScene->Root();
        for (int i = 0; i < aBodies; ++i) {
            ModelPrs_SceneNode aNode = AddNode (aRoot, FreshBox (1.0 + 0.001 * i));
            aNode.SetTransformation (ModelData_Transformation (ModelData_Vector (3.0 * (i % 50), 3.0 * (i / 50), 0.0)));
        }
        theState.ResumeTiming();

        aScene->Backend->Update (Base_ProgressStatus());

        theState.PauseTiming();
        aScene->Backend->Wait();
        aScene.reset();
        theState.ResumeTiming();
    }
    theState.SetItemsProcessed (theState.iterations() * aBodies);
}

BENCHMARK (BM_FirstUpdate2000Bodies)
    ->ArgNames ({"concurrent", "threads"})
    ->ArgsProduct ({{0, 1}, {1, 2, 4, 8}})
    ->Unit (benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations (2);

//! Assemblies of 99 parts that share one body, 100 nodes each, built once:
//! 1,000 of them make 100,000 nodes (Instance), 10,000 make 1,000,000 (Huge).
struct LargeScene
{
    static LargeScene& Instance()
    {
        static LargeScene THE_SCENE (1000);
        return THE_SCENE;
    }

    static LargeScene& Huge()
    {
        static LargeScene THE_SCENE (10000);
        return THE_SCENE;
    }

    explicit LargeScene (int theAssemblies)
    {
        const ModelPrs_Geometry aGeometry = FreshBox (1.0);
        ModelPrs_SceneNode aRoot = Scene.Root();
        for (int a = 0; a < theAssemblies; ++a) {
            ModelPrs_SceneNode anAssembly = AddNode (aRoot, ModelPrs_Geometry());
            anAssembly.SetTransformation (ModelData_Transformation (ModelData_Vector (2.0 * a, 0.0, 0.0)));
            for (int p = 0; p < 99; ++p) {
                ModelPrs_SceneNode aPart = AddNode (anAssembly, aGeometry);
                aPart.SetTransformation (ModelData_Transformation (ModelData_Vector (0.0, 2.0 * p, 0.0)));
                if (a == theAssemblies / 2 && p == 50) {
                    Moved = aPart;
                }
            }
        }
        Scene.Backend->Update (Base_ProgressStatus());
        Scene.Backend->Wait();
    }

    BenchScene         Scene;
    ModelPrs_SceneNode Moved;
};

void BM_Update100kUnchanged (benchmark::State& theState)
{
    LargeScene& aScene = LargeScene::Instance();
    for (auto _ : theState) {
        aScene.Scene.Backend->Update (Base_ProgressStatus());
        theState.PauseTiming();
        aScene.Scene.Backend->Wait();
        theState.ResumeTiming();
    }
    theState.SetItemsProcessed (theState.iterations() * 100000);
}

BENCHMARK (BM_Update100kUnchanged)->Unit (benchmark::kMillisecond)->UseRealTime();

//! Moves one part per iteration and updates; with theTimesWait the time runs
//! to the end of Wait, when the part is displayed again and the scene's box is current.
void MoveOnePart (benchmark::State& theState, LargeScene& theScene, bool theTimesWait, int theNodes)
{
    int aStep = 0;
    for (auto _ : theState) {
        theState.PauseTiming();
        theScene.Moved.SetTransformation (ModelData_Transformation (ModelData_Vector (0.0, 100.0, 0.1 * (++aStep % 7))));
        theState.ResumeTiming();
        theScene.Scene.Backend->Update (Base_ProgressStatus());
        if (!theTimesWait) {
            theState.PauseTiming();
        }
        theScene.Scene.Backend->Wait();
        if (!theTimesWait) {
            theState.ResumeTiming();
        }
    }
    theState.SetItemsProcessed (theState.iterations() * theNodes);
}

void BM_Update100kOneMoved (benchmark::State& theState)
{
    MoveOnePart (theState, LargeScene::Instance(), false, 100000);
}

BENCHMARK (BM_Update100kOneMoved)->Unit (benchmark::kMillisecond)->UseRealTime();

//! One part of 1,000,000 nodes moves, from Update to the end of Wait.
void BM_Update1MOneMovedUntilWaited (benchmark::State& theState)
{
    MoveOnePart (theState, LargeScene::Huge(), true, 1000000);
}

BENCHMARK (BM_Update1MOneMovedUntilWaited)->Unit (benchmark::kMillisecond)->UseRealTime();

//! Every node changes: the hidden root moves, so the walk visits all 100,000
//! nodes and queues each presented one for transformation and display.
void BM_Update100kAllMoved (benchmark::State& theState)
{
    LargeScene& aScene = LargeScene::Instance();
    ModelPrs_SceneNode aRoot = aScene.Scene.Root();
    int aStep = 0;
    for (auto _ : theState) {
        theState.PauseTiming();
        aRoot.SetTransformation (ModelData_Transformation (ModelData_Vector (0.0, 0.0, 0.1 * (++aStep % 7 + 1))));
        theState.ResumeTiming();
        aScene.Scene.Backend->Update (Base_ProgressStatus());
        theState.PauseTiming();
        aScene.Scene.Backend->Wait();
        theState.ResumeTiming();
    }
    theState.SetItemsProcessed (theState.iterations() * 100000);
}

BENCHMARK (BM_Update100kAllMoved)->Unit (benchmark::kMillisecond)->UseRealTime();

}

BENCHMARK_MAIN();
