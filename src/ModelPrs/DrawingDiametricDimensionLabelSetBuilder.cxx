/*
 * Builds the parts of a diameter dimension: one straight line to the dimension end point, a single
 * arrowhead and no extension lines. DimensionCurves also settles the text placement: when it cuts
 * a nearly horizontal line at the text it clears myIsTextOutside, so IsTextOutside must be asked
 * after it.
 */
#include "DrawingDiametricDimensionLabelSetBuilder.hxx"

#include "DrawingGeometry2d.hxx"
#include "DrawingLabelTools.hxx"

#include <movri/core/ModelData_Line2d.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace movri {
namespace internal {

namespace {

constexpr double THE_RADIANS_TO_DEGREES = 180. / 3.141592653589793;
//! Dimension lines up to this slope (degrees) lead along to the text.
constexpr double THE_LEADER_MAX_SLOPE = 15.;

}

DrawingDiametricDimensionLabelSetBuilder::DrawingDiametricDimensionLabelSetBuilder (
    const ModelData_DrawingDiametricDimension& theDimension)
    : DrawingDimensionLabelSetBuilder (theDimension), myDiametric (theDimension), myIsTextOutside (true)
{}

void DrawingDiametricDimensionLabelSetBuilder::MeasurementText (const std::shared_ptr<ModelPrs_LabelData>& theLabel)
{
    theLabel->text = Base_UTF16String ("D") + FormatMeasurement (myDiametric.MeasurementValue()).ToUTF16();
}

bool DrawingDiametricDimensionLabelSetBuilder::IsTextOutside (const ModelData_Curve2d&)
{
    return myIsTextOutside;
}

std::vector<ModelData_Axis2Placement2d> DrawingDiametricDimensionLabelSetBuilder::ArrowheadAxes (const ModelData_Curve2d&)
{
    const ModelData_Point2d aTip = myDiametric.FirstChordPoint();
    ModelData_Vector2d aDirection = myDiametric.DimensionEndPoint() - aTip;
    // Without a length there is no direction to normalise, so no arrowhead is made.
    if (!(std::sqrt (aDirection.SquareModulus()) > DBL_MIN)) {
        return {};
    }
    // The axis points from the chord point towards the end point, and inside arrowheads reverse
    // it: for an end point 10 to the right, (1, 0) becomes (-1, 0).
    if (myDiametric.ArrowheadPlacement() == ArrowheadsInside) {
        aDirection = aDirection * -1.;
    }
    return { ModelData_Axis2Placement2d (aTip, ModelData_Direction2d (aDirection), true) };
}

std::pair<ModelData_Curve2d, ModelData_Curve2d> DrawingDiametricDimensionLabelSetBuilder::DimensionCurves()
{
    const ModelData_Point2d aStart = myDiametric.StartsFromCenter() ? myDiametric.SecondChordPoint()
                                                                    : myDiametric.FirstChordPoint();
    const ModelData_Point2d anEnd = myDiametric.DimensionEndPoint();
    const ModelData_Vector2d aDirection = anEnd - aStart;
    const double aLength = std::sqrt (aDirection.SquareModulus());
    if (!(aLength > DBL_MIN)) {
        return { ModelData_Curve2d(), ModelData_Curve2d() };
    }
    // Rounding may push the ratio just above 1, where acos gives NaN. The absolute value makes the
    // slope independent of left or right: an offset of (-10, 2) gives about 11.3 degrees and
    // passes the limit, (10, 3) gives about 16.7 and does not.
    const double aCosine = std::min (1., std::abs (aStart.X() - anEnd.X()) / aLength);
    const double aSlope = std::acos (aCosine) * THE_RADIANS_TO_DEGREES;
    if (aSlope <= THE_LEADER_MAX_SLOPE && !DimensionText().IsNull()) {
        const ModelData_Line2d aLine (aStart, ModelData_Direction2d (aDirection));
        const ModelData_Line2d aVertical (DimensionText().TextOrigin(), ModelData_Direction2d::YDir());
        // Swapping the components and negating one turns the direction by a quarter, so this line
        // crosses the dimension line exactly at the end point.
        const ModelData_Line2d aPerpendicular (anEnd, ModelData_Direction2d (aDirection.Y(), -aDirection.X()));
        const std::vector<ModelData_Curve2d> aPieces = SplitCurvesAtIntersections (aLine, { aVertical, aPerpendicular });
        if (!aPieces.empty()) {
            // Cleared only once a piece exists; with no pieces the plain line below is used and
            // the text stays outside.
            myIsTextOutside = false;
            return { aPieces.front(), ModelData_Curve2d() };
        }
    }
    return { MakeTrimmedLine2d (aStart, anEnd), ModelData_Curve2d() };
}

std::vector<ModelData_Curve2d> DrawingDiametricDimensionLabelSetBuilder::ExtensionLines (const ModelData_Curve2d&)
{
    return {};
}

}
}
