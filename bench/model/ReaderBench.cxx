// Reading a B-rep file: our reader (a checking pass over the text alongside
// OCCT's reader, which makes every curve and surface record once on threads of
// its own, and checks of the shapes made) against
// OCCT's BRepTools::Read alone on the same file, a compound of 400 solids
// with planes, cylinders, cones, spheres, tori and B-spline fillets, and on
// the sample parts OCCT installs, where they are; and on files of many
// locations, where the time must grow with the file.
// Reading a binary STL file of a wavy grid (one vertex table, the records
// read on every core) against OCCT's RWStl::ReadFile, which also merges
// equal vertices, where OCCT's data exchange libraries are there.
#include <movri/core/ModelData_BRepReader.hxx>
#include <movri/core/ModelData_Model.hxx>
#include <movri/core/ModelData_STLReader.hxx>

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

#if defined(MOVRI_BENCH_HAS_RWSTL)
#include <Poly_Triangulation.hxx>
#include <RWStl.hxx>
#endif

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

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

//! A binary STL file of a grid of THE_STL_CELLS x THE_STL_CELLS cells, two
//! triangles each, over a wavy height field; written once per run and removed at exit.
constexpr int THE_STL_CELLS = 512;
constexpr double THE_STL_WAVE_HEIGHT = 0.05, THE_STL_WAVES_X = 12., THE_STL_WAVES_Y = 9.;
constexpr std::size_t THE_STL_HEADER_SIZE = 80;
constexpr int THE_STL_RECORD_FLOATS = 12;  //!< a normal and three corners
constexpr std::size_t THE_STL_ATTRIBUTE_BYTES = 2;

const std::string& STLFile()
{
    static const struct File
    {
        std::string Path = "/tmp/movri_reader_bench_" + std::to_string (::getpid()) + ".stl";
        File()
        {
            const int n = THE_STL_CELLS;
            auto aHeight = [n] (int i, int j) {
                return static_cast<float> (THE_STL_WAVE_HEIGHT * n * std::sin (i * THE_STL_WAVES_X / n)
                                           * std::cos (j * THE_STL_WAVES_Y / n));
            };
            std::ofstream aFile (Path, std::ios::binary);
            const std::string aHeader (THE_STL_HEADER_SIZE, ' ');
            aFile.write (aHeader.data(), static_cast<std::streamsize> (aHeader.size()));
            const std::uint32_t aCount = 2u * n * n;
            aFile.write (reinterpret_cast<const char*> (&aCount), sizeof (aCount));
            std::vector<char> aRecords;
            for (int j = 0; j < n; ++j) {
                for (int i = 0; i < n; ++i) {
                    const float aCorners[4][3] = { { float (i), float (j), aHeight (i, j) },
                                                   { float (i + 1), float (j), aHeight (i + 1, j) },
                                                   { float (i + 1), float (j + 1), aHeight (i + 1, j + 1) },
                                                   { float (i), float (j + 1), aHeight (i, j + 1) } };
                    const int aTriangles[2][3] = { { 0, 1, 2 }, { 0, 2, 3 } };
                    for (const auto& aTriangle : aTriangles) {
                        // The normal is left zero: readers take the corner order.
                        float aRecord[THE_STL_RECORD_FLOATS] = {};
                        for (int k = 0; k < 3; ++k) {
                            std::memcpy (aRecord + 3 + 3 * k, aCorners[aTriangle[k]], sizeof (aCorners[0]));
                        }
                        const char* aBytes = reinterpret_cast<const char*> (aRecord);
                        aRecords.insert (aRecords.end(), aBytes, aBytes + sizeof (aRecord));
                        aRecords.insert (aRecords.end(), THE_STL_ATTRIBUTE_BYTES, '\0');
                    }
                }
            }
            aFile.write (aRecords.data(), static_cast<std::streamsize> (aRecords.size()));
        }
        ~File() { std::remove (Path.c_str()); }
    } THE_FILE;
    return THE_FILE.Path;
}

void BM_ReadSTLOurs (benchmark::State& theState)
{
    const std::string& aPath = STLFile();
    for (auto _ : theState) {
        benchmark::DoNotOptimize (ModelData_STLReader::Read (aPath));
    }
}

#if defined(MOVRI_BENCH_HAS_RWSTL)
void BM_ReadSTLPlainOCCT (benchmark::State& theState)
{
    const std::string& aPath = STLFile();
    for (auto _ : theState) {
        benchmark::DoNotOptimize (RWStl::ReadFile (aPath.c_str()));
    }
}
#endif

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

