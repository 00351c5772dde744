/*
 * Wraps an optional Open CASCADE Geom2d_Curve in a public object whose implementation holds the
 * handle as general geometry. Each operation first goes back through ToOCC, which yields a null
 * handle when there is no curve. Classification and transformation accept that null and return an
 * undefined type or an empty curve, while parameter bounds and evaluation go through CheckedCurve
 * and throw instead.
 */
#include <movri/core/ModelData_Curve2d.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_GeometryImpl.hxx>
#include <movri/core/ModelData_Transformation2d.hxx>

#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2d_TrimmedCurve.hxx>

#include <string>

namespace movri {

namespace {

// theWhat is the calling method's name and ends up in the exception text, for example
// "ModelData_Curve2d::D0: the curve is null".
Handle(Geom2d_Curve) CheckedCurve (const ModelData_Curve2d& theCurve, const char* theWhat)
{
    Handle(Geom2d_Curve) aCurve = theCurve.ToOCC();
    if (aCurve.IsNull()) {
        throw Base_Exception (std::string ("ModelData_Curve2d::") + theWhat + ": the curve is null");
    }
    return aCurve;
}

}

ModelData_Curve2d::ModelData_Curve2d (const Handle(Geom2d_Curve)& theCurve)
{
    // A null handle creates no implementation, so an empty curve has one form only and ToOCC needs
    // a single null test for it.
    if (!theCurve.IsNull()) {
        SetImpl (new ModelData_GeometryImpl (theCurve));
    }
}

Handle(Geom2d_Curve) ModelData_Curve2d::ToOCC() const
{
    const ModelData_GeometryImpl* anImpl = Impl<ModelData_GeometryImpl>();
    // DownCast also gives a null handle when the stored geometry is not a 2D curve, so callers
    // treat that case like an empty object.
    return anImpl ? Handle(Geom2d_Curve)::DownCast (anImpl->Geometry()) : Handle(Geom2d_Curve)();
}

ModelData_CurveType ModelData_Curve2d::Type() const
{
    Handle(Geom2d_Curve) aCurve = ToOCC();
    if (aCurve.IsNull()) { return ModelData_CT_Undefined; }
    // IsKind accepts derived classes too, but the tested classes do not derive from one another,
    // so the order does not change the answer. A trimmed circle is reported as trimmed, not as a
    // circle.
    if (aCurve->IsKind (STANDARD_TYPE (Geom2d_Line)))         { return ModelData_CT_Line; }
    if (aCurve->IsKind (STANDARD_TYPE (Geom2d_Circle)))       { return ModelData_CT_Circle; }
    if (aCurve->IsKind (STANDARD_TYPE (Geom2d_Ellipse)))      { return ModelData_CT_Ellipse; }
    if (aCurve->IsKind (STANDARD_TYPE (Geom2d_Hyperbola)))    { return ModelData_CT_Hyperbola; }
    if (aCurve->IsKind (STANDARD_TYPE (Geom2d_Parabola)))     { return ModelData_CT_Parabola; }
    if (aCurve->IsKind (STANDARD_TYPE (Geom2d_BezierCurve)))  { return ModelData_CT_Bezier; }
    if (aCurve->IsKind (STANDARD_TYPE (Geom2d_BSplineCurve))) { return ModelData_CT_BSpline; }
    if (aCurve->IsKind (STANDARD_TYPE (Geom2d_OffsetCurve)))  { return ModelData_CT_Offset; }
    if (aCurve->IsKind (STANDARD_TYPE (Geom2d_TrimmedCurve))) { return ModelData_CT_Trimmed; }
    return ModelData_CT_Other;
}

double ModelData_Curve2d::UMin() const { return CheckedCurve (*this, "UMin")->FirstParameter(); }
double ModelData_Curve2d::UMax() const { return CheckedCurve (*this, "UMax")->LastParameter(); }

void ModelData_Curve2d::Domain (double& theUMin, double& theUMax) const
{
    // The null check comes before either output is written, so a throw leaves both arguments as
    // they were.
    Handle(Geom2d_Curve) aCurve = CheckedCurve (*this, "Domain");
    theUMin = aCurve->FirstParameter();
    theUMax = aCurve->LastParameter();
}

void ModelData_Curve2d::D0 (double theParameter, ModelData_Point2d& thePoint) const
{
    thePoint = ModelData_Point2d (CheckedCurve (*this, "D0")->Value (theParameter));
}

ModelData_Point2d ModelData_Curve2d::Value (double theParameter) const
{
    return ModelData_Point2d (CheckedCurve (*this, "Value")->Value (theParameter));
}

void ModelData_Curve2d::D1 (double theParameter, ModelData_Point2d& thePoint, ModelData_Vector2d& theD1) const
{
    gp_Pnt2d aPnt;
    gp_Vec2d aVec;
    // The results go into locals first, so the caller's point and vector stay untouched if the
    // evaluation throws.
    CheckedCurve (*this, "D1")->D1 (theParameter, aPnt, aVec);
    thePoint = ModelData_Point2d (aPnt);
    theD1 = ModelData_Vector2d (aVec);
}

ModelData_Curve2d ModelData_Curve2d::Transformed (const ModelData_Transformation2d& theTrsf) const
{
    Handle(Geom2d_Curve) aCurve = ToOCC();
    if (aCurve.IsNull()) {
        return ModelData_Curve2d();
    }
    // Open CASCADE's Transformed works on a copy, so this curve keeps its shape. It returns the
    // general geometry type, hence the cast back to a curve.
    return ModelData_Curve2d (Handle(Geom2d_Curve)::DownCast (aCurve->Transformed (theTrsf.ToOCC())));
}

}
