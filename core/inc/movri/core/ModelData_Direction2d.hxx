/*
 * Keeps a unit vector in the plane as two doubles and exchanges it with the gp 2D types. Length is
 * settled at construction and no setter can disturb it, which lets the conversion back to gp_Dir2d
 * be noexcept. Transform works through a reference to this object, while Transformed and Reversed
 * are const and return a new direction.
 */
#ifndef _ModelData_Direction2d_HeaderFile
#define _ModelData_Direction2d_HeaderFile

#include <movri/core/ModelData_Vector2d.hxx>

#include <gp_Dir2d.hxx>

namespace movri {

class ModelData_Transformation2d;

//! A unit 2D direction. Default (1, 0). Constructors normalise their input
//! and throw Base_Exception for a (near) zero vector.
class MOVRICORE_EXPORT ModelData_Direction2d
{
public:
    ModelData_Direction2d() noexcept : myX (1.), myY (0.) {}
    ModelData_Direction2d (double theX, double theY);
    explicit ModelData_Direction2d (const ModelData_Vector2d& theVec);
    explicit ModelData_Direction2d (const gp_Dir2d& theDir) noexcept : myX (theDir.X()), myY (theDir.Y()) {}

    static ModelData_Direction2d XDir() noexcept { return ModelData_Direction2d (gp_Dir2d (1., 0.)); }
    static ModelData_Direction2d YDir() noexcept { return ModelData_Direction2d (gp_Dir2d (0., 1.)); }

    double X() const noexcept { return myX; }
    double Y() const noexcept { return myY; }

    ModelData_Direction2d& Transform (const ModelData_Transformation2d& theTrsf);
    ModelData_Direction2d  Transformed (const ModelData_Transformation2d& theTrsf) const;
    // Negates both coordinates, a half turn: (1, 0) becomes (-1, 0).
    ModelData_Direction2d  Reversed() const noexcept { return ModelData_Direction2d (gp_Dir2d (-myX, -myY)); }

    // Bitwise-close values are not enough: both coordinates must compare equal, though -0 counts
    // as 0, so reversing (1, 0) gives a direction equal to (-1, 0).
    bool operator== (const ModelData_Direction2d& theOther) const noexcept { return myX == theOther.myX && myY == theOther.myY; }
    bool operator!= (const ModelData_Direction2d& theOther) const noexcept { return !(*this == theOther); }

    ModelData_Vector2d Vector() const noexcept { return ModelData_Vector2d (myX, myY); }
    gp_XY    XY() const noexcept { return gp_XY (myX, myY); }
    gp_Dir2d ToOCC() const noexcept { return gp_Dir2d (myX, myY); }

private:
    double myX, myY;
};

}

#endif
