#ifndef _ModelPrs_OCCViewPortFitBoxAnimationData_HeaderFile
#define _ModelPrs_OCCViewPortFitBoxAnimationData_HeaderFile

#include <movri/ModelPrs_OCCViewPortAnimationData.hxx>

#include <movri/core/ModelData_Box.hxx>

namespace movri {
namespace internal {

//! Animated fit of a box (margin 0.01); an empty or infinite box changes nothing.
class MOVRIVIEW_EXPORT ModelPrs_OCCViewPortFitBoxAnimationData : public ModelPrs_OCCViewPortAnimationData
{
public:
    explicit ModelPrs_OCCViewPortFitBoxAnimationData (const ModelData_Box& theBox) : myBox (theBox) {}

    std::shared_ptr<ModelPrs_OCCViewPortAnimation> MakeAnimation (const Handle(V3d_View)& theView) const override;

    //! The camera fit of a box, without animation (FitMinMax on the view's camera).
    static void FitCameraToBox (const Handle(V3d_View)& theView, const ModelData_Box& theBox);

private:
    ModelData_Box myBox;
};

}
}

#endif
