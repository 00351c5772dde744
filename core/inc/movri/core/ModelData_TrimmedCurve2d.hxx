#ifndef _ModelData_TrimmedCurve2d_HeaderFile
#define _ModelData_TrimmedCurve2d_HeaderFile

#include <movri/core/ModelData_Curve2d.hxx>

namespace movri {

//! A 2D curve restricted to a parameter range. Null by default.
class MOVRICORE_EXPORT ModelData_TrimmedCurve2d : public ModelData_Curve2d
{
public:
    ModelData_TrimmedCurve2d() = default;
    //! Trims theBasis from theU1 to theU2 (a periodic basis wraps: theU2 < theU1 takes the
    //! arc through the period end). Throws Base_Exception for a null basis or an empty range.
    ModelData_TrimmedCurve2d (const ModelData_Curve2d& theBasis, double theU1, double theU2);

    ModelData_Curve2d BasisCurve() const;

    static const ModelData_TrimmedCurve2d& Cast (const ModelData_Curve2d& theCurve);
};

}

#endif
