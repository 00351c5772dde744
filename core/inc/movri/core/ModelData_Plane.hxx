#ifndef _ModelData_Plane_HeaderFile
#define _ModelData_Plane_HeaderFile

#include <movri/core/ModelData_Axis3Placement.hxx>
#include <movri/core/ModelData_Surface.hxx>

#include <Geom_Plane.hxx>
#include <gp_Pln.hxx>

namespace movri {

//! A plane, a ModelData_Surface over Geom_Plane. Null by default.
class MOVRICORE_EXPORT ModelData_Plane : public ModelData_Surface
{
public:
    ModelData_Plane() = default;
    //! The plane a x + b y + c z + d = 0; throws Base_Exception when (a, b, c) is (near) zero.
    ModelData_Plane (double theA, double theB, double theC, double theD);
    //! The XOY plane of a placement.
    explicit ModelData_Plane (const ModelData_Axis3Placement& thePosition);
    explicit ModelData_Plane (const Handle(Geom_Plane)& thePlane) : ModelData_Surface (thePlane) {}

    //! Placement of the plane; the default placement for a null plane.
    ModelData_Axis3Placement Position() const;
    //! The OCCT plane value; throws Base_Exception for a null plane.
    gp_Pln Pln() const;
    //! Coefficients a, b, c, d; throws Base_Exception for a null plane.
    void Coefficients (double& theA, double& theB, double& theC, double& theD) const;

    //! The OCCT plane; null for a null handle.
    Handle(Geom_Plane) ToOCC() const;

    //! The surface as a plane; throws Base_Exception when it is null or not a plane.
    static const ModelData_Plane& Cast (const ModelData_Surface& theSurface);
};

}

#endif
