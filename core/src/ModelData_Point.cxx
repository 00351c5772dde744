/*
 * Gives a 3D point checked access by index, distance, transformation and a hash for use in hashed
 * containers. Transformed copies the point and calls Transform on the copy, so both take the same
 * path through gp_XYZ.
 */
#include <movri/core/ModelData_Point.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <cmath>
#include <functional>
#include <string>

namespace movri {

double ModelData_Point::Coord (int theIndex) const
{
    // Indices count from 0, whereas gp_XYZ counts from 1; 3 or -1 ends in the exception below.
    switch (theIndex) {
        case 0: return myX;
        case 1: return myY;
        case 2: return myZ;
        default: break;
    }
    throw Base_Exception ("ModelData_Point: coordinate index " + std::to_string (theIndex) + " is out of range 0..2");
}

double ModelData_Point::Distance (const ModelData_Point& theOther) const
{
    return std::sqrt (SquareDistance (theOther));
}

ModelData_Point& ModelData_Point::Transform (const ModelData_Transformation& theTrsf)
{
    gp_XYZ aXYZ = XYZ();
    theTrsf.ToOCC().Transforms (aXYZ);
    SetCoord (aXYZ.X(), aXYZ.Y(), aXYZ.Z());
    return *this;
}

ModelData_Point ModelData_Point::Transformed (const ModelData_Transformation& theTrsf) const
{
    ModelData_Point aCopy (*this);
    return aCopy.Transform (theTrsf);
}

std::size_t ModelData_PointHash::operator() (const ModelData_Point& thePoint) const noexcept
{
    std::size_t aSeed = 0;
    // Adding +0. turns -0. into +0., so points that compare equal but differ in the sign of a zero
    // get the same hash.
    const double aValues[3] = { thePoint.X() + 0., thePoint.Y() + 0., thePoint.Z() + 0. };
    for (double aValue : aValues) {
        // The seed is shifted into each step, so the order of the coordinates matters to the
        // result.
        aSeed ^= std::hash<double>() (aValue) + 0x9e3779b97f4a7c15ULL + (aSeed << 6) + (aSeed >> 2);
    }
    return aSeed;
}

}
