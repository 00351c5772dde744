#ifndef _MakeCurve_HeaderFile
#define _MakeCurve_HeaderFile

#include <movri/core/Base_Macro.hxx>

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>

namespace movri {
namespace internal {

//! The 3D curve of a 2D curve given in the parameter space of a surface. On a
//! plane the result is exact (the parameters are the plane's X and Y
//! coordinates); on other surfaces the curve is approximated within
//! theTolerance. A null curve or surface gives a null curve; OCCT failures
//! propagate.
MOVRICORE_EXPORT Handle(Geom_Curve) MakeCurve (const Handle(Geom2d_Curve)& theCurve,
                                              const Handle(Geom_Surface)& theSurface,
                                              double theTolerance);

}
}

#endif
