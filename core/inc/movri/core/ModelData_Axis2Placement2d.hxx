/*
 * Describes a 2D frame by its origin, X direction and a handedness flag, and converts it to OCCT's
 * gp_Ax22d. The Y direction is not stored but follows from X and the flag, so a new X direction
 * turns Y with it and the two stay at a right angle.
 */
#ifndef _ModelData_Axis2Placement2d_HeaderFile
#define _ModelData_Axis2Placement2d_HeaderFile

#include <movri/core/ModelData_Direction2d.hxx>
#include <movri/core/ModelData_Point2d.hxx>

#include <gp_Ax22d.hxx>

namespace movri {

//! A 2D frame: location, X direction and handedness (direct: Y is X turned a
//! quarter turn counter-clockwise). Default: the origin, X (1, 0), direct.
class MOVRICORE_EXPORT ModelData_Axis2Placement2d
{
public:
    // The flag is set here because a bool member would otherwise stay uninitialised; the point and
    // direction have their own defaults.
    ModelData_Axis2Placement2d() noexcept : myIsDirect (true) {}
    ModelData_Axis2Placement2d (const ModelData_Point2d& theLocation,
                                const ModelData_Direction2d& theXDirection,
                                bool theIsDirect = true) noexcept
        : myLocation (theLocation), myXDirection (theXDirection), myIsDirect (theIsDirect) {}

    const ModelData_Point2d&     Location()   const noexcept { return myLocation; }
    const ModelData_Direction2d& XDirection() const noexcept { return myXDirection; }
    ModelData_Direction2d        YDirection() const noexcept;
    bool IsDirect() const noexcept { return myIsDirect; }

    void SetLocation (const ModelData_Point2d& theLocation) noexcept { myLocation = theLocation; }
    void SetXDirection (const ModelData_Direction2d& theDirection) noexcept { myXDirection = theDirection; }

    bool operator== (const ModelData_Axis2Placement2d& theOther) const noexcept
    {
        return myLocation == theOther.myLocation && myXDirection == theOther.myXDirection
            && myIsDirect == theOther.myIsDirect;
    }
    bool operator!= (const ModelData_Axis2Placement2d& theOther) const noexcept { return !(*this == theOther); }

    // OCCT derives Y from the flag: X (1, 0) gives Y (0, 1) when it is true and (0, -1) when it is
    // false.
    gp_Ax22d ToOCC() const noexcept
    { return gp_Ax22d (myLocation.ToOCC(), myXDirection.ToOCC(), myIsDirect ? Standard_True : Standard_False); }

private:
    ModelData_Point2d     myLocation;
    ModelData_Direction2d myXDirection;
    // No setter changes this; a frame of the other handedness has to be constructed and assigned
    // as a whole.
    bool                  myIsDirect;
};

}

#endif
