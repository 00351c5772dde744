/*
 * Holds an axis as a point and a direction in the library's own types and converts it from and to
 * OCCT's gp_Ax1. The two parts are independent: each setter replaces one and leaves the other as
 * it was. ToOCC() builds a new gp_Ax1 at each call, so later setter calls don't reach one already
 * taken.
 */
#ifndef _ModelData_Axis1Placement_HeaderFile
#define _ModelData_Axis1Placement_HeaderFile

#include <movri/core/ModelData_Direction.hxx>
#include <movri/core/ModelData_Point.hxx>

#include <gp_Ax1.hxx>

namespace movri {

//! An axis: a location and a direction. Default: the Z axis through the origin.
class MOVRICORE_EXPORT ModelData_Axis1Placement
{
public:
    // OZ() returns this value, so the defaults of the two members must remain the origin and the Z
    // direction.
    ModelData_Axis1Placement() noexcept = default;
    ModelData_Axis1Placement (const ModelData_Point& theLocation, const ModelData_Direction& theDirection) noexcept
        : myLocation (theLocation), myDirection (theDirection) {}
    explicit ModelData_Axis1Placement (const gp_Ax1& theAxis) noexcept
        : myLocation (theAxis.Location()), myDirection (theAxis.Direction()) {}

    //! The Z axis through the origin.
    static ModelData_Axis1Placement OZ() noexcept { return ModelData_Axis1Placement(); }

    const ModelData_Point&     Location()  const noexcept { return myLocation; }
    const ModelData_Direction& Direction() const noexcept { return myDirection; }
    void SetLocation (const ModelData_Point& theLocation) noexcept { myLocation = theLocation; }
    void SetDirection (const ModelData_Direction& theDirection) noexcept { myDirection = theDirection; }

    // Compares the stored parts, not the line they describe: Z axes through (0, 0, 0) and (0, 0,
    // 5) lie on one line but are unequal here.
    bool operator== (const ModelData_Axis1Placement& theOther) const noexcept
    { return myLocation == theOther.myLocation && myDirection == theOther.myDirection; }
    bool operator!= (const ModelData_Axis1Placement& theOther) const noexcept { return !(*this == theOther); }

    gp_Ax1 ToOCC() const noexcept { return gp_Ax1 (myLocation.ToOCC(), myDirection.ToOCC()); }

private:
    ModelData_Point     myLocation;
    ModelData_Direction myDirection;
};

}

#endif
