// Label sets of drawing dimensions: curves, extension lines, underlines,
// outside arrowheads and texts of the linear, radial, diametric, angular and
// arc-length kinds, built in the scene's order of steps.

#include "DrawingAngularDimensionLabelSetBuilder.hxx"
#include "DrawingArcLengthDimensionLabelSetBuilder.hxx"
#include "DrawingDiametricDimensionLabelSetBuilder.hxx"
#include "DrawingLabelSetBuilderProvider.hxx"
#include "DrawingLinearDimensionLabelSetBuilder.hxx"
#include "DrawingRadialDimensionLabelSetBuilder.hxx"
#include "DrawingTestTools.hxx"
#include "labels/LabelTestTools.hxx"

#include <movri/core/ModelData_Circle2d.hxx>
#include <movri/core/ModelData_CurveType.hxx>
#include <movri/core/ModelData_TrimmedCurve2d.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace movri;
using namespace movri::internal;
using movri::test::Ends;
using movri::test::PolyLineCount;
using movri::test::PolyLineEnds;

namespace {

const double THE_PI = 3.141592653589793;

//! A label set built as the scene builds it.
struct BuiltSet
{
    // Null when no label can be built, as with coinciding points.
    std::shared_ptr<ModelPrs_LabelData> label;
    ModelData_PolyLineSet               lines;
    // One face for each arrowhead; check IsNull() before counting faces when there may be none.
    ModelData_IndexedTriangleSet        triangles;
};

// Keeps the order of steps: the label comes first because the cache takes its text box from it,
// and both the lines and the triangles are then built with that same cache. In this plane the
// built X and Y equal the sheet coordinates, so tests can compare them directly.
BuiltSet Build (DrawingLabelSetBuilder& theBuilder)
{
    const ModelData_Plane aPlane (0., 0., 1., 0.);
    BuiltSet aSet;
    aSet.label = theBuilder.BuildLabelData (aPlane);
    LabelTextBoxCache aCache;
    aCache.label = aSet.label;
    aSet.lines = theBuilder.BuildPolyLines (aPlane, aCache);
    aSet.triangles = theBuilder.BuildTriangles (aPlane, aCache);
    return aSet;
}

// The position is the lower left corner of the text. The default size 2.5 gives arrowheads 2 long
// and 0.68 wide, the numbers most tests here count on.
ModelData_DrawingText Text (const char* theText, double theX, double theY, float theSize = 2.5f)
{
    return ModelData_DrawingText (Base_UTF16String (theText), ModelData_Point2d (theX, theY),
                                  ModelData_TextProperties (theSize, ModelData_TextProperties::BottomLeft));
}

// Writes the three corners of a face with two decimals, tip first for an arrowhead. Adding 0.
// turns a negative zero into a plain one, which would otherwise print as "-0.00" and spoil the
// comparison.
std::string Triangle (const ModelData_IndexedTriangleSet& theSet, std::size_t theFace)
{
    std::string aText;
    for (int i = 0; i < 3; ++i) {
        const ModelData_Point aPoint = theSet.Coordinate (theFace, i);
        char aBuffer[64];
        std::snprintf (aBuffer, sizeof (aBuffer), "(%.2f,%.2f)", aPoint.X() + 0., aPoint.Y() + 0.);
        aText += aBuffer;
    }
    return aText;
}

class DrawingDimensionLabelSetTest : public ::testing::Test
{
protected:
    // Underlines and cuts depend on measured text boxes, hence the fonts are needed before any
    // label set is built.
    static void SetUpTestSuite() { test::RegisterLabelFonts(); }
};

TEST_F (DrawingDimensionLabelSetTest, LinearDimensionWithInsideArrowheads)
{
    ModelData_DrawingLinearDimension aDimension (ModelData_Point2d (0., 0.), ModelData_Point2d (10., 0.), ModelData_Point2d (5., 5.));
    aDimension.SetRotation (0);
    aDimension.SetMeasurementValue (10.);
    aDimension.SetText (Text ("", 5., 6.));
    DrawingLinearDimensionLabelSetBuilder aBuilder (aDimension);
    const BuiltSet aSet = Build (aBuilder);

    ASSERT_TRUE (aSet.label);
    // The label shows the measurement value 10, written without decimals.
    EXPECT_EQ (aSet.label->text, Base_UTF16String ("10"));
    ASSERT_EQ (PolyLineCount (aSet.lines), 3u) << "no underline";
    // The dimension curve is the first polyline, at the height of the third point (5, 5); the
    // extension lines follow, rising from the two measured points to it.
    EXPECT_EQ (PolyLineEnds (aSet.lines, 0), "(0.000,5.000)-(10.000,5.000)");
    EXPECT_EQ (PolyLineEnds (aSet.lines, 1), "(0.000,0.000)-(0.000,5.000)");
    EXPECT_EQ (PolyLineEnds (aSet.lines, 2), "(10.000,0.000)-(10.000,5.000)");
    // Length 0.8 x 2.5 = 2, width 0.34 x 2 = 0.68, bodies towards the middle.
    ASSERT_EQ (aSet.triangles.NumberOfFaces(), 2u);
    // Corners run counter-clockwise from the tip. The two base corners therefore swap places in
    // the second arrowhead, whose body points the other way.
    EXPECT_EQ (Triangle (aSet.triangles, 0), "(0.00,5.00)(2.00,4.66)(2.00,5.34)");
    EXPECT_EQ (Triangle (aSet.triangles, 1), "(10.00,5.00)(8.00,5.34)(8.00,4.66)");
    EXPECT_EQ (aBuilder.ArrowheadSize(), std::make_pair (2., 0.68));
}

TEST_F (DrawingDimensionLabelSetTest, LinearDimensionLineByRotation)
{
    // Rotation 0 gives a horizontal line at the third point's Y and 1 a vertical line at its X.
    // Rotation 2 runs parallel to the measured points: (0, 0) and (10, 10) projected onto the
    // slanted line through (-1, 1) give (-1, 1) and (9, 11). The unknown value 7 joins the
    // measured points directly and ignores the third point.
    const struct { int rotation; double x1, y1, kx, ky; const char* line; } aCases[] = {
        { 0, 10., 10., -1., 1., "(0.000,1.000)-(10.000,1.000)" },
        { 1, 10., 10., -1., 1., "(-1.000,0.000)-(-1.000,10.000)" },
        { 2, 10., 10., -1., 1., "(-1.000,1.000)-(9.000,11.000)" },
        { 7, 10., 10., -1., 1., "(0.000,0.000)-(10.000,10.000)" },
    };
    for (const auto& aCase : aCases) {
        ModelData_DrawingLinearDimension aDimension (ModelData_Point2d (0., 0.), ModelData_Point2d (aCase.x1, aCase.y1),
                                                     ModelData_Point2d (aCase.kx, aCase.ky));
        aDimension.SetRotation (aCase.rotation);
        DrawingLinearDimensionLabelSetBuilder aBuilder (aDimension);
        EXPECT_EQ (Ends (aBuilder.CachedDimensionCurves().first), aCase.line) << aCase.rotation;
    }
}

TEST_F (DrawingDimensionLabelSetTest, LinearDimensionWithTextBeyondItsEndGetsOutsideArrowheadsAndUnderline)
{
    ModelData_DrawingLinearDimension aDimension (ModelData_Point2d (0., 0.), ModelData_Point2d (20., 0.), ModelData_Point2d (0., 5.));
    aDimension.SetRotation (0);
    aDimension.SetMeasurementValue (20.);
    // The text begins at x = 25 while the line ends at x = 20, and this puts the arrowheads
    // outside.
    aDimension.SetText (Text ("", 25., 5.));
    DrawingLinearDimensionLabelSetBuilder aBuilder (aDimension);
    const ModelData_Curve2d aCurve = aBuilder.CachedDimensionCurves().first;
    EXPECT_EQ (aBuilder.ArrowheadPlacementFor (aCurve), DrawingDimensionLabelSetBuilder::ArrowheadsOutside);
    const BuiltSet aSet = Build (aBuilder);
    // The curve and two extension lines make three, so a fourth polyline must belong to the
    // underline. The exact count is left open.
    ASSERT_GE (PolyLineCount (aSet.lines), 4u) << "the underline is drawn";
    // The start's arrowhead base crosses nothing: lengthened by 2 x 2; the
    // end's base crosses the underline: not lengthened.
    EXPECT_EQ (PolyLineEnds (aSet.lines, 0), "(-4.000,5.000)-(20.000,5.000)");
    ASSERT_EQ (aSet.triangles.NumberOfFaces(), 2u);
    // The tip stays at (0, 5) as for an inside arrowhead, but the base lies at x = -2, away from
    // the line.
    EXPECT_EQ (Triangle (aSet.triangles, 0), "(0.00,5.00)(-2.00,5.34)(-2.00,4.66)") << "bodies outside";
}

TEST_F (DrawingDimensionLabelSetTest, ShortDimensionsChoosePlacementByTheirTangents)
{
    // A straight line shorter than three arrowheads: parallel tangents, inside.
    ModelData_DrawingLinearDimension aLinear (ModelData_Point2d (0., 0.), ModelData_Point2d (2., 0.), ModelData_Point2d (0., 1.));
    aLinear.SetRotation (0);
    // Outside is requested, yet 0 comes out below. Without a text the arrowhead is 1 long, so the
    // line of length 2 is under the limit of 3 and the tangents decide instead of the request.
    aLinear.SetArrowheadPlacement (1);
    DrawingLinearDimensionLabelSetBuilder aLinearBuilder (aLinear);
    EXPECT_EQ (aLinearBuilder.ArrowheadPlacementFor (aLinearBuilder.CachedDimensionCurves().first), 0);

    // An arc of less than a half turn with a short chord: outside.
    ModelData_DrawingAngularDimension anAngular (ModelData_Point2d (0., 0.), ModelData_Point2d (2., 0.),
                                                 ModelData_Point2d (1.5, 0.), ModelData_Point2d (1.5, 0.75));
    // This is the angle between the directions to (1.5, 0) and (1.5, 0.75), about 26.6 degrees. At
    // radius 2 the chord is about 0.92, again well under three arrowheads of length 1.
    anAngular.SetMeasurementValue (std::atan (0.5));
    DrawingAngularDimensionLabelSetBuilder anAngularBuilder (anAngular);
    const ModelData_Curve2d anArc = anAngularBuilder.CachedDimensionCurves().first;
    ASSERT_FALSE (anArc.IsNull());
    EXPECT_EQ (anAngularBuilder.ArrowheadPlacementFor (anArc), 1);
}

TEST_F (DrawingDimensionLabelSetTest, RadialDimensionIsAlwaysUnderlined)
{
    ModelData_DrawingRadialDimension aDimension (ModelData_Point2d (0., 0.), ModelData_Point2d (10., 0.), ModelData_Point2d (20., 0.));
    aDimension.SetMeasurementValue (10.);
    aDimension.SetText (Text ("", 22., 1.));
    DrawingRadialDimensionLabelSetBuilder aBuilder (aDimension);
    const BuiltSet aSet = Build (aBuilder);
    // The radial kind puts an R in front of the measurement value.
    EXPECT_EQ (aSet.label->text, Base_UTF16String ("R10"));
    // Counted as at least two, since the line comes first and the underline after it.
    ASSERT_GE (PolyLineCount (aSet.lines), 2u);
    // The text lies beyond the line's end: the arrowhead is outside and the
    // line runs on past it by two arrowhead lengths.
    EXPECT_EQ (PolyLineEnds (aSet.lines, 0), "(6.000,0.000)-(20.000,0.000)");
    // The underline starts at the line's end nearer the text.
    EXPECT_EQ (PolyLineEnds (aSet.lines, 1).substr (0, 15), "(20.000,0.000)-");
    ASSERT_EQ (aSet.triangles.NumberOfFaces(), 1u);
    // The tip is at (10, 0) and the base 2 further towards the centre, at x = 8; the line goes on
    // to 10 - 2 x 2 = 6.
    EXPECT_EQ (Triangle (aSet.triangles, 0), "(10.00,0.00)(8.00,0.34)(8.00,-0.34)") << "placement 0 turns the arrowhead round";

    aDimension.SetStartsFromCenter (true);
    DrawingRadialDimensionLabelSetBuilder aFromCenter (aDimension);
    // With the flag set the line begins at the centre, not at the point (10, 0) on the circle.
    EXPECT_EQ (Ends (aFromCenter.CachedDimensionCurves().first), "(0.000,0.000)-(20.000,0.000)");
}

TEST_F (DrawingDimensionLabelSetTest, DiametricDimensionLeadsToTheTextWithinFifteenDegrees)
{
    // The two angles lie just on either side of the limit of 15 degrees from the horizontal, so
    // each takes a different branch below.
    for (const double aDegrees : { 14.9, 16. }) {
        const double anAngle = aDegrees * THE_PI / 180.;
        // The end point lies on the circle of radius 10; for 14.9 degrees it is about (9.66,
        // 2.57).
        const ModelData_Point2d anEnd (10. * std::cos (anAngle), 10. * std::sin (anAngle));
        ModelData_DrawingDiametricDimension aDimension (ModelData_Point2d (0., 0.), ModelData_Point2d (-10., 0.), anEnd);
        aDimension.SetMeasurementValue (20.);
        aDimension.SetText (Text ("", 15., 8.));
        DrawingDiametricDimensionLabelSetBuilder aBuilder (aDimension);
        const BuiltSet aSet = Build (aBuilder);
        EXPECT_EQ (aSet.label->text, Base_UTF16String ("D20"));
        const ModelData_Curve2d aCurve = aBuilder.CachedDimensionCurves().first;
        if (aDegrees < 15.) {
            // Along the line from the end point up to the vertical through the text origin.
            EXPECT_NEAR (aCurve.Value (aCurve.UMin()).Distance (anEnd), 0., 1e-9);
            // Continued at 14.9 degrees, the line reaches x = 15 at a height of about 3.99, below
            // the text origin at (15, 8).
            EXPECT_NEAR (aCurve.Value (aCurve.UMax()).X(), 15., 1e-9);
            EXPECT_EQ (PolyLineCount (aSet.lines), 1u) << "no underline";
        } else {
            // Above the limit the line runs from the centre to the end point. Both sides pass
            // through Ends, so they are rounded alike.
            EXPECT_EQ (Ends (aCurve), Ends (MakeTrimmedLine2d (ModelData_Point2d (0., 0.), anEnd)));
            EXPECT_GE (PolyLineCount (aSet.lines), 2u) << "underlined";
        }
    }
}

TEST_F (DrawingDimensionLabelSetTest, AngularDimensionTakesTheShorterOrLongerArc)
{
    // The points are the same in both rounds; only the measurement value, in radians, decides
    // whether the quarter arc or the remaining three quarters are drawn.
    for (const double aValue : { THE_PI / 2., 3. * THE_PI / 2. }) {
        ModelData_DrawingAngularDimension aDimension (ModelData_Point2d (0., 0.), ModelData_Point2d (5., 5.),
                                                      ModelData_Point2d (10., 0.), ModelData_Point2d (0., 10.));
        aDimension.SetMeasurementValue (aValue);
        // The text is kept far from the arc, so that the arc is not cut around it and the polyline
        // count below stays exact.
        aDimension.SetText (Text ("", 30., 30.));
        DrawingAngularDimensionLabelSetBuilder aBuilder (aDimension);
        const BuiltSet aSet = Build (aBuilder);
        const ModelData_Curve2d anArc = aBuilder.CachedDimensionCurves().first;
        ASSERT_FALSE (anArc.IsNull());
        // The arc passes through (5, 5), whose distance from the vertex is the square root of 50,
        // about 7.07.
        const double aRadius = std::sqrt (50.);
        if (aValue < THE_PI) {
            // The value is given in radians but shown in degrees: pi / 2 becomes 90 with the
            // degree sign.
            EXPECT_EQ (aSet.label->text, Base_UTF16String (u"90\u00B0"));
            // The parameter of the arc is its angle, so the difference of the bounds is the sweep.
            EXPECT_NEAR (anArc.UMax() - anArc.UMin(), THE_PI / 2., 1e-9);
            EXPECT_NEAR (anArc.Value (anArc.UMin()).X(), aRadius, 1e-9);
            EXPECT_NEAR (anArc.Value (anArc.UMax()).Y(), aRadius, 1e-9);
        } else {
            EXPECT_EQ (aSet.label->text, Base_UTF16String (u"270\u00B0"));
            EXPECT_NEAR (anArc.UMax() - anArc.UMin(), 3. * THE_PI / 2., 1e-9);
        }
        // The arc and the two legs from the vertex to its ends.
        ASSERT_EQ (PolyLineCount (aSet.lines), 3u);
        // Only the vertex end is compared, because the legs' other ends depend on which arc was
        // taken.
        EXPECT_EQ (PolyLineEnds (aSet.lines, 1).substr (0, 14), "(0.000,0.000)-");
        EXPECT_EQ (PolyLineEnds (aSet.lines, 2).substr (0, 14), "(0.000,0.000)-");
        EXPECT_EQ (aSet.triangles.NumberOfFaces(), 2u);
    }
}

TEST_F (DrawingDimensionLabelSetTest, DimensionsWithoutCurveHaveNoLinesAndNoArrowheads)
{
    // The arc point lies more than twice as far from the vertex as the first reference point.
    ModelData_DrawingAngularDimension aDimension (ModelData_Point2d (0., 0.), ModelData_Point2d (30., 0.),
                                                  ModelData_Point2d (10., 0.), ModelData_Point2d (0., 20.));
    // The arc point is 30 from the vertex and the first reference point 10, so the limit is 2 x 10
    // = 20 and no arc is made.
    aDimension.SetText (Text ("", 30., 30.));
    DrawingAngularDimensionLabelSetBuilder aBuilder (aDimension);
    const BuiltSet aSet = Build (aBuilder);
    // The label does not depend on the curve: the text is still built when no arc can be.
    EXPECT_TRUE (aSet.label);
    EXPECT_EQ (PolyLineCount (aSet.lines), 0u);
    // The triangle set may be null here, and asking it for faces comes only after that check.
    EXPECT_EQ (aSet.triangles.IsNull() ? 0u : aSet.triangles.NumberOfFaces(), 0u);

    // Coinciding points: no segment, nothing built, no failure.
    ModelData_DrawingRadialDimension aRadial (ModelData_Point2d (1., 1.), ModelData_Point2d (1., 1.), ModelData_Point2d (1., 1.));
    DrawingRadialDimensionLabelSetBuilder aRadialBuilder (aRadial);
    const BuiltSet aRadialSet = Build (aRadialBuilder);
    // Unlike the angular case above, even the label is missing. Build passes the null label on
    // through the cache, so the line and triangle steps have to cope with it.
    EXPECT_FALSE (aRadialSet.label);
    EXPECT_EQ (PolyLineCount (aRadialSet.lines), 0u);
}

TEST_F (DrawingDimensionLabelSetTest, ArcLengthDimensionByExtensionLineType)
{
    ModelData_DrawingArcLengthDimension aDimension (ModelData_Point2d (0., 0.), ModelData_Point2d (10., 0.), ModelData_Point2d (0., 12.));
    aDimension.SetText (Text ("12.57", 30., 30.));
    // Type 1 gives an arc concentric with the measured one, with extension lines running radially.
    aDimension.SetExtensionLine (1);
    DrawingArcLengthDimensionLabelSetBuilder aConcentric (aDimension);
    const BuiltSet aSet = Build (aConcentric);
    // The given text is kept as it is, with the arc sign U+2312 put in front.
    EXPECT_EQ (aSet.label->text, Base_UTF16String (u"\u231212.57"));
    EXPECT_EQ (Ends (aConcentric.CachedDimensionCurves().first), "(10.000,0.000)-(0.000,10.000)");
    ASSERT_EQ (PolyLineCount (aSet.lines), 3u);
    // The reference point (0, 12) sets the outer radius 12; the extension lines lead from there in
    // to the dimension arc of radius 10.
    EXPECT_EQ (PolyLineEnds (aSet.lines, 1), "(0.000,12.000)-(0.000,10.000)");
    EXPECT_EQ (PolyLineEnds (aSet.lines, 2), "(12.000,0.000)-(10.000,0.000)");

    aDimension.SetExtensionLine (0);
    DrawingArcLengthDimensionLabelSetBuilder aTowardsCenter (aDimension);
    const ModelData_Curve2d anArc = aTowardsCenter.CachedDimensionCurves().first;
    ASSERT_FALSE (anArc.IsNull());
    // The middle of the parameter range is the middle of the arc, expected on the 45 degree
    // direction at distance 10, about (7.07, 7.07).
    const ModelData_Point2d aMiddle = anArc.Value ((anArc.UMin() + anArc.UMax()) * 0.5);
    EXPECT_NEAR (aMiddle.X(), 10. / std::sqrt (2.), 1e-9);
    EXPECT_NEAR (aMiddle.Y(), 10. / std::sqrt (2.), 1e-9);
    EXPECT_EQ (ModelData_TrimmedCurve2d::Cast (anArc).BasisCurve().Type(), ModelData_CT_Circle);
    // The circle has radius 12 although the arc's middle is only 10 from the origin, so for type 0
    // it cannot be centred there.
    EXPECT_NEAR (ModelData_Circle2d::Cast (ModelData_TrimmedCurve2d::Cast (anArc).BasisCurve()).Radius(), 12., 1e-9);

    // A reference point inside the arc: an arc of radius 10 symmetric about the middle direction.
    aDimension.SetReferencePoint (ModelData_Point2d (0., 8.));
    DrawingArcLengthDimensionLabelSetBuilder anInside (aDimension);
    const ModelData_Curve2d anInsideArc = anInside.CachedDimensionCurves().first;
    ASSERT_FALSE (anInsideArc.IsNull());
    const ModelData_Point2d aStart = anInsideArc.Value (anInsideArc.UMin()), anEnd = anInsideArc.Value (anInsideArc.UMax());
    // Swapping X and Y mirrors a point about the 45 degree direction, so these two checks prove
    // the symmetry of the ends.
    EXPECT_NEAR (aStart.X(), anEnd.Y(), 1e-9);
    EXPECT_NEAR (aStart.Y(), anEnd.X(), 1e-9);
    EXPECT_NEAR (aStart.Distance (ModelData_Point2d()), 10., 1e-9);

    aDimension.SetExtensionLine (5);
    DrawingArcLengthDimensionLabelSetBuilder anUnknown (aDimension);
    // An unknown extension line type draws nothing, whereas an unknown rotation of a linear
    // dimension still gives a line.
    EXPECT_EQ (PolyLineCount (Build (anUnknown).lines), 0u);
}

TEST_F (DrawingDimensionLabelSetTest, ArcLengthPointerAddsAnArrowheadOnlyWithAText)
{
    ModelData_DrawingArcLengthDimension aDimension (ModelData_Point2d (0., 0.), ModelData_Point2d (10., 0.), ModelData_Point2d (0., 12.));
    aDimension.SetExtensionLine (1);
    // The pointer links the dimension to its text and brings one more line and one more arrowhead.
    aDimension.SetHasPointer (true);
    aDimension.SetText (Text ("15.71", 20., 20.));
    DrawingArcLengthDimensionLabelSetBuilder aBuilder (aDimension);
    const BuiltSet aSet = Build (aBuilder);
    ASSERT_EQ (aSet.triangles.NumberOfFaces(), 3u);
    // The pointer's tip is the middle of the reference span, after the two end arrowheads.
    const ModelData_Point aTip = aSet.triangles.Coordinate (2, 0);
    // The reference span has radius 12, that of the point (0, 12), so its middle at 45 degrees is
    // about (8.49, 8.49).
    EXPECT_NEAR (aTip.X(), 12. / std::sqrt (2.), 1e-9);
    EXPECT_NEAR (aTip.Y(), 12. / std::sqrt (2.), 1e-9);
    EXPECT_EQ (PolyLineCount (aSet.lines), 4u) << "the arc, the pointer and two extension lines";

    aDimension.SetText (ModelData_DrawingText());
    DrawingArcLengthDimensionLabelSetBuilder aWithoutText (aDimension);
    // Without a text the pointer has nowhere to lead, so only the two end arrowheads remain.
    EXPECT_EQ (Build (aWithoutText).triangles.NumberOfFaces(), 2u);
}

TEST_F (DrawingDimensionLabelSetTest, FontSizeSetsTheArrowheadSize)
{
    ModelData_DrawingLinearDimension aDimension (ModelData_Point2d (0., 0.), ModelData_Point2d (10., 0.), ModelData_Point2d (5., 5.));
    DrawingLinearDimensionLabelSetBuilder aWithoutText (aDimension);
    // With no text to take a size from, the arrowhead falls back to length 1 and width 0.34.
    EXPECT_EQ (aWithoutText.ArrowheadSize(), std::make_pair (1., 0.34));
    aDimension.SetText (Text ("", 0., 0., 10.f));
    DrawingLinearDimensionLabelSetBuilder aWithText (aDimension);
    // Size 10 gives a length of 0.8 x 10 = 8 and a width of 0.34 x 8 = 2.72.
    EXPECT_NEAR (aWithText.ArrowheadSize().first, 8., 1e-6);
    EXPECT_NEAR (aWithText.ArrowheadSize().second, 2.72, 1e-6);
}

}
