/*
 * Finds the camera for a standard orientation by moving the view there, reading the result and
 * putting the camera back. The saved start and the end found go to MakeOrbit, which builds the
 * animation. A null view yields a null pointer.
 */
#include <movri/ModelPrs_OCCViewPortRotationAnimationData.hxx>

#include <movri/ModelPrs_OCCViewPortAnimation.hxx>

#include <Graphic3d_Camera.hxx>

#include <cmath>

namespace movri {
namespace internal {

std::shared_ptr<ModelPrs_OCCViewPortAnimation> ModelPrs_OCCViewPortRotationAnimationData::MakeAnimation (
    const Handle(V3d_View)& theView) const
{
    if (theView.IsNull()) {
        return std::shared_ptr<ModelPrs_OCCViewPortAnimation>();
    }
    const Handle(Graphic3d_Camera)& aCamera = theView->Camera();
    // Copied before SetProj and FitAll, which change this same camera object.
    const gp_XYZ anEye0 = aCamera->Eye().XYZ();
    const gp_XYZ aCentre0 = aCamera->Center().XYZ();
    const gp_XYZ anUp0 = aCamera->Up().XYZ();
    const double aScale0 = aCamera->Scale();

    theView->SetProj (static_cast<V3d_TypeOfOrientation> (myType), Standard_False);
    FitAll (theView, 0.01);
    const gp_XYZ anEye1 = aCamera->Eye().XYZ();
    gp_XYZ anUp1 = aCamera->Up().XYZ();
    if ((anEye1 - anEye0).Modulus() > 1e-5 && (myType == ModelPrs_CMT_Top || myType == ModelPrs_CMT_Bottom)) {
        // Looking straight down or up: keep the turn about the vertical smooth
        // by taking the up vector from the eye's displacement.
        anUp1 = myType == ModelPrs_CMT_Top ? anEye1 - anEye0 : anEye0 - anEye1;
        // With both parts present only y is kept, so the final view is square to the axes: (3, 4,
        // -5) becomes (0, 4, 0), while (0, 4, -5) stays.
        if (std::abs (anUp1.X()) > 1e-9 && std::abs (anUp1.Y()) > 1e-9) {
            anUp1 = gp_XYZ (0.0, anUp1.Y(), 0.0);
        }
    }
    const gp_XYZ aCentre1 = aCamera->Center().XYZ();
    const double aScale1 = aCamera->Scale();

    // The view must stand at its start pose again before the animation is built.
    aCamera->SetEyeAndCenter (gp_Pnt (anEye0), gp_Pnt (aCentre0));
    aCamera->SetUp (gp_Dir (anUp0));
    aCamera->SetScale (aScale0);
    if (anUp1.Modulus() < 1e-12) {
        anUp1 = anUp0;
    }
    return MakeOrbit (theView, anEye0, aCentre0, gp_Dir (anUp0).XYZ(), aScale0, anEye1, aCentre1, gp_Dir (anUp1).XYZ(), aScale1);
}

}
}
