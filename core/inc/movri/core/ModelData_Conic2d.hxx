#ifndef _ModelData_Conic2d_HeaderFile
#define _ModelData_Conic2d_HeaderFile

#include <movri/core/ModelData_Axis2Placement2d.hxx>
#include <movri/core/ModelData_Curve2d.hxx>

#include <Geom2d_Conic.hxx>

namespace movri {

//! Base of the 2D conics (circle). Null by default.
class MOVRICORE_EXPORT ModelData_Conic2d : public ModelData_Curve2d
{
public:
    ModelData_Conic2d() = default;
    explicit ModelData_Conic2d (const Handle(Geom2d_Conic)& theConic) : ModelData_Curve2d (theConic) {}

    ModelData_Axis2Placement2d Position() const;
    //! The parameter of the projection of a point onto the conic; throws Base_Exception for a null conic.
    double Parameter (const ModelData_Point2d& thePoint) const;
};

}

#endif
