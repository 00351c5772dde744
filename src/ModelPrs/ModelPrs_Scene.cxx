#include <movri/ModelPrs_Scene.hxx>

#include <movri/ModelPrs_SceneBackend.hxx>
#include <movri/ModelPrs_SceneImpl.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_ProgressStatus.hxx>

#include <string>

namespace movri {

using internal::ModelPrs_SceneImpl;

namespace {

ModelPrs_SceneImpl& Checked (const ModelPrs_Scene& theScene, const char* theWhere)
{
    ModelPrs_SceneImpl* anImpl = theScene.Impl();
    if (anImpl == nullptr) {
        throw Base_Exception (std::string ("ModelPrs_Scene::") + theWhere + ": the scene is null");
    }
    return *anImpl;
}

}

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
    ModelPrs_SceneNode aRoot = Checked (*this, "AddRoot").Root();
    const ModelPrs_SceneNode aParent = theNode.Parent();
    if (!aParent.IsNull() && aParent.Impl() != aRoot.Impl() && aParent.Impl()->IsSceneRoot()) {
        throw Base_Exception ("ModelPrs_Scene::AddRoot: the node is a root of another scene");
    }
    aRoot.AddChildNode (theNode);
}

void ModelPrs_Scene::RemoveRoot (ModelPrs_SceneNode& theNode)
{
    ModelPrs_SceneNode aRoot = Checked (*this, "RemoveRoot").Root();
    aRoot.RemoveChildNode (theNode);
}

std::uint64_t ModelPrs_Scene::NumberOfRoots() const
{
    return Checked (*this, "NumberOfRoots").Root().Impl()->Children().size();
}

void ModelPrs_Scene::Clear()
{
    ModelPrs_SceneNode aRoot = Checked (*this, "Clear").Root();
    aRoot.RemoveChildrenNodes();
}

void ModelPrs_Scene::Update()
{
    Update (Base_ProgressStatus());
}

void ModelPrs_Scene::Update (const Base_ProgressStatus& theStatus)
{
    Checked (*this, "Update").Backend()->Update (theStatus);
}

void ModelPrs_Scene::Wait()
{
    Checked (*this, "Wait").Backend()->Wait();
}

void ModelPrs_Scene::Accept (ModelPrs_SceneNodeVisitor& theVisitor) const
{
    const ModelPrs_SceneNode aRoot = Checked (*this, "Accept").Root();
    internal::VisitChildNodes (aRoot.Impl()->Children(), theVisitor);
}

ModelPrs_SelectionManager& ModelPrs_Scene::SelectionManager() const
{
    return Checked (*this, "SelectionManager").Backend()->SelectionManager();
}

}
