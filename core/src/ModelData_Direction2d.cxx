/*
 * The 2D counterpart of the 3D direction: coordinates are normalised on construction, refused with
 * an exception if they have no direction, and transformed by way of gp_Dir2d.
 */
#include <movri/core/ModelData_Direction2d.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Transformation2d.hxx>

#include "ModelData_DirectionLength.hxx"

#include <locale>
#include <sstream>

namespace movri {

ModelData_Direction2d::ModelData_Direction2d (double theX, double theY)
{
    std::array<double, 2> aCoords { theX, theY };
    // The members are set only after this succeeds, so (3, 4) is stored as (0.6, 0.8) while (0, 0)
    // throws.
    if (!ModelData_NormaliseDirection (aCoords)) {
        // Numbers in short form: a refused 1e300 is not written out in 300 digits.
        std::ostringstream aMessage;
        // Fixes the number format of the message, independent of the global locale.
        aMessage.imbue (std::locale::classic());
        aMessage << "ModelData_Direction2d: the vector (" << theX << ", " << theY << ") has no direction";
        throw Base_Exception (aMessage.str());
    }
    myX = aCoords[0];
    myY = aCoords[1];
}

ModelData_Direction2d::ModelData_Direction2d (const ModelData_Vector2d& theVec)
    : ModelData_Direction2d (theVec.X(), theVec.Y())
{}

ModelData_Direction2d& ModelData_Direction2d::Transform (const ModelData_Transformation2d& theTrsf)
{
    gp_Dir2d aDir = ToOCC();
    // Translation has no effect on a direction, and gp_Dir2d keeps the length at one under
    // scaling.
    aDir.Transform (theTrsf.ToOCC());
    *this = ModelData_Direction2d (aDir);
    return *this;
}

ModelData_Direction2d ModelData_Direction2d::Transformed (const ModelData_Transformation2d& theTrsf) const
{
    ModelData_Direction2d aCopy (*this);
    return aCopy.Transform (theTrsf);
}

}
