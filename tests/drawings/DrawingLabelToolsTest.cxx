// Measurement texts, arrowheads, edge sampling, drawing text labels and the
// provider's choice of builder.

#include "DrawingLabelSetBuilderProvider.hxx"
#include "DrawingLabelTools.hxx"
#include "DrawingTestTools.hxx"

#include <movri/core/ModelData_Circle2d.hxx>
#include <movri/core/ModelData_DrawingCurveSet.hxx>
#include <movri/core/ModelData_TrimmedCurve2d.hxx>
#include <movri/core/ModelData_DrawingHatch.hxx>
#include <movri/core/ModelData_DrawingLeader.hxx>
#include <movri/core/ModelData_DrawingLinearDimension.hxx>
#include <movri/core/ModelData_DrawingTable.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Edge.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace movri;
using namespace movri::internal;

namespace {

TEST (DrawingLabelToolsTest, FormatMeasurement)
{
    // A value within about 0.02 of a whole number is written without decimals, so 12.02 gives "12"
    // but 12.03 keeps both digits. Small values such as 0.005 and large positive ones such as 2e7
    // go to scientific form, whereas -3e7 is written out in full.
    const struct { double value; const char* text; } aCases[] = {
        { 12., "12" }, { 12.02, "12" }, { 12.5, "12.50" }, { 12.03, "12.03" }, { 0., "0" }, { 0.005, "5e-03" },
        { 2e7, "2e+07" }, { -3e7, "-30000000" }, { -12.5, "-12.50" }, { 1e300, "1e+300" },
    };
    for (const auto& aCase : aCases) {
        EXPECT_EQ (FormatMeasurement (aCase.value).Str(), aCase.text) << aCase.value;
    }
    // Values too large for the rounding step are written whole, not through an overflow.
    EXPECT_EQ (FormatMeasurement (-1e300).Str().substr (0, 2), "-1");
    // Values that are not finite have fixed spellings, so the text does not depend on how the
    // platform prints them.
    EXPECT_EQ (FormatMeasurement (std::numeric_limits<double>::quiet_NaN()).Str(), "NaN");
    EXPECT_EQ (FormatMeasurement (std::numeric_limits<double>::infinity()).Str(), "Infinity");
    EXPECT_EQ (FormatMeasurement (-std::numeric_limits<double>::infinity()).Str(), "-Infinity");
}

TEST (DrawingLabelToolsTest, ScientificMeasurementsKeepTwoMantissaDecimalsWithoutTrailingZeros)
{
    // Rounding the mantissa can remove decimals or carry into the exponent: 1.999e8 rounds to 2.00
    // and loses its zeros, giving "2e+08", and 0.009999 is 9.999e-03, which rounds up to "1e-02".
    // The exponent keeps at least two digits.
    const struct { double value; const char* text; } aCases[] = {
        { 1.5e8, "1.5e+08" }, { 1.23e8, "1.23e+08" }, { 1.2e7, "1.2e+07" }, { 1.234e8, "1.23e+08" },
        { 1.999e8, "2e+08" }, { 0.0075, "7.5e-03" }, { -0.00125, "-1.25e-03" }, { 0.009999, "1e-02" },
    };
    for (const auto& aCase : aCases) {
        EXPECT_EQ (FormatMeasurement (aCase.value).Str(), aCase.text) << aCase.value;
    }
}

TEST (DrawingLabelToolsTest, ArrowheadExtendsFromTheTipAlongTheAxis)
{
    ModelData_IndexedTriangleSet aSet;
    // The sizes are the length, 0.8, and the full width, 0.272, so the base corners lie 0.136 to
    // each side of the axis. The axis runs from the tip towards the base, that is, against the way
    // the arrow points.
    AddArrowhead (ModelData_Axis1Placement (ModelData_Point (0., 0., 0.), ModelData_Direction (1., 0., 0.)), { 0.8, 0.272 }, aSet);
    ASSERT_EQ (aSet.NumberOfFaces(), 1u);
    // The order matters as well: tip, then the corner at negative Y, then the one at positive Y,
    // which is counter-clockwise seen from positive Z.
    const ModelData_Point anExpected[] = { ModelData_Point (0., 0., 0.), ModelData_Point (0.8, -0.136, 0.),
                                           ModelData_Point (0.8, 0.136, 0.) };
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR (aSet.Coordinate (0, i).X(), anExpected[i].X(), 1e-12) << i;
        EXPECT_NEAR (aSet.Coordinate (0, i).Y(), anExpected[i].Y(), 1e-12) << i;
        EXPECT_NEAR (aSet.Coordinate (0, i).Z(), 0., 1e-12) << i;
    }
}

