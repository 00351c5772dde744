/*
 * Supplies the linear-dimension parts of the dimension builder: value text, dimension line,
 * extension lines and arrowhead axes. DimensionCurves places the line from the reference points,
 * the rotation and the dimension-line point. ExtensionLines then relies on that line running from
 * the first reference point's side to the second's.
 */
#include "DrawingLinearDimensionLabelSetBuilder.hxx"

#include "DrawingGeometry2d.hxx"
#include "DrawingLabelTools.hxx"

namespace movri {
namespace internal {

namespace {

//! How the dimension line runs (ModelData_DrawingLinearDimension::Rotation).
enum LinearRotation
{
    // The numbers must equal those returned by Rotation(), because DimensionCurves switches on
    // them directly.
    LinearRotation_Horizontal = 0,
    LinearRotation_Vertical   = 1,
    LinearRotation_Parallel   = 2
};

}

DrawingLinearDimensionLabelSetBuilder::DrawingLinearDimensionLabelSetBuilder (const ModelData_DrawingLinearDimension& theDimension)
    : DrawingDimensionLabelSetBuilder (theDimension), myLinear (theDimension)
{}

void DrawingLinearDimensionLabelSetBuilder::MeasurementText (const std::shared_ptr<ModelPrs_LabelData>& theLabel)
{
    theLabel->text = FormatMeasurement (myLinear.MeasurementValue()).ToUTF16();
}

bool DrawingLinearDimensionLabelSetBuilder::IsTextOutside (const ModelData_Curve2d& theCurve)
{
    // The null test comes first, so a dimension without text counts as not outside and its origin
    // is not read.
    return !DimensionText().IsNull() && IsPointBeyondCurveEnds (theCurve, DimensionText().TextOrigin());
}

std::vector<ModelData_Axis2Placement2d> DrawingLinearDimensionLabelSetBuilder::ArrowheadAxes (const ModelData_Curve2d& theCurve)
{
    return EndTangentArrowheadAxes (theCurve);
}

// With reference points (0, 0) and (10, 3) and line point (4, 8), horizontal gives (0, 8) to (10,
// 8) and vertical gives (4, 0) to (4, 3). An unlisted rotation joins the reference points
// themselves.
std::pair<ModelData_Curve2d, ModelData_Curve2d> DrawingLinearDimensionLabelSetBuilder::DimensionCurves()
{
    const ModelData_Point2d aFirst = myLinear.FirstReferencePoint(), aSecond = myLinear.SecondReferencePoint();
    const ModelData_Point2d aLinePoint = myLinear.DimensionLinePoint();
    ModelData_Point2d aStart = aFirst, anEnd = aSecond;
    switch (myLinear.Rotation()) {
        case LinearRotation_Horizontal:
            aStart.SetY (aLinePoint.Y());
            anEnd.SetY (aLinePoint.Y());
            break;
        case LinearRotation_Vertical:
            aStart.SetX (aLinePoint.X());
            anEnd.SetX (aLinePoint.X());
            break;
        case LinearRotation_Parallel: {
            // The nearer reference point is moved onto the line point and the other by the same
            // shift, so length and direction are kept. In the example above the second is nearer
            // (61 against 80), the shift is (-6, 5) and the line runs from (-6, 5) to (4, 8). A
            // tie uses the second point.
            const bool isFirstNearer = aFirst.SquareDistance (aLinePoint) < aSecond.SquareDistance (aLinePoint);
            const ModelData_Vector2d aShift = aLinePoint - (isFirstNearer ? aFirst : aSecond);
            aStart = aFirst + aShift;
            anEnd = aSecond + aShift;
            break;
        }
        default:
            break;
    }
    return { MakeTrimmedLine2d (aStart, anEnd), ModelData_Curve2d() };
}

std::vector<ModelData_Curve2d> DrawingLinearDimensionLabelSetBuilder::ExtensionLines (const ModelData_Curve2d& theCurve)
{
    // The first reference point goes with the UMin end and the second with UMax; a reversed curve
    // would make the two lines cross over.
    return { MakeTrimmedLine2d (myLinear.FirstReferencePoint(), theCurve.Value (theCurve.UMin())),
             MakeTrimmedLine2d (myLinear.SecondReferencePoint(), theCurve.Value (theCurve.UMax())) };
}

}
}
