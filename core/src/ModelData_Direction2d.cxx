#include <movri/core/ModelData_Direction2d.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Transformation2d.hxx>

#include <cmath>
#include <string>

namespace movri {

ModelData_Direction2d::ModelData_Direction2d (double theX, double theY)
{
    const double aLength = std::sqrt (theX * theX + theY * theY);
    if (!(aLength > 1e-300) || !std::isfinite (aLength)) {
        throw Base_Exception ("ModelData_Direction2d: the vector (" + std::to_string (theX) + ", " + std::to_string (theY)
                              + ") has no direction");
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
