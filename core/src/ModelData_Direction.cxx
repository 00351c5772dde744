/*
 * Keeps a 3D direction as three coordinates that are scaled to unit length on construction. Input
 * without a usable direction is refused with an exception, so no zero vector gets in through the
 * coordinate constructors. Transformations are handed to gp_Dir and the result is read back.
 */
#include <movri/core/ModelData_Direction.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include "ModelData_DirectionLength.hxx"

#include <locale>
#include <sstream>
#include <string>

namespace movri {

ModelData_Direction::ModelData_Direction (double theX, double theY, double theZ)
{
    std::array<double, 3> aCoords { theX, theY, theZ };
    // On success aCoords holds the unit vector: (3, 0, 4) becomes (0.6, 0, 0.8). On failure it is
    // unchanged.
    if (!ModelData_NormaliseDirection (aCoords)) {
        // Numbers in short form: a refused 1e300 is not written out in 300 digits.
        std::ostringstream aMessage;
        // The classic locale keeps the decimal point and omits digit grouping, whatever the global
        // locale is.
        aMessage.imbue (std::locale::classic());
        aMessage << "ModelData_Direction: the vector (" << theX << ", " << theY << ", " << theZ << ") has no direction";
        throw Base_Exception (aMessage.str());
    }
    myX = aCoords[0];
    myY = aCoords[1];
    myZ = aCoords[2];
}

ModelData_Direction::ModelData_Direction (const ModelData_Vector& theVec)
    : ModelData_Direction (theVec.X(), theVec.Y(), theVec.Z())
{}

double ModelData_Direction::Coord (int theIndex) const
{
    switch (theIndex) {
        case 0: return myX;
        case 1: return myY;
        case 2: return myZ;
        default: break;
    }
    throw Base_Exception ("ModelData_Direction: coordinate index " + std::to_string (theIndex) + " is out of range 0..2");
}

ModelData_Direction& ModelData_Direction::Transform (const ModelData_Transformation& theTrsf)
{
    gp_Dir aDir = ToOCC();
    // gp_Dir ignores the translation part and renormalises, so scaling does not change the length.
    aDir.Transform (theTrsf.ToOCC());
    *this = ModelData_Direction (aDir);
    return *this;
}

ModelData_Direction ModelData_Direction::Transformed (const ModelData_Transformation& theTrsf) const
{
    ModelData_Direction aCopy (*this);
    return aCopy.Transform (theTrsf);
}

}
