/*
 * Turns drawing texts, measured numbers, axes and edges into label records, text, arrowhead
 * triangles and polylines. MakeDrawingTextLabelData fills a record from MakeLabelData, and
 * FormatMeasurement chooses a notation and passes scientific text through
 * DropTrailingMantissaZeros. AddArrowhead appends to a set the caller owns, while the other makers
 * return new values. No state is kept between calls.
 */
#include "DrawingLabelTools.hxx"

#include "DrawingGeometry2d.hxx"

#include <movri/core/AlgoGeom_CurveSplitHelper.hxx>
#include <movri/core/ModelData_Curve.hxx>
#include <movri/core/ModelData_Edge.hxx>

#include <BRep_Tool.hxx>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

namespace movri {
namespace internal {

namespace {

constexpr double THE_DEGREES_TO_RADIANS = 0.017453292519943295;

//! Values nearer zero are written in fixed notation.
constexpr double THE_ZERO_LIMIT = 1e-7;
//! Values above this are written in scientific notation.
constexpr double THE_LARGE_LIMIT = 1e7;
//! Magnitudes below this are written in scientific notation.
constexpr double THE_SMALL_LIMIT = 0.01;
//! Values are rounded to twentieths to choose between no and two decimals.
constexpr double THE_ROUNDING_STEPS = 20.;
constexpr int THE_DECIMALS = 2;

//! Sampling of edges into polylines: angular and curvature deflection.
constexpr double THE_ANGULAR_DEFLECTION = 3.141592653589793;
constexpr double THE_CURVATURE_DEFLECTION = 0.1;

//! True when the value lies within half a twentieth of a whole number.
bool IsNearWhole (double theValue)
{
    const double aSteps = theValue * THE_ROUNDING_STEPS;
    // Beyond the 64-bit range every double is a whole number.
    if (!(std::abs (aSteps) < 9.2e18)) {
        return true;
    }
    // 12.02 gives 240.4 steps, rounded to 240, a multiple of 20, so it counts as whole; 12.03
    // gives 240.6, rounded to 241, and does not.
    return std::llround (aSteps) % static_cast<long long> (THE_ROUNDING_STEPS) == 0;
}

}

//! Drops the zeros that end the mantissa of a scientific text, and its point when no decimal is left:
//! "1.50e+08" becomes "1.5e+08", "5.00e-03" becomes "5e-03".
std::string DropTrailingMantissaZeros (const std::string& theText)
{
    const std::string::size_type anExponent = theText.find ('e');
    const std::string::size_type aPoint = theText.find ('.');
    if (anExponent == std::string::npos || aPoint == std::string::npos || aPoint > anExponent) {
        return theText;
    }
    std::string::size_type anEnd = anExponent;
    // The loop stops right after the point, so zeros before it are not cut: "2.00e+07" ends at the
    // point and becomes "2e+07".
    while (anEnd > aPoint + 1 && theText[anEnd - 1] == '0') {
        --anEnd;
    }
    if (anEnd == aPoint + 1) {
        anEnd = aPoint;
    }
    return theText.substr (0, anEnd) + theText.substr (anExponent);
}

std::shared_ptr<ModelPrs_LabelData> MakeLabelData()
{
    return std::make_shared<ModelPrs_LabelData>();
}

// The rotation becomes a unit direction in the plane's 2D axes before DirectionOnPlane is applied:
// 90 degrees gives (0, 1), up to rounding.
std::shared_ptr<ModelPrs_LabelData> MakeDrawingTextLabelData (const ModelData_DrawingText& theText,
                                                              const ModelData_Plane& thePlane)
{
    if (theText.IsNull()) {
        return std::shared_ptr<ModelPrs_LabelData>();
    }
    std::shared_ptr<ModelPrs_LabelData> aLabel = MakeLabelData();
    const ModelData_TextProperties aProperties = theText.TextProperties();
    const double anAngle = static_cast<double> (aProperties.Rotation()) * THE_DEGREES_TO_RADIANS;
    const ModelData_Direction2d aDirection (gp_Dir2d (std::cos (anAngle), std::sin (anAngle)));
    aLabel->text = theText.Text();
    aLabel->textDirection = DirectionOnPlane (thePlane, aDirection);
    aLabel->position = PointOnPlane (thePlane, theText.TextOrigin());
    aLabel->textProperties = aProperties;
    return aLabel;
}

Base_String FormatMeasurement (double theValue)
{
    // Values that are not finite leave before the stream is used, since its own spelling would be
    // of the "nan" and "inf" kind.
    if (std::isnan (theValue)) {
        return Base_String ("NaN");
    }
    if (std::isinf (theValue)) {
        return Base_String (theValue > 0. ? "Infinity" : "-Infinity");
    }
    std::ostringstream aStream;
    const double aMagnitude = std::abs (theValue);
    // The large limit is compared with the signed value: 2e7 becomes "2e+07", while -2e7 stays in
    // fixed notation. The small limit uses the magnitude, so 0.005 and -0.005 are both scientific.
    if (aMagnitude >= THE_ZERO_LIMIT && (theValue > THE_LARGE_LIMIT || aMagnitude < THE_SMALL_LIMIT)) {
        aStream << std::scientific;
        aStream.precision (THE_DECIMALS);
        aStream << theValue;
        return Base_String (DropTrailingMantissaZeros (aStream.str()));
    }
    aStream << std::fixed;
    aStream.precision (IsNearWhole (theValue) ? 0 : THE_DECIMALS);
    aStream << theValue;
    return Base_String (aStream.str());
}

// The width runs along the axis direction turned by a quarter in XY, so it comes out full only
// when the axis lies parallel to that plane. Tip (0, 0, 0), direction (1, 0, 0) and size (4, 2)
// give the corners (0, 0, 0), (4, -1, 0) and (4, 1, 0).
void AddArrowhead (const ModelData_Axis1Placement& theAxis,
                   const std::pair<double, double>& theSize,
                   ModelData_IndexedTriangleSet& theSet)
{
    const gp_XYZ aTip = theAxis.Location().ToOCC().XYZ();
    const gp_XYZ aDirection = theAxis.Direction().ToOCC().XYZ();
    const gp_XYZ aNormal (aDirection.Y(), -aDirection.X(), 0.);
    const gp_XYZ aBase = aTip + aDirection * theSize.first;
    const gp_XYZ aHalfWidth = aNormal * (theSize.second * 0.5);
    theSet.AddCoordinates ({ ModelData_Point (aTip), ModelData_Point (aBase + aHalfWidth), ModelData_Point (aBase - aHalfWidth) });
}

ModelData_PolyLineSet EdgeToPolyLine (const ModelData_Shape& theEdge)
{
    ModelData_PolyLineSet aSet;
    // The type is tested before the cast below, so a shape of another kind gives an empty set.
    if (theEdge.IsNull() || theEdge.Type() != ModelData_ST_Edge) {
        return aSet;
    }
    const ModelData_Edge& anEdge = ModelData_Edge::Cast (theEdge);
    double aFirst = 0., aLast = 1.;
    const ModelData_Curve aCurve = anEdge.Curve (aFirst, aLast);
    if (aCurve.IsNull()) {
        return aSet;
    }
    // Overwrites aFirst and aLast with the range of the OCCT curve. The parameters sampled from it
    // are evaluated on aCurve, so both curves must share one parametrisation.
    const Handle(Geom_Curve) anOCCCurve = BRep_Tool::Curve (anEdge.ToOCC(), aFirst, aLast);
    const std::vector<double> aParameters =
        AlgoGeom_CurveSplitHelper::Discretize (anOCCCurve, aFirst, aLast, THE_ANGULAR_DEFLECTION, THE_CURVATURE_DEFLECTION);
    std::vector<ModelData_Point> aPoints;
    aPoints.reserve (aParameters.size());
    for (const double aParameter : aParameters) {
        aPoints.push_back (aCurve.Value (aParameter));
    }
    if (!aPoints.empty()) {
        aSet.AddPolyLine (aPoints);
    }
    return aSet;
}

}
}
