/*
 * Gets the 2D vector's length as the square root of SquareModulus().
 */
#include <movri/core/ModelData_Vector2d.hxx>

#include <cmath>

namespace movri {

double ModelData_Vector2d::Modulus() const
{
    return std::sqrt (SquareModulus());
}

}
