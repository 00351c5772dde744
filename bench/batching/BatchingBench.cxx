// 10,000 separate box parts in 8 colours drawn off screen, shaded and shaded with face
// boundaries, at 1920 x 1080 and at 256 x 256: batching on, batching off, and
// plain OCCT with the same shapes as one compound (the floor). Each frame is
// timed by itself (median in the counter "median_ms"); "draw_calls" is OCCT's
// count of primitive arrays drawn in the last frame. The move benchmark
// moves one part before every frame and times only the frame after it,
// against frames with nothing moved. The appearances benchmark makes the
// 10,000 parts in 8 to 10,000 colours (one case per process:
// run_appearances.sh) and reports peak RSS, Update time, first grab and
// frame time. Run under xvfb-run.

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_GeometryFactory.hxx>
#include <movri/ModelPrs_OCCOpenGlViewPortImplBackend.hxx>
#include <movri/ModelPrs_OCCViewPortImplBackend.hxx>
#include <movri/ModelPrs_OffscreenViewPort.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_ViewPortImpl.hxx>
#include <movri/core/ModelAlgo_BRepMesherParameters.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <Graphic3d_FrameStats.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_FrameStats.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <Prs3d_Drawer.hxx>
#include <TopoDS_Compound.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <Xw_Window.hxx>

#include <GL/gl.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using namespace movri;

namespace {

const int THE_SIDE = 100;  // 100 x 100 parts
const int THE_NB_FRAMES = 15;
const int THE_NB_COLOURS = 8;

enum Variant { Variant_Batched = 0, Variant_Unbatched = 1, Variant_Compound = 2 };

TopoDS_Shape Box (int theI, int theJ)
{
    const gp_Pnt aMin (theI * 15., theJ * 15., 0.);
    return BRepPrimAPI_MakeBox (aMin, gp_Pnt (aMin.X() + 10., aMin.Y() + 10., 10.)).Shape();
}

const Graphic3d_RenderingParams::PerfCounters THE_COUNTERS = static_cast<Graphic3d_RenderingParams::PerfCounters> (
    Graphic3d_RenderingParams::PerfCounters_Groups | Graphic3d_RenderingParams::PerfCounters_GroupArrays);

int DrawCalls (const Handle(V3d_View)& theView)
{
    const Handle(OpenGl_GraphicDriver) aDriver = Handle(OpenGl_GraphicDriver)::DownCast (theView->Viewer()->Driver());
    const Graphic3d_FrameStatsData& aData = aDriver->GetSharedContext()->FrameStats()->LastDataFrame();
    return static_cast<int> (aData[Graphic3d_FrameStatsCounter_NbElemsFillNotCulled]
                           + aData[Graphic3d_FrameStatsCounter_NbElemsLineNotCulled]
                           + aData[Graphic3d_FrameStatsCounter_NbElemsPointNotCulled]);
}

//! Colour theIndex of a palette of 22^3 colours, far apart beyond the colour tolerance.
ModelData_Color Palette (int theIndex)
{
    const int aSteps = 22;
    return ModelData_Color ((theIndex % aSteps) / float (aSteps - 1), ((theIndex / aSteps) % aSteps) / float (aSteps - 1),
                            (theIndex / (aSteps * aSteps)) / float (aSteps - 1), 1.f);
}

//! The process's peak resident set (VmHWM), in MB.
double PeakRssMb()
{
    std::ifstream aStatus ("/proc/self/status");
    std::string aLine;
    while (std::getline (aStatus, aLine)) {
        if (aLine.compare (0, 6, "VmHWM:") == 0) {
            return std::stod (aLine.substr (6)) / 1024.;
        }
    }
    return 0.;
}

//! One scene of the library, batched or not.
struct LibraryScene
{
    ModelPrs_Scene                  Scene;
    ModelPrs_OffscreenViewPort      ViewPort;
    std::vector<ModelPrs_SceneNode> Nodes;

    double UpdateSeconds = 0.;

