/*
 * Stateless geometry helpers for placing a gizmo: they check placements for finite numbers,
 * compare and move them, and turn one into the local transformation and zoom anchor of a
 * presentation. In zoom-persistent use the last two go together, since the transformation then
 * holds only the orientation and the anchor carries the location.
 */
#include <movri/helpers/ModelPrs_AISManipulatorPlacement.hxx>

#include <Standard_ProgramError.hxx>

#include <cmath>

#include <movri/core/Base_Exception.hxx>

#include <gp.hxx>
#include <gp_Ax3.hxx>

#include <cmath>
#include <string>

namespace movri {
namespace internal {

namespace {

constexpr double THE_TOLERANCE = 1e-7;
constexpr double THE_ANGULAR_TOLERANCE = 1e-12;

bool isFinite (const gp_XYZ& theXYZ)
{
    return std::isfinite (theXYZ.X()) && std::isfinite (theXYZ.Y()) && std::isfinite (theXYZ.Z());
}

}

bool ModelPrs_AISManipulatorPlacement::IsFinite (const gp_Trsf& theTrsf)
{
    for (int aRow = 1; aRow <= 3; ++aRow) {
        for (int aCol = 1; aCol <= 4; ++aCol) {
            if (!std::isfinite (theTrsf.Value (aRow, aCol))) {
                return false;
            }
        }
    }
    return std::isfinite (theTrsf.ScaleFactor());
}

bool ModelPrs_AISManipulatorPlacement::IsFinite (const gp_Ax2& thePosition)
{
    return isFinite (thePosition.Location().XYZ()) && isFinite (thePosition.Direction().XYZ())
           && isFinite (thePosition.XDirection().XYZ());
}

bool ModelPrs_AISManipulatorPlacement::IsSame (const gp_Ax2& thePosition1, const gp_Ax2& thePosition2)
{
    // Y needs no test, since gp_Ax2 derives it from the other two directions. Angles get a much
    // tighter limit than the distance, so small turns still count as a change.
    return thePosition1.Location().Distance (thePosition2.Location()) <= THE_TOLERANCE
           && thePosition1.Direction().Angle (thePosition2.Direction()) <= THE_ANGULAR_TOLERANCE
           && thePosition1.XDirection().Angle (thePosition2.XDirection()) <= THE_ANGULAR_TOLERANCE;
}

gp_Ax2 ModelPrs_AISManipulatorPlacement::Transformed (const gp_Ax2& thePosition, const gp_Trsf& theTrsf)
{
    return gp_Ax2 (thePosition.Location().Transformed (theTrsf), thePosition.Direction().Transformed (theTrsf),
                   thePosition.XDirection().Transformed (theTrsf));
}

gp_Trsf ModelPrs_AISManipulatorPlacement::LocalTransformation (const gp_Ax2& thePosition, bool theIsZoomPersistent)
{
    gp_Trsf aTrsf;
    if (theIsZoomPersistent) {
        // The location is left out because ZoomPersistence puts it in the anchor; keeping it here
        // too would shift the object off that anchor.
        aTrsf.SetTransformation (gp_Ax3 (gp_Ax2 (gp::Origin(), thePosition.Direction(), thePosition.XDirection())),
                                 gp_Ax3 (gp::XOY()));
    } else {
        // Takes local coordinates to world ones: with the position at (10, 0, 0) and unturned
        // axes, the local origin lands on (10, 0, 0).
        aTrsf.SetTransformation (gp_Ax3 (thePosition), gp_Ax3 (gp::XOY()));
    }
    return aTrsf;
}

// A null result means that the current anchor already fits and nothing is to be set, not that
// persistence is to be removed.
Handle(Graphic3d_TransformPers) ModelPrs_AISManipulatorPlacement::ZoomPersistence (const Handle(Graphic3d_TransformPers)& theCurrent,
                                                                                  const gp_Pnt& theLocation)
{
    if (!theCurrent.IsNull() && theCurrent->Mode() == Graphic3d_TMF_ZoomPers) {
        const gp_Pnt anAnchor = theCurrent->AnchorPoint();
        if (anAnchor.X() == theLocation.X() && anAnchor.Y() == theLocation.Y() && anAnchor.Z() == theLocation.Z()) {
            return Handle(Graphic3d_TransformPers)();
        }
    }
    return new Graphic3d_TransformPers (Graphic3d_TMF_ZoomPers, theLocation);
}

gp_Ax1 ModelPrs_AISManipulatorPlacement::AxisOfIndex (const gp_Ax2& thePosition, int theIndex)
{
    switch (theIndex) {
        case 0: return gp_Ax1 (thePosition.Location(), thePosition.XDirection());
        case 1: return gp_Ax1 (thePosition.Location(), thePosition.YDirection());
        case 2: return gp_Ax1 (thePosition.Location(), thePosition.Direction());
        default: break;
    }
    throw Standard_ProgramError ("ModelPrs_AISManipulator - Invalid axis index");
}

double ModelPrs_AISManipulatorPlacement::UnwrapAngle (double theAngle, double thePrevious)
{
    const double aTurn = 2.0 * M_PI;
    return theAngle + aTurn * std::round ((thePrevious - theAngle) / aTurn);
}

void ModelPrs_AISManipulatorPlacement::CheckAxisIndex (int theIndex, const char* theWhere)
{
    if (theIndex < 0 || theIndex > 2) {
        throw Base_Exception (std::string (theWhere) + ": the axis index " + std::to_string (theIndex) + " is outside 0 to 2");
    }
}

}
}
