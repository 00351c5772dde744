/*
 * Builds a right-handed axis system from a location and one or two directions, refusing a pair
 * that spans no plane.
 */
#include <movri/core/ModelData_Axis3Placement.hxx>

#include <movri/core/Base_Exception.hxx>

#include <Standard_Failure.hxx>

namespace movri {

ModelData_Axis3Placement::ModelData_Axis3Placement (const ModelData_Point& theLocation,
                                                    const ModelData_Direction& theDirection,
                                                    const ModelData_Direction& theXDirection)
{
    const gp_Dir aZ = theDirection.ToOCC();
    const gp_Dir aX = theXDirection.ToOCC();
    // IsParallel also accepts opposite directions. Without this test gp_Ax3 would meet a zero
    // cross product and raise an OCCT failure instead of a Base_Exception.
    if (aZ.IsParallel (aX, 1e-12)) {
        throw Base_Exception ("ModelData_Axis3Placement: the X direction is parallel to the main direction");
    }
    myAx3 = gp_Ax3 (theLocation.ToOCC(), aZ, aX);
}

// With no X direction given, OCCT picks one perpendicular to the main direction.
ModelData_Axis3Placement::ModelData_Axis3Placement (const ModelData_Point& theLocation,
                                                    const ModelData_Direction& theDirection)
    : myAx3 (theLocation.ToOCC(), theDirection.ToOCC())
{}

}
