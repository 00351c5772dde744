/*
 * Stores meshing settings: an out-of-range granularity is quietly replaced, while a bad deflection
 * is refused with an exception.
 */
#include <movri/core/ModelAlgo_BRepMesherParameters.hxx>

#include <movri/core/Base_Exception.hxx>

#include <cmath>

namespace movri {

void ModelAlgo_BRepMesherParameters::SetGranularity (Granularity theGranularity) noexcept
{
    const int aValue = static_cast<int> (theGranularity);
    // Any value outside VeryCoarse to Custom becomes Medium.
    myGranularity = (aValue >= VeryCoarse && aValue <= Custom) ? theGranularity : Medium;
}

void ModelAlgo_BRepMesherParameters::SetChordalDeflection (double theValue)
{
    // Written as a negated test so that NaN, which fails each comparison, is refused too; throwing
    // before the assignment keeps the previous deflection.
    if (!(theValue > 0.) || !std::isfinite (theValue)) {
        throw Base_Exception ("ModelAlgo_BRepMesherParameters: the chordal deflection must be positive and finite");
    }
    myChordalDeflection = theValue;
}

void ModelAlgo_BRepMesherParameters::SetAngularDeflection (double theValue)
{
    if (!(theValue > 0.) || !std::isfinite (theValue)) {
        throw Base_Exception ("ModelAlgo_BRepMesherParameters: the angular deflection must be positive and finite");
    }
    myAngularDeflection = theValue;
}

}
