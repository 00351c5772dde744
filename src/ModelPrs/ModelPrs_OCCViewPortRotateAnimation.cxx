/*
 * Moves a view's camera from one pose to another, a little further with each Step. Eye and up
 * vector are kept as spherical coordinates plus a change, so they swing along arcs, while centre
 * and scale change linearly. Eye, centre and scale follow the eased fraction, the up vector the
 * plain one.
 */
#include <movri/ModelPrs_OCCViewPortRotateAnimation.hxx>

#include <ElSLib.hxx>
#include <Graphic3d_Camera.hxx>

#include <cmath>

namespace movri {
namespace internal {

ModelPrs_OCCViewPortRotateAnimation::ModelPrs_OCCViewPortRotateAnimation (
    const Handle(V3d_View)& theView, bool theTilt, double theScale, double theScaleChange,
    const gp_XYZ& theCentre, const gp_XYZ& theCentreChange,
    const Spherical& theEye, const Spherical& theEyeChange,
    const Spherical& theUp, const Spherical& theUpChange, const gp_Ax3& theEyeFrame)
    : ModelPrs_OCCViewPortAnimation (THE_DURATION),
      myTilt (theTilt),
      myView (theView),
      myScale (theScale),
      myScaleChange (theScaleChange),
      myCentre (theCentre),
      myCentreChange (theCentreChange),
      myEye (theEye),
      myEyeChange (theEyeChange),
      myUp (theUp),
      myUpChange (theUpChange),
      myEyeFrame (theEyeFrame),
      myUpFrame (gp::XOY())
{
}

void ModelPrs_OCCViewPortRotateAnimation::Step()
{
    if (myView.IsNull()) {
        return;
    }
    const double t = Fraction();
    const double e = Eased();
    const gp_Pnt anEye = ElSLib::SphereValue (myEye.myLongitude + e * myEyeChange.myLongitude,
                                              myEye.myLatitude + e * myEyeChange.myLatitude,
                                              myEyeFrame, myEye.myRadius + e * myEyeChange.myRadius);
    // A triangle that is 0 at both ends, so the tilt alters neither the first nor the last pose.
    // At t = 0.25 it adds pi/16 to the up vector's latitude, at t = 0.5 the most, pi/8.
    const double k = !myTilt ? 0.0 : (t < 0.5 ? t : 1.0 - t);
    const gp_Pnt anUp = ElSLib::SphereValue (myUp.myLongitude + t * myUpChange.myLongitude,
                                             myUp.myLatitude + t * myUpChange.myLatitude + k * M_PI / 4.0,
                                             myUpFrame, 1.0);
    const Handle(Graphic3d_Camera)& aCamera = myView->Camera();
    aCamera->SetEyeAndCenter (anEye, gp_Pnt (myCentre + e * myCentreChange));
    // gp_Dir raises an exception for a vector without length; the camera then keeps its up vector.
    if (anUp.XYZ().Modulus() > 1e-12) {
        aCamera->SetUp (gp_Dir (anUp.XYZ()));
    }
    aCamera->SetScale (myScale + e * myScaleChange);
}

}
}
