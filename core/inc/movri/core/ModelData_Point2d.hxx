/*
 * Holds a position in the plane as two doubles, the two-coordinate counterpart of ModelData_Point.
 * Adding a vector moves a point, and subtracting two points yields the vector between them.
 * Conversions to and from gp_Pnt2d and gp_XY copy the values, so later changes on one side do not
 * reach the other.
 */
#ifndef _ModelData_Point2d_HeaderFile
#define _ModelData_Point2d_HeaderFile

#include <movri/core/ModelData_Vector2d.hxx>

#include <gp_Pnt2d.hxx>

namespace movri {

class ModelData_Transformation2d;

//! A 2D point of doubles. Default (0, 0).
class MOVRICORE_EXPORT ModelData_Point2d
{
public:
    ModelData_Point2d() noexcept : myX (0.), myY (0.) {}
    ModelData_Point2d (double theX, double theY) noexcept : myX (theX), myY (theY) {}
    explicit ModelData_Point2d (const gp_Pnt2d& thePnt) noexcept : myX (thePnt.X()), myY (thePnt.Y()) {}
    explicit ModelData_Point2d (const gp_XY& theXY) noexcept : myX (theXY.X()), myY (theXY.Y()) {}

    double X() const noexcept { return myX; }
    double Y() const noexcept { return myY; }
    void SetX (double theValue) noexcept { myX = theValue; }
    void SetY (double theValue) noexcept { myY = theValue; }
    void SetCoord (double theX, double theY) noexcept { myX = theX; myY = theY; }

    //! Coordinate by index 0 (x), 1 (y); throws Base_Exception for another index.
    double Coord (int theIndex) const;

    double Distance (const ModelData_Point2d& theOther) const;
    // Stays in squared units: (1, 1) to (4, 5) gives 9 + 16 = 25, so a limit of 5 must be squared
    // before comparing.
    double SquareDistance (const ModelData_Point2d& theOther) const noexcept
    {
        const double dx = myX - theOther.myX, dy = myY - theOther.myY;
        return dx * dx + dy * dy;
    }

    //! Applies the transformation in place.
    ModelData_Point2d& Transform (const ModelData_Transformation2d& theTrsf);
    ModelData_Point2d  Transformed (const ModelData_Transformation2d& theTrsf) const;

    ModelData_Point2d  operator+ (const ModelData_Vector2d& theVec) const noexcept
    { return ModelData_Point2d (myX + theVec.X(), myY + theVec.Y()); }
    // The result leads from theOther to this point: (5, 7) - (2, 3) is (3, 4), and swapping the
    // operands flips both signs.
    ModelData_Vector2d operator- (const ModelData_Point2d& theOther) const noexcept
    { return ModelData_Vector2d (myX - theOther.myX, myY - theOther.myY); }

    // Exact comparison, so coordinates reached by different roundings count as different; use
    // SquareDistance where a tolerance is wanted.
    bool operator== (const ModelData_Point2d& theOther) const noexcept { return myX == theOther.myX && myY == theOther.myY; }
    bool operator!= (const ModelData_Point2d& theOther) const noexcept { return !(*this == theOther); }

    gp_XY    XY() const noexcept { return gp_XY (myX, myY); }
    gp_Pnt2d ToOCC() const noexcept { return gp_Pnt2d (myX, myY); }

private:
    double myX, myY;
};

}

#endif
