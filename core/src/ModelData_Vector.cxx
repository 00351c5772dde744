/*
 * Gets the vector's length as the square root of SquareModulus().
 */
#include <movri/core/ModelData_Vector.hxx>

#include <cmath>

namespace movri {

double ModelData_Vector::Modulus() const
{
    return std::sqrt (SquareModulus());
}

}
