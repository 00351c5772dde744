/*
 * Carries three doubles by value and converts them to and from OCCT's gp_XYZ and gp_Vec. The
 * arithmetic operators build new vectors and leave their operands unchanged, while the setters
 * change one component in place. No component is checked, so NaN and infinity pass through.
 */
#ifndef _ModelData_Vector_HeaderFile
#define _ModelData_Vector_HeaderFile

#include <movri/core/Base_Macro.hxx>

#include <gp_Vec.hxx>
#include <gp_XYZ.hxx>

namespace movri {

//! A 3D vector of doubles (not normalised; may be zero). Default (0, 0, 0).
class MOVRICORE_EXPORT ModelData_Vector
{
public:
    ModelData_Vector() noexcept : myX (0.), myY (0.), myZ (0.) {}
    ModelData_Vector (double theX, double theY, double theZ) noexcept : myX (theX), myY (theY), myZ (theZ) {}
    explicit ModelData_Vector (const gp_XYZ& theXYZ) noexcept : myX (theXYZ.X()), myY (theXYZ.Y()), myZ (theXYZ.Z()) {}
    explicit ModelData_Vector (const gp_Vec& theVec) noexcept : myX (theVec.X()), myY (theVec.Y()), myZ (theVec.Z()) {}

    double X() const noexcept { return myX; }
    double Y() const noexcept { return myY; }
    double Z() const noexcept { return myZ; }
    void SetX (double theValue) noexcept { myX = theValue; }
    void SetY (double theValue) noexcept { myY = theValue; }
    void SetZ (double theValue) noexcept { myZ = theValue; }

    double Modulus() const;
    // Avoids the square root, which is enough for comparing lengths: (3, 4, 0) gives 25.
    // Components above roughly 1e154 overflow to infinity when squared.
    double SquareModulus() const noexcept { return myX * myX + myY * myY + myZ * myZ; }

    ModelData_Vector operator+ (const ModelData_Vector& theOther) const noexcept
    { return ModelData_Vector (myX + theOther.myX, myY + theOther.myY, myZ + theOther.myZ); }
    ModelData_Vector operator- (const ModelData_Vector& theOther) const noexcept
    { return ModelData_Vector (myX - theOther.myX, myY - theOther.myY, myZ - theOther.myZ); }
    ModelData_Vector operator* (double theFactor) const noexcept
    { return ModelData_Vector (myX * theFactor, myY * theFactor, myZ * theFactor); }

    // Exact comparison without tolerance: a component computed as 0.1 + 0.2 does not equal 0.3. A
    // vector holding NaN is unequal even to itself, whereas 0 and -0 compare equal.
    bool operator== (const ModelData_Vector& theOther) const noexcept
    { return myX == theOther.myX && myY == theOther.myY && myZ == theOther.myZ; }
    bool operator!= (const ModelData_Vector& theOther) const noexcept { return !(*this == theOther); }

    gp_XYZ XYZ() const noexcept { return gp_XYZ (myX, myY, myZ); }
    gp_Vec ToOCC() const noexcept { return gp_Vec (myX, myY, myZ); }

private:
    double myX, myY, myZ;
};

}

#endif
