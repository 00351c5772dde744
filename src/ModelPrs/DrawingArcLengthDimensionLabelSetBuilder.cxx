/*
 * Builds the parts of an arc-length dimension from the centre, the reference point and a point on
 * the dimension arc. DimensionCurves makes the arc in one of two styles and, if a pointer and a
 * text exist, the line between them. It also records the pointer's arrowhead placement as it goes,
 * so PointerArrowheadAxis has nothing to return until DimensionCurves has made a pointer.
 * ExtensionLines repeats the angle computation to join the measured arc's ends to those of the
 * curve it is given.
 */
#include "DrawingArcLengthDimensionLabelSetBuilder.hxx"

#include "DrawingGeometry2d.hxx"

#include <movri/ModelPrs_Helper.hxx>
#include <movri/core/ModelData_Circle2d.hxx>
#include <movri/core/ModelData_Transformation2d.hxx>
#include <movri/core/ModelData_TrimmedCurve2d.hxx>

#include <gp_Trsf2d.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace movri {
namespace internal {

namespace {

const char16_t THE_ARC_SIGN[] = u"\u2312";

//! Extension-line types (ModelData_DrawingArcLengthDimension::ExtensionLine).
enum ArcLengthExtension
{
    ArcLengthExtension_TowardsCenter = 0,
    ArcLengthExtension_Concentric    = 1
};

}

DrawingArcLengthDimensionLabelSetBuilder::DrawingArcLengthDimensionLabelSetBuilder (
    const ModelData_DrawingArcLengthDimension& theDimension)
    : DrawingDimensionLabelSetBuilder (theDimension), myArcLength (theDimension)
{}

void DrawingArcLengthDimensionLabelSetBuilder::MeasurementText (const std::shared_ptr<ModelPrs_LabelData>& theLabel)
{
    theLabel->text = Base_UTF16String (THE_ARC_SIGN) + DimensionText().Text();
}

bool DrawingArcLengthDimensionLabelSetBuilder::IsTextOutside (const ModelData_Curve2d&)
{
    return false;
}

std::vector<ModelData_Axis2Placement2d> DrawingArcLengthDimensionLabelSetBuilder::ArrowheadAxes (const ModelData_Curve2d& theCurve)
{
    return EndTangentArrowheadAxes (theCurve);
}

std::optional<ModelData_Axis2Placement2d> DrawingArcLengthDimensionLabelSetBuilder::PointerArrowheadAxis() const
{
    return myPointerAxis;
}

std::pair<ModelData_Curve2d, ModelData_Curve2d> DrawingArcLengthDimensionLabelSetBuilder::DimensionCurves()
{
    const ModelData_Point2d aCenter = myArcLength.CenterPoint(), anArcPoint = myArcLength.DimensionArcPoint();
    const ModelData_Point2d aReference = myArcLength.ReferencePoint();
    const double aReferenceRadius = aReference.Distance (aCenter), anArcRadius = anArcPoint.Distance (aCenter);
    const double anAngle = VertexAngle (aCenter, anArcPoint, aReference);
    // A zero radius leaves no circle and a zero angle no arc to trim. The negated comparisons
    // refuse NaN as well.
    if (!(anArcRadius > DBL_MIN) || !(aReferenceRadius > DBL_MIN) || !(anAngle > 0.)) {
        return { ModelData_Curve2d(), ModelData_Curve2d() };
    }
    // Parameter 0 towards the arc point on both circles.
    const ModelData_Axis2Placement2d aPosition (aCenter, ModelData_Direction2d (anArcPoint - aCenter), true);
    const ModelData_Circle2d anArcCircle (aPosition, anArcRadius), aReferenceCircle (aPosition, aReferenceRadius);
    // The middle of the measured arc: for an angle of 1.2 it lies at parameter 0.6. It fixes the
    // direction in which the arc is offset and is also where the pointer ends.
    const ModelData_Point2d aReferenceMiddle = aReferenceCircle.Value (anAngle * 0.5);
    const ModelData_Vector2d aMiddleDirection = Normalized (aReferenceMiddle - aCenter);

    ModelData_Curve2d anArc;
    switch (myArcLength.ExtensionLine()) {
        case ArcLengthExtension_Concentric:
            // Both circles share centre and angle, so only the radius differs from the measured
            // arc.
            anArc = ModelData_TrimmedCurve2d (anArcCircle, 0., anAngle);
            break;
        case ArcLengthExtension_TowardsCenter:
            if (aReferenceRadius < anArcRadius) {
                // Where the line from the reference point along the middle
                // direction leaves the arc's circle: s^2 + p s + k = 0.
                const ModelData_Vector2d aToCenter = aCenter - aReference;
                const double aP = -2. * (aToCenter.X() * aMiddleDirection.X() + aToCenter.Y() * aMiddleDirection.Y());
                // Negative here because the reference radius is the smaller one, so the roots have
                // opposite signs and the larger one leads outwards. With radii 3 and 5 and an
                // angle of pi, p is 0, k is -16 and the root is 4, which lands at distance 5 from
                // the centre.
                const double aK = aToCenter.SquareModulus() - anArcRadius * anArcRadius;
                const double aRoot = (std::sqrt (std::max (0., aP * aP - 4. * aK)) - aP) * 0.5;
                const double aParameter = anArcCircle.Parameter (aReference + aMiddleDirection * aRoot);
                // The other end is the mirror image about the half angle: in that example the
                // parameter is about 2.214 and the arc starts at 0.927. If both ends fell on the
                // middle there would be no arc, and it stays null.
                if (std::abs (anAngle - 2. * aParameter) > 0.) {
                    anArc = ModelData_TrimmedCurve2d (anArcCircle, anAngle - aParameter, aParameter);
                }
            } else {
                // The measured arc keeps its radius and is moved back along the middle direction
                // until its middle is at the arc radius. With radii 8 and 5 it moves by 3, and
                // equal radii give no shift. Each point moves by the same vector, which keeps the
                // extension lines parallel.
                gp_Trsf2d aShift;
                aShift.SetTranslation ((aMiddleDirection * -(aReferenceRadius - anArcRadius)).ToOCC());
                anArc = ModelData_TrimmedCurve2d (aReferenceCircle.Transformed (ModelData_Transformation2d (aShift)), 0., anAngle);
            }
            break;
        default:
            break;
    }
    // An unknown extension type also ends here, before any pointer is made.
    if (anArc.IsNull()) {
        return { ModelData_Curve2d(), ModelData_Curve2d() };
    }

    ModelData_Curve2d aPointer;
    if (myArcLength.HasPointer() && !DimensionText().IsNull()) {
        const ModelData_Point2d aTextOrigin = DimensionText().TextOrigin();
        const ModelData_Box2d aBox = ModelPrs_Helper::BndBox2d (DimensionText());
        // An infinite box counts as having no size, which makes the pointer start at the text
        // origin itself.
        const double aHalfX = aBox.IsInfinite() ? 0. : std::abs (aBox.XMax() - aBox.XMin()) * 0.5;
        const double aHalfY = aBox.IsInfinite() ? 0. : std::abs (aBox.YMax() - aBox.YMin()) * 0.5;
        // Each coordinate is clamped to the half size: with halves 10 and 3, an offset of (25, -1)
        // becomes (10, -1).
        const ModelData_Vector2d aDelta = aReferenceMiddle - aTextOrigin;
        // The point of a box of the text's size about its origin nearest to the middle.
        const ModelData_Point2d aTarget = aTextOrigin + ModelData_Vector2d (std::max (-aHalfX, std::min (aHalfX, aDelta.X())),
                                                                            std::max (-aHalfY, std::min (aHalfY, aDelta.Y())));
        aPointer = MakeTrimmedLine2d (aTarget, aReferenceMiddle);
        // If the middle lies within the text's box, target and middle coincide and there is no
        // direction to give the arrowhead.
        if (!aPointer.IsNull()) {
            myPointerAxis = ModelData_Axis2Placement2d (aReferenceMiddle, ModelData_Direction2d (aTarget - aReferenceMiddle), true);
        }
    }
    return { anArc, aPointer };
}

std::vector<ModelData_Curve2d> DrawingArcLengthDimensionLabelSetBuilder::ExtensionLines (const ModelData_Curve2d& theCurve)
{
    const ModelData_Point2d aCenter = myArcLength.CenterPoint(), aReference = myArcLength.ReferencePoint();
    const double anAngle = VertexAngle (aCenter, myArcLength.DimensionArcPoint(), aReference);
    gp_Trsf2d aTurn;
    // Turning back by the angle takes the reference point to the measured arc's other end, at
    // parameter 0. It therefore pairs with the curve's start, and the unturned point with the
    // curve's end.
    aTurn.SetRotation (aCenter.ToOCC(), -anAngle);
    const ModelData_Point2d aTurned = aReference.Transformed (ModelData_Transformation2d (aTurn));
    return { MakeTrimmedLine2d (aReference, theCurve.Value (theCurve.UMax())),
             MakeTrimmedLine2d (aTurned, theCurve.Value (theCurve.UMin())) };
}

}
}
