/*
 * Makes an animation out of the immediate fit to the whole scene by passing that fit as a callback
 * to MakeFitAnimation; a null view gives an empty pointer.
 */
#include <movri/ModelPrs_OCCViewPortFitAllAnimationData.hxx>

#include <movri/ModelPrs_OCCViewPortAnimation.hxx>

namespace movri {
namespace internal {

std::shared_ptr<ModelPrs_OCCViewPortAnimation> ModelPrs_OCCViewPortFitAllAnimationData::MakeAnimation (
    const Handle(V3d_View)& theView) const
{
    if (theView.IsNull()) {
        return std::shared_ptr<ModelPrs_OCCViewPortAnimation>();
    }
    return MakeFitAnimation (theView, [&]() { FitAll (theView, 0.01); });
}

}
}
