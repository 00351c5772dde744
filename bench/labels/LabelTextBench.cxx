// Meshing label texts: 1,000 labels of 20 characters each, placed along
// different directions, as a label object builds them.
// - BM_LabelTextsFirstBuild: through a font the cache has not loaded yet (a
//   size of its own per pass): the font loads and every glyph is outlined and
//   meshed once, then the texts are laid out, placed and measured.
// - BM_LabelTextsWarmFont: the same through a cached font whose glyphs are
//   meshed already: layout, placement and the text box only.
// The counter "per_label" is the time per label.
#include "ModelPrs_FontRegistration.hxx"

#include <movri/ModelPrs_LabelData.hxx>
#include <movri/ModelPrs_OCCTextInteractiveObjectBuilder.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace movri;
using namespace movri::internal;

namespace {

constexpr int THE_LABELS = 1000;
constexpr int THE_CHARACTERS = 20;

//! The labels of one pass at a font size: 20 characters of a 62-character
//! alphabet each, every label turned by its own angle in the XOY plane.
std::vector<std::shared_ptr<ModelPrs_LabelData> > Labels (double theSize)
{
    static const std::string THE_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::vector<std::shared_ptr<ModelPrs_LabelData> > aLabels;
    for (int i = 0; i < THE_LABELS; ++i) {
        std::string aText;
        for (int k = 0; k < THE_CHARACTERS; ++k) {
            aText += (k % 7 == 6) ? ' ' : THE_ALPHABET[(i * 13 + k * 7) % THE_ALPHABET.size()];
        }
        auto aLabel = std::make_shared<ModelPrs_LabelData>();
        aLabel->text = Base_UTF16String (aText);
        aLabel->position = ModelData_Point (0., 10. * i, 0.);
        const double anAngle = 0.01 * i;
        aLabel->textDirection = ModelData_Direction (std::cos (anAngle), std::sin (anAngle), 0.);
        aLabel->textProperties = ModelData_TextProperties (static_cast<float> (theSize), ModelData_TextProperties::BottomLeft);
        aLabels.push_back (aLabel);
    }
    return aLabels;
}

void Build (benchmark::State& theState, const std::vector<std::shared_ptr<ModelPrs_LabelData> >& theLabels)
{
    ModelPrs_OCCTextInteractiveObjectBuilder aBuilder;
    for (const std::shared_ptr<ModelPrs_LabelData>& aLabel : theLabels) {
        if (!aBuilder.PrecomputeText (aLabel)) {
            theState.SkipWithError ("a label text was not built");
            return;
        }
    }
    benchmark::DoNotOptimize (aBuilder.Shapes().data());
}

void SetPerLabel (benchmark::State& theState)
{
    theState.counters["per_label"] = benchmark::Counter (static_cast<double> (THE_LABELS) * theState.iterations(),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_LabelTextsFirstBuild (benchmark::State& theState)
{
    ModelPrs_FontRegistration::RegisterEmbeddedFonts();
    int aPass = 0;
    for (auto _ : theState) {
        theState.PauseTiming();
        // A size no pass used before: the cache loads a new font, whose glyphs
        // are outlined and meshed afresh.
        const std::vector<std::shared_ptr<ModelPrs_LabelData> > aLabels = Labels (3. + 0.01 * ++aPass);
        theState.ResumeTiming();
        Build (theState, aLabels);
    }
    SetPerLabel (theState);
}

void BM_LabelTextsWarmFont (benchmark::State& theState)
{
    ModelPrs_FontRegistration::RegisterEmbeddedFonts();
    const std::vector<std::shared_ptr<ModelPrs_LabelData> > aLabels = Labels (2.5);
    Build (theState, aLabels);
    for (auto _ : theState) {
        Build (theState, aLabels);
    }
    SetPerLabel (theState);
}

}

BENCHMARK (BM_LabelTextsFirstBuild)->Unit (benchmark::kMillisecond)->Iterations (5);
BENCHMARK (BM_LabelTextsWarmFont)->Unit (benchmark::kMillisecond);

BENCHMARK_MAIN();
