#include <movri/core/ModelData_Direction2d.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Transformation2d.hxx>

#include <cmath>
#include <locale>
#include <sstream>

namespace movri {

ModelData_Direction2d::ModelData_Direction2d (double theX, double theY)
{
    const double aLength = std::sqrt (theX * theX + theY * theY);
    if (!(aLength > 1e-300) || !std::isfinite (aLength)) {
        // Numbers in short form: a refused 1e300 is not written out in 300 digits.
        std::ostringstream aMessage;
        aMessage.imbue (std::locale::classic());
        aMessage << "ModelData_Direction2d: the vector (" << theX << ", " << theY << ") has no direction";
        throw Base_Exception (aMessage.str());
    }
    myX = theX / aLength;
    myY = theY / aLength;
}

ModelData_Direction2d::ModelData_Direction2d (const ModelData_Vector2d& theVec)
    : ModelData_Direction2d (theVec.X(), theVec.Y())
{}

ModelData_Direction2d& ModelData_Direction2d::Transform (const ModelData_Transformation2d& theTrsf)
{
    gp_Dir2d aDir = ToOCC();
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
