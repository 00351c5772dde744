/*
 * Holds what scene backends share: the root node, the viewports to refresh and the slot of the
 * node observer. Viewports are plain pointers that are not deleted here, so one must be removed
 * before it is destroyed.
 */
#include <movri/ModelPrs_SceneBackend.hxx>

#include <movri/ModelPrs_SceneNodeImpl.hxx>
#include <movri/ModelPrs_ViewPortImplBackend.hxx>

#include <algorithm>

namespace movri {
namespace internal {

ModelPrs_SceneBackend::ModelPrs_SceneBackend()
    : myRoot (Base_PublicObject::initialized{})
{
    // The mark lets ModelPrs_SceneImpl::AddRoot recognise a node that already belongs to another
    // scene.
    myRoot.Impl()->MarkSceneRoot();
}

ModelPrs_SceneBackend::~ModelPrs_SceneBackend()
{
    // Runs before the members, the root node among them, are destroyed.
    myObserver.Clear();
}

void ModelPrs_SceneBackend::AddViewPort (ModelPrs_ViewPortImplBackend* theViewPort)
{
    // Null and repeated pointers are ignored, so a viewport gets one OnUpdate per update.
    if (theViewPort && std::find (myViewPorts.begin(), myViewPorts.end(), theViewPort) == myViewPorts.end()) {
        myViewPorts.push_back (theViewPort);
    }
}

bool ModelPrs_SceneBackend::RemoveViewPort (ModelPrs_ViewPortImplBackend* theViewPort)
{
    auto anIt = std::find (myViewPorts.begin(), myViewPorts.end(), theViewPort);
    if (anIt == myViewPorts.end()) {
        return false;
    }
    myViewPorts.erase (anIt);
    return true;
}

void ModelPrs_SceneBackend::UpdateViewPorts()
{
    for (ModelPrs_ViewPortImplBackend* aViewPort : myViewPorts) {
        // Invalidate the view and ask the host for an update.
        aViewPort->OnUpdate();
    }
}

void ModelPrs_SceneBackend::NotifyNodeChanged (const ModelPrs_SceneNode& theNode, ModelPrs_NodeChangeCode theCode) const
{
    // The cell stays alive while we call, whatever another thread registers meanwhile.
    const auto aCell = myObserver.Get();
    if (aCell && *aCell) {
        (*aCell)->NodeChanged (theNode, theCode);
    }
}

}
}
