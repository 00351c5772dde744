/*
 * Supplies the radius-dimension parts of the dimension builder: the "R" text, one segment, one
 * arrowhead axis and no extension lines. Segment and arrowhead are both worked out from the
 * centre, chord and end points of the element, so the curve arguments go unused.
 */
#include "DrawingRadialDimensionLabelSetBuilder.hxx"

#include "DrawingGeometry2d.hxx"
#include "DrawingLabelTools.hxx"

#include <cfloat>
#include <cmath>

namespace movri {
namespace internal {

namespace {

//! The arrowhead sits at the centre when the chord point and the end are this close.
constexpr double THE_DEGENERATE_LENGTH = 2.220446049250313e-16;

}

DrawingRadialDimensionLabelSetBuilder::DrawingRadialDimensionLabelSetBuilder (const ModelData_DrawingRadialDimension& theDimension)
    : DrawingDimensionLabelSetBuilder (theDimension), myRadial (theDimension)
{}

void DrawingRadialDimensionLabelSetBuilder::MeasurementText (const std::shared_ptr<ModelPrs_LabelData>& theLabel)
{
    // The prefix precedes the formatted value: 12.5 gives "R12.50", as fixed notation keeps its
    // zeros.
    theLabel->text = Base_UTF16String ("R") + FormatMeasurement (myRadial.MeasurementValue()).ToUTF16();
}

bool DrawingRadialDimensionLabelSetBuilder::IsTextOutside (const ModelData_Curve2d&)
{
    // The answer does not depend on where the text origin lies along the segment.
    return true;
}

std::vector<ModelData_Axis2Placement2d> DrawingRadialDimensionLabelSetBuilder::ArrowheadAxes (const ModelData_Curve2d&)
{
    const ModelData_Point2d anEnd = myRadial.DimensionEndPoint();
    ModelData_Point2d aTip = myRadial.ChordPoint();
    // With the chord point on the end there is no direction between them, so the centre becomes
    // the tip: centre (0, 0) and chord and end at (5, 0) give tip (0, 0) and direction (5, 0).
    if (std::abs (aTip.Distance (anEnd)) < THE_DEGENERATE_LENGTH) {
        aTip = myRadial.CenterPoint();
    }
    ModelData_Vector2d aDirection = anEnd - aTip;
    // A zero vector has no direction to normalise, so no arrowhead is made. The negated
    // comparisons also catch NaN.
    if (!(aDirection.SquareModulus() > 0.) || !(std::sqrt (aDirection.SquareModulus()) > DBL_MIN)) {
        return {};
    }
    // For chord (5, 0) and end (8, 0) the axis points along (3, 0); inside placement turns it to
    // (-3, 0).
    if (myRadial.ArrowheadPlacement() == ArrowheadsInside) {
        aDirection = aDirection * -1.;
    }
    return { ModelData_Axis2Placement2d (aTip, ModelData_Direction2d (aDirection), true) };
}

std::pair<ModelData_Curve2d, ModelData_Curve2d> DrawingRadialDimensionLabelSetBuilder::DimensionCurves()
{
    const ModelData_Point2d aCenter = myRadial.CenterPoint(), anEnd = myRadial.DimensionEndPoint();
    // The centre is used only when it differs from the end, since the segment would otherwise have
    // no length; the chord point is the fallback.
    const ModelData_Point2d aStart =
        myRadial.StartsFromCenter() && !ArePointsCoincident (aCenter, anEnd) ? aCenter : myRadial.ChordPoint();
    return { MakeTrimmedLine2d (aStart, anEnd), ModelData_Curve2d() };
}

std::vector<ModelData_Curve2d> DrawingRadialDimensionLabelSetBuilder::ExtensionLines (const ModelData_Curve2d&)
{
    return {};
}

}
}
