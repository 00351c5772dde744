/*
 * Turns a 2D curve in a surface's parameter space into a 3D curve, directly on a plane and by
 * OCCT's approximation elsewhere. A null handle comes back for null input or a failed
 * approximation, so callers must test for it.
 */
#include <movri/core/MakeCurve.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Approx_CurveOnSurface.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomAPI.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Plane.hxx>

namespace movri {
namespace internal {

namespace {

//! Limits of the approximation on curved surfaces.
constexpr Standard_Integer THE_MAX_SEGMENTS = 32;
constexpr Standard_Integer THE_MAX_DEGREE   = 8;

}

Handle(Geom_Curve) MakeCurve (const Handle(Geom2d_Curve)& theCurve,
                              const Handle(Geom_Surface)& theSurface,
                              double theTolerance)
{
    if (theCurve.IsNull() || theSurface.IsNull()) {
        return Handle(Geom_Curve)();
    }
    // Only a Geom_Plane itself matches; a trimmed plane takes the approximation below.
    if (const Handle(Geom_Plane) aPlane = Handle(Geom_Plane)::DownCast (theSurface)) {
        return GeomAPI::To3d (theCurve, aPlane->Pln());
    }
    const Handle(Geom2dAdaptor_Curve) aCurve = new Geom2dAdaptor_Curve (theCurve);
    const Handle(GeomAdaptor_Surface) aSurface = new GeomAdaptor_Surface (theSurface);
    Approx_CurveOnSurface anApprox (aCurve, aSurface, theCurve->FirstParameter(), theCurve->LastParameter(), theTolerance);
    // The two flags ask for the 3D curve only, with C1 continuity between its segments.
    anApprox.Perform (THE_MAX_SEGMENTS, THE_MAX_DEGREE, GeomAbs_C1, Standard_True, Standard_False);
    return anApprox.IsDone() && anApprox.HasResult() ? Handle(Geom_Curve) (anApprox.Curve3d()) : Handle(Geom_Curve)();
}

}
}