TEST (DrawingLabelToolsTest, EdgesBecomeOnePolylineAndEdgesWithoutCurveNone)
{
    const ModelData_Shape aStraight (BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (5., 0., 0.)).Edge());
    const ModelData_PolyLineSet aLine = EdgeToPolyLine (aStraight);
    ASSERT_EQ (test::PolyLineCount (aLine), 1u);
    EXPECT_EQ (test::PolyLineEnds (aLine, 0), "(0.000,0.000)-(5.000,0.000)");

    // A half circle of radius 10, lifted onto z = 0 to get an edge with a curved geometry.
    const ModelData_Shape anArc = MakeEdgeOnPlane (
        ModelData_Plane (0., 0., 1., 0.),
        ModelData_TrimmedCurve2d (ModelData_Circle2d (ModelData_Axis2Placement2d(), 10.), 0., 3.141592653589793));
    const ModelData_PolyLineSet anArcLine = EdgeToPolyLine (anArc);
    ASSERT_EQ (test::PolyLineCount (anArcLine), 1u);
    EXPECT_GT (anArcLine.NumberOfVertices (0), 5u) << "arcs are sampled";

    // This edge is not a null shape: it exists but has no curve. Both it and the null shape below
    // must give an empty set instead of a failure.
    TopoDS_Edge anEmpty;
    BRep_Builder().MakeEdge (anEmpty);
    EXPECT_EQ (test::PolyLineCount (EdgeToPolyLine (ModelData_Shape (anEmpty))), 0u);
    EXPECT_EQ (test::PolyLineCount (EdgeToPolyLine (ModelData_Shape())), 0u);
}

TEST (DrawingLabelToolsTest, DrawingTextLabelIsTurnedByItsRotation)
{
    const ModelData_Plane aPlane (0., 0., 1., 0.);
    const ModelData_DrawingText aText (Base_UTF16String ("Note"), ModelData_Point2d (3., 4.),
                                       ModelData_TextProperties (2.5f, ModelData_TextProperties::BottomLeft, 90.f));
    const std::shared_ptr<ModelPrs_LabelData> aLabel = MakeDrawingTextLabelData (aText, aPlane);
    ASSERT_TRUE (aLabel);
    EXPECT_EQ (aLabel->text, Base_UTF16String ("Note"));
    // At no rotation the text would run along the plane's X axis; 90 degrees turn it onto Y.
    EXPECT_NEAR (aLabel->textDirection.X(), 0., 1e-7);
    EXPECT_NEAR (aLabel->textDirection.Y(), 1., 1e-7);
    EXPECT_NEAR (aLabel->position.X(), 3., 1e-12);
    EXPECT_NEAR (aLabel->position.Y(), 4., 1e-12);
    EXPECT_FLOAT_EQ (aLabel->textProperties.FontSize(), 2.5f);
    EXPECT_TRUE (aLabel->fontName.IsEmpty());
    // A default text has no content and gives a null pointer, so callers must check the result.
    EXPECT_FALSE (MakeDrawingTextLabelData (ModelData_DrawingText(), aPlane));
}

TEST (DrawingLabelToolsTest, ProviderMakesBuildersForTextsAndDimensionsOnly)
{
    const ModelData_DrawingCurveSet aCurves (Base_PublicObject::initialized{});
    const ModelData_DrawingElement anElements[] = {
        ModelData_DrawingLeader (ModelData_DrawingText()), ModelData_DrawingHatch (1, 0), ModelData_DrawingTable (aCurves), aCurves };
    for (const ModelData_DrawingElement& anElement : anElements) {
        // Each element gets a fresh provider, since a builder left by an earlier visit would hide
        // a wrong result.
        DrawingLabelSetBuilderProvider aProvider;
        anElement.Accept (aProvider);
        EXPECT_FALSE (aProvider.Builder());
    }
    DrawingLabelSetBuilderProvider aProvider;
    ModelData_DrawingText (Base_UTF16String ("A"), ModelData_Point2d()).Accept (aProvider);
    ASSERT_TRUE (aProvider.Builder());
    // Holding the first builder keeps it alive, so the second cannot be allocated at the same
    // address and the comparison below is reliable. It also shows that a builder can be used after
    // its provider has moved on.
    const std::shared_ptr<DrawingLabelSetBuilder> aTextBuilder = aProvider.Builder();
    ModelData_DrawingLinearDimension (ModelData_Point2d (0., 0.), ModelData_Point2d (1., 0.), ModelData_Point2d (0., 1.))
        .Accept (aProvider);
    EXPECT_NE (aProvider.Builder(), aTextBuilder) << "a later visit replaces the builder";

    // A plain text has a label and neither lines nor arrowheads.
    LabelTextBoxCache aCache;
    const ModelData_Plane aPlane (0., 0., 1., 0.);
    EXPECT_TRUE (aTextBuilder->BuildLabelData (aPlane));
    EXPECT_EQ (test::PolyLineCount (aTextBuilder->BuildPolyLines (aPlane, aCache)), 0u);
    // No arrowheads means a null triangle set here, not an empty one, unlike the polylines, whose
    // count is 0.
    EXPECT_TRUE (aTextBuilder->BuildTriangles (aPlane, aCache).IsNull());
}

}
