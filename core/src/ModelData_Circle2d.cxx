/*
 * Builds a 2D circle and reads its radius and centre back. Here ToOCC() is not narrowed to a
 * circle, so each accessor casts the curve handle down itself and throws if that gives null.
 */
#include <movri/core/ModelData_Circle2d.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_GeometryImpl.hxx>

#include <Geom2d_Circle.hxx>

#include <cmath>

namespace movri {

ModelData_Circle2d::ModelData_Circle2d (const ModelData_Axis2Placement2d& thePosition, double theRadius)
{
    // NaN compares false with everything, so the negation catches it, and isfinite() catches
    // infinity. Zero passes.
    if (!(theRadius >= 0.) || !std::isfinite (theRadius)) {
        throw Base_Exception ("ModelData_Circle2d: the radius must be finite and not negative");
    }
    Handle(Geom2d_Circle) aCircle = new Geom2d_Circle (thePosition.ToOCC(), theRadius);
    // Set only after the OCCT circle has been built, so a failure leaves no implementation behind.
    SetImpl (new ModelData_GeometryImpl (aCircle));
}

double ModelData_Circle2d::Radius() const
{
    Handle(Geom2d_Circle) aCircle = Handle(Geom2d_Circle)::DownCast (ToOCC());
    if (aCircle.IsNull()) {
        throw Base_Exception ("ModelData_Circle2d::Radius: the circle is null");
    }
    return aCircle->Radius();
}

ModelData_Point2d ModelData_Circle2d::Center() const
{
    Handle(Geom2d_Circle) aCircle = Handle(Geom2d_Circle)::DownCast (ToOCC());
    if (aCircle.IsNull()) {
        throw Base_Exception ("ModelData_Circle2d::Center: the circle is null");
    }
    return ModelData_Point2d (aCircle->Location());
}

const ModelData_Circle2d& ModelData_Circle2d::Cast (const ModelData_Curve2d& theCurve)
{
    // A trimmed arc of a circle is refused as well, since its handle is a trimmed curve and not a
    // Geom2d_Circle.
    if (Handle(Geom2d_Circle)::DownCast (theCurve.ToOCC()).IsNull()) {
        throw Base_Exception ("ModelData_Circle2d::Cast: the curve is null or not a circle");
    }
    return static_cast<const ModelData_Circle2d&> (theCurve);
}

}