//! Factors of each product of bm_ReadBRepLocations: as long as the longest chains of OCCT's sample parts.
constexpr int THE_NB_FACTORS = 30;

//! A file of one edge placed by the last of theNbProducts locations, each a
//! product of THE_NB_FACTORS translations (the first to a power of its own, so
//! that no two are equal), written on first use and removed at exit.
const std::string& LocationsFile (int theNbProducts)
{
    struct File
    {
        std::string Path;
        ~File() { std::remove (Path.c_str()); }
    };
    static std::map<int, File> THE_FILES;
    File& aFile = THE_FILES[theNbProducts];
    if (!aFile.Path.empty()) {
        return aFile.Path;
    }
    aFile.Path = "/tmp/movri_reader_bench_" + std::to_string (::getpid()) + "_" + std::to_string (theNbProducts) + ".brep";
    std::ostringstream aText;
    aText << "CASCADE Topology V1, (c) Matra-Datavision\nLocations " << THE_NB_FACTORS + theNbProducts << "\n";
    for (int i = 1; i <= THE_NB_FACTORS; ++i) {
        aText << "1\n1 0 0 " << i << "\n0 1 0 " << i % 3 << "\n0 0 1 0\n";
    }
    for (int i = 0; i < theNbProducts; ++i) {
        aText << "2 1 " << i + 2;
        for (int aFactor = 2; aFactor <= THE_NB_FACTORS; ++aFactor) {
            aText << " " << aFactor << " 1";
        }
        aText << " 0\n";
    }
    aText << "Curve2ds 0\nCurves 1\n1 0 0 0 1 0 0\nPolygon3D 0\nPolygonOnTriangulations 0\nSurfaces 0\nTriangulations 0\n\n"
          << "TShapes 3\nVe\n1e-07\n0 0 0\n0 0\n\n0101101\n*\nVe\n1e-07\n1 0 0\n0 0\n\n0101101\n*\n"
          << "Ed\n 1e-07 1 1 0\n1  1 0 0 1\n0\n\n1101000\n+3 0 -2 0 *\n\n+1 " << THE_NB_FACTORS + theNbProducts << " \n";
    std::ofstream (aFile.Path) << aText.str();
    return aFile.Path;
}

//! Locations as OCCT's writer gives them, in growing numbers: the time grows with the file.
void BM_ReadBRepLocationsOurs (benchmark::State& theState)
{
    const std::string& aPath = LocationsFile (static_cast<int> (theState.range (0)));
    for (auto _ : theState) {
        benchmark::DoNotOptimize (ModelData_BRepReader::Read (aPath));
    }
    theState.SetComplexityN (theState.range (0));
}

void BM_ReadBRepLocationsPlainOCCT (benchmark::State& theState)
{
    const std::string& aPath = LocationsFile (static_cast<int> (theState.range (0)));
    for (auto _ : theState) {
        TopoDS_Shape aShape;
        BRep_Builder aBuilder;
        BRepTools::Read (aShape, aPath.c_str(), aBuilder);
        benchmark::DoNotOptimize (aShape);
    }
    theState.SetComplexityN (theState.range (0));
}

}

BENCHMARK (BM_ReadBRepLocationsOurs)->Arg (250)->Arg (1000)->Arg (4000)->Arg (16000)->Complexity (benchmark::oN)
    ->Unit (benchmark::kMillisecond)->UseRealTime();
BENCHMARK (BM_ReadBRepLocationsPlainOCCT)->Arg (250)->Arg (1000)->Arg (4000)->Arg (16000)->Complexity (benchmark::oN)
    ->Unit (benchmark::kMillisecond)->UseRealTime();
BENCHMARK (BM_ReadBRepOurs)->Unit (benchmark::kMillisecond)->UseRealTime();
BENCHMARK (BM_ReadBRepPlainOCCT)->Unit (benchmark::kMillisecond)->UseRealTime();
BENCHMARK (BM_ReadSTLOurs)->Unit (benchmark::kMillisecond)->UseRealTime();
#if defined(MOVRI_BENCH_HAS_RWSTL)
BENCHMARK (BM_ReadSTLPlainOCCT)->Unit (benchmark::kMillisecond)->UseRealTime();
#endif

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
