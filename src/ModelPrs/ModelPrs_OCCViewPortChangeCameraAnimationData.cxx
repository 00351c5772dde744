/*
 * Builds an orbit from the view's present camera to the stored eye, target and up vector; a null
 * view, an eye on the target or an up vector without length gives an empty pointer.
 */
#include <movri/ModelPrs_OCCViewPortChangeCameraAnimationData.hxx>

#include <movri/ModelPrs_OCCViewPortAnimation.hxx>

#include <Graphic3d_Camera.hxx>

#include <cmath>

namespace movri {
namespace internal {

std::shared_ptr<ModelPrs_OCCViewPortAnimation> ModelPrs_OCCViewPortChangeCameraAnimationData::MakeAnimation (
    const Handle(V3d_View)& theView) const
{
    if (theView.IsNull()) {
        return std::shared_ptr<ModelPrs_OCCViewPortAnimation>();
    }
    const Handle(Graphic3d_Camera)& aCamera = theView->Camera();
    const gp_XYZ anEye1 (myEye.X(), myEye.Y(), myEye.Z());
    const gp_XYZ aCentre1 (myTarget.X(), myTarget.Y(), myTarget.Z());
    const gp_XYZ anUp1 (myUp.X(), myUp.Y(), myUp.Z());
    if ((anEye1 - aCentre1).Modulus() < 1e-7 || anUp1.Modulus() < 1e-12) {
        return std::shared_ptr<ModelPrs_OCCViewPortAnimation>();
    }
    // Dividing by 360 halves the angle and turns degrees into radians: 60 degrees at a distance of
    // 10 give a scale of about 11.55.
    const double aScale1 = 2.0 * std::tan (aCamera->FOVy() * M_PI / 360.0) * (anEye1 - aCentre1).Modulus();
    return MakeOrbit (theView, aCamera->Eye().XYZ(), aCamera->Center().XYZ(), aCamera->Up().XYZ(), aCamera->Scale(),
                      anEye1, aCentre1, gp_Dir (anUp1).XYZ(), aScale1);
}

}
}
