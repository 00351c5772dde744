#ifndef _ModelData_Curve_HeaderFile
#define _ModelData_Curve_HeaderFile

#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/ModelData_CurveType.hxx>
#include <movri/core/ModelData_Point.hxx>

#include <Geom_Curve.hxx>

namespace movri {

class ModelData_Transformation;

//! A 3D curve, a shared handle over Geom_Curve. Null by default.
class MOVRICORE_EXPORT ModelData_Curve : public Base_PublicObject
{
public:
    ModelData_Curve() = default;
    explicit ModelData_Curve (const Handle(Geom_Curve)& theCurve);

    //! The OCCT curve; null for a null handle.
    Handle(Geom_Curve) ToOCC() const;

    ModelData_CurveType Type() const;
    //! Parameter range; throw Base_Exception for a null curve.
    double UMin() const;
    double UMax() const;
    //! The point at a parameter; throws Base_Exception for a null curve.
    ModelData_Point Value (double theParameter) const;

    //! A transformed copy (null for null).
    ModelData_Curve Transformed (const ModelData_Transformation& theTrsf) const;
};

}

#endif
