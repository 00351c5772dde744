// The render example's whole job (read a B-rep file, build the scene and the
// presentations, frame, render once, write a 1920 x 1080 PNG) against the
// plain OCCT program of PlainRender.hxx on the same file (mesh as the library
// does, one AIS_Shape per body shaded with face boundaries, FitAll, one
// picture), run alternately in the same iterations. Each side keeps what a
// process sets up once (the library its renderer's graphic driver, the plain
// side its PlainRenderer) across iterations. The benchmark's time is the
// example's; the counters give plain OCCT's time, the ratio, and each side's
// split. Run under xvfb-run. Whole processes are compared by
// compare_processes.sh (render against render_plain).
//
// Models: generated parts (an assembly-like compound of 36 boxes, cylinders
// and spheres, unmeshed) and a meshed plate of a few hundred faces (holes and
// bosses, stored with its triangulation).

#include "PlainRender.hxx"
#include "RenderJob.hxx"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <gp_Ax2.hxx>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

const unsigned int THE_WIDTH = 1920, THE_HEIGHT = 1080;

using Clock = std::chrono::steady_clock;

double SecondsSince (Clock::time_point theStart)
{
    return std::chrono::duration<double> (Clock::now() - theStart).count();
}

std::string TempPath (const std::string& theName)
{
    return "/tmp/movri_bench_job_" + std::to_string (::getpid()) + "_" + theName;
}

//! 36 separate solids on a grid: boxes, cylinders and spheres, without meshes.
TopoDS_Shape GeneratedParts()
{
    BRep_Builder aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j) {
            const gp_Pnt aCorner (i * 30., j * 30., 0.);
            switch ((i + j) % 3) {
                case 0:
                    aBuilder.Add (aCompound, BRepPrimAPI_MakeBox (aCorner, 20., 20., 10. + i * 4.).Shape());
                    break;
                case 1:
                    aBuilder.Add (aCompound, BRepPrimAPI_MakeCylinder (gp_Ax2 (aCorner.Translated (gp_Vec (10., 10., 0.)), gp::DZ()),
                                                                       9., 15. + j * 3.).Shape());
                    break;
                default:
                    aBuilder.Add (aCompound, BRepPrimAPI_MakeSphere (aCorner.Translated (gp_Vec (10., 10., 10.)), 10.).Shape());
                    break;
            }
        }
    }
    return aCompound;
}

//! A plate with 12 x 12 holes and 6 x 6 bosses (a few hundred faces), meshed.
TopoDS_Shape MeshedPlate()
{
    TopoDS_Shape aPlate = BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 0.), 240., 240., 10.).Shape();
    TopTools_ListOfShape aHoles, aBosses;
    for (int i = 0; i < 12; ++i) {
        for (int j = 0; j < 12; ++j) {
            aHoles.Append (BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (10. + i * 20., 10. + j * 20., -1.), gp::DZ()), 4., 12.).Shape());
        }
    }
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j) {
            aBosses.Append (BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (20. + i * 40., 20. + j * 40., 9.), gp::DZ()), 6., 8.).Shape());
        }
    }
    BRepAlgoAPI_Cut aCut;
    TopTools_ListOfShape anArguments;
    anArguments.Append (aPlate);
    aCut.SetArguments (anArguments);
    aCut.SetTools (aHoles);
    aCut.Build();
    BRepAlgoAPI_Fuse aFuse;
    anArguments.Clear();
    anArguments.Append (aCut.Shape());
    aFuse.SetArguments (anArguments);
    aFuse.SetTools (aBosses);
    aFuse.Build();
    const TopoDS_Shape aShape = aFuse.Shape();
    BRepMesh_IncrementalMesh (aShape, 0.2, Standard_False, 0.5, Standard_True);
    return aShape;
}

//! The model file of a benchmark, written once per process.
const std::string& ModelFile (int theKind)
{
    static const std::string THE_FILES[2] = {
        [] { const std::string aPath = TempPath ("parts.brep"); BRepTools::Write (GeneratedParts(), aPath.c_str()); return aPath; }(),
        [] { const std::string aPath = TempPath ("plate.brep"); BRepTools::Write (MeshedPlate(), aPath.c_str()); return aPath; }() };
    return THE_FILES[theKind];
}

