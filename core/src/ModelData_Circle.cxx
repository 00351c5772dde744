/*
 * Builds a 3D circle from a placement and a radius, and reads its radius and centre back from the
 * Geom_Circle held by the curve base class. The accessors throw on a null circle.
 */
#include <movri/core/ModelData_Circle.hxx>

#include <movri/core/Base_Exception.hxx>

#include <cmath>

namespace movri {

ModelData_Circle::ModelData_Circle (const ModelData_Axis3Placement& thePosition, double theRadius)
{
    // Written as a negated comparison so that NaN fails too; a radius of 0 is accepted.
    if (!(theRadius >= 0.) || !std::isfinite (theRadius)) {
        throw Base_Exception ("ModelData_Circle: the radius must be finite and not negative");
    }
    *this = ModelData_Circle (Handle(Geom_Circle) (new Geom_Circle (gp_Ax2 (thePosition.ToOCC().Ax2()), theRadius)));
}

double ModelData_Circle::Radius() const
{
    Handle(Geom_Circle) aCircle = ToOCC();
    if (aCircle.IsNull()) {
        throw Base_Exception ("ModelData_Circle::Radius: the circle is null");
    }
    return aCircle->Radius();
}

ModelData_Point ModelData_Circle::Center() const
{
    Handle(Geom_Circle) aCircle = ToOCC();
    if (aCircle.IsNull()) {
        throw Base_Exception ("ModelData_Circle::Center: the circle is null");
    }
    return ModelData_Point (aCircle->Location());
}

// Narrows the base curve's handle; the result is null if the curve is null or of another kind.
Handle(Geom_Circle) ModelData_Circle::ToOCC() const
{
    return Handle(Geom_Circle)::DownCast (ModelData_Curve::ToOCC());
}

const ModelData_Circle& ModelData_Circle::Cast (const ModelData_Curve& theCurve)
{
    // The type is checked first because static_cast does not check it. The reference returned is
    // to the argument itself and lives no longer than it.
    if (Handle(Geom_Circle)::DownCast (theCurve.ToOCC()).IsNull()) {
        throw Base_Exception ("ModelData_Circle::Cast: the curve is null or not a circle");
    }
    return static_cast<const ModelData_Circle&> (theCurve);
}

}
