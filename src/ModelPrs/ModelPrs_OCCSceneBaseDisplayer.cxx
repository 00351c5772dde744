/*
 * Takes a batch of scene items from queued to shown and reports each stage to the backend as a
 * node change. Start announces the items and hands them to Display, whose implementation calls
 * BuildOne to fill an output list for an item and DisplayBuilt to show that list. Cancellation is
 * read from the shared progress status at each stage, so a canceled run still notifies the nodes,
 * but with NodeChange_Canceled.
 */
#include <movri/ModelPrs_OCCSceneBaseDisplayer.hxx>

#include <movri/ModelPrs_OCCSceneBackend.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>

#include "ModelPrs_MeshingGuard.hxx"
#include "ModelPrs_OCCScenePresentationBuilder.hxx"

namespace movri {
namespace internal {

namespace {

//! The node a displayed element's data stands for, or a null node.
ModelPrs_SceneNode NodeOf (const ModelPrs_OCCSceneDataToDisplay& theElement)
{
    ModelPrs_SceneNodeImpl* aNode = theElement.Data ? theElement.Data->SceneNode() : nullptr;
    return ModelPrs_SceneNode (aNode);
}

}

ModelPrs_OCCSceneBaseDisplayer::ModelPrs_OCCSceneBaseDisplayer (const Base_ProgressStatus& theProgress,
                                                                ModelPrs_OCCSceneBackend* theBackend)
    : myProgress (theProgress), myBackend (theBackend), myMeshingGuard (new ModelPrs_MeshingGuard())
{}

ModelPrs_OCCSceneBaseDisplayer::~ModelPrs_OCCSceneBaseDisplayer() = default;

void ModelPrs_OCCSceneBaseDisplayer::Start (const DataVector& theItems)
{
    for (const auto& anItem : theItems) {
        myBackend->NotifyNodeChanged (anItem->Node(), NodeChange_BuildQueued);
    }
    Display (theItems);
}

void ModelPrs_OCCSceneBaseDisplayer::BuildOne (const boost::intrusive_ptr<ModelPrs_OCCSceneDisplayerData>& theItem,
                                               OutputList& theOutput, Base_ProgressScope& theScope)
{
    // Read once, so that the notification and the decision to build agree even if a cancel arrives
    // between them.
    const bool isCanceled = myProgress.WasCanceled();
    myBackend->NotifyNodeChanged (theItem->Node(), isCanceled ? NodeChange_Canceled : NodeChange_BuildStarts);
    if (!isCanceled) {
        ModelPrs_OCCScenePresentationBuilder::Visit (*this, theItem, theOutput, myProgress, theScope);
    }
}

void ModelPrs_OCCSceneBaseDisplayer::DisplayBuilt (const OutputList& theOutput)
{
    if (theOutput.empty()) {
        return;
    }
    const bool isCanceled = myProgress.WasCanceled();
    // The failed ones are reported by the display itself.
    std::vector<std::size_t> aFailed;
    if (!isCanceled) {
        aFailed = myBackend->DisplayObjects (theOutput);
    }
    // Walks the outputs and the failed positions in step: with four outputs and aFailed = {1, 3},
    // elements 0 and 2 are notified, 1 and 3 skipped. This needs ascending positions; with {3, 1},
    // element 1 would be reported as displayed. After a cancel aFailed is empty, so every element
    // is notified.
    std::size_t aNextFailed = 0;
    std::size_t aPosition = 0;
    for (auto anIter = theOutput.begin(); anIter != theOutput.end(); ++anIter, ++aPosition) {
        if (aNextFailed < aFailed.size() && aFailed[aNextFailed] == aPosition) {
            ++aNextFailed;
            continue;
        }
        myBackend->NotifyNodeChanged (NodeOf (*anIter), isCanceled ? NodeChange_Canceled : NodeChange_Displayed);
    }
}

}
}