// ---- side by side ------------------------------------------------------------

void BM_RenderJob (benchmark::State& theState)
{
    const std::string& aModel = ModelFile (static_cast<int> (theState.range (0)));
    const std::string anOut = TempPath ("job.png"), aPlainOut = TempPath ("plain.png");
    RenderOptions anOptions;
    anOptions.Model = aModel;
    anOptions.Out = anOut;
    anOptions.Width = THE_WIDTH;
    anOptions.Height = THE_HEIGHT;

    RenderTimes aJob;
    PlainTimes aPlain;
    // Made once, as a process does: the library keeps its graphic driver too.
    static const PlainRenderer aPlainRenderer;
    double aJobTotal = 0., aPlainTotal = 0.;
    for (auto _ : theState) {
        RenderTimes aTimes;
        RenderHooks aHooks;
        aHooks.Times = &aTimes;
        std::ostringstream anErrors;
        const Clock::time_point aStart = Clock::now();
        if (RunRender (anOptions, anErrors, aHooks) != RenderExit_Written) {
            theState.SkipWithError (("the render job failed: " + anErrors.str()).c_str());
            break;
        }
        const double aSeconds = SecondsSince (aStart);
        theState.SetIterationTime (aSeconds);
        aJobTotal += aSeconds;
        aJob.Read += aTimes.Read; aJob.Scene += aTimes.Scene; aJob.Mesh += aTimes.Mesh; aJob.View += aTimes.View;
        aJob.Presentations += aTimes.Presentations; aJob.Framing += aTimes.Framing;
        aJob.Render += aTimes.Render; aJob.Encode += aTimes.Encode;

        PlainTimes aPlainTimes;
        const Clock::time_point aPlainStart = Clock::now();
        if (!aPlainRenderer.Render (aModel, aPlainOut, THE_WIDTH, THE_HEIGHT, aPlainTimes)) {
            theState.SkipWithError ("the plain OCCT render failed");
            break;
        }
        aPlainTotal += SecondsSince (aPlainStart);
        aPlain.Read += aPlainTimes.Read; aPlain.Mesh += aPlainTimes.Mesh; aPlain.View += aPlainTimes.View; aPlain.Presentations += aPlainTimes.Presentations;
        aPlain.Framing += aPlainTimes.Framing; aPlain.Render += aPlainTimes.Render; aPlain.Encode += aPlainTimes.Encode;
    }
    const double n = static_cast<double> (theState.iterations());
    if (n > 0. && aPlainTotal > 0.) {
        auto aMs = [n] (double theSeconds) { return benchmark::Counter (1000. * theSeconds / n); };
        theState.counters["ratio"] = aJobTotal / aPlainTotal;
        theState.counters["occt_ms"] = aMs (aPlainTotal);
        theState.counters["read_ms"] = aMs (aJob.Read);
        theState.counters["scene_ms"] = aMs (aJob.Scene);
        theState.counters["mesh_ms"] = aMs (aJob.Mesh);
        theState.counters["view_ms"] = aMs (aJob.View);
        theState.counters["prs_ms"] = aMs (aJob.Presentations);
        theState.counters["frame_ms"] = aMs (aJob.Framing);
        theState.counters["render_ms"] = aMs (aJob.Render);
        theState.counters["encode_ms"] = aMs (aJob.Encode);
        theState.counters["occt_read_ms"] = aMs (aPlain.Read);
        theState.counters["occt_mesh_ms"] = aMs (aPlain.Mesh);
        theState.counters["occt_view_ms"] = aMs (aPlain.View);
        theState.counters["occt_prs_ms"] = aMs (aPlain.Presentations);
        theState.counters["occt_fit_ms"] = aMs (aPlain.Framing);
        theState.counters["occt_render_ms"] = aMs (aPlain.Render);
        theState.counters["occt_encode_ms"] = aMs (aPlain.Encode);
    }
    std::remove (anOut.c_str());
    std::remove (aPlainOut.c_str());
}

}

BENCHMARK (BM_RenderJob)->ArgName ("model")->Arg (0)->Arg (1)->UseManualTime()->Unit (benchmark::kMillisecond)->Iterations (8);

BENCHMARK_MAIN();