    //! theNbColours 0: the frame benchmarks' 8 colours along the diagonals;
    //! else part k takes colour k modulo theNbColours, all of them distinct.
    LibraryScene (bool theBatched, ModelPrs_DisplayMode theMode, int theNbColours = 0)
    {
        ::setenv ("MOVRI_VANTIL_NEW_RENDERER", theBatched ? "true" : "false", 1);
        ViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (0.f, 0.f, 0.f, 0.f)));
        for (int i = 0; i < THE_SIDE; ++i) {
            for (int j = 0; j < THE_SIDE; ++j) {
                const ModelData_BRepRepresentation aRep (ModelData_ShapeFactory::Create (Box (i, j)));
                ModelPrs_SceneNode aNode (Base_PublicObject::initialized{});
                aNode.SetGeometry (internal::ModelPrs_GeometryFactory::Instance()->Create (aRep, ModelAlgo_BRepMesherParameters()));
                // Parts share a few colours, as the parts of an assembly do: the
                // batching renderer merges the parts of one aspect.
                const int aColour = (i + j) % THE_NB_COLOURS;
                aNode.SetAppearance (ModelData_Appearance (theNbColours == 0
                    ? ModelData_Color (aColour / float (THE_NB_COLOURS), 0.4f, 0.6f, 1.f)
                    : Palette ((i * THE_SIDE + j) % theNbColours)));
                aNode.SetDisplayMode (theMode);
                Scene.AddRoot (aNode);
                Nodes.push_back (aNode);
            }
        }
        if (!ViewPort.AttachToScene (Scene)) {
            throw std::runtime_error ("cannot attach the off-screen view port (no X server?)");
        }
        const auto aStart = std::chrono::steady_clock::now();
        Scene.Update();
        Scene.Wait();
        UpdateSeconds = std::chrono::duration<double> (std::chrono::steady_clock::now() - aStart).count();
        ::unsetenv ("MOVRI_VANTIL_NEW_RENDERER");
        View()->ChangeRenderingParams().CollectedStats = THE_COUNTERS;
    }

    Handle(V3d_View) View()
    {
        auto* aFront = dynamic_cast<internal::ModelPrs_ViewPortImpl*> (ViewPort.Impl());
        auto& aBackend = dynamic_cast<internal::ModelPrs_OCCOpenGlViewPortImplBackend&> (*aFront->Backend());
        return aBackend.OCCViewPort()->View();
    }

    void Resize (int theWidth, int theHeight)
    {
        ViewPort.Resize (theWidth, theHeight);
        ViewPort.SetCameraPositionType (ModelPrs_CMT_Default);
        ViewPort.FitAll();
        ViewPort.GrabToPixMap();
    }

    void Frame()
    {
        auto* aFront = dynamic_cast<internal::ModelPrs_ViewPortImpl*> (ViewPort.Impl());
        aFront->ForceUpdate();
        aFront->Render();
        ::glFinish();
    }
};

//! Plain OCCT: the same boxes as one compound in one AIS_Shape.
struct CompoundScene
{
    Handle(Aspect_DisplayConnection) Display;
    Handle(OpenGl_GraphicDriver)     Driver;
    Handle(V3d_Viewer)               Viewer;
    Handle(AIS_InteractiveContext)   Context;
    Handle(Xw_Window)                Window;
    Handle(V3d_View)                 View;

    CompoundScene (bool theBoundaries, int theWidth, int theHeight)
    {
        static Handle(Aspect_DisplayConnection) aDisplay = new Aspect_DisplayConnection();
        Display = aDisplay;
        Driver = new OpenGl_GraphicDriver (Display, true);
        Driver->ChangeOptions().sRGBDisable = true;
        Viewer = new V3d_Viewer (Driver);
        Viewer->SetDefaultLights();
        Viewer->SetLightOn();
        Context = new AIS_InteractiveContext (Viewer);
        Window = new Xw_Window (Display, "bench", 0, 0, theWidth, theHeight);
        Window->SetVirtual (true);
        View = Viewer->CreateView();
        View->SetWindow (Window);
        View->SetImmediateUpdate (false);
        View->ChangeRenderingParams().CollectedStats = THE_COUNTERS;
        TopoDS_Compound aCompound;
        BRep_Builder aBuilder;
        aBuilder.MakeCompound (aCompound);
        for (int i = 0; i < THE_SIDE; ++i) {
            for (int j = 0; j < THE_SIDE; ++j) {
                aBuilder.Add (aCompound, Box (i, j));
            }
        }
        BRepMesh_IncrementalMesh (aCompound, 0.1);
        Handle(AIS_Shape) aShape = new AIS_Shape (aCompound);
        aShape->SetColor (Quantity_NOC_GRAY50);
        aShape->Attributes()->SetFaceBoundaryDraw (theBoundaries);
        Context->Display (aShape, AIS_Shaded, -1, false);
        View->SetProj (V3d_XposYnegZpos, false);
    }

    void Resize (int, int)
    {
        View->FitAll (0.01, false);
        View->Redraw();
    }

    void Frame()
    {
        View->Invalidate();
        View->Redraw();
        ::glFinish();
    }
};

//! Scenes are made once per variant and mode: making one takes seconds.
template <typename T, typename... Args>
T& Cached (int theKey, Args... theArgs)
{
    static std::map<int, T*> THE_SCENES;
    T*& aScene = THE_SCENES[theKey];
    if (aScene == nullptr) {
        // Left to the process's end: GL teardown order at exit is not worth the risk.
        aScene = new T (theArgs...);
    }
    return *aScene;
}

