/*
 * Turns a drawing dimension into a text label, polylines and filled arrowheads on a plane, while
 * derived kinds supply the curves, arrowhead axes and wording through virtual methods.
 * BuildPolyLines and BuildTriangles both start from CachedDimensionCurves, so whichever runs first
 * computes the curves and the other reuses them. Work stays in 2D until the last step, when curve
 * pieces and arrowhead axes are lifted onto the plane. EndTangentArrowheadAxes and the lengthening
 * in BuildPolyLines both ask ArrowheadPlacementFor, so arrowheads built from end tangents and the
 * lines under them agree on inside or outside.
 */
#include "DrawingDimensionLabelSetBuilder.hxx"

#include "DrawingGeometry2d.hxx"
#include "DrawingLabelTools.hxx"

#include <movri/core/ModelData_Circle2d.hxx>
#include <movri/core/ModelData_CurveType.hxx>
#include <movri/core/ModelData_TrimmedCurve2d.hxx>
#include <movri/core/ModelData_XYTraits.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace movri {
namespace internal {

namespace {

constexpr double THE_TWO_PI = 6.283185307179586;
constexpr double THE_HALF_PI = 1.5707963267948966;
//! Arrowhead length without text.
constexpr double THE_DEFAULT_ARROWHEAD_LENGTH = 1.;
//! Outside arrowheads lengthen the curve by this many arrowhead lengths.
constexpr double THE_OUTSIDE_EXTENSION = 2.;
//! Dimensions whose chord is shorter than this many arrowhead lengths have no
//! room between their ends.
constexpr double THE_ROOM_FACTOR = 3.;

}

// A null dimension gets an empty text instead of a call to Text(), so the object can still be
// constructed.
DrawingDimensionLabelSetBuilder::DrawingDimensionLabelSetBuilder (const ModelData_DrawingDimension& theDimension)
    : myDimension (theDimension),
      myTextPart (theDimension.IsNull() ? ModelData_DrawingText() : theDimension.Text())
{}

DrawingDimensionLabelSetBuilder::~DrawingDimensionLabelSetBuilder() = default;

std::optional<ModelData_Axis2Placement2d> DrawingDimensionLabelSetBuilder::PointerArrowheadAxis() const
{
    return std::nullopt;
}

// The text part builds the label first and MeasurementText then writes into that same object. A
// null label is returned as it is, so the kinds do not have to handle one.
std::shared_ptr<ModelPrs_LabelData> DrawingDimensionLabelSetBuilder::BuildLabelData (const ModelData_Plane& thePlane)
{
    std::shared_ptr<ModelPrs_LabelData> aLabel = myTextPart.BuildLabelData (thePlane);
    if (aLabel) {
        MeasurementText (aLabel);
    }
    return aLabel;
}

// Scales with the font: size 5 gives a length of 4 and a width of 1.36. Without a dimension or a
// text the length is 1 and the width 0.34.
std::pair<double, double> DrawingDimensionLabelSetBuilder::ArrowheadSize() const
{
    const double aLength = !myDimension.IsNull() && !DimensionText().IsNull()
                               ? ArrowheadLengthFactor * static_cast<double> (DimensionText().TextProperties().FontSize())
                               : THE_DEFAULT_ARROWHEAD_LENGTH;
    return { aLength, ArrowheadWidthFactor * aLength };
}

// Short chords are decided by the end tangents alone, before the element's own setting is looked
// at. With enough room, a setting other than inside is returned unchanged, and inside becomes
// outside when the text origin lies beyond the curve's ends. Without a text the curve's middle
// stands in for the origin.
int DrawingDimensionLabelSetBuilder::ArrowheadPlacementFor (const ModelData_Curve2d& theCurve) const
{
    const int aPlacement = myDimension.ArrowheadPlacement();
    const double aLength = ArrowheadSize().first;
    const double aFirst = theCurve.UMin(), aLast = theCurve.UMax();
    const ModelData_Point2d aTextOrigin =
        DimensionText().IsNull() ? theCurve.Value (0.5 * (aFirst + aLast)) : DimensionText().TextOrigin();

    ModelData_Point2d aStart, anEnd;
    ModelData_Vector2d aStartTangent, anEndTangent;
    theCurve.D1 (aFirst, aStart, aStartTangent);
    theCurve.D1 (aLast, anEnd, anEndTangent);

    // Where the two end tangents meet: P1 + s T1 = P2 + t T2. Quotients that are
    // not numbers (parallel tangents) pass the test.
    const ModelData_Vector2d aDelta = anEnd - aStart;
    const double aDenominator = aStartTangent.X() * anEndTangent.Y() - aStartTangent.Y() * anEndTangent.X();
    const double anS = (aDelta.X() * anEndTangent.Y() - aDelta.Y() * anEndTangent.X()) / aDenominator;
    const double aT = (aDelta.X() * aStartTangent.Y() - aDelta.Y() * aStartTangent.X()) / aDenominator;
    // Tells a small arc from a large one. On a counter-clockwise unit circle, an arc from 0 to 90
    // degrees gives s = 1 and t = -1, so the test fails and the arrowheads go outside; an arc from
    // 0 to 270 degrees gives s = -1 and t = 1, so it passes and they stay inside, where the long
    // way round has room.
    const bool isTangentTestMet = !(anS > 0.) && !(aT < 0.);

    if (THE_ROOM_FACTOR * aLength > aStart.Distance (anEnd)) {
        return isTangentTestMet ? ArrowheadsInside : ArrowheadsOutside;
    }
    if (aPlacement != ArrowheadsInside) {
        return aPlacement;
    }
    return IsPointBeyondCurveEnds (theCurve, aTextOrigin) ? ArrowheadsOutside : ArrowheadsInside;
}

std::vector<ModelData_Axis2Placement2d> DrawingDimensionLabelSetBuilder::EndTangentArrowheadAxes (
    const ModelData_Curve2d& theCurve) const
{
    std::vector<ModelData_Axis2Placement2d> anAxes;
    const int aPlacement = ArrowheadPlacementFor (theCurve);
    ModelData_Point2d aStart, anEnd;
    ModelData_Vector2d aStartTangent, anEndTangent;
    theCurve.D1 (theCurve.UMin(), aStart, aStartTangent);
    theCurve.D1 (theCurve.UMax(), anEnd, anEndTangent);
    // A direction cannot be made from a zero vector, so one degenerate end drops both arrowheads.
    if (!(aStartTangent.Modulus() > DBL_MIN) || !(anEndTangent.Modulus() > DBL_MIN)) {
        return anAxes;
    }
    // The tips stay on the curve's ends and the bodies change side. Inside, the start body follows
    // the tangent into the curve; outside, the reversed tangent puts it beyond the start. The end
    // tangent is negated once more below because it points out of the curve.
    if (aPlacement == ArrowheadsOutside) {
        aStartTangent = aStartTangent * -1.;
        anEndTangent = anEndTangent * -1.;
    }
    anAxes.emplace_back (aStart, ModelData_Direction2d (aStartTangent), true);
    anAxes.emplace_back (anEnd, ModelData_Direction2d (anEndTangent * -1.), true);
    return anAxes;
}

std::pair<ModelData_Curve2d, ModelData_Curve2d> DrawingDimensionLabelSetBuilder::CachedDimensionCurves()
{
    // A null first curve is what marks the cache as unfilled, so a kind that returns null is asked
    // again on the next call.
    if (myDimensionCurve.IsNull()) {
        const std::pair<ModelData_Curve2d, ModelData_Curve2d> aCurves = DimensionCurves();
        myDimensionCurve = aCurves.first;
        mySecondCurve = aCurves.second;
    }
    return { myDimensionCurve, mySecondCurve };
}

// The curve's end is joined to the text by a line parallel to the bottom edge of the text box,
// running from the corner nearer that end towards the farther one. The corners go through
// ToLabelFrame first, because they are compared with points of the curve.
ModelData_Curve2d DrawingDimensionLabelSetBuilder::Underline (const ModelData_Curve2d& theCurve,
                                                              LabelTextBoxCache& theCache) const
{
    const ModelData_Box2d aTextBox = LabelTextBox (theCache);
    const ModelData_Box2d aLabelBox = CachedLabelTextBox (theCache);
    if (aTextBox.IsInfinite() || aLabelBox.IsInfinite()) {
        return ModelData_Curve2d();
    }
    const ModelData_Point2d anEnd = CurveEndsByDistance (theCurve, aLabelBox.Center()).first;
    const ModelData_Point2d aLeft = ToLabelFrame (theCache, ModelData_Point2d (aTextBox.XMin(), aTextBox.YMin()));
    const ModelData_Point2d aRight = ToLabelFrame (theCache, ModelData_Point2d (aTextBox.XMax(), aTextBox.YMin()));
    const bool isLeftNearer = aLeft.SquareDistance (anEnd) <= aRight.SquareDistance (anEnd);
    const ModelData_Point2d& aNear = isLeftNearer ? aLeft : aRight;
    const ModelData_Point2d& aFar = isLeftNearer ? aRight : aLeft;

    const double aWidth = aFar.Distance (aNear), aToFar = aFar.Distance (anEnd), aToNear = aNear.Distance (anEnd);
    // A box without width gives no baseline direction and would lead to a division by zero below.
    if (!(aWidth > ModelData_XYTraits<double>::Zero())) {
        return ModelData_Curve2d();
    }
    double aLength = aWidth;
    // With the end on the near corner there is no angle to measure, and the text width alone is
    // the length.
    if (aToNear > DBL_MIN) {
        // The angle at the near corner between the directions to the curve's end and to the far corner.
        const double aCosine = (aToNear * aToNear + aWidth * aWidth - aToFar * aToFar) / (2. * aToNear * aWidth);
        // The clamp keeps rounding from pushing the cosine outside [-1, 1], where acos gives no
        // number. The sine of the angle less 90 degrees then projects the gap onto the baseline:
        // near corner (0, 0), far corner (10, 0) and end (-3, 4) give a cosine of -0.6, a
        // projection of 3 and a length of 13, so the line ends at (10, 4), level with the far
        // corner.
        const double anAngle = std::acos (std::max (-1., std::min (1., aCosine)));
        aLength = std::abs (std::sin (anAngle - THE_HALF_PI)) * aToNear + aWidth;
    }
    const ModelData_Vector2d aDirection = (aFar - aNear) * (1. / aWidth);
    return MakeTrimmedLine2d (anEnd, anEnd + aDirection * aLength);
}

// Draws a tail behind outside arrowheads. theLines must contain the curve itself, so that the base
// of an arrowhead lying on the curve counts as crossed and adds nothing.
ModelData_Curve2d DrawingDimensionLabelSetBuilder::LengthenedCurve (const ModelData_Curve2d& theCurve,
                                                                    const std::vector<ModelData_Curve2d>& theLines)
{
    double aFirst = 0., aLast = 0.;
    theCurve.Domain (aFirst, aLast);
    const ModelData_Point2d aStart = theCurve.Value (aFirst), anEnd = theCurve.Value (aLast);
    double aStartExtension = 0., anEndExtension = 0.;
    for (const ModelData_Axis2Placement2d& anAxis : ArrowheadAxes (theCurve)) {
        const std::pair<double, double> aSize = ArrowheadSize();
        const ModelData_Vector2d anX = anAxis.XDirection().Vector();
        const ModelData_Vector2d aHalfBase = ModelData_Vector2d (anX.Y(), -anX.X()) * (aSize.second * 0.5);
        const ModelData_Point2d aBaseMiddle = anAxis.Location() + anX * aSize.first;
        const ModelData_Curve2d aBase = MakeTrimmedLine2d (aBaseMiddle + aHalfBase, aBaseMiddle + aHalfBase * -1.);
        if (aBase.IsNull()) {
            continue;
        }
        const std::vector<ModelData_Curve2d> aPieces = SplitCurvesAtIntersections (aBase, theLines);
        // An uncrossed base comes back from the split as the same underlying curve, so unequal
        // handles mean that some line already passes through the arrowhead's base.
        if (aPieces.empty() || aPieces.front().ToOCC() != aBase.ToOCC()) {
            continue;
        }
        // A tip that matches neither end adds nothing. An arrowhead of length 2 adds 4, so the
        // tail shows for 2 beyond the base.
        if (ArePointsCoincident (anAxis.Location(), aStart)) {
            aStartExtension += THE_OUTSIDE_EXTENSION * aSize.first;
        } else if (ArePointsCoincident (anAxis.Location(), anEnd)) {
            anEndExtension += THE_OUTSIDE_EXTENSION * aSize.first;
        }
    }
    // Moving the ends needs a basis curve that continues past them, which a trimmed curve
    // provides.
    if (theCurve.Type() != ModelData_CT_Trimmed || (aStartExtension == 0. && anEndExtension == 0.)) {
        return theCurve;
    }
    const ModelData_Curve2d aBasis = ModelData_TrimmedCurve2d::Cast (theCurve).BasisCurve();
    if (aBasis.Type() == ModelData_CT_Circle) {
        const double aRadius = ModelData_Circle2d::Cast (aBasis).Radius();
        if (!(aRadius > DBL_MIN)) {
            return theCurve;
        }
        // A circle's parameter is an angle, so the distance is divided by the radius: 4 on a
        // radius of 10 becomes 0.4 radians. A line's parameter is already a distance and needs no
        // conversion.
        aStartExtension /= aRadius;
        anEndExtension /= aRadius;
        double aSpan = std::fmod (aLast - aFirst, THE_TWO_PI);
        // Reducing both spans to one turn exposes an overrun: 5.8 radians lengthened by 0.8 gives
        // 6.6, which wraps to about 0.32, less than 5.8, and the arc is left as it was.
        double aLengthened = std::fmod (aLast - aFirst + anEndExtension + aStartExtension, THE_TWO_PI);
        aSpan = aSpan < 0. ? aSpan + THE_TWO_PI : aSpan;
        aLengthened = aLengthened < 0. ? aLengthened + THE_TWO_PI : aLengthened;
        // The lengthened arc would close the circle.
        if (aSpan >= aLengthened) {
            return theCurve;
        }
    }
    return ModelData_TrimmedCurve2d (aBasis, aFirst - aStartExtension, aLast + anEndExtension);
}

// Collects the lines in 2D, then cuts each around the text box and lifts the pieces. The dimension
// curve must stay first in the list, since that entry is replaced by its lengthened form.
ModelData_PolyLineSet DrawingDimensionLabelSetBuilder::BuildPolyLines (const ModelData_Plane& thePlane,
                                                                       LabelTextBoxCache& theCache)
{
    ModelData_PolyLineSet aResult;
    const std::pair<ModelData_Curve2d, ModelData_Curve2d> aCurves = CachedDimensionCurves();
    const ModelData_Curve2d& aCurve = aCurves.first;
    if (aCurve.IsNull()) {
        return aResult;
    }
    std::vector<ModelData_Curve2d> aLines { aCurve };
    if (!aCurves.second.IsNull()) {
        aLines.push_back (aCurves.second);
    }
    // An empty list also means not computed yet, so a kind without extension lines is asked on
    // each call.
    if (myExtensionLines.empty()) {
        myExtensionLines = ExtensionLines (aCurve);
    }
    for (const ModelData_Curve2d& anExtension : myExtensionLines) {
        if (!anExtension.IsNull()) {
            aLines.push_back (anExtension);
        }
    }
    if (IsTextOutside (aCurve)) {
        const ModelData_Curve2d anUnderline = Underline (aCurve, theCache);
        if (!anUnderline.IsNull()) {
            aLines.push_back (anUnderline);
        }
    }
    // Runs after the other lines are collected, because the extension lines, the second curve and
    // the underline can each block the lengthening.
    if (ArrowheadPlacementFor (aCurve) == ArrowheadsOutside) {
        aLines.front() = LengthenedCurve (aCurve, aLines);
    }
    for (const ModelData_Curve2d& aLine : aLines) {
        for (const ModelData_Curve2d& aPiece : CutCurveAroundTextBox (aLine, theCache)) {
            const ModelData_Shape anEdge = MakeEdgeOnPlane (thePlane, aPiece);
            if (!anEdge.IsNull()) {
                aResult.AddPolyLines (EdgeToPolyLine (anEdge));
            }
        }
    }
    return aResult;
}

// Takes the dimension curve before lengthening, so the tips stay on the measured ends. The text
// box plays no part here.
ModelData_IndexedTriangleSet DrawingDimensionLabelSetBuilder::BuildTriangles (const ModelData_Plane& thePlane,
                                                                              LabelTextBoxCache&)
{
    const std::pair<ModelData_Curve2d, ModelData_Curve2d> aCurves = CachedDimensionCurves();
    ModelData_IndexedTriangleSet aSet;
    if (aCurves.first.IsNull()) {
        return aSet;
    }
    for (const ModelData_Axis2Placement2d& anAxis : ArrowheadAxes (aCurves.first)) {
        AddArrowhead (AxisOnPlane (thePlane, anAxis), ArrowheadSize(), aSet);
    }
    if (const std::optional<ModelData_Axis2Placement2d> aPointer = PointerArrowheadAxis()) {
        AddArrowhead (AxisOnPlane (thePlane, *aPointer), ArrowheadSize(), aSet);
    }
    return aSet;
}

}
}
