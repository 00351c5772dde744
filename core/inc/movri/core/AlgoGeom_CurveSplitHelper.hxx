#ifndef _AlgoGeom_CurveSplitHelper_HeaderFile
#define _AlgoGeom_CurveSplitHelper_HeaderFile

#include <movri/core/Base_Macro.hxx>

#include <Geom_Curve.hxx>

#include <vector>

namespace movri {

//! Sampling of curves into points.
class MOVRICORE_EXPORT AlgoGeom_CurveSplitHelper
{
public:
    //! Parameters of the points that sample the curve between theFirst and
    //! theLast (OCCT's tangential deflection: no turn between two samples above
    //! theAngularDeflection radians, no chord farther than theCurvatureDeflection
    //! from the curve), ascending, both ends included. A null curve or a range
    //! that is not finite gives no parameter.
    static std::vector<double> Discretize (const Handle(Geom_Curve)& theCurve,
                                           double theFirst,
                                           double theLast,
                                           double theAngularDeflection,
                                           double theCurvatureDeflection);
};

}

#endif
