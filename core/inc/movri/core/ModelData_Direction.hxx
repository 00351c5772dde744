/*
 * Keeps a unit vector as three plain doubles and converts it to and from the gp types. Raw
 * coordinates are brought to unit length on construction and there are no coordinate setters, so
 * later conversions can rely on a non-zero length. Reversal and the axis factories build a gp_Dir
 * first and pass it to the converting constructor.
 */
#ifndef _ModelData_Direction_HeaderFile
#define _ModelData_Direction_HeaderFile

#include <movri/core/ModelData_Vector.hxx>

#include <gp_Dir.hxx>

namespace movri {

class ModelData_Transformation;

//! A unit 3D direction. Default (0, 0, 1). Constructors normalise their input
//! and throw Base_Exception for a (near) zero vector.
class MOVRICORE_EXPORT ModelData_Direction
{
public:
    ModelData_Direction() noexcept : myX (0.), myY (0.), myZ (1.) {}
    ModelData_Direction (double theX, double theY, double theZ);
    explicit ModelData_Direction (const ModelData_Vector& theVec);
    // Copies without a length check, because a gp_Dir is already of unit length.
    explicit ModelData_Direction (const gp_Dir& theDir) noexcept : myX (theDir.X()), myY (theDir.Y()), myZ (theDir.Z()) {}

    static ModelData_Direction XDir() noexcept { return ModelData_Direction (gp_Dir (1., 0., 0.)); }
    static ModelData_Direction YDir() noexcept { return ModelData_Direction (gp_Dir (0., 1., 0.)); }
    static ModelData_Direction ZDir() noexcept { return ModelData_Direction (gp_Dir (0., 0., 1.)); }

    double X() const noexcept { return myX; }
    double Y() const noexcept { return myY; }
    double Z() const noexcept { return myZ; }

    //! Coordinate by index 0 (x), 1 (y), 2 (z); throws Base_Exception for another index.
    double Coord (int theIndex) const;

    ModelData_Direction& Transform (const ModelData_Transformation& theTrsf);
    ModelData_Direction  Transformed (const ModelData_Transformation& theTrsf) const;
    ModelData_Direction  Reversed() const noexcept { return ModelData_Direction (gp_Dir (-myX, -myY, -myZ)); }

    // Exact, without tolerance: a difference in the last bit makes two directions unequal.
    bool operator== (const ModelData_Direction& theOther) const noexcept
    { return myX == theOther.myX && myY == theOther.myY && myZ == theOther.myZ; }
    bool operator!= (const ModelData_Direction& theOther) const noexcept { return !(*this == theOther); }

    ModelData_Vector Vector() const noexcept { return ModelData_Vector (myX, myY, myZ); }
    gp_XYZ XYZ() const noexcept { return gp_XYZ (myX, myY, myZ); }
    // gp_Dir normalises its arguments again, so the last bits can differ from the stored ones; XYZ
    // passes them unchanged.
    gp_Dir ToOCC() const noexcept { return gp_Dir (myX, myY, myZ); }

private:
    double myX, myY, myZ;
};

}

#endif
