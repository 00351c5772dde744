#ifndef _ModelData_Circle_HeaderFile
#define _ModelData_Circle_HeaderFile

#include <movri/core/ModelData_Axis3Placement.hxx>
#include <movri/core/ModelData_Curve.hxx>

#include <Geom_Circle.hxx>

namespace movri {

//! A 3D circle. Null by default.
class MOVRICORE_EXPORT ModelData_Circle : public ModelData_Curve
{
public:
    ModelData_Circle() = default;
    //! Throws Base_Exception for a negative radius.
    ModelData_Circle (const ModelData_Axis3Placement& thePosition, double theRadius);
    explicit ModelData_Circle (const Handle(Geom_Circle)& theCircle) : ModelData_Curve (theCircle) {}

    double Radius() const;
    ModelData_Point Center() const;

    //! The OCCT circle; null for a null handle.
    Handle(Geom_Circle) ToOCC() const;

    //! The curve as a circle; throws Base_Exception when it is null or not a circle.
    static const ModelData_Circle& Cast (const ModelData_Curve& theCurve);
};

}

#endif
