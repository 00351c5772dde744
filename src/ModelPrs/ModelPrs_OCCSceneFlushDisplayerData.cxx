/*
 * Turns a node with a pending representation request into the display items of its subtree. Accept
 * passes the item to a visitor; Get computes the representation, tells the request's callback, and
 * then walks the node's children starting from the attributes stored in the item. The items the
 * walk collects are returned together with a flag for the outcome of the computation.
 */
#include <movri/ModelPrs_OCCSceneFlushDisplayerData.hxx>

#include <movri/ModelPrs_OCCHelper.hxx>
#include <movri/ModelPrs_OCCSceneDisplayerDataVisitor.hxx>
#include <movri/ModelPrs_OCCSceneNodeVisitor.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>

#include <movri/core/Base_Logger.hxx>
#include <movri/core/Base_ProgressStatus.hxx>
#include <movri/core/ModelData_Representation.hxx>

namespace movri {
namespace internal {

ModelPrs_OCCSceneFlushDisplayerData::ModelPrs_OCCSceneFlushDisplayerData (const ModelPrs_SceneNode& theNode,
                                                                          const ModelPrs_SceneNodeDisplayAttributes::Values& theAttributes,
                                                                          const ModelPrs_SceneNodeFlushData& theRequest)
    : ModelPrs_OCCSceneDisplayerData (theNode, theAttributes),
      myRequest (theRequest)
{}

ModelPrs_OCCSceneFlushDisplayerData::~ModelPrs_OCCSceneFlushDisplayerData() = default;

void ModelPrs_OCCSceneFlushDisplayerData::Accept (ModelPrs_OCCSceneDisplayerDataVisitor& theVisitor)
{
    theVisitor.Visit (*this);
}

std::pair<bool, ModelPrs_OCCSceneFlushDisplayerData::DataVector> ModelPrs_OCCSceneFlushDisplayerData::Get (const Base_ProgressStatus& theStatus)
{
    const ModelPrs_SceneNode& aNode = Node();
    // The flag does not stop the walk below: children present after a failed computation are still
    // collected, and the caller gets both results.
    const bool isComputed = ModelPrs_OCCHelper::logged_try_run ("Flush displayer data", [this, &theStatus, &aNode]() {
        ModelData_Representation aRepresentation = myRequest.Representation();
        aRepresentation.Compute (theStatus);
        myRequest.Callback()->RepresentationComputed (aRepresentation, aNode);
    });

    ModelPrs_SceneNodeImpl* aNodeImpl = aNode.Impl();
    // An empty request replaces the one on the node before the walk enters it, so the walk does
    // not meet this request again.
    aNodeImpl->SetFlushData (ModelPrs_SceneNodeFlushData());

    // The walk enters the node again and pushes its own transformation once
    // more; start from its parent's placement so that it is not applied twice.
    // (Modes and appearance are idempotent under a second push.)
    ModelData_Transformation aStart = Transformation();
    // For example, with the parent moved by 10 along X and the node by 3, the stored placement is
    // 13; multiplying by the inverse gives 10, and the walk's own push brings it back to 13.
    const ModelData_Transformation anOwn = aNodeImpl->Transformation();
    if (!anOwn.IsIdentity()) {
        aStart.Multiply (anOwn.Inverted());
    }
    ModelPrs_SceneNodeDisplayAttributes::Values anInitial {static_cast<ModelPrs_DisplayMode> (DisplayMode()),
                                                           static_cast<ModelPrs_SelectionMode> (SelectionMode()),
                                                           Appearance(), aStart,
                                                           static_cast<ModelPrs_VisibilityMode> (VisibilityMode())};
    ModelPrs_OCCSceneNodeVisitor aWalk (anInitial);
    if (aWalk.VisitEnter (aNode, false)) {
        // Copies: a callback may have replaced the children while computing.
        const ModelPrs_SceneNodeImpl::NodeVector aChildren = aNodeImpl->Children();
        for (const ModelPrs_SceneNode& aChild : aChildren) {
            if (!aChild.IsNull()) {
                aChild.Impl()->Accept (aWalk, false);
            }
        }
        // Removed children take the same walk after the live ones, told apart by the true flag.
        const ModelPrs_SceneNodeImpl::NodeVector aRemoved = aNodeImpl->RemovedChildren();
        for (const ModelPrs_SceneNode& aChild : aRemoved) {
            if (!aChild.IsNull()) {
                aChild.Impl()->Accept (aWalk, true);
            }
        }
    }
    // Called even when VisitEnter returned false, so each enter has its leave.
    aWalk.VisitLeave (aNode, false);

    MOVRI_LOG (0, "Provided part children size: " << aNodeImpl->Children().size());

    DataVector aChildren (aWalk.DisplayerData().begin(), aWalk.DisplayerData().end());
    return std::make_pair (isComputed, std::move (aChildren));
}

}
}
