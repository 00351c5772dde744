/*
 * Supplies the 2D constructions used to draw dimensions and the last step that carries them into
 * 3D. CutCurveAroundTextBox builds the box outline with MakeTrimmedLine2d and passes it to
 * SplitCurvesAtIntersections, which gathers crossings from IntersectCurves2d and keeps alternate
 * intervals. MakeEdgeOnPlane and AxisOnPlane then place curves and arrowhead axes on the plane.
 * Degenerate input mostly yields a null curve, a null shape or an empty list for the caller to
 * skip, whereas an intersection that does not finish throws.
 */
#include "DrawingGeometry2d.hxx"

#include <movri/core/MakeCurve.hxx>
#include <movri/core/ModelData_CurveType.hxx>
#include <movri/core/ModelData_Edge.hxx>
#include <movri/core/ModelData_Line2d.hxx>
#include <movri/core/ModelData_TrimmedCurve2d.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <ElSLib.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2dInt_GInter.hxx>
#include <IntRes2d_IntersectionPoint.hxx>
#include <StdFail_NotDone.hxx>

#include <cfloat>
#include <cmath>

namespace movri {
namespace internal {

namespace {

constexpr double THE_TWO_PI = 6.283185307179586;
constexpr double THE_HALF_PI = 1.5707963267948966;

//! Parameter ranges shorter than this are not intersected.
constexpr double THE_MIN_INTERSECTION_RANGE = 2.220446049250313e-16;
//! Tolerance of the intersector and of its curve domains.
constexpr double THE_INTERSECTION_TOLERANCE = 1e-10;
//! Curves with a shorter parameter range make no edge; tolerance of lifting a curve.
constexpr double THE_EDGE_TOLERANCE = 1e-7;
//! Tolerance of coincident points, on squared coordinate differences.
constexpr double THE_COINCIDENCE = 1e-18;

//! Signed angle from theFrom to theTo, in (-pi, pi].
double SignedAngle (const ModelData_Vector2d& theFrom, const ModelData_Vector2d& theTo)
{
    // The cross product carries the sine and the dot product the cosine, both scaled by the two
    // lengths, so atan2 finds the quadrant without unit vectors. From (1, 0) to (0, -1) they are
    // -1 and 0, which gives -pi/2.
    const double aCross = theFrom.X() * theTo.Y() - theFrom.Y() * theTo.X();
    const double aDot = theFrom.X() * theTo.X() + theFrom.Y() * theTo.Y();
    return std::atan2 (aCross, aDot);
}

}

// The limit applies to squares, so it stands for a distance of 1e-9. The sum is tested as well:
// offsets of 8e-10 in both X and Y pass one by one at 6.4e-19, but fail together at 1.28e-18.
bool ArePointsCoincident (const ModelData_Point2d& theA, const ModelData_Point2d& theB)
{
    const double aDX = (theA.X() - theB.X()) * (theA.X() - theB.X());
    const double aDY = (theA.Y() - theB.Y()) * (theA.Y() - theB.Y());
    return aDX <= THE_COINCIDENCE && aDY <= THE_COINCIDENCE && aDX + aDY <= THE_COINCIDENCE;
}

ModelData_Vector2d Normalized (const ModelData_Vector2d& theVector)
{
    const double aLength = theVector.Modulus();
    // A near-zero vector is returned as it is, so the result has unit length only for input longer
    // than the limit.
    return aLength > DBL_MIN ? theVector * (1. / aLength) : theVector;
}

double VertexAngle (const ModelData_Point2d& theVertex, const ModelData_Point2d& theA, const ModelData_Point2d& theB)
{
    const ModelData_Vector2d aFirst = theA - theVertex, aSecond = theB - theVertex;
    // Written as a negated comparison so that a length that is not a number also ends here.
    if (!(aFirst.Modulus() > DBL_MIN) || !(aSecond.Modulus() > DBL_MIN)) {
        return 0.;
    }
    const double anAngle = SignedAngle (Normalized (aFirst), Normalized (aSecond));
    // Moves the signed angle into one full turn: with the vertex at the origin, A at (1, 0) and B
    // at (0, -1), -pi/2 becomes 3 pi/2. Swapping A and B gives pi/2 instead, so their order
    // matters.
    return anAngle < 0. ? anAngle + THE_TWO_PI : anAngle;
}

ModelData_Curve2d MakeTrimmedLine2d (const ModelData_Point2d& theA, const ModelData_Point2d& theB)
{
    const ModelData_Vector2d aDirection = theB - theA;
    if (!(aDirection.Modulus() > DBL_MIN)) {
        return ModelData_Curve2d();
    }
    // The line starts at theA with a unit direction, so its parameter is the distance from theA:
    // (0, 0) to (3, 4) is trimmed from 0 to 5.
    const ModelData_Line2d aLine (theA, ModelData_Direction2d (aDirection));
    const double aStart = aLine.Parameter (theA), anEnd = aLine.Parameter (theB);
    // A trimmed curve needs a range that is not empty, so a segment whose parameters do not
    // increase is given up as null.
    if (!(anEnd > aStart)) {
        return ModelData_Curve2d();
    }
    return ModelData_TrimmedCurve2d (aLine, aStart, anEnd);
}

std::pair<ModelData_Point2d, ModelData_Point2d> CurveEndsByDistance (const ModelData_Curve2d& theCurve,
                                                                     const ModelData_Point2d& thePoint)
{
    const ModelData_Point2d aStart = theCurve.Value (theCurve.UMin()), anEnd = theCurve.Value (theCurve.UMax());
    // Squared distances are enough for the ordering. The strict comparison is what keeps the start
    // first on a tie.
    if (aStart.SquareDistance (thePoint) > anEnd.SquareDistance (thePoint)) {
        return { anEnd, aStart };
    }
    return { aStart, anEnd };
}

// Measures the angle at the nearer end between the chord and the direction to the point; more than
// 90 degrees puts the point behind that end. For ends (0, 0) and (10, 0), the point (-1, 3) is
// beyond and (2, 50) is not, however far it lies from the chord. The other end needs no test,
// because a point past it would be nearer to it. Exactly 90 degrees does not count as beyond.
bool IsPointBeyondCurveEnds (const ModelData_Curve2d& theCurve, const ModelData_Point2d& thePoint)
{
    const std::pair<ModelData_Point2d, ModelData_Point2d> anEnds = CurveEndsByDistance (theCurve, thePoint);
    // A closed curve has no span; its ends meet up to rounding.
    if (ArePointsCoincident (anEnds.first, anEnds.second)) {
        return false;
    }
    const ModelData_Vector2d anAxis = anEnds.second - anEnds.first, aToPoint = thePoint - anEnds.first;
    if (!(anAxis.Modulus() > DBL_MIN) || !(aToPoint.Modulus() > DBL_MIN)) {
        return false;
    }
    return std::abs (SignedAngle (aToPoint, anAxis)) > THE_HALF_PI;
}

std::pair<ParameterPointMap, ParameterPointMap> IntersectCurves2d (const ModelData_Curve2d& theFirst,
                                                                   const ModelData_Curve2d& theSecond)
{
    std::pair<ParameterPointMap, ParameterPointMap> aResult;
    // The null tests come first because the range tests call methods of the curves.
    if (theFirst.IsNull() || theSecond.IsNull()
        || !(std::abs (theFirst.UMax() - theFirst.UMin()) >= THE_MIN_INTERSECTION_RANGE)
        || !(std::abs (theSecond.UMax() - theSecond.UMin()) >= THE_MIN_INTERSECTION_RANGE)) {
        return aResult;
    }
    const Geom2dAdaptor_Curve aFirst (theFirst.ToOCC()), aSecond (theSecond.ToOCC());
    Geom2dInt_GInter anIntersector;
    const IntRes2d_Domain aFirstDomain = anIntersector.ComputeDomain (aFirst, THE_INTERSECTION_TOLERANCE);
    const IntRes2d_Domain aSecondDomain = anIntersector.ComputeDomain (aSecond, THE_INTERSECTION_TOLERANCE);
    anIntersector.Perform (aFirst, aFirstDomain, aSecond, aSecondDomain, THE_INTERSECTION_TOLERANCE,
                           THE_INTERSECTION_TOLERANCE);
    if (!anIntersector.IsDone()) {
        throw StdFail_NotDone ("IntersectCurves2d: the intersection did not finish");
    }
    // OCCT numbers the points from 1. The two maps can differ in size, since points that share a
    // parameter on one curve collapse into a single entry there.
    for (Standard_Integer anIndex = 1; anIndex <= anIntersector.NbPoints(); ++anIndex) {
        const IntRes2d_IntersectionPoint& aPoint = anIntersector.Point (anIndex);
        const ModelData_Point2d aValue (aPoint.Value());
        aResult.first[aPoint.ParamOnFirst()] = aValue;
        aResult.second[aPoint.ParamOnSecond()] = aValue;
    }
    return aResult;
}

// Keeping alternate intervals removes what lies inside a closed outline, provided that the curve
// starts outside it and really crosses at each parameter found.
std::vector<ModelData_Curve2d> SplitCurvesAtIntersections (const ModelData_Curve2d& theCurve,
                                                           const std::vector<ModelData_Curve2d>& theOthers)
{
    std::vector<ModelData_Curve2d> aPieces;
    if (theCurve.IsNull()) {
        return aPieces;
    }
    ParameterPointMap aParameters;
    for (const ModelData_Curve2d& anOther : theOthers) {
        const ParameterPointMap aCrossings = IntersectCurves2d (theCurve, anOther).first;
        for (const ParameterPointMap::value_type& aCrossing : aCrossings) {
            // Crossings with different curves at exactly the same parameter merge here, so they do
            // not add an interval of zero length.
            aParameters[aCrossing.first] = aCrossing.second;
        }
    }
    // The ends are added after the empty test, which must see crossings alone. An untrimmed curve
    // gets no ends, so it needs at least two crossings to give a piece.
    if (theCurve.Type() == ModelData_CT_Trimmed) {
        if (aParameters.empty()) {
            // Hand back the curve itself and not a new trim: LengthenedCurve recognises an
            // uncrossed arrowhead base by its unchanged handle.
            aPieces.push_back (theCurve);
            return aPieces;
        }
        aParameters[theCurve.UMin()] = theCurve.Value (theCurve.UMin());
        aParameters[theCurve.UMax()] = theCurve.Value (theCurve.UMax());
    }
    for (ParameterPointMap::const_iterator anIt = aParameters.begin(); anIt != aParameters.end(); ++anIt) {
        ParameterPointMap::const_iterator aNext = std::next (anIt);
        if (aNext == aParameters.end()) {
            break;
        }
        aPieces.push_back (ModelData_TrimmedCurve2d (theCurve, anIt->first, aNext->first));
        // Together with the loop's own increment this moves two parameters on. A line from 0 to 10
        // crossed at 3 and 6 has the parameters 0, 3, 6 and 10 and yields 0 to 3 and 6 to 10.
        // Crossed once at 4, it yields 0 to 4 and the rest is dropped.
        anIt = aNext;
    }
    return aPieces;
}

// The box is turned into four separate edges and each is carried through ToLabelFrame before
// intersecting, because the crossings must be found in the coordinates of theCurve.
std::vector<ModelData_Curve2d> CutCurveAroundTextBox (const ModelData_Curve2d& theCurve, LabelTextBoxCache& theCache)
{
    if (theCurve.IsNull()) {
        return std::vector<ModelData_Curve2d>();
    }
    const ModelData_Box2d aBox = LabelTextBox (theCache);
    if (aBox.IsInfinite()) {
        return std::vector<ModelData_Curve2d> { theCurve };
    }
    const double aX0 = aBox.XMin(), aY0 = aBox.YMin(), aX1 = aBox.XMax(), aY1 = aBox.YMax();
    // The corners run round the box, so joining each to the next, with the index wrapping from 3
    // to 0, closes the outline.
    const ModelData_Point2d aCorners[] = { ModelData_Point2d (aX0, aY0), ModelData_Point2d (aX0, aY1),
                                           ModelData_Point2d (aX1, aY1), ModelData_Point2d (aX1, aY0) };
    std::vector<ModelData_Curve2d> anEdges;
    for (int anIndex = 0; anIndex < 4; ++anIndex) {
        const ModelData_Curve2d anEdge = MakeTrimmedLine2d (aCorners[anIndex], aCorners[(anIndex + 1) % 4]);
        // A box without width or height has edges of zero length, which come back null and are
        // left out.
        if (!anEdge.IsNull()) {
            const ModelData_Curve2d aPlaced = ToLabelFrame (theCache, anEdge);
            if (!aPlaced.IsNull()) {
                anEdges.push_back (aPlaced);
            }
        }
    }
    return SplitCurvesAtIntersections (theCurve, anEdges);
}

ModelData_Shape MakeEdgeOnPlane (const ModelData_Plane& thePlane, const ModelData_Curve2d& theCurve)
{
    // The limit is on the parameter range and not on the length: on a circle of radius 1000, 1e-7
    // radians is an arc of 1e-4.
    if (theCurve.IsNull() || thePlane.IsNull() || !(std::abs (theCurve.UMin() - theCurve.UMax()) >= THE_EDGE_TOLERANCE)) {
        return ModelData_Shape();
    }
    const Handle(Geom_Curve) aCurve = MakeCurve (theCurve.ToOCC(), thePlane.ToOCC(), THE_EDGE_TOLERANCE);
    if (aCurve.IsNull()) {
        return ModelData_Shape();
    }
    // The edge takes the full range of the lifted curve. A failed construction is turned into a
    // null shape, which BuildPolyLines skips.
    BRepBuilderAPI_MakeEdge aMaker (aCurve);
    if (!aMaker.IsDone()) {
        return ModelData_Shape();
    }
    return ModelData_Edge (aMaker.Edge());
}

// Uses the plane's axes but not its location. With X along (0, 1, 0) and Y along (0, 0, 1), the 2D
// direction (0.6, 0.8) becomes (0, 0.6, 0.8).
ModelData_Direction DirectionOnPlane (const ModelData_Plane& thePlane, const ModelData_Direction2d& theDirection)
{
    const gp_Ax3 aPosition = thePlane.Pln().Position();
    const gp_XYZ aVector = theDirection.X() * aPosition.XDirection().XYZ() + theDirection.Y() * aPosition.YDirection().XYZ();
    // The plane's axes are orthonormal and a 2D direction has unit length, so
    // the sum has unit length too; keep the X axis should rounding say otherwise.
    if (!(aVector.Modulus() > DBL_MIN)) {
        return ModelData_Direction (aPosition.XDirection());
    }
    return ModelData_Direction (gp_Dir (aVector));
}

// Unlike a direction, a point includes the plane's location: with the axes of the example above
// and the location (1, 2, 3), the point (5, 7) becomes (1, 7, 10).
ModelData_Point PointOnPlane (const ModelData_Plane& thePlane, const ModelData_Point2d& thePoint)
{
    return ModelData_Point (ElSLib::PlaneValue (thePoint.X(), thePoint.Y(), thePlane.Pln().Position()));
}

// Carries an arrowhead's tip and body direction into 3D for AddArrowhead. The placement's Y
// direction is not used.
ModelData_Axis1Placement AxisOnPlane (const ModelData_Plane& thePlane, const ModelData_Axis2Placement2d& theAxis)
{
    return ModelData_Axis1Placement (PointOnPlane (thePlane, theAxis.Location()), DirectionOnPlane (thePlane, theAxis.XDirection()));
}

}
}
