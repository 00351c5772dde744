// The 2D geometry of drawing dimensions: angles, segments, curve ends,
// intersections, splitting, cutting around a text box, lifting onto the plane.

#include "DrawingTestTools.hxx"
#include "labels/LabelTestTools.hxx"

#include <movri/core/ModelData_Circle2d.hxx>
#include <movri/core/ModelData_Line2d.hxx>
#include <movri/core/ModelData_TrimmedCurve2d.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace movri;
using namespace movri::internal;
using movri::test::Ends;

namespace {

const double THE_PI = 3.141592653589793;

// The segment's parameter is the distance from its first point, so the expected parameters below
// can be read off as lengths: from (4, -2) to (4, 2), the point (4, 0) has the parameter 2.
// Coinciding end points give a null curve.
ModelData_Curve2d Segment (double theX0, double theY0, double theX1, double theY1)
{
    return MakeTrimmedLine2d (ModelData_Point2d (theX0, theY0), ModelData_Point2d (theX1, theY1));
}

TEST (DrawingGeometry2dTest, VertexAngleIsCounterClockwiseInZeroToTwoPi)
{
    const ModelData_Point2d anOrigin, anX (1., 0.), anY (0., 1.);
    // The angle is measured from the first arm to the second, so swapping the arms gives the rest
    // of the full turn, 3 pi / 2 instead of pi / 2, and not a negative angle.
    EXPECT_NEAR (VertexAngle (anOrigin, anX, anY), THE_PI / 2., 1e-12);
    EXPECT_NEAR (VertexAngle (anOrigin, anY, anX), 3. * THE_PI / 2., 1e-12);
    // Equal arms must give exactly 0 and not 2 pi, the other end of the range, hence no tolerance.
    EXPECT_EQ (VertexAngle (anOrigin, anX, anX), 0.);
    // A point on the vertex has no direction: no NaN comes out.
    EXPECT_EQ (VertexAngle (anOrigin, anOrigin, anY), 0.);
}

TEST (DrawingGeometry2dTest, TrimmedLineRunsFromFirstToSecondPointAndCoincidingPointsGiveNone)
{
    EXPECT_EQ (Ends (Segment (1., 2., 4., 6.)), "(1.000,2.000)-(4.000,6.000)");
    EXPECT_TRUE (Segment (3., 3., 3., 3.).IsNull());
}

TEST (DrawingGeometry2dTest, CurveEndsAreOrderedByDistanceWithTheStartFirstOnATie)
{
    const ModelData_Curve2d aSegment = Segment (0., 0., 10., 0.);
    // From (9, 1) the start is about 9.06 away and the end about 1.41, so the end comes first.
    EXPECT_EQ (CurveEndsByDistance (aSegment, ModelData_Point2d (9., 1.)).first, ModelData_Point2d (10., 0.));
    // (5, 3) is sqrt (34) away from both ends, which makes it the tie.
    EXPECT_EQ (CurveEndsByDistance (aSegment, ModelData_Point2d (5., 3.)).first, ModelData_Point2d (0., 0.));
}

TEST (DrawingGeometry2dTest, PointBeyondCurveEnds)
{
    const ModelData_Curve2d aSegment = Segment (0., 0., 10., 0.);
    // Beyond is judged along the segment, not by the distance from it: (5, 5) lies 5 above but
    // between the ends, while (-1, 5) lies before the start. The positions x = 0 and x = 10
    // themselves still count as within.
    const struct { double x, y; bool beyond; } aCases[] = {
        { -1., 5., true }, { 5., 5., false }, { 10.5, 0., true }, { 0., 0., false }, { 10., 3., false } };
    for (const auto& aCase : aCases) {
        EXPECT_EQ (IsPointBeyondCurveEnds (aSegment, ModelData_Point2d (aCase.x, aCase.y)), aCase.beyond)
            << aCase.x << ", " << aCase.y;
    }
    // A full circle has no ends to lie beyond, so even points well outside it give false.
    const ModelData_Circle2d aCircle (ModelData_Axis2Placement2d(), 5.);
    EXPECT_FALSE (IsPointBeyondCurveEnds (aCircle, ModelData_Point2d (20., 0.)));
    EXPECT_FALSE (IsPointBeyondCurveEnds (aCircle, ModelData_Point2d (-20., 3.)));
}

TEST (DrawingGeometry2dTest, SplitKeepsEveryOtherIntervalFromTheStart)
{
    const ModelData_Curve2d aSegment = Segment (0., 0., 10., 0.);
    const ModelData_Curve2d aAt3 = Segment (3., -1., 3., 1.), aAt7 = Segment (7., -1., 7., 1.);

    // The crossings at 3 and 7 make the intervals 0-3, 3-7 and 7-10; the first and third are kept
    // and the middle one is dropped.
    std::vector<ModelData_Curve2d> aPieces = SplitCurvesAtIntersections (aSegment, { aAt3, aAt7 });
    ASSERT_EQ (aPieces.size(), 2u);
    EXPECT_EQ (Ends (aPieces[0]), "(0.000,0.000)-(3.000,0.000)");
    EXPECT_EQ (Ends (aPieces[1]), "(7.000,0.000)-(10.000,0.000)");

    // One crossing leaves 0-3 and 3-10, and only the first is kept. A single cutter therefore
    // shortens the curve instead of dividing it in two.
    aPieces = SplitCurvesAtIntersections (aSegment, { aAt3 });
    ASSERT_EQ (aPieces.size(), 1u);
    EXPECT_EQ (Ends (aPieces[0]), "(0.000,0.000)-(3.000,0.000)");

    aPieces = SplitCurvesAtIntersections (aSegment, {});
    ASSERT_EQ (aPieces.size(), 1u);
    // The handles are compared, not the shapes: an equal copy of the segment would fail here.
    EXPECT_EQ (aPieces[0].ToOCC(), aSegment.ToOCC()) << "a curve that crosses nothing is returned itself";

    // An unbounded line keeps only the piece between two crossings.
    const ModelData_Line2d aLine (ModelData_Point2d (-50., 0.), ModelData_Direction2d (1., 0.));
    // The line's origin is at x = -50, so the crossings have the parameters 53 and 57 on it, while
    // the ends of the piece are still the points at x = 3 and x = 7.
    aPieces = SplitCurvesAtIntersections (aLine, { aAt3, aAt7 });
    ASSERT_EQ (aPieces.size(), 1u);
    EXPECT_EQ (Ends (aPieces[0]), "(3.000,0.000)-(7.000,0.000)");

    // A null curve gives no pieces at all, rather than one null piece that callers would have to
    // filter out.
    EXPECT_TRUE (SplitCurvesAtIntersections (ModelData_Curve2d(), { aAt3 }).empty());
}

TEST (DrawingGeometry2dTest, ShortParameterRangesAreNeitherIntersectedNorLifted)
{
    const ModelData_Line2d aLine (ModelData_Point2d (0., 0.), ModelData_Direction2d (1., 0.));
    const ModelData_TrimmedCurve2d aTiny (aLine, 0., 1e-16);
    // The two curves do meet at (0, 0), so the empty maps come from the length of the range,
    // 1e-16, and not from a missing crossing.
    const std::pair<ParameterPointMap, ParameterPointMap> aMaps = IntersectCurves2d (aTiny, Segment (0., -1., 0., 1.));
    EXPECT_TRUE (aMaps.first.empty());
    EXPECT_TRUE (aMaps.second.empty());

    const ModelData_Plane aPlane (0., 0., 1., 0.);
    // A range of 5e-8 is too short for an edge, while the range of 5 on the same line gives one. A
    // null curve also ends in a null shape, so callers have one result to test for.
    EXPECT_TRUE (MakeEdgeOnPlane (aPlane, ModelData_TrimmedCurve2d (aLine, 0., 5e-8)).IsNull());
    EXPECT_FALSE (MakeEdgeOnPlane (aPlane, ModelData_TrimmedCurve2d (aLine, 0., 5.)).IsNull());
    EXPECT_TRUE (MakeEdgeOnPlane (aPlane, ModelData_Curve2d()).IsNull());
}

TEST (DrawingGeometry2dTest, IntersectionGivesParametersOnBothCurves)
{
    const std::pair<ParameterPointMap, ParameterPointMap> aMaps =
        IntersectCurves2d (Segment (0., 0., 10., 0.), Segment (4., -2., 4., 2.));
    ASSERT_EQ (aMaps.first.size(), 1u);
    ASSERT_EQ (aMaps.second.size(), 1u);
    // Each map is keyed by the parameter on its own curve and holds the crossing point as its
    // value. The same point (4, 0) is 4 along the first segment and 2 along the second, which
    // starts at y = -2.
    EXPECT_NEAR (aMaps.first.begin()->first, 4., 1e-9);
    EXPECT_NEAR (aMaps.second.begin()->first, 2., 1e-9);
    EXPECT_NEAR (aMaps.first.begin()->second.X(), 4., 1e-9);
}

TEST (DrawingGeometry2dTest, DirectionsAndAxesGoOntoThePlane)
{
    const ModelData_Plane aPlane (0., 0., 1., 0.);
    // The plane is z = 0 and its own axes fall on the global X and Y, so 2D coordinates reappear
    // unchanged with a Z of 0.
    const ModelData_Direction aDirection = DirectionOnPlane (aPlane, ModelData_Direction2d (0., 1.));
    EXPECT_NEAR (aDirection.Y(), 1., 1e-12);
    const ModelData_Axis1Placement anAxis =
        AxisOnPlane (aPlane, ModelData_Axis2Placement2d (ModelData_Point2d (2., 3.), ModelData_Direction2d (1., 0.)));
    EXPECT_NEAR (anAxis.Location().X(), 2., 1e-12);
    EXPECT_NEAR (anAxis.Location().Y(), 3., 1e-12);
    EXPECT_NEAR (anAxis.Location().Z(), 0., 1e-12);
    EXPECT_NEAR (anAxis.Direction().X(), 1., 1e-12);
}

class DrawingTextBoxCutTest : public ::testing::Test
{
protected:
    // Runs once before the first test of the suite, so the fonts are there before a label text is
    // measured.
    static void SetUpTestSuite() { test::RegisterLabelFonts(); }
};

TEST_F (DrawingTextBoxCutTest, LinesAreCutAroundTheTextBox)
{
    const std::shared_ptr<ModelPrs_LabelData> aLabel = test::MakeLabel ("TEXT", 10.);
    aLabel->position = ModelData_Point (20., 0., 0.);
    LabelTextBoxCache aCache;
    // The cache starts with the label alone; the box is obtained through it, and the same cache
    // then goes to each cut below.
    aCache.label = aLabel;
    const ModelData_Box2d aBox = CachedLabelTextBox (aCache);
    ASSERT_FALSE (aBox.IsInfinite());
    // The bounds are read from the measured box and not written as numbers, so the test does not
    // depend on the metrics of the font.
    const double aMiddle = aBox.Center().Y();

    // Through the middle: the two outer pieces.
    std::vector<ModelData_Curve2d> aPieces = CutCurveAroundTextBox (Segment (0., aMiddle, 100., aMiddle), aCache);
    ASSERT_EQ (aPieces.size(), 2u);
    EXPECT_NEAR (aPieces[0].Value (aPieces[0].UMax()).X(), aBox.XMin(), 1e-6);
    EXPECT_NEAR (aPieces[1].Value (aPieces[1].UMin()).X(), aBox.XMax(), 1e-6);

    // Starting inside: the inner piece up to the outline.
    aPieces = CutCurveAroundTextBox (Segment (aBox.Center().X(), aMiddle, 100., aMiddle), aCache);
    ASSERT_EQ (aPieces.size(), 1u);
    EXPECT_NEAR (aPieces[0].Value (aPieces[0].UMax()).X(), aBox.XMax(), 1e-6);

    // Clear of the box: whole.
    const ModelData_Curve2d aClear = Segment (0., aBox.YMax() + 5., 100., aBox.YMax() + 5.);
    // With no crossing the curve comes back as the same handle, not as a copy.
    aPieces = CutCurveAroundTextBox (aClear, aCache);
    ASSERT_EQ (aPieces.size(), 1u);
    EXPECT_EQ (aPieces[0].ToOCC(), aClear.ToOCC());
}

TEST_F (DrawingTextBoxCutTest, WithoutATextBoxLinesStayUncut)
{
    // No label is set, so there is no text to cut around.
    LabelTextBoxCache aCache;
    const ModelData_Curve2d aSegment = Segment (0., 0., 10., 0.);
    const std::vector<ModelData_Curve2d> aPieces = CutCurveAroundTextBox (aSegment, aCache);
    ASSERT_EQ (aPieces.size(), 1u);
    EXPECT_EQ (aPieces[0].ToOCC(), aSegment.ToOCC());
}

}
