/*
 * Builds the parts of an angle dimension from its vertex, two reference points and a point on the
 * dimension arc. DimensionCurves cuts the circle through the arc point with both legs and chooses
 * one of the two arcs between the crossings. The arrowheads and the legs are derived from the ends
 * of whichever curve is passed to them, so they follow that choice.
 */
#include "DrawingAngularDimensionLabelSetBuilder.hxx"

#include "DrawingGeometry2d.hxx"
#include "DrawingLabelTools.hxx"

#include <movri/core/ModelData_Circle2d.hxx>
#include <movri/core/ModelData_TrimmedCurve2d.hxx>

#include <cfloat>
#include <cmath>

namespace movri {
namespace internal {

namespace {

constexpr double THE_PI = 3.141592653589793;
//! The legs are drawn this many times as long as from the vertex to the reference points.
constexpr double THE_RAY_FACTOR = 2.;
const char16_t THE_DEGREE_SIGN[] = u"\u00B0";

}

DrawingAngularDimensionLabelSetBuilder::DrawingAngularDimensionLabelSetBuilder (const ModelData_DrawingAngularDimension& theDimension)
    : DrawingDimensionLabelSetBuilder (theDimension), myAngular (theDimension)
{}

void DrawingAngularDimensionLabelSetBuilder::MeasurementText (const std::shared_ptr<ModelPrs_LabelData>& theLabel)
{
    // The value is in radians and is converted before formatting: half of pi is written as 90.
    theLabel->text = FormatMeasurement (myAngular.MeasurementValue() * (180. / THE_PI)).ToUTF16()
                     + Base_UTF16String (THE_DEGREE_SIGN);
}

bool DrawingAngularDimensionLabelSetBuilder::IsTextOutside (const ModelData_Curve2d&)
{
    return false;
}

std::vector<ModelData_Axis2Placement2d> DrawingAngularDimensionLabelSetBuilder::ArrowheadAxes (const ModelData_Curve2d& theCurve)
{
    return EndTangentArrowheadAxes (theCurve);
}

std::pair<ModelData_Curve2d, ModelData_Curve2d> DrawingAngularDimensionLabelSetBuilder::DimensionCurves()
{
    const ModelData_Point2d aVertex = myAngular.AnglePoint();
    const double aRadius = aVertex.Distance (myAngular.DimensionArcPoint());
    // Written as a negation so that a NaN radius is refused along with a zero one; the result is
    // then a pair of null curves.
    if (!(aRadius > DBL_MIN)) {
        return { ModelData_Curve2d(), ModelData_Curve2d() };
    }
    // Parameter 0 straight below the vertex, growing counter-clockwise.
    const ModelData_Circle2d aCircle (
        ModelData_Axis2Placement2d (aVertex, ModelData_Direction2d::YDir().Reversed(), true), aRadius);
    // Keyed by the parameter on the circle, so legs that cross it at one and the same parameter
    // leave a single entry, and no arc is made.
    ParameterPointMap aCrossings;
    for (const ModelData_Point2d& aReference : { myAngular.FirstReferencePoint(), myAngular.SecondReferencePoint() }) {
        // A reference point 10 from the vertex gives a ray 20 long: it reaches an arc of radius 15
        // but not one of radius 25.
        const ModelData_Curve2d aRay = MakeTrimmedLine2d (aVertex, aVertex + (aReference - aVertex) * THE_RAY_FACTOR);
        for (const ParameterPointMap::value_type& aCrossing : IntersectCurves2d (aCircle, aRay).first) {
            aCrossings[aCrossing.first] = aCrossing.second;
        }
    }
    const double aValue = myAngular.MeasurementValue();
    for (ParameterPointMap::const_iterator anIt = aCrossings.begin(); anIt != aCrossings.end(); ++anIt) {
        ParameterPointMap::const_iterator aNext = std::next (anIt);
        if (aNext == aCrossings.end()) {
            break;
        }
        // Swapping the ends gives the rest of the circle. With crossings at 1.0 and 2.5 the arc
        // spans 1.5 and the complement about 4.78; a measured 1.5 keeps the first, a measured 4.78
        // takes the second.
        const ModelData_TrimmedCurve2d anArc (aCircle, anIt->first, aNext->first);
        const ModelData_TrimmedCurve2d aComplement (aCircle, aNext->first, anIt->first);
        const double anArcSpan = std::abs (anArc.UMax() - anArc.UMin());
        const double aComplementSpan = std::abs (aComplement.UMax() - aComplement.UMin());
        // Angles above a half turn take the longer arc, others the shorter one;
        // the first pair of crossings gives the arc.
        const bool isComplement = aValue > THE_PI ? anArcSpan <= aComplementSpan : aComplementSpan <= anArcSpan;
        return { isComplement ? ModelData_Curve2d (aComplement) : ModelData_Curve2d (anArc), ModelData_Curve2d() };
    }
    // Reached with fewer than two crossings, for instance when a ray is too short to meet the
    // circle.
    return { ModelData_Curve2d(), ModelData_Curve2d() };
}

std::vector<ModelData_Curve2d> DrawingAngularDimensionLabelSetBuilder::ExtensionLines (const ModelData_Curve2d& theCurve)
{
    // The legs stop at the arc's ends, not at the reference points. The curve is evaluated
    // directly, so it must not be null.
    const ModelData_Point2d aVertex = myAngular.AnglePoint();
    return { MakeTrimmedLine2d (aVertex, theCurve.Value (theCurve.UMin())),
             MakeTrimmedLine2d (aVertex, theCurve.Value (theCurve.UMax())) };
}

}
}
