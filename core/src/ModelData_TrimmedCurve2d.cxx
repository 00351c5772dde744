/*
 * Builds a 2D curve limited to a parameter range on top of a basis curve, and gives access back to
 * that basis. The constructor turns bad input and OCCT failures into Base_Exception, so callers
 * handle one exception type.
 */
#include <movri/core/ModelData_TrimmedCurve2d.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_GeometryImpl.hxx>

#include <Geom2d_TrimmedCurve.hxx>
#include <Standard_Failure.hxx>

#include <cmath>

namespace movri {

ModelData_TrimmedCurve2d::ModelData_TrimmedCurve2d (const ModelData_Curve2d& theBasis, double theU1, double theU2)
{
    Handle(Geom2d_Curve) aBasis = theBasis.ToOCC();
    if (aBasis.IsNull()) {
        throw Base_Exception ("ModelData_TrimmedCurve2d: the basis curve is null");
    }
    // NaN and infinity are stopped here, before OCCT compares the parameters with the bounds of
    // the basis.
    if (!std::isfinite (theU1) || !std::isfinite (theU2)) {
        throw Base_Exception ("ModelData_TrimmedCurve2d: the parameters must be finite");
    }
    // OCCT raises Standard_Failure for ranges it cannot trim, such as two equal parameters; its
    // message is kept in the new exception.
    try {
        Handle(Geom2d_TrimmedCurve) aCurve = new Geom2d_TrimmedCurve (aBasis, theU1, theU2);
        SetImpl (new ModelData_GeometryImpl (aCurve));
    } catch (const Standard_Failure& theFailure) {
        throw Base_Exception (std::string ("ModelData_TrimmedCurve2d: the range cannot be trimmed (")
                              + theFailure.GetMessageString() + ")");
    }
}

ModelData_Curve2d ModelData_TrimmedCurve2d::BasisCurve() const
{
    Handle(Geom2d_TrimmedCurve) aCurve = Handle(Geom2d_TrimmedCurve)::DownCast (ToOCC());
    // A null or untrimmed handle gives an empty curve instead of an exception.
    return aCurve.IsNull() ? ModelData_Curve2d() : ModelData_Curve2d (aCurve->BasisCurve());
}

const ModelData_TrimmedCurve2d& ModelData_TrimmedCurve2d::Cast (const ModelData_Curve2d& theCurve)
{
    if (Handle(Geom2d_TrimmedCurve)::DownCast (theCurve.ToOCC()).IsNull()) {
        throw Base_Exception ("ModelData_TrimmedCurve2d::Cast: the curve is null or not trimmed");
    }
    // The result refers to theCurve itself, so it must not outlive it.
    return static_cast<const ModelData_TrimmedCurve2d&> (theCurve);
}

}
