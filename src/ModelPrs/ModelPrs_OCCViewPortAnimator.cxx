/*
 * Plays queued camera animations one at a time. ProcessAnimations advances the running animation
 * by the clock or, when none is running, takes the front request and builds its animation only
 * then, so that it can start from the camera as it is at that moment.
 */
#include <movri/ModelPrs_OCCViewPortAnimator.hxx>

#include <movri/ModelPrs_FrameClock.hxx>
#include <movri/ModelPrs_OCCViewPortAnimation.hxx>
#include <movri/ModelPrs_OCCViewPortAnimationData.hxx>

namespace movri {
namespace internal {

ModelPrs_OCCViewPortAnimator::ModelPrs_OCCViewPortAnimator()
    : myIsRunning (false)
{
}

ModelPrs_OCCViewPortAnimator::~ModelPrs_OCCViewPortAnimator() = default;

void ModelPrs_OCCViewPortAnimator::Queue (const std::shared_ptr<ModelPrs_OCCViewPortAnimationData>& theRequest)
{
    if (theRequest) {
        myRequests.push_back (theRequest);
    }
}

bool ModelPrs_OCCViewPortAnimator::ProcessAnimations (const Handle(V3d_View)& theView)
{
    const std::int64_t aNow = ModelPrs_FrameClock::Now();
    if (myCurrent && myCurrent->Start() != 0) {
        // The clock counts nanoseconds; elapsed time is kept in milliseconds.
        myCurrent->SetElapsed ((aNow - myCurrent->Start()) / 1000000);
        myCurrent->Step();
        if (myCurrent->Elapsed() == myCurrent->Duration()) {
            // SetElapsed clamps to the duration, so a late frame still reaches equality. This last
            // step returns true; the next call sees a start of 0 and drops the animation.
            myCurrent->SetStart (0);
        }
        myIsRunning = true;
        return true;
    }
    myCurrent.reset();
    if (!myRequests.empty() && !theView.IsNull()) {
        const std::shared_ptr<ModelPrs_OCCViewPortAnimationData> aRequest = myRequests.front();
        myRequests.pop_front();
        myCurrent = aRequest->MakeAnimation (theView);
        if (myCurrent) {
            // 0 means "not started"; a clock that reads 0 starts at 1 ns.
            myCurrent->SetStart (aNow != 0 ? aNow : 1);
            myIsRunning = true;
            return true;
        }
    }
    myIsRunning = false;
    return false;
}

}
}
