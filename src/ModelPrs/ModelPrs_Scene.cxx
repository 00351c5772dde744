#include <movri/ModelPrs_Scene.hxx>

#include <movri/ModelPrs_SceneBackend.hxx>
#include <movri/ModelPrs_SceneImpl.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>

#include <movri/core/Base_ProgressStatus.hxx>

namespace movri {

using internal::ModelPrs_SceneImpl;

ModelPrs_Scene::ModelPrs_Scene()
    : Base_PublicObject (new ModelPrs_SceneImpl())
{}

ModelPrs_Scene::ModelPrs_Scene (ModelPrs_SceneImpl* theImpl) noexcept
    : Base_PublicObject (theImpl)
{}

ModelPrs_SceneImpl* ModelPrs_Scene::Impl() const noexcept
{
    return Base_PublicObject::Impl<ModelPrs_SceneImpl>();
}

void ModelPrs_Scene::AddRoot (ModelPrs_SceneNode& theNode)
{
    ModelPrs_SceneNode aRoot = Impl()->Root();
    aRoot.AddChildNode (theNode);
}

void ModelPrs_Scene::RemoveRoot (ModelPrs_SceneNode& theNode)
{
    ModelPrs_SceneNode aRoot = Impl()->Root();
    aRoot.RemoveChildNode (theNode);
}

std::uint64_t ModelPrs_Scene::NumberOfRoots() const
{
    return Impl()->Root().Impl()->Children().size();
}

void ModelPrs_Scene::Clear()
{
    ModelPrs_SceneNode aRoot = Impl()->Root();
    aRoot.RemoveChildrenNodes();
}

void ModelPrs_Scene::Update()
{
    Update (Base_ProgressStatus());
}

void ModelPrs_Scene::Update (const Base_ProgressStatus& theStatus)
{
    Impl()->Backend()->Update (theStatus);
}

void ModelPrs_Scene::Wait()
{
    Impl()->Backend()->Wait();
}

void ModelPrs_Scene::Accept (ModelPrs_SceneNodeVisitor& theVisitor) const
{
    const ModelPrs_SceneNode aRoot = Impl()->Root();
    internal::VisitChildNodes (aRoot.Impl()->Children(), theVisitor);
}

ModelPrs_SelectionManager& ModelPrs_Scene::SelectionManager() const
{
    return Impl()->Backend()->SelectionManager();
}

}
