// Writing a 1920 x 1080 picture as a bitmap file: the render example's writer
// against OCCT's (Image_AlienPixMap::Save of the picture as a dump gives it).

#include "RenderImageWriter.hxx"

#include <movri/core/ModelData_PixMap.hxx>

#include <Image_AlienPixMap.hxx>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

using namespace movri;

namespace {

constexpr std::size_t THE_WIDTH = 1920, THE_HEIGHT = 1080;

// The name keeps the two benchmarks' files apart.
std::string OutPath (const char* theName)
{
    return std::string ("/tmp/movri_bench_") + theName + ".bmp";
}

void BM_RenderImageWriterBmp (benchmark::State& theState)
{
    ModelData_PixMap aPicture (THE_WIDTH, THE_HEIGHT, ModelData_PF_RGBA);
    for (std::size_t i = 0; i < aPicture.DataSize(); ++i) {
        // The cast keeps the low 8 bits, so i = 37 gives 259 - 256 = 3. As 7 is odd, any 256
        // consecutive bytes take every value once.
        aPicture.ChangeData()[i] = static_cast<std::uint8_t> (i * 7);
    }
    const std::string aPath = OutPath ("ours");
    for (auto _ : theState) {
        std::string anError;
        if (!WriteRenderImage (aPicture, aPath, anError)) {
            theState.SkipWithError (anError.c_str());
        }
    }
    // Each iteration overwrites the same file; it is deleted after the loop, outside the timing.
    std::remove (aPath.c_str());
}
BENCHMARK (BM_RenderImageWriterBmp)->Unit (benchmark::kMillisecond);

void BM_OcctImageWriterBmp (benchmark::State& theState)
{
    Image_AlienPixMap anImage;
    anImage.InitZero (Image_Format_BGRA, THE_WIDTH, THE_HEIGHT);
    // Filled row by row through ChangeRow, so that padding at a row's end would not matter.
    // Restarting i in each row does not break the pattern: a row holds 4 * 1920 = 7680 = 30 * 256
    // bytes, after which the sequence is back at 0 anyway.
    for (std::size_t y = 0; y < THE_HEIGHT; ++y) {
        Standard_Byte* aRow = anImage.ChangeRow (y);
        for (std::size_t i = 0; i < 4 * THE_WIDTH; ++i) {
            aRow[i] = static_cast<Standard_Byte> (i * 7);
        }
    }
    const std::string aPath = OutPath ("occt");
    for (auto _ : theState) {
        if (!anImage.Save (TCollection_AsciiString (aPath.c_str()))) {
            theState.SkipWithError ("Image_AlienPixMap::Save failed");
        }
    }
    std::remove (aPath.c_str());
}
BENCHMARK (BM_OcctImageWriterBmp)->Unit (benchmark::kMillisecond);

}

BENCHMARK_MAIN();
