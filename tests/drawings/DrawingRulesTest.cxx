// The fixed rules of drawing labels and hatches: the hatch texture names, the
// room for arrowheads, the zero limits, the tie rules of the linear dimension's
// line and an underline whose text lies on the dimension line's extension.

#include "DrawingLinearDimensionLabelSetBuilder.hxx"
#include "DrawingRadialDimensionLabelSetBuilder.hxx"
#include "DrawingLabelTools.hxx"
#include "DrawingTestTools.hxx"
#include "labels/LabelTestTools.hxx"

#include <movri/ModelPrs_OCCDrawingInteractiveObject.hxx>
#include <movri/ModelPrs_ResourceManager.hxx>
#include <movri/core/ModelData_DrawingLinearDimension.hxx>
#include <movri/core/ModelData_DrawingRadialDimension.hxx>
#include <movri/core/ModelData_Line2d.hxx>
#include <movri/core/ModelData_TrimmedCurve2d.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

using namespace movri;
using namespace movri::internal;

namespace {

class DrawingRulesTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { test::RegisterLabelFonts(); }
};

}

TEST_F (DrawingRulesTest, UnderlineOfATextOnTheLinesExtensionIsDrawn)
{
    // The text's bottom corners lie on the extension of a radial dimension's
    // line: the angle at the near corner is a straight one, which rounding
    // pushes just past the arc cosine's domain for some text positions.
    const float aSize = 2.5f;
    const auto aMeasured = test::MakeLabel ("R10", aSize);
    LabelTextBoxCache aMeasuredCache;
    aMeasuredCache.label = aMeasured;
    const ModelData_Box2d aBox = LabelTextBox (aMeasuredCache);
    ASSERT_FALSE (aBox.IsInfinite());
    const double anEnd = 20.;
    double anX = 0.;
    for (int i = 0; i < 200 && anX == 0.; ++i) {
        const double aCandidate = 22. + 0.0137 * i;
        const double aToNear = aCandidate + aBox.XMin() - anEnd, aWidth = aBox.XMax() - aBox.XMin();
        const double aToFar = aCandidate + aBox.XMax() - anEnd;
        if ((aToNear * aToNear + aWidth * aWidth - aToFar * aToFar) / (2. * aToNear * aWidth) < -1.) {
            anX = aCandidate;
        }
    }
    ASSERT_NE (anX, 0.) << "no text position rounds past the domain";

    ModelData_DrawingRadialDimension aDimension (ModelData_Point2d (0., 0.), ModelData_Point2d (10., 0.),
                                                 ModelData_Point2d (anEnd, 0.));
    aDimension.SetMeasurementValue (10.);
    aDimension.SetText (ModelData_DrawingText (Base_UTF16String (""), ModelData_Point2d (anX, -aBox.YMin()),
                                               ModelData_TextProperties (aSize, ModelData_TextProperties::BottomLeft)));
    DrawingRadialDimensionLabelSetBuilder aBuilder (aDimension);
    const ModelData_Plane aPlane (0., 0., 1., 0.);
    const auto aLabel = aBuilder.BuildLabelData (aPlane);
    LabelTextBoxCache aCache;
    aCache.label = aLabel;
    const ModelData_PolyLineSet aLines = aBuilder.BuildPolyLines (aPlane, aCache);
    ASSERT_EQ (test::PolyLineCount (aLines), 2u) << "the dimension line and the underline";
    // From the line's end to the text, cut at the text's box.
    const std::string anUnderline = test::PolyLineEnds (aLines, 1);
    EXPECT_EQ (anUnderline.substr (0, 15), "(20.000,0.000)-") << anUnderline;
    EXPECT_NEAR (aLines.Coordinate (1, aLines.NumberOfVertices (1) - 1).X(), anX, 0.2) << anUnderline;
}

