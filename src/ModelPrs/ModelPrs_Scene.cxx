/*
 * Public handle of a scene, which passes its calls on to ModelPrs_SceneImpl. The calls first go
 * through Checked, which receives the name of the called method for the error about a null scene.
 * Default construction makes a working scene at once, while the pointer constructor wraps whatever
 * implementation it is given.
 */
#include <movri/ModelPrs_Scene.hxx>

#include <movri/helpers/ModelPrs_CheckedImpl.hxx>

#include <movri/ModelPrs_SceneImpl.hxx>

#include <movri/core/Base_ProgressStatus.hxx>

namespace movri {

using internal::ModelPrs_SceneImpl;

namespace {

ModelPrs_SceneImpl& Checked (const ModelPrs_Scene& theScene, const char* theWhere)
{
    return internal::ModelPrs_CheckedImpl<ModelPrs_SceneImpl> (theScene, "ModelPrs_Scene", theWhere, "the scene is null");
}

}

ModelPrs_Scene::ModelPrs_Scene()
    : Base_PublicObject (new ModelPrs_SceneImpl())
{}

ModelPrs_Scene::ModelPrs_Scene (ModelPrs_SceneImpl* theImpl) noexcept
    : Base_PublicObject (theImpl)
{}

// Unlike Checked, this makes no test of its own, so callers must be ready for a null pointer.
ModelPrs_SceneImpl* ModelPrs_Scene::Impl() const noexcept
{
    return Base_PublicObject::Impl<ModelPrs_SceneImpl>();
}

void ModelPrs_Scene::AddRoot (ModelPrs_SceneNode& theNode)       { Checked (*this, "AddRoot").AddRoot (theNode); }
void ModelPrs_Scene::RemoveRoot (ModelPrs_SceneNode& theNode)    { Checked (*this, "RemoveRoot").RemoveRoot (theNode); }
std::uint64_t ModelPrs_Scene::NumberOfRoots() const              { return Checked (*this, "NumberOfRoots").NumberOfRoots(); }
void ModelPrs_Scene::Clear()                                     { Checked (*this, "Clear").Clear(); }
// Passes a default progress status, so both overloads end in the same implementation method.
void ModelPrs_Scene::Update()                                    { Checked (*this, "Update").Update (Base_ProgressStatus()); }
void ModelPrs_Scene::Update (const Base_ProgressStatus& theStatus) { Checked (*this, "Update").Update (theStatus); }
void ModelPrs_Scene::Wait()                                      { Checked (*this, "Wait").Wait(); }
void ModelPrs_Scene::Accept (ModelPrs_SceneNodeVisitor& theVisitor) const { Checked (*this, "Accept").Accept (theVisitor); }

ModelPrs_SelectionManager& ModelPrs_Scene::SelectionManager() const
{
    return Checked (*this, "SelectionManager").SelectionManager();
}

}
