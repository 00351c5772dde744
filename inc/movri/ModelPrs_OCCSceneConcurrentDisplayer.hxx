#ifndef _ModelPrs_OCCSceneConcurrentDisplayer_HeaderFile
#define _ModelPrs_OCCSceneConcurrentDisplayer_HeaderFile

#include <movri/ModelPrs_OCCSceneBaseDisplayer.hxx>
#include <movri/helpers/ModelPrs_SpinLock.hxx>

#include <atomic>
#include <cstdint>
#include <deque>
#include <list>
#include <mutex>
#include <utility>

namespace movri {
namespace internal {

//! Builds the items in a oneTBB pipeline: take (serial, in order), then build
//! (parallel) into a ready queue that one thread at a time shows. The same
//! work (an equal geometry, one body shape, one pending representation) is
//! never in flight twice, so a second equal item waits and then finds the
//! first one's prototype in the cache. A displayer lives for one Update.
class MOVRIVIEW_EXPORT ModelPrs_OCCSceneConcurrentDisplayer : public ModelPrs_OCCSceneBaseDisplayer
{
public:
    ModelPrs_OCCSceneConcurrentDisplayer (const Base_ProgressStatus& theProgress, ModelPrs_OCCSceneBackend* theBackend);
    ~ModelPrs_OCCSceneConcurrentDisplayer() override;

    void Display (const DataVector& theItems) override;

private:
    //! Next item to emit from the take stage, or null when nothing can go now.
    //! Sets theEnd when the input is used up and nothing is pending.
    boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData> take (bool& theEnd);
    bool isInFlight (const boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData>& theItem) const;
    void leaveFlight (const boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData>& theItem);
    //! Shows the ready lists unless another thread shows them already; in the
    //! pipeline (isAfterBuilding false) only until the input is over.
    void showReady (bool isAfterBuilding);

private:
    DataVector        myInput;
    ModelPrs_SpinLock myInputLock;
    std::uint64_t     myNextInput;
    DataVector        myInFlight;   //!< small; searched linearly with the same-work test
    ModelPrs_SpinLock myInFlightLock;
    //! Items postponed because the same work was in flight, grouped by work
    //! (each group in deferral order, with its deferral sequence numbers), so
    //! that many equal items cost one test per group instead of one per item.
    typedef std::deque<std::pair<std::uint64_t, boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData>>> DeferredGroup;
    std::list<DeferredGroup> myDeferred;
    std::uint64_t            myDeferredCount;
    //! Built lists waiting for the display, and the display itself: one
    //! thread at a time shows them, in the order they were built.
    std::deque<OutputList> myReady;
    std::mutex             myReadyLock;
    std::mutex             myDisplayLock;
    std::atomic<bool>      myIsInputOver {false};
};

}
}

#endif