TEST_F (DrawingRulesTest, HatchTextureNameOfEveryPatternHasItsImage)
{
    const struct { int pattern; const char* name; } aRows[] = {
        { 0, "" },
        { 1, "ansi31" }, { 2, "ansi32" }, { 3, "ansi33" }, { 4, "ansi34" },
        { 5, "ansi35" }, { 6, "ansi36" }, { 7, "ansi37" }, { 8, "ansi38" },
        { 300, "metal" }, { 301, "nonmetal" }, { 302, "stone" }, { 303, "keramic" },
        { 304, "concrete" }, { 305, "glass" }, { 306, "liquid" }, { 307, "natural_ground" },
        { 308, "bulk_ground" }, { 309, "synthetic_stone" }, { 310, "reinforced_concrete" },
        { 311, "stressed_reinforced_concrete" }, { 312, "longitudinal_wood" }, { 313, "wood" }, { 314, "sand" },
        { -1, "ansi31" }, { 9, "ansi31" }, { 299, "ansi31" }, { 315, "ansi31" },
    };
    for (const auto& aRow : aRows) {
        const std::string aName = ModelPrs_OCCDrawingInteractiveObject::HatchTextureName (aRow.pattern, 0).ToUTF8();
        EXPECT_EQ (aName, aRow.name) << aRow.pattern;
        if (aName.empty()) {
            continue;
        }
        // A name without an image would silently leave the hatch untextured.
        const std::string aPath =
            ModelPrs_ResourceManager::Instance().Path (Base_UTF16String ("hatch/" + aName + ".png")).ToUTF8();
        EXPECT_TRUE (std::ifstream (aPath).good()) << aRow.pattern << ": " << aName << " at '" << aPath << "'";
    }
}

TEST_F (DrawingRulesTest, ArrowheadsGoInsideWhenTheLineHasNoRoomForThree)
{
    // No text: arrowheads 1 long. A straight line's parallel tangents pass the
    // tangent test, so without room the arrowheads go inside; with room the
    // element's own placement (outside) holds.
    const struct { double length; int placement; } aCases[] = { { 2.9, 0 }, { 3.1, 1 } };
    for (const auto& aCase : aCases) {
        ModelData_DrawingLinearDimension aDimension (ModelData_Point2d (0., 0.), ModelData_Point2d (aCase.length, 0.),
                                                     ModelData_Point2d (0., 1.));
        aDimension.SetRotation (0);
        aDimension.SetArrowheadPlacement (1);
        DrawingLinearDimensionLabelSetBuilder aBuilder (aDimension);
        EXPECT_EQ (aBuilder.ArrowheadPlacementFor (aBuilder.CachedDimensionCurves().first), aCase.placement)
            << aCase.length;
    }
}

TEST_F (DrawingRulesTest, ZeroLimitsOfMeasurementsAndPieces)
{
    // Below 1e-7 a measurement is written as a fixed zero, from there on small
    // values are scientific.
    EXPECT_EQ (FormatMeasurement (9e-8).Str(), "0");
    EXPECT_EQ (FormatMeasurement (1.1e-7).Str(), "1.1e-07");
    // A piece shorter than 1e-7 in parameter gives no edge.
    const ModelData_Plane aPlane (0., 0., 1., 0.);
    const ModelData_Line2d aLine (ModelData_Point2d (0., 0.), ModelData_Direction2d (1., 0.));
    EXPECT_TRUE (MakeEdgeOnPlane (aPlane, ModelData_TrimmedCurve2d (aLine, 0., 9e-8)).IsNull());
    EXPECT_FALSE (MakeEdgeOnPlane (aPlane, ModelData_TrimmedCurve2d (aLine, 0., 1.1e-7)).IsNull());
}

TEST_F (DrawingRulesTest, ParallelLinearDimensionMovesTheNearerPointAndTheSecondOnATie)
{
    const struct { double kx; const char* line; } aCases[] = {
        { 4.9, "(4.900,3.000)-(14.900,3.000)" },  // the first reference point is nearer
        { 5.0, "(-5.000,3.000)-(5.000,3.000)" },  // equally far: the second moves onto K
        { 5.1, "(-4.900,3.000)-(5.100,3.000)" },
    };
    for (const auto& aCase : aCases) {
        ModelData_DrawingLinearDimension aDimension (ModelData_Point2d (0., 0.), ModelData_Point2d (10., 0.),
                                                     ModelData_Point2d (aCase.kx, 3.));
        aDimension.SetRotation (2);
        DrawingLinearDimensionLabelSetBuilder aBuilder (aDimension);
        EXPECT_EQ (test::Ends (aBuilder.CachedDimensionCurves().first), aCase.line) << aCase.kx;
    }
}
