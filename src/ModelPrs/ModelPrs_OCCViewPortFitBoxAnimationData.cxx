/*
 * Fits the camera to a box, either at once or as the callback of an animation; infinite and void
 * boxes leave the camera alone.
 */
#include <movri/ModelPrs_OCCViewPortFitBoxAnimationData.hxx>

#include <movri/ModelPrs_OCCViewPortAnimation.hxx>

#include <Bnd_Box.hxx>

namespace movri {
namespace internal {

void ModelPrs_OCCViewPortFitBoxAnimationData::FitCameraToBox (const Handle(V3d_View)& theView, const ModelData_Box& theBox)
{
    if (theView.IsNull() || theBox.IsInfinite()) {
        return;
    }
    const Bnd_Box aBox = theBox.ToOCC();
    if (aBox.IsVoid()) {
        return;
    }
    // The last argument lets OCCT enlarge a box that projects to a line, which has no area to fit.
    theView->FitMinMax (theView->Camera(), aBox, 0.01, 1e-6, Standard_True);
}

std::shared_ptr<ModelPrs_OCCViewPortAnimation> ModelPrs_OCCViewPortFitBoxAnimationData::MakeAnimation (
    const Handle(V3d_View)& theView) const
{
    if (theView.IsNull()) {
        return std::shared_ptr<ModelPrs_OCCViewPortAnimation>();
    }
    return MakeFitAnimation (theView, [&]() { FitCameraToBox (theView, myBox); });
}

}
}
