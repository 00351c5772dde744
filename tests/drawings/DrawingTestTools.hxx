/*
 * Turns the ends of curves and polylines into short texts that a test can compare with a literal,
 * and builds rectangular contours as input. Coordinates are rounded to three decimals, so smaller
 * differences do not show in a comparison. The functions keep no state of their own.
 */
#ifndef _DrawingTestTools_HeaderFile
#define _DrawingTestTools_HeaderFile

#include "DrawingGeometry2d.hxx"

#include <movri/core/ModelData_Curve2d.hxx>
#include <movri/core/ModelData_DrawingPiecewiseContour.hxx>
#include <movri/core/ModelData_PolyLineSet.hxx>

#include <cstdio>
#include <string>

namespace movri {
namespace test {

//! Both ends of a curve, to compare with expected points.
inline std::string Ends (const ModelData_Curve2d& theCurve)
{
    if (theCurve.IsNull()) {
        return "null";
    }
    const ModelData_Point2d aStart = theCurve.Value (theCurve.UMin()), anEnd = theCurve.Value (theCurve.UMax());
    char aBuffer[128];
    // Adding 0. turns a negative zero into a positive one, so -0.0 prints as 0.000. A tiny
    // negative value such as -0.0001 still prints as -0.000.
    std::snprintf (aBuffer, sizeof (aBuffer), "(%.3f,%.3f)-(%.3f,%.3f)", aStart.X() + 0., aStart.Y() + 0., anEnd.X() + 0.,
                   anEnd.Y() + 0.);
    return aBuffer;
}

//! First and last point of polyline theIndex.
inline std::string PolyLineEnds (const ModelData_PolyLineSet& theSet, std::size_t theIndex)
{
    const std::size_t aCount = theSet.NumberOfVertices (theIndex);
    // The polyline needs at least one vertex: with a count of 0, aCount - 1 wraps around to the
    // largest std::size_t.
    const ModelData_Point aStart = theSet.Coordinate (theIndex, 0), anEnd = theSet.Coordinate (theIndex, aCount - 1);
    char aBuffer[160];
    std::snprintf (aBuffer, sizeof (aBuffer), "(%.3f,%.3f)-(%.3f,%.3f)", aStart.X() + 0., aStart.Y() + 0., anEnd.X() + 0.,
                   anEnd.Y() + 0.);
    return aBuffer;
}

//! The outline of an axis-parallel rectangle, counter-clockwise from (theX0, theY0).
inline ModelData_DrawingPiecewiseContour Rectangle (double theX0, double theY0, double theX1, double theY1)
{
    ModelData_DrawingPiecewiseContour aContour (Base_PublicObject::initialized{});
    const ModelData_Point2d aCorners[] = { ModelData_Point2d (theX0, theY0), ModelData_Point2d (theX1, theY0),
                                           ModelData_Point2d (theX1, theY1), ModelData_Point2d (theX0, theY1) };
    for (int i = 0; i < 4; ++i) {
        // The modulo closes the outline: for i = 3 the line runs from corner 3 back to corner 0.
        aContour.AddCurve (internal::MakeTrimmedLine2d (aCorners[i], aCorners[(i + 1) % 4]));
    }
    return aContour;
}

inline std::size_t PolyLineCount (const ModelData_PolyLineSet& theSet)
{
    return theSet.IsNull() ? 0 : theSet.NumberOfPolyLines();
}

}
}

#endif
