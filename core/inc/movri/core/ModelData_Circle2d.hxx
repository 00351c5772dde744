#ifndef _ModelData_Circle2d_HeaderFile
#define _ModelData_Circle2d_HeaderFile

#include <movri/core/ModelData_Conic2d.hxx>

namespace movri {

//! A 2D circle: parameter 0 at the X direction of its position; parameters grow
//! counter-clockwise for a direct position. Null by default.
class MOVRICORE_EXPORT ModelData_Circle2d : public ModelData_Conic2d
{
public:
    ModelData_Circle2d() = default;
    //! Throws Base_Exception for a negative radius.
    ModelData_Circle2d (const ModelData_Axis2Placement2d& thePosition, double theRadius);

    double Radius() const;
    ModelData_Point2d Center() const;

    static const ModelData_Circle2d& Cast (const ModelData_Curve2d& theCurve);
};

}

#endif
