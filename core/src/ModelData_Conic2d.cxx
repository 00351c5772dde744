/*
 * Reads the placement of a 2D conic and finds the curve parameter that belongs to a point.
 * Position() gives a default placement for a null conic, while Parameter() throws.
 */
#include <movri/core/ModelData_Conic2d.hxx>

#include <movri/core/Base_Exception.hxx>

#include <ElCLib.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Hyperbola.hxx>
#include <Geom2d_Parabola.hxx>
#include <Geom2dAPI_ProjectPointOnCurve.hxx>

namespace movri {

ModelData_Axis2Placement2d ModelData_Conic2d::Position() const
{
    Handle(Geom2d_Conic) aConic = Handle(Geom2d_Conic)::DownCast (ToOCC());
    if (aConic.IsNull()) {
        return ModelData_Axis2Placement2d();
    }
    const gp_Ax22d& anAx = aConic->Position();
    const gp_Dir2d aX = anAx.XDirection(), aY = anAx.YDirection();
    // The sign of the cross product tells the handedness. With X = (1,0) and Y = (0,-1) it is -1,
    // so the placement is not direct and the parameter runs clockwise.
    const bool isDirect = aX.X() * aY.Y() - aX.Y() * aY.X() > 0.;
    return ModelData_Axis2Placement2d (ModelData_Point2d (anAx.Location()), ModelData_Direction2d (aX), isDirect);
}

double ModelData_Conic2d::Parameter (const ModelData_Point2d& thePoint) const
{
    Handle(Geom2d_Curve) aCurve = ToOCC();
    if (aCurve.IsNull()) {
        throw Base_Exception ("ModelData_Conic2d::Parameter: the conic is null");
    }
    // ElCLib has a separate overload for each conic, so the actual type has to be found first. The
    // point need not lie on the curve: for a direct unit circle at the origin with its X axis
    // along (1,0), the point (0,3) gives pi/2.
    if (Handle(Geom2d_Circle) aCircle = Handle(Geom2d_Circle)::DownCast (aCurve)) {
        return ElCLib::Parameter (aCircle->Circ2d(), thePoint.ToOCC());
    }
    if (Handle(Geom2d_Ellipse) anEllipse = Handle(Geom2d_Ellipse)::DownCast (aCurve)) {
        return ElCLib::Parameter (anEllipse->Elips2d(), thePoint.ToOCC());
    }
    if (Handle(Geom2d_Hyperbola) aHyperbola = Handle(Geom2d_Hyperbola)::DownCast (aCurve)) {
        return ElCLib::Parameter (aHyperbola->Hypr2d(), thePoint.ToOCC());
    }
    if (Handle(Geom2d_Parabola) aParabola = Handle(Geom2d_Parabola)::DownCast (aCurve)) {
        return ElCLib::Parameter (aParabola->Parab2d(), thePoint.ToOCC());
    }
    throw Base_Exception ("ModelData_Conic2d::Parameter: the curve is not a conic");
}

}
