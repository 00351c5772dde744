/*
 * Wraps an OCCT 3D curve and answers questions about its type, parameter range and points. ToOCC()
 * is the base of all the reading methods. Type() and Transformed() accept a null curve, while
 * UMin(), UMax() and Value() go through CheckedCurve() and throw.
 */
#include <movri/core/ModelData_Curve.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_GeometryImpl.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <Geom_BezierCurve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>
#include <Geom_TrimmedCurve.hxx>

namespace movri {

namespace {

// Takes the name of the calling method so that the message tells which call met the null curve.
Handle(Geom_Curve) CheckedCurve (const ModelData_Curve& theCurve, const char* theWhat)
{
    Handle(Geom_Curve) aCurve = theCurve.ToOCC();
    if (aCurve.IsNull()) {
        throw Base_Exception (std::string ("ModelData_Curve::") + theWhat + ": the curve is null");
    }
    return aCurve;
}

}

ModelData_Curve::ModelData_Curve (const Handle(Geom_Curve)& theCurve)
{
    // A null OCCT handle leaves this object null too, so no implementation exists around a null
    // geometry.
    if (!theCurve.IsNull()) {
        SetImpl (new ModelData_GeometryImpl (theCurve));
    }
}

Handle(Geom_Curve) ModelData_Curve::ToOCC() const
{
    const ModelData_GeometryImpl* anImpl = Impl<ModelData_GeometryImpl>();
    // The implementation holds a general geometry, so the cast gives null if that is not a 3D
    // curve.
    return anImpl ? Handle(Geom_Curve)::DownCast (anImpl->Geometry()) : Handle(Geom_Curve)();
}

// Names the outermost kind only: an arc stored as a trimmed circle gives ModelData_CT_Trimmed, not
// ModelData_CT_Circle. IsKind() also accepts derived classes, so a subclass of a listed type is
// reported as that type.
ModelData_CurveType ModelData_Curve::Type() const
{
    Handle(Geom_Curve) aCurve = ToOCC();
    if (aCurve.IsNull()) { return ModelData_CT_Undefined; }
    if (aCurve->IsKind (STANDARD_TYPE (Geom_Line)))         { return ModelData_CT_Line; }
    if (aCurve->IsKind (STANDARD_TYPE (Geom_Circle)))       { return ModelData_CT_Circle; }
    if (aCurve->IsKind (STANDARD_TYPE (Geom_Ellipse)))      { return ModelData_CT_Ellipse; }
    if (aCurve->IsKind (STANDARD_TYPE (Geom_Hyperbola)))    { return ModelData_CT_Hyperbola; }
    if (aCurve->IsKind (STANDARD_TYPE (Geom_Parabola)))     { return ModelData_CT_Parabola; }
    if (aCurve->IsKind (STANDARD_TYPE (Geom_BezierCurve)))  { return ModelData_CT_Bezier; }
    if (aCurve->IsKind (STANDARD_TYPE (Geom_BSplineCurve))) { return ModelData_CT_BSpline; }
    if (aCurve->IsKind (STANDARD_TYPE (Geom_OffsetCurve)))  { return ModelData_CT_Offset; }
    if (aCurve->IsKind (STANDARD_TYPE (Geom_TrimmedCurve))) { return ModelData_CT_Trimmed; }
    return ModelData_CT_Other;
}

// An unbounded curve such as a line gives OCCT's large finite number for infinity here, so test
// the bounds before stepping through the range.
double ModelData_Curve::UMin() const { return CheckedCurve (*this, "UMin")->FirstParameter(); }
double ModelData_Curve::UMax() const { return CheckedCurve (*this, "UMax")->LastParameter(); }

// The parameter is passed on as it is, with no check against UMin() and UMax().
ModelData_Point ModelData_Curve::Value (double theParameter) const
{
    return ModelData_Point (CheckedCurve (*this, "Value")->Value (theParameter));
}

ModelData_Curve ModelData_Curve::Transformed (const ModelData_Transformation& theTrsf) const
{
    Handle(Geom_Curve) aCurve = ToOCC();
    if (aCurve.IsNull()) {
        return ModelData_Curve();
    }
    // OCCT's Transformed() works on a copy, so this curve stays unchanged. It returns a general
    // geometry handle, hence the cast back to a curve.
    return ModelData_Curve (Handle(Geom_Curve)::DownCast (aCurve->Transformed (theTrsf.ToOCC())));
}

}
