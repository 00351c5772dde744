#ifndef _DrawingTestTools_HeaderFile
#define _DrawingTestTools_HeaderFile

#include "DrawingGeometry2d.hxx"

#include <movri/core/ModelData_Curve2d.hxx>
#include <movri/core/ModelData_PolyLineSet.hxx>

#include <gtest/gtest.h>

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
    std::snprintf (aBuffer, sizeof (aBuffer), "(%.3f,%.3f)-(%.3f,%.3f)", aStart.X() + 0., aStart.Y() + 0., anEnd.X() + 0.,
                   anEnd.Y() + 0.);
    return aBuffer;
}

//! First and last point of polyline theIndex.
inline std::string PolyLineEnds (const ModelData_PolyLineSet& theSet, std::size_t theIndex)
{
    const std::size_t aCount = theSet.NumberOfVertices (theIndex);
    const ModelData_Point aStart = theSet.Coordinate (theIndex, 0), anEnd = theSet.Coordinate (theIndex, aCount - 1);
    char aBuffer[160];
    std::snprintf (aBuffer, sizeof (aBuffer), "(%.3f,%.3f)-(%.3f,%.3f)", aStart.X() + 0., aStart.Y() + 0., anEnd.X() + 0.,
                   anEnd.Y() + 0.);
    return aBuffer;
}

inline std::size_t PolyLineCount (const ModelData_PolyLineSet& theSet)
{
    return theSet.IsNull() ? 0 : theSet.NumberOfPolyLines();
}

}
}

#endif
