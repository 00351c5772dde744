/*
 * Builds camera animations from a start and an end state of the camera. MakeFit blends eye, centre
 * and scale along straight lines, while MakeOrbit turns eye and up vector into spherical
 * coordinates so that the camera swings around its start centre. Both pass on start values and
 * differences instead of end values, and return an empty pointer when they find nothing to move.
 * FitAll is the immediate fit, which changes the view's camera on the spot.
 */
#include <movri/ModelPrs_OCCViewPortAnimationData.hxx>

#include <movri/ModelPrs_OCCViewPortFitAllAnimation.hxx>
#include <movri/ModelPrs_OCCViewPortRotateAnimation.hxx>

#include <ElSLib.hxx>
#include <Graphic3d_CView.hxx>
#include <Graphic3d_Camera.hxx>

#include <cmath>

namespace movri {
namespace internal {

namespace {

typedef ModelPrs_OCCViewPortRotateAnimation::Spherical Spherical;

Spherical SphericalOf (const gp_Ax3& theFrame, double theRadius, const gp_XYZ& thePoint)
{
    Spherical aResult;
    aResult.myRadius = theRadius;
    ElSLib::SphereParameters (theFrame, theRadius, gp_Pnt (thePoint), aResult.myLongitude, aResult.myLatitude);
    return aResult;
}

// Brings a longitude difference within half a turn, so the camera takes the short way round: from
// 350 to 10 degrees the raw -340 becomes +20. A difference of -π comes out as +π, which lets
// MakeOrbit test for a half turn with one sign.
double Wrap (double theDelta)
{
    if (theDelta - M_PI >= 1e-7) {
        theDelta -= 2.0 * M_PI;
    }
    if (theDelta + M_PI <= 1e-7) {
        theDelta += 2.0 * M_PI;
    }
    return theDelta;
}

}

ModelPrs_OCCViewPortAnimationData::~ModelPrs_OCCViewPortAnimationData() = default;

void ModelPrs_OCCViewPortAnimationData::FitAll (const Handle(V3d_View)& theView, double theMargin)
{
    const Handle(Graphic3d_Camera)& aCamera = theView->Camera();
    // Copies of the state before the fit, because aCamera refers to the view's own camera, which
    // the fit changes in place.
    const gp_Pnt anEye = aCamera->Eye(), aCentre = aCamera->Center();
    const double aScale = aCamera->Scale();
    theView->FitAll (theMargin, Standard_False);
    // The tolerances are zero: even the smallest change means that the fit has done its work. Only
    // an untouched camera goes on to be centred on the box.
    if (!anEye.IsEqual (aCamera->Eye(), 0.) || !aCentre.IsEqual (aCamera->Center(), 0.) || aScale != aCamera->Scale()) {
        return;
    }
    const Bnd_Box aBox = theView->View()->MinMaxValues();
    if (aBox.IsVoid()) {
        return;
    }
    const gp_Pnt aMiddle ((aBox.CornerMin().XYZ() + aBox.CornerMax().XYZ()) * 0.5);
    const gp_Vec aShift (aCentre, aMiddle);
    // Eye and centre move by the same vector, so viewing direction and distance stay as they were.
    aCamera->SetEyeAndCenter (anEye.Translated (aShift), aMiddle);
    theView->AutoZFit();
}

std::shared_ptr<ModelPrs_OCCViewPortAnimation> ModelPrs_OCCViewPortAnimationData::MakeFit (
    const Handle(V3d_View)& theView, const gp_XYZ& theEye0, const gp_XYZ& theCentre0, double theScale0,
    const gp_XYZ& theEye1, const gp_XYZ& theCentre1, double theScale1)
{
    if ((theCentre1 - theCentre0).Modulus() < 1e-7 && (theEye1 - theEye0).Modulus() < 1e-7
        && std::abs (theScale1 - theScale0) < 1e-7) {
        return std::shared_ptr<ModelPrs_OCCViewPortAnimation>();
    }
    return std::make_shared<ModelPrs_OCCViewPortFitAllAnimation> (theView, theEye0, theEye1 - theEye0,
                                                                  theScale0, theScale1 - theScale0,
                                                                  theCentre0, theCentre1 - theCentre0);
}

std::shared_ptr<ModelPrs_OCCViewPortAnimation> ModelPrs_OCCViewPortAnimationData::MakeOrbit (
    const Handle(V3d_View)& theView, const gp_XYZ& theEye0, const gp_XYZ& theCentre0, const gp_XYZ& theUp0,
    double theScale0, const gp_XYZ& theEye1, const gp_XYZ& theCentre1, const gp_XYZ& theUp1, double theScale1)
{
    // The orbit stays centred on the start centre.
    const gp_Ax3 anEyeFrame (gp_Pnt (theCentre0), gp::DZ(), gp::DX());
    const Spherical anEye0 = SphericalOf (anEyeFrame, (theEye0 - theCentre0).Modulus(), theEye0);
    // The end radius is measured from the start centre too, since both eyes must share one frame
    // for their differences to mean anything.
    const Spherical anEye1 = SphericalOf (anEyeFrame, (theEye1 - theCentre0).Modulus(), theEye1);
    const gp_Ax3 anUpFrame (gp::XOY());
    // Up vectors are pure directions, so they are placed on a unit sphere around the origin and
    // their radius change is zero.
    const Spherical anUp0 = SphericalOf (anUpFrame, 1.0, theUp0);
    const Spherical anUp1 = SphericalOf (anUpFrame, 1.0, theUp1);

    Spherical anEyeChange, anUpChange;
    anEyeChange.myRadius = anEye1.myRadius - anEye0.myRadius;
    anEyeChange.myLongitude = anEye1.myLongitude - anEye0.myLongitude;
    anEyeChange.myLatitude = anEye1.myLatitude - anEye0.myLatitude;
    anUpChange.myRadius = 0.0;
    anUpChange.myLongitude = anUp1.myLongitude - anUp0.myLongitude;
    anUpChange.myLatitude = anUp1.myLatitude - anUp0.myLatitude;

    const double anEyeNorm = std::sqrt (anEyeChange.myRadius * anEyeChange.myRadius
                                        + anEyeChange.myLongitude * anEyeChange.myLongitude
                                        + anEyeChange.myLatitude * anEyeChange.myLatitude);
    const double anUpNorm = std::hypot (anUpChange.myLongitude, anUpChange.myLatitude);
    if (anEyeNorm < 1e-7 && anUpNorm < 1e-7) {
        return std::shared_ptr<ModelPrs_OCCViewPortAnimation>();
    }
    anEyeChange.myLongitude = Wrap (anEyeChange.myLongitude);
    anUpChange.myLongitude = Wrap (anUpChange.myLongitude);

    const bool isTilt = std::abs (anUpChange.myLongitude - M_PI) < 1e-7
                     || std::abs (anUp1.myLongitude - anUp0.myLatitude) < 1e-7
                     || std::abs (anUp1.myLatitude - anUp0.myLongitude) < 1e-7;
    return std::make_shared<ModelPrs_OCCViewPortRotateAnimation> (theView, isTilt, theScale0, theScale1 - theScale0,
                                                                  theCentre0, theCentre1 - theCentre0,
                                                                  anEye0, anEyeChange, anUp0, anUpChange, anEyeFrame);
}

}
}
