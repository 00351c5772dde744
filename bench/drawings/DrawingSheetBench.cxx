// A drawing sheet of 1,000 linear dimensions and 100 hatched rectangles with
// a hole each, shown in an off-screen view (run it under an X server).
// - BM_DrawingSheetFirstUpdate: a new scene of the sheet, its first Update:
//   label sets and texts of the dimensions, meshed and textured hatch faces,
//   display.
// - BM_DrawingSheetAppearanceChange: the whole sheet's colour changes (the
//   sheet's root node), Update and a picture: every object is recoloured and
//   redrawn from the arrays built before.
// The counter "per_element" is the time per drawing element.

#include "DrawingGeometry2d.hxx"
#include "drawings/DrawingTestTools.hxx"
#include "ModelPrs_FontRegistration.hxx"

#include <movri/ModelPrs_OffscreenViewPort.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneNodeFactory.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_DrawingHatch.hxx>
#include <movri/core/ModelData_DrawingLinearDimension.hxx>
#include <movri/core/ModelData_DrawingPiecewiseContour.hxx>
#include <movri/core/ModelData_DrawingSheet.hxx>
#include <movri/core/ModelData_DrawingText.hxx>
#include <movri/core/ModelData_DrawingView.hxx>

#include <benchmark/benchmark.h>

using namespace movri;
using namespace movri::internal;

namespace {

using movri::test::Rectangle;

constexpr int THE_DIMENSIONS = 1000;
constexpr int THE_HATCHES = 100;
constexpr int THE_COLUMNS = 25;
constexpr double THE_CELL = 40.;

// Dimensions fill a block of 25 columns and 40 rows, and the hatches stand in 10 columns above it.
// Both blocks are about 1,000 units wide.
ModelData_DrawingSheet MakeSheet()
{
    ModelData_DrawingView aView (Base_UTF16String ("Sheet view"));
    for (int i = 0; i < THE_DIMENSIONS; ++i) {
        const double aX = (i % THE_COLUMNS) * THE_CELL, aY = (i / THE_COLUMNS) * THE_CELL;
        // Lengths run from 20 to 26, so a dimension stays inside its 40-unit cell. For i = 30 the
        // cell is column 5, row 1: the origin is (200, 40) and the length 22.
        const double aLength = 20. + (i % 7);
        ModelData_DrawingLinearDimension aDimension (ModelData_Point2d (aX, aY), ModelData_Point2d (aX + aLength, aY),
                                                     ModelData_Point2d (aX, aY + 10.));
        aDimension.SetRotation (0);
        aDimension.SetMeasurementValue (aLength);
        aDimension.SetText (ModelData_DrawingText (Base_UTF16String (""), ModelData_Point2d (aX + aLength * 0.5, aY + 10.),
                                                   ModelData_TextProperties (3.f, ModelData_TextProperties::MiddleCenter)));
        aView.AddElement (aDimension);
    }
    // One row more than the dimensions take: (1000 / 25 + 1) * 40 = 1640. The last dimension row
    // starts at 1560, so the hatches stay clear of it.
    const double aTop = (THE_DIMENSIONS / THE_COLUMNS + 1) * THE_CELL;
    for (int i = 0; i < THE_HATCHES; ++i) {
        const double aX = (i % 10) * 100., aY = aTop + (i / 10) * 60.;
        // The first argument cycles through 1 to 8, so neighbouring hatches differ.
        ModelData_DrawingHatch aHatch (1 + i % 8, 0);
        aHatch.AddContour (Rectangle (aX, aY, aX + 80., aY + 50.), 1);
        // The hole is 20 by 20 and centred in the 80 by 50 outer rectangle. The last argument
        // tells the contours apart: 1 for the outer one, 0 for the hole.
        aHatch.AddContour (Rectangle (aX + 30., aY + 15., aX + 50., aY + 35.), 0);
        aView.AddElement (aHatch);
    }
    ModelData_DrawingSheet aSheet (Base_UTF16String ("Benchmark sheet"));
    aSheet.AddView (aView);
    return aSheet;
}

// Members are destroyed in reverse order, so the view port goes before the scene it was attached
// to.
struct SheetScene
{
    ModelPrs_Scene             Scene;
    ModelPrs_OffscreenViewPort ViewPort;
    ModelPrs_SceneNode         Root;

    // Builds the sheet and connects it to the view port, but leaves the first Update to the
    // caller, who can then time it. On false the caller must stop, as there is no view to display
    // in.
    bool Attach()
    {
        Root = ModelPrs_SceneNodeFactory().CreateGraph (MakeSheet());
        Root.SetAppearance (ModelData_Appearance (ModelData_Color (0.2f, 0.2f, 0.2f, 1.f)));
        Scene.AddRoot (Root);
        if (!ViewPort.AttachToScene (Scene)) {
            return false;
        }
        ViewPort.Resize (800, 600);
        return true;
    }
};

// Call it after the loop, when the iteration count is final. The inverted rate is time divided by
// elements: 3 iterations of 1,100 elements in 3.3 s give 1 ms per element.
void SetPerElement (benchmark::State& theState)
{
    theState.counters["per_element"] = benchmark::Counter (static_cast<double> (THE_DIMENSIONS + THE_HATCHES) * theState.iterations(),
                                                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_DrawingSheetFirstUpdate (benchmark::State& theState)
{
    ModelPrs_FontRegistration::RegisterEmbeddedFonts();
    for (auto _ : theState) {
        theState.PauseTiming();
        auto aSheet = std::make_unique<SheetScene>();
        if (!aSheet->Attach()) {
            theState.SkipWithError ("no off-screen view (is there an X server?)");
            // Leaving the loop early is allowed only because SkipWithError was called first.
            return;
        }
        theState.ResumeTiming();
        aSheet->Scene.Update();
        // Wait is timed too, so that work still pending when Update returns is counted.
        aSheet->Scene.Wait();
        theState.PauseTiming();
        aSheet.reset();
        theState.ResumeTiming();
    }
    SetPerElement (theState);
}

void BM_DrawingSheetAppearanceChange (benchmark::State& theState)
{
    ModelPrs_FontRegistration::RegisterEmbeddedFonts();
    SheetScene aSheet;
    if (!aSheet.Attach()) {
        theState.SkipWithError ("no off-screen view (is there an X server?)");
        return;
    }
    // The first build of the sheet happens here, outside the loop, so the passes measure only the
    // recolouring.
    aSheet.Scene.Update();
    aSheet.Scene.Wait();
    int aPass = 0;
    for (auto _ : theState) {
        // The red value alternates between 0.8 and 0.1, so each pass is a real change. The first
        // one is as well, since Attach sets 0.2.
        const float aShade = (++aPass % 2) ? 0.8f : 0.1f;
        aSheet.Root.SetAppearance (ModelData_Appearance (ModelData_Color (aShade, 0.1f, 0.1f, 1.f)));
        aSheet.Scene.Update();
        aSheet.Scene.Wait();
        benchmark::DoNotOptimize (aSheet.ViewPort.GrabToPixMap());
    }
    SetPerElement (theState);
}

}

// The fixed counts bound the run, because each iteration here also builds a whole sheet while the
// timer is paused.
BENCHMARK (BM_DrawingSheetFirstUpdate)->Unit (benchmark::kMillisecond)->Iterations (3);
BENCHMARK (BM_DrawingSheetAppearanceChange)->Unit (benchmark::kMillisecond)->Iterations (5);

BENCHMARK_MAIN();
