#include <movri/ModelPrs_OCCSceneConcurrentDisplayer.hxx>

#include <movri/ModelPrs_OCCSceneFlushDisplayerData.hxx>

#include <movri/core/Base_ProgressScope.hxx>

#include <tbb/info.h>
#include <tbb/parallel_pipeline.h>

#include <algorithm>
#include <iterator>
#include <mutex>
#include <thread>

namespace movri {
namespace internal {

namespace {

//! Items the pipeline holds at once, per thread of the default concurrency.
constexpr std::size_t THE_LIVE_ITEMS_PER_THREAD = 4;

}

ModelPrs_OCCSceneConcurrentDisplayer::ModelPrs_OCCSceneConcurrentDisplayer (const Base_ProgressStatus& theProgress,
                                                                            ModelPrs_OCCSceneBackend* theBackend)
    : ModelPrs_OCCSceneBaseDisplayer (theProgress, theBackend), myNextInput (0), myDeferredCount (0)
{}

ModelPrs_OCCSceneConcurrentDisplayer::~ModelPrs_OCCSceneConcurrentDisplayer() = default;

bool ModelPrs_OCCSceneConcurrentDisplayer::isInFlight (const boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData>& theItem) const
{
    for (const auto& anOther : myInFlight) {
        if (ModelPrs_OCCSceneDisplayerData::IsSameWork (anOther, theItem)) {
            return true;
        }
    }
    return false;
}

void ModelPrs_OCCSceneConcurrentDisplayer::leaveFlight (const boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData>& theItem)
{
    std::lock_guard<ModelPrs_SpinLock> aLock (myInFlightLock);
    auto anIt = std::find (myInFlight.begin(), myInFlight.end(), theItem);
    if (anIt != myInFlight.end()) {
        myInFlight.erase (anIt);
    }
}

boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData> ModelPrs_OCCSceneConcurrentDisplayer::take (bool& theEnd)
{
    theEnd = false;
    boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData> aNext;
    std::size_t aSize = 0;
    {
        std::lock_guard<ModelPrs_SpinLock> aLock (myInputLock);
        aSize = myInput.size();
    }
    std::lock_guard<ModelPrs_SpinLock> aLock (myInFlightLock);
    if (myNextInput >= aSize && myDeferred.empty()) {
        // A flush item in flight may still yield children of its own; they are
        // built inside its visit, so the input only ends when it has left too.
        bool hasFlush = false;
        for (const auto& anItem : myInFlight) {
            if (dynamic_cast<const ModelPrs_OCCSceneFlushDisplayerData*> (anItem.get()) != nullptr) {
                hasFlush = true;
                break;
            }
        }
        if (!hasFlush) {
            theEnd = true;
            return aNext;
        }
    }
    while (myNextInput < aSize) {
        boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData> anItem;
        {
            std::lock_guard<ModelPrs_SpinLock> anInputLock (myInputLock);
            anItem = myInput[myNextInput];
        }
        ++myNextInput;
        if (isInFlight (anItem)) {
            const std::uint64_t aSequence = myDeferredCount++;
            auto aGroup = std::find_if (myDeferred.begin(), myDeferred.end(), [&anItem] (const DeferredGroup& theGroup) {
                return ModelPrs_OCCSceneDisplayerData::IsSameWork (theGroup.front().second, anItem);
            });
            if (aGroup == myDeferred.end()) {
                myDeferred.emplace_back();
                aGroup = std::prev (myDeferred.end());
            }
            aGroup->emplace_back (aSequence, anItem);
            continue;
        }
        myInFlight.push_back (anItem);
        return anItem;
    }
    // The oldest deferred item whose work is no longer in flight: items of one
    // group share that state, so only each group's oldest item is looked at.
    auto aBest = myDeferred.end();
    for (auto aGroup = myDeferred.begin(); aGroup != myDeferred.end(); ++aGroup) {
        if ((aBest == myDeferred.end() || aGroup->front().first < aBest->front().first)
         && !isInFlight (aGroup->front().second)) {
            aBest = aGroup;
        }
    }
    if (aBest != myDeferred.end()) {
        aNext = std::move (aBest->front().second);
        aBest->pop_front();
        if (aBest->empty()) {
            myDeferred.erase (aBest);
        }
        myInFlight.push_back (aNext);
    }
    return aNext;
}

void ModelPrs_OCCSceneConcurrentDisplayer::Display (const DataVector& theItems)
{
    {
        std::lock_guard<ModelPrs_SpinLock> aLock (myInputLock);
        myInput.insert (myInput.end(), theItems.begin(), theItems.end());
    }
    myIsInputOver.store (false, std::memory_order_relaxed);
    Base_ProgressScope aScope (myProgress);
    std::size_t aSize = 0;
    {
        std::lock_guard<ModelPrs_SpinLock> aLock (myInputLock);
        aSize = myInput.size();
    }
    if (aSize == 0) {
        return;
    }
    aScope.SetRange (0., static_cast<double> (aSize));

    struct ComputeData
    {
        boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData> Item;
    };

    // The display is the one serial step and, on scenes of many small parts,
    // the longest: a built list goes to the ready queue, and whichever thread
    // finds the display free shows every ready list before it builds again, so
    // the display never waits behind building queued on the same thread.
    // A few items per thread keep every builder busy; more would only lengthen
    // the in-flight list that each take searches under its lock.
    const std::size_t aLiveItems = static_cast<std::size_t> (tbb::info::default_concurrency()) * THE_LIVE_ITEMS_PER_THREAD;
    tbb::parallel_pipeline (aLiveItems,
        tbb::make_filter<void, ComputeData> (tbb::filter_mode::serial_in_order,
            [this] (tbb::flow_control& theControl) -> ComputeData {
                bool isEnd = false;
                ComputeData aData {take (isEnd)};
                if (isEnd) {
                    myIsInputOver.store (true, std::memory_order_relaxed);
                    theControl.stop();
                } else if (!aData.Item) {
                    // Everything left waits for equal work in flight.
                    std::this_thread::yield();
                }
                return aData;
            })
      & tbb::make_filter<ComputeData, void> (tbb::filter_mode::parallel,
            [this, &aScope] (const ComputeData& theData) {
                if (!theData.Item) {
                    return;
                }
                OutputList anOutput;
                {
                    Base_ProgressScope anItemScope (aScope, myProgress.WasCanceled() ? 0.f : 1.f);
                    try {
                        BuildOne (theData.Item, anOutput, anItemScope);
                    } catch (...) {
                        leaveFlight (theData.Item);
                        throw;
                    }
                }
                leaveFlight (theData.Item);
                if (!anOutput.empty()) {
                    std::lock_guard<std::mutex> aLock (myReadyLock);
                    myReady.push_back (std::move (anOutput));
                }
                showReady (false);
            }));
    // The lists left once everything is built, or that arrived while the
    // last holder of the display let it go: shown here, outside the
    // pipeline, so that the idle oneTBB workers go to sleep meanwhile.
    showReady (true);
}

void ModelPrs_OCCSceneConcurrentDisplayer::showReady (bool isAfterBuilding)
{
    for (;;) {
        std::unique_lock<std::mutex> aDisplay (myDisplayLock, std::try_to_lock);
        if (!aDisplay.owns_lock()) {
            return;  // the holder shows what is ready, this list included
        }
        for (;;) {
            OutputList anOutput;
            {
                std::lock_guard<std::mutex> aLock (myReadyLock);
                if (myReady.empty()) {
                    break;
                }
                if (!isAfterBuilding && myIsInputOver.load (std::memory_order_relaxed)) {
                    return;  // the rest is shown after the pipeline
                }
                anOutput = std::move (myReady.front());
                myReady.pop_front();
            }
            DisplayBuilt (anOutput);
        }
        aDisplay.unlock();
        // A list queued after the last look but before the unlock found the
        // display held: look again.
        std::lock_guard<std::mutex> aLock (myReadyLock);
        if (myReady.empty()) {
            return;
        }
    }
}

}
}
