#include <movri/ModelPrs_SceneImpl.hxx>

#include <movri/ModelPrs_SceneBackend.hxx>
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
