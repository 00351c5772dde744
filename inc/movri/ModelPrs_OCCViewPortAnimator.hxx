#ifndef _ModelPrs_OCCViewPortAnimator_HeaderFile
#define _ModelPrs_OCCViewPortAnimator_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <V3d_View.hxx>

#include <deque>
#include <memory>

namespace movri {
namespace internal {

class ModelPrs_OCCViewPortAnimation;
class ModelPrs_OCCViewPortAnimationData;

//! The camera animations of one view port: a first-in first-out queue of
//! requests and the running animation. Once per frame (rendering thread,
//! scene mutex held) ProcessAnimations steps the running animation by the
//! frame clock, or turns the front request into the next one. A new request
//! never interrupts a running animation.
class MOVRIVIEW_EXPORT ModelPrs_OCCViewPortAnimator
{
public:
    ModelPrs_OCCViewPortAnimator();
    ~ModelPrs_OCCViewPortAnimator();

    //! Appends a request (null requests are ignored).
    void Queue (const std::shared_ptr<ModelPrs_OCCViewPortAnimationData>& theRequest);

    //! True while an animation runs; the first step comes in the frame after
    //! the one that created the animation.
    bool ProcessAnimations (const Handle(V3d_View)& theView);

    bool IsRunning() const noexcept { return myIsRunning; }
    std::size_t QueuedCount() const noexcept { return myRequests.size(); }
    const std::shared_ptr<ModelPrs_OCCViewPortAnimation>& Current() const noexcept { return myCurrent; }

private:
    std::shared_ptr<ModelPrs_OCCViewPortAnimation>                  myCurrent;
    std::deque<std::shared_ptr<ModelPrs_OCCViewPortAnimationData>>  myRequests;
    bool                                                            myIsRunning;
};

}
}

#endif
