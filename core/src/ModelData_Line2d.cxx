/*
 * Presents an Open CASCADE Geom2d_Line as a 2D curve. The line is kept by the base class as a
 * general curve, so each accessor gets it back through CheckedLine.
 */
#include <movri/core/ModelData_Line2d.hxx>

#include <movri/core/Base_Exception.hxx>

#include <ElCLib.hxx>
#include <Geom2d_Line.hxx>

namespace movri {

namespace {

// The downcast is null for an empty curve and for one that is not a line; theWhat puts the calling
// method into the message.
Handle(Geom2d_Line) CheckedLine (const ModelData_Curve2d& theCurve, const char* theWhat)
{
    Handle(Geom2d_Line) aLine = Handle(Geom2d_Line)::DownCast (theCurve.ToOCC());
    if (aLine.IsNull()) {
        throw Base_Exception (std::string ("ModelData_Line2d::") + theWhat + ": the line is null");
    }
    return aLine;
}

}

ModelData_Line2d::ModelData_Line2d (const ModelData_Point2d& theLocation, const ModelData_Direction2d& theDirection)
    : ModelData_Curve2d (Handle(Geom2d_Line) (new Geom2d_Line (theLocation.ToOCC(), theDirection.ToOCC())))
{}

ModelData_Point2d ModelData_Line2d::Location() const
{
    return ModelData_Point2d (CheckedLine (*this, "Location")->Location());
}

ModelData_Direction2d ModelData_Line2d::Direction() const
{
    return ModelData_Direction2d (CheckedLine (*this, "Direction")->Direction());
}

// Signed distance from Location to the point's projection on the line: with location (1,0) and
// direction (1,0), point (4,5) gives 3.
double ModelData_Line2d::Parameter (const ModelData_Point2d& thePoint) const
{
    return ElCLib::Parameter (CheckedLine (*this, "Parameter")->Lin2d(), thePoint.ToOCC());
}

// Returns the argument itself under another type, so the result is valid only as long as theCurve.
const ModelData_Line2d& ModelData_Line2d::Cast (const ModelData_Curve2d& theCurve)
{
    if (Handle(Geom2d_Line)::DownCast (theCurve.ToOCC()).IsNull()) {
        throw Base_Exception ("ModelData_Line2d::Cast: the curve is null or not a line");
    }
    return static_cast<const ModelData_Line2d&> (theCurve);
}

}
