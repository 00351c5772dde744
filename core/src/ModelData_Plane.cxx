/*
 * Builds plane handles over Open CASCADE's Geom_Plane, from coefficients or a placement, and reads
 * them back. ToOCC narrows the geometry held by the base surface, and the accessors go through it.
 * A handle without a plane gives a default placement from Position, but an exception from Pln and
 * so from Coefficients.
 */
#include <movri/core/ModelData_Plane.hxx>

#include <movri/core/Base_Exception.hxx>

#include <cmath>

namespace movri {

ModelData_Plane::ModelData_Plane (double theA, double theB, double theC, double theD)
{
    const double aNorm = std::sqrt (theA * theA + theB * theB + theC * theC);
    // The comparison is negated so that a NaN norm, which compares false with everything, is
    // refused too. Coefficients 0, 0, 0 give norm 0 and throw; 0, 3, 4 give 5 and pass.
    if (!(aNorm > gp::Resolution()) || !std::isfinite (aNorm) || !std::isfinite (theD)) {
        throw Base_Exception ("ModelData_Plane: the coefficients do not define a plane");
    }
    *this = ModelData_Plane (Handle(Geom_Plane) (new Geom_Plane (theA, theB, theC, theD)));
}

ModelData_Plane::ModelData_Plane (const ModelData_Axis3Placement& thePosition)
    : ModelData_Surface (Handle(Geom_Plane) (new Geom_Plane (thePosition.ToOCC())))
{}

ModelData_Axis3Placement ModelData_Plane::Position() const
{
    Handle(Geom_Plane) aPlane = ToOCC();
    return aPlane.IsNull() ? ModelData_Axis3Placement() : ModelData_Axis3Placement (aPlane->Position());
}

gp_Pln ModelData_Plane::Pln() const
{
    Handle(Geom_Plane) aPlane = ToOCC();
    if (aPlane.IsNull()) {
        throw Base_Exception ("ModelData_Plane::Pln: the plane is null");
    }
    return aPlane->Pln();
}

void ModelData_Plane::Coefficients (double& theA, double& theB, double& theC, double& theD) const
{
    Pln().Coefficients (theA, theB, theC, theD);
}

Handle(Geom_Plane) ModelData_Plane::ToOCC() const
{
    return Handle(Geom_Plane)::DownCast (ModelData_Surface::ToOCC());
}

const ModelData_Plane& ModelData_Plane::Cast (const ModelData_Surface& theSurface)
{
    // DownCast gives null both for a null surface and for another kind of geometry, so one test
    // covers both.
    if (Handle(Geom_Plane)::DownCast (theSurface.ToOCC()).IsNull()) {
        throw Base_Exception ("ModelData_Plane::Cast: the surface is null or not a plane");
    }
    return static_cast<const ModelData_Plane&> (theSurface);
}

}
