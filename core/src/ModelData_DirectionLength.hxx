#ifndef _ModelData_DirectionLength_HeaderFile
#define _ModelData_DirectionLength_HeaderFile

#include <array>
#include <cmath>
#include <cstddef>

namespace movri {

//! Vectors no longer than this have no direction.
constexpr double THE_DIRECTION_MIN_LENGTH = 1e-300;

//! Makes theCoords a unit vector; false (theCoords unchanged) when the vector
//! has no direction: a coordinate is not finite, or the length is at most
//! THE_DIRECTION_MIN_LENGTH. The length is found without overflow or underflow
//! of the squares: coordinates beyond their safe range are first scaled by a
//! power of two (exact), so that (2e300, 1) and (1e-200, 1e-200) have a direction.
//! Within that range the result is the plain coordinate / length.
template <std::size_t N>
bool ModelData_NormaliseDirection (std::array<double, N>& theCoords)
{
    // Squares of coordinates up to 2^500 neither overflow nor underflow to nothing.
    constexpr int THE_SAFE_EXPONENT = 500;
    double aMax = 0.;
    for (const double aCoord : theCoords) {
        if (!std::isfinite (aCoord)) {
            return false;
        }
        aMax = std::fmax (aMax, std::fabs (aCoord));
    }
    if (aMax == 0.) {
        return false;
    }
    const int anExponent = std::ilogb (aMax);
    const int aShift = (anExponent > THE_SAFE_EXPONENT || anExponent < -THE_SAFE_EXPONENT) ? anExponent : 0;
    std::array<double, N> aScaled = theCoords;
    double aSquares = 0.;
    for (double& aCoord : aScaled) {
        aCoord = std::ldexp (aCoord, -aShift);
        aSquares += aCoord * aCoord;
    }
    const double aLength = std::sqrt (aSquares);
    if (!(std::ldexp (aLength, aShift) > THE_DIRECTION_MIN_LENGTH)) {
        return false;
    }
    for (std::size_t i = 0; i < N; ++i) {
        theCoords[i] = aScaled[i] / aLength;
    }
    return true;
}

}

#endif
