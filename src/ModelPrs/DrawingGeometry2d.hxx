#ifndef _DrawingGeometry2d_HeaderFile
#define _DrawingGeometry2d_HeaderFile

#include "LabelTextBoxCache.hxx"

#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/ModelData_Axis1Placement.hxx>
#include <movri/core/ModelData_Axis2Placement2d.hxx>
#include <movri/core/ModelData_Curve2d.hxx>
#include <movri/core/ModelData_Direction.hxx>
#include <movri/core/ModelData_Direction2d.hxx>
#include <movri/core/ModelData_Plane.hxx>
#include <movri/core/ModelData_Point2d.hxx>
#include <movri/core/ModelData_Shape.hxx>

#include <map>
#include <utility>
#include <vector>

// 2D geometry of the drawing label sets and the drawing object: everything is
// computed in sheet coordinates and carried onto the drawing plane at the end.
// Stateless; any thread. A 2D vector is normalised only when its length exceeds
// the smallest normal double; constructions that would divide by a zero length
// are skipped (the functions say what they give then).

namespace movri {
namespace internal {

//! Curve parameters in ascending order with the points they give; inserting an
//! existing parameter replaces its point.
typedef std::map<double, ModelData_Point2d> ParameterPointMap;

//! True when the squared coordinate differences and their sum are all at most 1e-18.
MOVRIVIEW_EXPORT bool ArePointsCoincident (const ModelData_Point2d& theA, const ModelData_Point2d& theB);

//! The vector divided by its length when that exceeds the smallest normal
//! double, else unchanged.
MOVRIVIEW_EXPORT ModelData_Vector2d Normalized (const ModelData_Vector2d& theVector);

//! Counter-clockwise angle from theA - theVertex to theB - theVertex, in
//! [0, 2 pi); 0 when either point coincides with the vertex.
MOVRIVIEW_EXPORT double VertexAngle (const ModelData_Point2d& theVertex,
                                     const ModelData_Point2d& theA,
                                     const ModelData_Point2d& theB);

//! The segment from theA to theB (a trimmed line starting at theA); a null
//! curve when the points coincide.
MOVRIVIEW_EXPORT ModelData_Curve2d MakeTrimmedLine2d (const ModelData_Point2d& theA, const ModelData_Point2d& theB);

//! The ends of the curve, the nearer to thePoint first (the start on a tie).
MOVRIVIEW_EXPORT std::pair<ModelData_Point2d, ModelData_Point2d> CurveEndsByDistance (const ModelData_Curve2d& theCurve,
                                                                                      const ModelData_Point2d& thePoint);

//! True when thePoint lies beyond the curve's nearer end, outside the span of
//! its chord; false for a closed curve (ends within 1e-9 of each other), for a
//! point on the nearer end.
MOVRIVIEW_EXPORT bool IsPointBeyondCurveEnds (const ModelData_Curve2d& theCurve, const ModelData_Point2d& thePoint);

//! Crossing points of two curves (OCCT's 2D intersector, tolerance 1e-10), by
//! their parameters on the first and on the second curve; overlaps are not
//! used. Empty for a null curve or a parameter range shorter than the machine
//! epsilon. An intersector that does not finish raises StdFail_NotDone.
MOVRIVIEW_EXPORT std::pair<ParameterPointMap, ParameterPointMap> IntersectCurves2d (const ModelData_Curve2d& theFirst,
                                                                                    const ModelData_Curve2d& theSecond);

//! Pieces of theCurve between its crossings with theOthers (and, for a trimmed
//! curve, its ends): every other interval, starting with the first. A trimmed
//! curve that crosses nothing is returned itself; a null curve gives nothing.
MOVRIVIEW_EXPORT std::vector<ModelData_Curve2d> SplitCurvesAtIntersections (const ModelData_Curve2d& theCurve,
                                                                            const std::vector<ModelData_Curve2d>& theOthers);

//! Pieces of theCurve outside the text box of the cache's label (split at the
//! box outline). Without a text box (no label, no font) the curve is returned
//! uncut; a null curve gives nothing.
MOVRIVIEW_EXPORT std::vector<ModelData_Curve2d> CutCurveAroundTextBox (const ModelData_Curve2d& theCurve,
                                                                       LabelTextBoxCache& theCache);

//! The 3D edge of a 2D curve lifted onto the plane; null for a null curve, a
//! parameter range below 1e-7 or an edge OCCT cannot make.
MOVRIVIEW_EXPORT ModelData_Shape MakeEdgeOnPlane (const ModelData_Plane& thePlane, const ModelData_Curve2d& theCurve);

//! The 3D direction d.x X + d.y Y of the plane's X and Y directions.
MOVRIVIEW_EXPORT ModelData_Direction DirectionOnPlane (const ModelData_Plane& thePlane, const ModelData_Direction2d& theDirection);

//! The point (x, y) of the plane.
MOVRIVIEW_EXPORT ModelData_Point PointOnPlane (const ModelData_Plane& thePlane, const ModelData_Point2d& thePoint);

//! The axis at the plane point of the placement's location along its X direction.
MOVRIVIEW_EXPORT ModelData_Axis1Placement AxisOnPlane (const ModelData_Plane& thePlane, const ModelData_Axis2Placement2d& theAxis);

}
}

#endif
