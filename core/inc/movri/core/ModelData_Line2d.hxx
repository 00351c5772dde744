#ifndef _ModelData_Line2d_HeaderFile
#define _ModelData_Line2d_HeaderFile

#include <movri/core/ModelData_Curve2d.hxx>
#include <movri/core/ModelData_Direction2d.hxx>

namespace movri {

//! An unbounded 2D line; parameter 0 at its location, arc length along its direction. Null by default.
class MOVRICORE_EXPORT ModelData_Line2d : public ModelData_Curve2d
{
public:
    ModelData_Line2d() = default;
    ModelData_Line2d (const ModelData_Point2d& theLocation, const ModelData_Direction2d& theDirection);

    ModelData_Point2d     Location() const;
    ModelData_Direction2d Direction() const;
    //! Parameter of the projection of a point onto the line.
    double Parameter (const ModelData_Point2d& thePoint) const;

    static const ModelData_Line2d& Cast (const ModelData_Curve2d& theCurve);
};

}

#endif
