// The glyph cache and the text-shape factory cache.
// - BM_TextCold: a 1,000-character text laid out, built and meshed by a fresh
//   glyph maker (every glyph built and meshed once, then placed again).
// - BM_TextWarm: the same text on a maker whose glyphs are cached and meshed:
//   layout and placement only.
// - BM_DrawingTexts: the boxes and shapes of a drawing's 600 texts in 4 font
//   sizes with repeated strings, through a fresh factory cache per pass; the
//   counters give the cache's hit rate over the pass and the glyphs built.
#include <movri/Font_BRepGlyphMaker.hxx>
#include <movri/Font_FontProperties.hxx>
#include <movri/ModelPrs_ResourceManager.hxx>
#include <movri/TextAlgo_BRepTextBuilder.hxx>
#include <movri/TextAlgo_TextShapeFactory.hxx>
#include <movri/TextAlgo_TextShapeFactoryCache.hxx>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace movri;
using namespace movri::internal;

namespace {

//! 1,000 characters: words of a 62-character alphabet with spaces and line feeds.
const Base_UTF16String& LongText()
{
    static const Base_UTF16String THE_TEXT = [] {
        const std::string anAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
        std::string aText;
        for (std::size_t i = 0; aText.size() < 1000; ++i) {
            aText += anAlphabet[(i * 7) % anAlphabet.size()];
            if (i % 9 == 8) {
                aText += (i % 72 == 71) ? '\n' : ' ';
            }
        }
        aText.resize (1000);
        return Base_UTF16String (aText);
    }();
    return THE_TEXT;
}

Handle(Font_BRepGlyphMaker) NewMaker()
{
    return new Font_BRepGlyphMaker (ModelPrs_ResourceManager::Instance().Path ("fonts/font.ttf"), 12., 0);
}

void BM_TextCold (benchmark::State& theState)
{
    TextAlgo_BRepTextBuilder aBuilder;
    for (auto _ : theState) {
        theState.PauseTiming();
        const Handle(Font_BRepGlyphMaker) aMaker = NewMaker();
        theState.ResumeTiming();
        benchmark::DoNotOptimize (aBuilder.Perform (aMaker, LongText(), ModelData_TextProperties::TopLeft,
                                                    ModelData_Axis3Placement()));
        theState.counters["glyphs"] = static_cast<double> (aMaker->NumberOfCachedGlyphs());
    }
}

void BM_TextWarm (benchmark::State& theState)
{
    TextAlgo_BRepTextBuilder aBuilder;
    const Handle(Font_BRepGlyphMaker) aMaker = NewMaker();
    aBuilder.Perform (aMaker, LongText(), ModelData_TextProperties::TopLeft, ModelData_Axis3Placement());
    for (auto _ : theState) {
        benchmark::DoNotOptimize (aBuilder.Perform (aMaker, LongText(), ModelData_TextProperties::TopLeft,
                                                    ModelData_Axis3Placement()));
    }
}

struct DrawingText
{
    Base_UTF16String Text;
    double           Size;
};

//! A drawing's texts: dimension values and notes, most of them repeated.
const std::vector<DrawingText>& DrawingTexts()
{
    static const std::vector<DrawingText> THE_TEXTS = [] {
        const char* aStrings[] = { "12.5", "R4", "M8x1.25", "SECTION A-A", "DETAIL B", "0.02", "45\xC2\xB0", "2x 6.6" };
        const double aSizes[] = { 2.5, 3.5, 5., 7. };
        std::vector<DrawingText> aTexts;
        for (int i = 0; i < 600; ++i) {
            aTexts.push_back ({ Base_UTF16String (aStrings[(i * 5) % 8]), aSizes[(i * 3) % 4] });
        }
        return aTexts;
    }();
    return THE_TEXTS;
}

void BM_DrawingTexts (benchmark::State& theState)
{
    double aHitRate = 0., aGlyphs = 0.;
    for (auto _ : theState) {
        TextAlgo_TextShapeFactoryCache aCache;
        std::size_t aRequests = 0;
        for (const DrawingText& aText : DrawingTexts()) {
            const std::shared_ptr<TextAlgo_TextShapeFactory> aFactory =
                aCache.FindOrCreateFactory (Font_FontProperties (aText.Size));
            ++aRequests;
            if (aFactory) {
                benchmark::DoNotOptimize (aFactory->TextShape (aText.Text, ModelData_TextProperties::BottomLeft));
            }
        }
        theState.PauseTiming();
        aHitRate = 1. - static_cast<double> (aCache.Size()) / static_cast<double> (aRequests);
        aGlyphs = 0.;
        for (const double aSize : { 2.5, 3.5, 5., 7. }) {
            aGlyphs += static_cast<double> (aCache.FindOrCreateFactory (Font_FontProperties (aSize))->GlyphMaker()->NumberOfCachedGlyphs());
        }
        theState.ResumeTiming();
    }
    theState.counters["factory_hit_rate"] = aHitRate;
    theState.counters["glyphs_built"] = aGlyphs;
    theState.counters["texts"] = static_cast<double> (DrawingTexts().size());
}

}

BENCHMARK (BM_TextCold)->Unit (benchmark::kMillisecond)->MinTime (2.0);
BENCHMARK (BM_TextWarm)->Unit (benchmark::kMillisecond)->MinTime (2.0);
BENCHMARK (BM_DrawingTexts)->Unit (benchmark::kMillisecond)->MinTime (2.0);

BENCHMARK_MAIN();
