/*
 * Planar counterpart of the 3D vector, holding two doubles by value and converting to and from
 * gp_XY and gp_Vec2d. Sums, differences and scaled vectors are returned as new objects, so calls
 * can be chained without altering the inputs.
 */
#ifndef _ModelData_Vector2d_HeaderFile
#define _ModelData_Vector2d_HeaderFile

#include <movri/core/Base_Macro.hxx>

#include <gp_Vec2d.hxx>
#include <gp_XY.hxx>

namespace movri {

//! A 2D vector of doubles (may be zero). Default (0, 0).
class MOVRICORE_EXPORT ModelData_Vector2d
{
public:
    ModelData_Vector2d() noexcept : myX (0.), myY (0.) {}
    ModelData_Vector2d (double theX, double theY) noexcept : myX (theX), myY (theY) {}
    explicit ModelData_Vector2d (const gp_XY& theXY) noexcept : myX (theXY.X()), myY (theXY.Y()) {}
    // Explicit, so an OCCT vector never turns into this type silently in a call or a comparison.
    explicit ModelData_Vector2d (const gp_Vec2d& theVec) noexcept : myX (theVec.X()), myY (theVec.Y()) {}

    double X() const noexcept { return myX; }
    double Y() const noexcept { return myY; }
    void SetX (double theValue) noexcept { myX = theValue; }
    void SetY (double theValue) noexcept { myY = theValue; }

    double Modulus() const;
    double SquareModulus() const noexcept { return myX * myX + myY * myY; }

    ModelData_Vector2d operator+ (const ModelData_Vector2d& theOther) const noexcept
    { return ModelData_Vector2d (myX + theOther.myX, myY + theOther.myY); }
    // The result points from theOther to this vector's end: (5, 1) - (2, 1) gives (3, 0).
    ModelData_Vector2d operator- (const ModelData_Vector2d& theOther) const noexcept
    { return ModelData_Vector2d (myX - theOther.myX, myY - theOther.myY); }
    ModelData_Vector2d operator* (double theFactor) const noexcept
    { return ModelData_Vector2d (myX * theFactor, myY * theFactor); }

    // Compares bit-exact results of arithmetic, not nearness; for computed coordinates, test the
    // SquareModulus of the difference against a squared tolerance instead.
    bool operator== (const ModelData_Vector2d& theOther) const noexcept { return myX == theOther.myX && myY == theOther.myY; }
    bool operator!= (const ModelData_Vector2d& theOther) const noexcept { return !(*this == theOther); }

    gp_XY    XY() const noexcept { return gp_XY (myX, myY); }
    gp_Vec2d ToOCC() const noexcept { return gp_Vec2d (myX, myY); }

private:
    double myX, myY;
};

}

#endif
