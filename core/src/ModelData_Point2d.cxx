/*
 * Gives a 2D point checked access by index, distance and transformation. Transform changes the
 * point itself through gp_XY, and Transformed applies it to a copy.
 */
#include <movri/core/ModelData_Point2d.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Transformation2d.hxx>

#include <cmath>
#include <string>

namespace movri {

double ModelData_Point2d::Coord (int theIndex) const
{
    // Indices count from 0, so 2 is already out of range and throws.
    switch (theIndex) {
        case 0: return myX;
        case 1: return myY;
        default: break;
    }
    throw Base_Exception ("ModelData_Point2d: coordinate index " + std::to_string (theIndex) + " is out of range 0..1");
}

double ModelData_Point2d::Distance (const ModelData_Point2d& theOther) const
{
    return std::sqrt (SquareDistance (theOther));
}

ModelData_Point2d& ModelData_Point2d::Transform (const ModelData_Transformation2d& theTrsf)
{
    gp_XY aXY = XY();
    // Transforms works in place on the local gp_XY, so the point's own coordinates change only at
    // SetCoord.
    theTrsf.ToOCC().Transforms (aXY);
    SetCoord (aXY.X(), aXY.Y());
    return *this;
}

ModelData_Point2d ModelData_Point2d::Transformed (const ModelData_Transformation2d& theTrsf) const
{
    ModelData_Point2d aCopy (*this);
    return aCopy.Transform (theTrsf);
}

}
