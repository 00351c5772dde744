/*
 * Queueable camera request that adds no fields of its own; the view arrives only with the
 * MakeAnimation call.
 */
#ifndef _ModelPrs_OCCViewPortFitAllAnimationData_HeaderFile
#define _ModelPrs_OCCViewPortFitAllAnimationData_HeaderFile

#include <movri/ModelPrs_OCCViewPortAnimationData.hxx>

namespace movri {
namespace internal {

//! Animated fit of everything shown (margin 0.01).
class MOVRIVIEW_EXPORT ModelPrs_OCCViewPortFitAllAnimationData : public ModelPrs_OCCViewPortAnimationData
{
public:
    // Runs when the animator takes the request from its queue, not at queuing.
    std::shared_ptr<ModelPrs_OCCViewPortAnimation> MakeAnimation (const Handle(V3d_View)& theView) const override;
};

}
}

#endif