template <typename S>
void TimeFrames (benchmark::State& theState, S& theScene, const Handle(V3d_View)& theView)
{
    std::vector<double> aTimes;
    for (auto _ : theState) {
        const auto aStart = std::chrono::steady_clock::now();
        theScene.Frame();
        const std::chrono::duration<double> anElapsed = std::chrono::steady_clock::now() - aStart;
        theState.SetIterationTime (anElapsed.count());
        aTimes.push_back (anElapsed.count() * 1000.0);
    }
    std::sort (aTimes.begin(), aTimes.end());
    theState.counters["median_ms"] = aTimes[aTimes.size() / 2];
    theState.counters["draw_calls"] = DrawCalls (theView);
}

//! Arguments: variant, boundaries (0/1), width, height.
void BM_Frame (benchmark::State& theState)
{
    const int  aVariant    = static_cast<int> (theState.range (0));
    const bool hasBoundary = theState.range (1) != 0;
    const int  aWidth      = static_cast<int> (theState.range (2));
    const int  aHeight     = static_cast<int> (theState.range (3));
    if (aVariant == Variant_Compound) {
        // A window of the frame's size: the compound is made once per size.
        CompoundScene& aScene = Cached<CompoundScene> (aWidth * 2 + (hasBoundary ? 1 : 0), hasBoundary, aWidth, aHeight);
        aScene.Resize (aWidth, aHeight);
        TimeFrames (theState, aScene, aScene.View);
        return;
    }
    LibraryScene& aScene = Cached<LibraryScene> (aVariant * 2 + (hasBoundary ? 1 : 0), aVariant == Variant_Batched,
                                                 hasBoundary ? ModelPrs_DM_ShadedWithBoundaries : ModelPrs_DM_Shaded);
    aScene.Resize (aWidth, aHeight);
    TimeFrames (theState, aScene, aScene.View());
}

//! Batched, shaded with boundaries, 1920 x 1080: argument 1 moves one part before every frame.
void BM_MoveOnePart (benchmark::State& theState)
{
    LibraryScene& aScene = Cached<LibraryScene> (Variant_Batched * 2 + 1, true, ModelPrs_DM_ShadedWithBoundaries);
    aScene.Resize (1920, 1080);
    const bool toMove = theState.range (0) != 0;
    std::vector<double> aTimes;
    int aStep = 0;
    for (auto _ : theState) {
        if (toMove) {
            aScene.Nodes[5050].SetTransformation (ModelData_Transformation (ModelData_Vector (0., 0., (++aStep % 2) * 5.)));
            aScene.Scene.Update();
            aScene.Scene.Wait();
        }
        const auto aStart = std::chrono::steady_clock::now();
        aScene.Frame();
        const std::chrono::duration<double> anElapsed = std::chrono::steady_clock::now() - aStart;
        theState.SetIterationTime (anElapsed.count());
        aTimes.push_back (anElapsed.count() * 1000.0);
    }
    std::sort (aTimes.begin(), aTimes.end());
    theState.counters["median_ms"] = aTimes[aTimes.size() / 2];
}

//! Arguments: batched (1) or not (0), number of colours. Shaded at 1920 x 1080;
//! one case per process, so that the peak RSS is the case's own.
void BM_Appearances (benchmark::State& theState)
{
    const bool isBatched = theState.range (0) != 0;
    std::unique_ptr<LibraryScene> aScene (new LibraryScene (isBatched, ModelPrs_DM_Shaded, static_cast<int> (theState.range (1))));
    const auto aStart = std::chrono::steady_clock::now();
    aScene->Resize (1920, 1080);
    const double aFirstGrab = std::chrono::duration<double> (std::chrono::steady_clock::now() - aStart).count();
    TimeFrames (theState, *aScene, aScene->View());
    theState.counters["update_s"]     = aScene->UpdateSeconds;
    theState.counters["first_grab_s"] = aFirstGrab;
    theState.counters["peak_rss_mb"]  = PeakRssMb();
    // Left to the process's end, as the cached scenes are.
    aScene.release();
}

void FrameArguments (benchmark::internal::Benchmark* theBench)
{
    theBench->ArgNames ({ "variant", "boundaries", "width", "height" });
    for (const auto& aSize : { std::make_pair (1920, 1080), std::make_pair (256, 256) }) {
        for (int aBoundary : { 0, 1 }) {
            for (int aVariant : { Variant_Batched, Variant_Unbatched, Variant_Compound }) {
                theBench->Args ({ aVariant, aBoundary, aSize.first, aSize.second });
            }
        }
    }
}

}

BENCHMARK (BM_Frame)->Apply (FrameArguments)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (THE_NB_FRAMES);
BENCHMARK (BM_MoveOnePart)->ArgName ("move")->Arg (0)->Arg (1)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (THE_NB_FRAMES);

BENCHMARK (BM_Appearances)->ArgNames ({ "batched", "colours" })->ArgsProduct ({ { 1, 0 }, { 8, 1000, 2000, 10000 } })
    ->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (THE_NB_FRAMES);

BENCHMARK_MAIN();
