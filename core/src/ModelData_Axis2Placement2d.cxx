/*
 * Derives the Y direction by turning the X direction a quarter turn, counterclockwise when direct,
 * clockwise otherwise.
 */
#include <movri/core/ModelData_Axis2Placement2d.hxx>

namespace movri {

ModelData_Direction2d ModelData_Axis2Placement2d::YDirection() const noexcept
{
    // For X = (1, 0) this gives (0, 1) when direct and (0, -1) when not.
    return myIsDirect ? ModelData_Direction2d (gp_Dir2d (-myXDirection.Y(), myXDirection.X()))
                      : ModelData_Direction2d (gp_Dir2d (myXDirection.Y(), -myXDirection.X()));
}

}
