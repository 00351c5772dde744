/*
 * Holds a position in space as three doubles and keeps positions apart from displacements: a point
 * plus a vector gives a point, while a point minus a point gives a vector. The constructors taking
 * gp_ values and the XYZ and ToOCC methods copy coordinates across, so a point shares no state
 * with the OCCT objects it meets. Equality is exact, and the hash functor beside the class is its
 * partner for hashed containers.
 */
#ifndef _ModelData_Point_HeaderFile
#define _ModelData_Point_HeaderFile

#include <movri/core/ModelData_Vector.hxx>

#include <gp_Pnt.hxx>

namespace movri {

class ModelData_Transformation;

//! A 3D point of doubles. Default (0, 0, 0).
class MOVRICORE_EXPORT ModelData_Point
{
public:
    ModelData_Point() noexcept : myX (0.), myY (0.), myZ (0.) {}
    ModelData_Point (double theX, double theY, double theZ) noexcept : myX (theX), myY (theY), myZ (theZ) {}
    // Explicit, so an OCCT point is not converted silently when passed as an argument.
    explicit ModelData_Point (const gp_Pnt& thePnt) noexcept : myX (thePnt.X()), myY (thePnt.Y()), myZ (thePnt.Z()) {}
    explicit ModelData_Point (const gp_XYZ& theXYZ) noexcept : myX (theXYZ.X()), myY (theXYZ.Y()), myZ (theXYZ.Z()) {}

    double X() const noexcept { return myX; }
    double Y() const noexcept { return myY; }
    double Z() const noexcept { return myZ; }
    void SetX (double theValue) noexcept { myX = theValue; }
    void SetY (double theValue) noexcept { myY = theValue; }
    void SetZ (double theValue) noexcept { myZ = theValue; }
    void SetCoord (double theX, double theY, double theZ) noexcept { myX = theX; myY = theY; myZ = theZ; }

    //! Coordinate by index 0 (x), 1 (y), 2 (z); throws Base_Exception for another index.
    double Coord (int theIndex) const;

    double Distance (const ModelData_Point& theOther) const;
    // Avoids the square root, which suits comparisons: from (0, 0, 0) to (3, 4, 0) it gives 25, to
    // be held against a squared tolerance.
    double SquareDistance (const ModelData_Point& theOther) const noexcept
    {
        const double dx = myX - theOther.myX, dy = myY - theOther.myY, dz = myZ - theOther.myZ;
        return dx * dx + dy * dy + dz * dz;
    }

    //! Applies the transformation in place.
    ModelData_Point& Transform (const ModelData_Transformation& theTrsf);
    ModelData_Point  Transformed (const ModelData_Transformation& theTrsf) const;

    ModelData_Point  operator+ (const ModelData_Vector& theVec) const noexcept
    { return ModelData_Point (myX + theVec.X(), myY + theVec.Y(), myZ + theVec.Z()); }
    ModelData_Vector operator- (const ModelData_Point& theOther) const noexcept
    { return ModelData_Vector (myX - theOther.myX, myY - theOther.myY, myZ - theOther.myZ); }

    // No tolerance applies: 0.0 equals -0.0, and a point with a NaN coordinate is unequal even to
    // itself.
    bool operator== (const ModelData_Point& theOther) const noexcept
    { return myX == theOther.myX && myY == theOther.myY && myZ == theOther.myZ; }
    bool operator!= (const ModelData_Point& theOther) const noexcept { return !(*this == theOther); }

    gp_XYZ XYZ() const noexcept { return gp_XYZ (myX, myY, myZ); }
    gp_Pnt ToOCC() const noexcept { return gp_Pnt (myX, myY, myZ); }

private:
    double myX, myY, myZ;
};

//! Hash agreeing with ModelData_Point::operator== (exact coordinates).
struct MOVRICORE_EXPORT ModelData_PointHash
{
    // Points that compare equal must hash alike, which includes points differing only in 0.0
    // against -0.0.
    std::size_t operator() (const ModelData_Point& thePoint) const noexcept;
};

}

#endif
