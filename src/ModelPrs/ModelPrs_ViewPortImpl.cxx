/*
 * Ties a view port to its visualisation backend and manages the links between them. The
 * constructors take the backend from the factory or the caller, reject a null one, and register
 * this object as its parent; the destructor undoes those links in turn. Most other calls are
 * passed to the backend, with extra steps where the exploder or the previous mouse mode must
 * follow.
 */
#include <movri/ModelPrs_ViewPortImpl.hxx>

#include <movri/ModelPrs_ExploderImpl.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneImpl.hxx>
#include <movri/ModelPrs_VisualisationBackendFactory.hxx>
#include <movri/core/Base_Exception.hxx>
#include <movri/helpers/exceptions.hxx>

namespace movri {
namespace internal {

namespace {
// Called from the initialiser lists, so a missing backend throws before any constructor body runs.
// The methods below rely on this and use myBackend without a null test.
std::shared_ptr<ModelPrs_ViewPortImplBackend> CheckedBackend (const std::shared_ptr<ModelPrs_ViewPortImplBackend>& theBackend)
{
    if (!theBackend) {
        throw Base_Exception ("ModelPrs_ViewPortImpl: the backend factory made no view-port backend");
    }
    return theBackend;
}
}

ModelPrs_ViewPortImpl::ModelPrs_ViewPortImpl()
    : myPreviousMouseMode (ModelPrs_MOM_Rotation),
      myBackend (CheckedBackend (ModelPrs_VisualisationBackendFactory::Instance().ViewPortImpl()))
{
    myBackend->SetParent (this);
}

ModelPrs_ViewPortImpl::ModelPrs_ViewPortImpl (ModelPrs_ViewPortNotifyer& theNotifyer)
    : myPreviousMouseMode (ModelPrs_MOM_Rotation),
      myBackend (CheckedBackend (ModelPrs_VisualisationBackendFactory::Instance().ViewPortImpl()))
{
    myBackend->SetNotifyer (theNotifyer);
    myBackend->SetParent (this);
}

ModelPrs_ViewPortImpl::ModelPrs_ViewPortImpl (const std::shared_ptr<ModelPrs_ViewPortImplBackend>& theBackend,
                                              ModelPrs_ViewPortNotifyer& theNotifyer)
    : myPreviousMouseMode (ModelPrs_MOM_Rotation),
      myBackend (CheckedBackend (theBackend))
{
    myBackend->SetNotifyer (theNotifyer);
    myBackend->SetParent (this);
}

ModelPrs_ViewPortImpl::~ModelPrs_ViewPortImpl()
{
    // The backend is shared and may outlive this object, so the manipulator and scene are released
    // and the parent pointer is cleared before our reference is dropped. Otherwise the backend
    // could keep a dangling parent.
    myBackend->ReleaseManipulator();
    myBackend->DetachFromScene();
    myBackend->SetParent (nullptr);
    myBackend.reset();
}

bool ModelPrs_ViewPortImpl::AttachToScene (const ModelPrs_Scene& theScene)
{
    if (!myBackend->AttachToScene (theScene)) {
        return false;
    }
    // The exploder moves what this scene shows; set only once the attach has
    // succeeded, so a refused attach changes nothing.
    if (ModelPrs_ExploderImpl* anExploder = myBackend->Exploder().Impl()) {
        anExploder->SetRoot (theScene.Impl()->Root());
    }
    return true;
}

bool ModelPrs_ViewPortImpl::Initialize()
{
    return movri_try_run ([this]() { return myBackend->Initialize(); }, false);
}

void ModelPrs_ViewPortImpl::InitializeRenderer()
{
}

const char* ModelPrs_ViewPortImpl::ClassName() const
{
    return "ModelPrs_ViewPortImpl";
}

// Remembers the mode being left. Starting from A, setting B stores A; setting B once more stores
// B.
void ModelPrs_ViewPortImpl::SetMouseMode (ModelPrs_MouseMode theMode)
{
    // Must be read before the next line, which changes the backend's current mode.
    myPreviousMouseMode = myBackend->CurrentMouseMode();
    myBackend->SetMouseMode (theMode);
}

}
}
