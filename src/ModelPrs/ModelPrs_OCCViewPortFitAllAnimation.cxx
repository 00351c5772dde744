/*
 * Moves the camera along a straight line by applying an eased share of a fixed change to its eye,
 * centre and scale.
 */
#include <movri/ModelPrs_OCCViewPortFitAllAnimation.hxx>

#include <Graphic3d_Camera.hxx>

namespace movri {
namespace internal {

ModelPrs_OCCViewPortFitAllAnimation::ModelPrs_OCCViewPortFitAllAnimation (
    const Handle(V3d_View)& theView, const gp_XYZ& theEye, const gp_XYZ& theEyeChange,
    double theScale, double theScaleChange, const gp_XYZ& theCentre, const gp_XYZ& theCentreChange)
    : ModelPrs_OCCViewPortAnimation (THE_DURATION),
      myView (theView),
      myEye (theEye),
      myEyeChange (theEyeChange),
      myScale (theScale),
      myScaleChange (theScaleChange),
      myCentre (theCentre),
      myCentreChange (theCentreChange)
{
}

void ModelPrs_OCCViewPortFitAllAnimation::Step()
{
    if (myView.IsNull()) {
        return;
    }
    const double e = Eased();
    const Handle(Graphic3d_Camera)& aCamera = myView->Camera();
    // The state is computed from the start values and not from the previous frame, so rounding
    // errors do not add up and skipped frames do not matter.
    aCamera->SetEyeAndCenter (gp_Pnt (myEye + e * myEyeChange), gp_Pnt (myCentre + e * myCentreChange));
    aCamera->SetScale (myScale + e * myScaleChange);
}

}
}
