#ifndef _ModelData_Curve2d_HeaderFile
#define _ModelData_Curve2d_HeaderFile

#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/ModelData_CurveType.hxx>
#include <movri/core/ModelData_Point2d.hxx>
#include <movri/core/ModelData_Vector2d.hxx>

#include <Geom2d_Curve.hxx>

namespace movri {

class ModelData_Transformation2d;

//! A 2D curve, a shared handle over Geom2d_Curve. Null by default.
//! The evaluation operations throw Base_Exception for a null curve.
class MOVRICORE_EXPORT ModelData_Curve2d : public Base_PublicObject
{
public:
    ModelData_Curve2d() = default;
    explicit ModelData_Curve2d (const Handle(Geom2d_Curve)& theCurve);

    Handle(Geom2d_Curve) ToOCC() const;

    ModelData_CurveType Type() const;
    double UMin() const;
    double UMax() const;
    void   Domain (double& theUMin, double& theUMax) const;

    //! Point at a parameter.
    void D0 (double theParameter, ModelData_Point2d& thePoint) const;
    ModelData_Point2d Value (double theParameter) const;
    //! Point and first derivative at a parameter.
    void D1 (double theParameter, ModelData_Point2d& thePoint, ModelData_Vector2d& theD1) const;

    //! A transformed copy (null for null).
    ModelData_Curve2d Transformed (const ModelData_Transformation2d& theTrsf) const;
};

}

#endif
