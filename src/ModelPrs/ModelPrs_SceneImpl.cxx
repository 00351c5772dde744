/*
 * Builds the scene on a backend made by the factory. The scene's roots are children of one
 * internal root node held by the backend, so adding, removing, counting and clearing roots are
 * child operations on that node. Updates, waiting, selection and observers go straight to the
 * backend.
 */
#include <movri/ModelPrs_SceneImpl.hxx>

#include <movri/ModelPrs_SceneBackend.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>
#include <movri/ModelPrs_VisualisationBackendFactory.hxx>

#include <movri/core/Base_Exception.hxx>

namespace movri {
namespace internal {

ModelPrs_SceneImpl::ModelPrs_SceneImpl()
    : myBackend (ModelPrs_VisualisationBackendFactory::Instance().Impl()->Scene())
{
    if (!myBackend) {
        throw Base_Exception ("ModelPrs_Scene: the backend factory made no scene backend");
    }
    // The local node is a handle to the backend's root, so the modes set through it apply to the
    // scene itself.
    ModelPrs_SceneNode aRoot = myBackend->Root();
    aRoot.SetDisplayMode (ModelPrs_DM_ShadedWithBoundaries);
    aRoot.SetSelectionMode (ModelPrs_SM_None);
    aRoot.SetVisibilityMode (ModelPrs_VM_Visible);
}

ModelPrs_SceneImpl::~ModelPrs_SceneImpl() = default;

ModelPrs_SceneNode ModelPrs_SceneImpl::Root() const
{
    return myBackend->Root();
}

void ModelPrs_SceneImpl::AddRoot (ModelPrs_SceneNode& theNode)
{
    ModelPrs_SceneNode aRoot = Root();
    const ModelPrs_SceneNode aParent = theNode.Parent();
    // Only a parent that is the root of another scene is refused; no parent, an ordinary parent or
    // this scene's own root passes. The null test comes first because the later ones use the
    // parent's implementation.
    if (!aParent.IsNull() && aParent.Impl() != aRoot.Impl() && aParent.Impl()->IsSceneRoot()) {
        throw Base_Exception ("ModelPrs_Scene::AddRoot: the node is a root of another scene");
    }
    aRoot.AddChildNode (theNode);
}

void ModelPrs_SceneImpl::RemoveRoot (ModelPrs_SceneNode& theNode)
{
    Root().RemoveChildNode (theNode);
}

std::uint64_t ModelPrs_SceneImpl::NumberOfRoots() const
{
    // Counts direct children only: two roots with three children each give 2.
    return Root().Impl()->Children().size();
}

void ModelPrs_SceneImpl::Clear()
{
    Root().RemoveChildrenNodes();
}

void ModelPrs_SceneImpl::Update (const Base_ProgressStatus& theStatus)
{
    myBackend->Update (theStatus);
}

void ModelPrs_SceneImpl::Wait()
{
    myBackend->Wait();
}

void ModelPrs_SceneImpl::Accept (ModelPrs_SceneNodeVisitor& theVisitor) const
{
    // Starts at the children, so the visitor is not called for the internal root.
    VisitChildNodes (Root().Impl()->Children(), theVisitor);
}

ModelPrs_SelectionManager& ModelPrs_SceneImpl::SelectionManager() const
{
    return myBackend->SelectionManager();
}

void ModelPrs_SceneImpl::Register (ModelPrs_SceneNodeChangesObserver& theObserver)
{
    myBackend->ObserverSlot().Register (theObserver);
}

void ModelPrs_SceneImpl::Unregister (const ModelPrs_SceneNodeChangesObserver& theObserver)
{
    myBackend->ObserverSlot().Unregister (theObserver);
}

}
}
