/*
 * Turns a curve range into a list of parameters by running OCCT's tangential deflection sampler
 * over an adaptor limited to that range.
 */
#include <movri/core/AlgoGeom_CurveSplitHelper.hxx>

#include <GCPnts_TangentialDeflection.hxx>
#include <GeomAdaptor_Curve.hxx>

#include <cmath>

namespace movri {

std::vector<double> AlgoGeom_CurveSplitHelper::Discretize (const Handle(Geom_Curve)& theCurve,
                                                           double theFirst,
                                                           double theLast,
                                                           double theAngularDeflection,
                                                           double theCurvatureDeflection)
{
    std::vector<double> aParameters;
    // A null curve or a NaN or infinite bound gives an empty list instead of an exception, so
    // callers should test for an empty result.
    if (theCurve.IsNull() || !std::isfinite (theFirst) || !std::isfinite (theLast)) {
        return aParameters;
    }
    const GeomAdaptor_Curve anAdaptor (theCurve, theFirst, theLast);
    const GCPnts_TangentialDeflection aSampler (anAdaptor, theFirst, theLast, theAngularDeflection, theCurvatureDeflection);
    aParameters.reserve (static_cast<std::size_t> (aSampler.NbPoints()));
    // OCCT numbers the points from 1, so the loop includes NbPoints(), and point 1 lands at index
    // 0 of the result.
    for (Standard_Integer anIndex = 1; anIndex <= aSampler.NbPoints(); ++anIndex) {
        aParameters.push_back (aSampler.Parameter (anIndex));
    }
    return aParameters;
}

}
