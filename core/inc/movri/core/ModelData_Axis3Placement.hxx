#ifndef _ModelData_Axis3Placement_HeaderFile
#define _ModelData_Axis3Placement_HeaderFile

#include <movri/core/ModelData_Direction.hxx>
#include <movri/core/ModelData_Point.hxx>

#include <gp_Ax3.hxx>

namespace movri {

//! A 3D coordinate system: location, main (Z) direction, X direction and
//! handedness. Default: the origin with the standard axes (right-handed).
class MOVRICORE_EXPORT ModelData_Axis3Placement
{
public:
    ModelData_Axis3Placement() : myAx3() {}
    //! Z direction and X direction; X is projected to be normal to Z. Throws
    //! Base_Exception when they are parallel.
    ModelData_Axis3Placement (const ModelData_Point& theLocation,
                              const ModelData_Direction& theDirection,
                              const ModelData_Direction& theXDirection);
    //! Z direction only; X is chosen by OCCT's rule.
    ModelData_Axis3Placement (const ModelData_Point& theLocation, const ModelData_Direction& theDirection);
    explicit ModelData_Axis3Placement (const gp_Ax3& theAx3) : myAx3 (theAx3) {}

    ModelData_Point     Location()   const noexcept { return ModelData_Point (myAx3.Location()); }
    ModelData_Direction Direction()  const noexcept { return ModelData_Direction (myAx3.Direction()); }
    ModelData_Direction XDirection() const noexcept { return ModelData_Direction (myAx3.XDirection()); }
    ModelData_Direction YDirection() const noexcept { return ModelData_Direction (myAx3.YDirection()); }
    bool IsDirect() const noexcept { return myAx3.Direct() == Standard_True; }

    const gp_Ax3& ToOCC() const noexcept { return myAx3; }

private:
    gp_Ax3 myAx3;
};

}

#endif
