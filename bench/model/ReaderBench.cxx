// Reading a B-rep file: our reader (a checking pass over the text alongside
// OCCT's reader, which makes every curve and surface record once on threads of
// its own, and checks of the shapes made) against
// OCCT's BRepTools::Read alone on the same file, a compound of 400 solids
// with planes, cylinders, cones, spheres, tori and B-spline fillets, and on
// the sample parts OCCT installs, where they are.
#include <movri/core/ModelData_BRepReader.hxx>
#include <movri/core/ModelData_Model.hxx>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

using namespace movri;

namespace {

//! The file, written once per run and removed at exit.
const std::string& BRepFile()
{
    static const struct File
    {
        std::string Path = "/tmp/movri_reader_bench_" + std::to_string (::getpid()) + ".brep";
        File()
        {
            const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (2., 2., 2.).Shape();
            BRepFilletAPI_MakeFillet aFillet (aBox);
            TopTools_IndexedMapOfShape anEdges;
            TopExp::MapShapes (aBox, TopAbs_EDGE, anEdges);
            for (int i = 1; i <= anEdges.Extent(); ++i) {
                aFillet.Add (0.3, TopoDS::Edge (anEdges (i)));
            }
            const TopoDS_Shape aParts[] = { aFillet.Shape(), BRepPrimAPI_MakeCone (1., 0.5, 2.).Shape(),
                                            BRepPrimAPI_MakeSphere (1.).Shape(), BRepPrimAPI_MakeTorus (2., 0.5).Shape() };
            BRep_Builder aBuilder;
            TopoDS_Compound aCompound;
            aBuilder.MakeCompound (aCompound);
            for (int i = 0; i < 400; ++i) {
                // Copies, so that each solid writes its own geometry.
                aBuilder.Add (aCompound, BRepBuilderAPI_Copy (aParts[i % 4]).Shape());
            }
            BRepTools::Write (aCompound, Path.c_str());
        }
        ~File() { std::remove (Path.c_str()); }
    } THE_FILE;
    return THE_FILE.Path;
}

void BM_ReadBRepOurs (benchmark::State& theState)
{
    const std::string& aPath = BRepFile();
    for (auto _ : theState) {
        benchmark::DoNotOptimize (ModelData_BRepReader::Read (aPath));
    }
}

void BM_ReadBRepPlainOCCT (benchmark::State& theState)
{
    const std::string& aPath = BRepFile();
    for (auto _ : theState) {
        TopoDS_Shape aShape;
        BRep_Builder aBuilder;
        BRepTools::Read (aShape, aPath.c_str(), aBuilder);
        benchmark::DoNotOptimize (aShape);
    }
}

void BM_ReadSampleOurs (benchmark::State& theState, const std::string& thePath)
{
    for (auto _ : theState) {
        benchmark::DoNotOptimize (ModelData_BRepReader::Read (thePath));
    }
}

void BM_ReadSamplePlainOCCT (benchmark::State& theState, const std::string& thePath)
{
    for (auto _ : theState) {
        TopoDS_Shape aShape;
        BRep_Builder aBuilder;
        BRepTools::Read (aShape, thePath.c_str(), aBuilder);
        benchmark::DoNotOptimize (aShape);
    }
}

}

BENCHMARK (BM_ReadBRepOurs)->Unit (benchmark::kMillisecond)->UseRealTime();
BENCHMARK (BM_ReadBRepPlainOCCT)->Unit (benchmark::kMillisecond)->UseRealTime();

int main (int theArgc, char** theArgv)
{
    // Each sample part side by side with OCCT's reader alone.
    const char* const aSamples[] = { "Motor-c", "CrankArm", "Top", "Bottom", "Room" };
    for (const char* aSample : aSamples) {
        const std::string aPath = std::string ("/usr/share/opencascade/data/occ/") + aSample + ".brep";
        if (std::filesystem::is_regular_file (aPath)) {
            benchmark::RegisterBenchmark ((std::string ("BM_ReadSampleOurs/") + aSample).c_str(), BM_ReadSampleOurs, aPath)
                ->Unit (benchmark::kMillisecond)->UseRealTime();
            benchmark::RegisterBenchmark ((std::string ("BM_ReadSamplePlainOCCT/") + aSample).c_str(), BM_ReadSamplePlainOCCT, aPath)
                ->Unit (benchmark::kMillisecond)->UseRealTime();
        }
    }
    benchmark::Initialize (&theArgc, theArgv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
