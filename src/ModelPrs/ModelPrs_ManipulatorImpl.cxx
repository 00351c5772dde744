/*
 * Forwards manipulator calls to a backend, which is asked for the attachment and the mode, and
 * adds the link to a parent view port. With no backend, the queries give a null node or
 * ModelPrs_MM_None and the other forwarded calls do nothing. Once ReleaseViewPort has run,
 * attaching a node or setting a mode throws through checkViewPort, while detaching and resetting
 * are still passed on.
 */
#include <movri/ModelPrs_ManipulatorImpl.hxx>

#include <movri/ModelPrs_ManipulatorBackend.hxx>
#include <movri/ModelPrs_ViewPortImpl.hxx>
#include <movri/ModelPrs_VisualisationBackendFactory.hxx>

#include <movri/core/Base_Exception.hxx>

#include <string>

namespace movri {
namespace internal {

ModelPrs_ManipulatorImpl::ModelPrs_ManipulatorImpl()
    : ModelPrs_ManipulatorImpl (ModelPrs_VisualisationBackendFactory::Instance().Manipulator())
{}

ModelPrs_ManipulatorImpl::ModelPrs_ManipulatorImpl (const std::shared_ptr<ModelPrs_ManipulatorBackend>& theBackend)
    : myParentViewPort (nullptr),
      myIsViewPortGone (false),
      myBackend (theBackend)
{}

ModelPrs_ManipulatorImpl::~ModelPrs_ManipulatorImpl()
{
    myBackend.reset();
}

ModelPrs_SceneNode ModelPrs_ManipulatorImpl::AttachedTo() const
{
    return myBackend ? myBackend->AttachedTo() : ModelPrs_SceneNode();
}

void ModelPrs_ManipulatorImpl::ReleaseViewPort()
{
    // The backend lets go first; clearing the pointer then turns requestRedraw into a no-op. The
    // separate flag is needed because a null pointer is also the state of a manipulator that has
    // not been given a port yet.
    if (myBackend) {
        myBackend->ReleaseViewPort();
    }
    myParentViewPort = nullptr;
    myIsViewPortGone = true;
}

void ModelPrs_ManipulatorImpl::checkViewPort (const char* theCall) const
{
    if (myIsViewPortGone) {
        throw Base_Exception (std::string ("ModelPrs_Manipulator::") + theCall + ": the manipulator's view port is gone");
    }
}

void ModelPrs_ManipulatorImpl::AttachTo (const ModelPrs_SceneNode& theNode)
{
    // A null node is a request to let go of the current one, so it is allowed even after the port
    // is gone.
    if (!theNode.IsNull()) {
        checkViewPort ("AttachTo");
    }
    if (!myBackend) {
        return;
    }
    const ModelPrs_SceneNode anAttached = myBackend->AttachedTo();
    if (anAttached.IsSame (theNode)) {
        return;
    }
    if (!theNode.IsNull()) {
        // Done before the old node is detached, so that if this throws, the existing attachment is
        // still in place.
        myBackend->CheckAttachable (theNode);
    }
    if (!anAttached.IsNull()) {
        myBackend->Detach();
    }
    myBackend->AttachTo (theNode);
    requestRedraw();
}

void ModelPrs_ManipulatorImpl::Detach()
{
    if (myBackend) {
        myBackend->Detach();
    }
}

ModelPrs_ManipulatorMode ModelPrs_ManipulatorImpl::Mode() const
{
    return myBackend ? myBackend->Mode() : ModelPrs_MM_None;
}

void ModelPrs_ManipulatorImpl::SetMode (ModelPrs_ManipulatorMode theMode)
{
    // Tested ahead of the backend, so a lost port is reported even when there is no backend to
    // receive the mode.
    checkViewPort ("SetMode");
    if (myBackend) {
        myBackend->SetMode (theMode);
    }
}

void ModelPrs_ManipulatorImpl::ResetTransformation()
{
    if (!myBackend) {
        return;
    }
    myBackend->ResetTransformation();
    requestRedraw();
}

void ModelPrs_ManipulatorImpl::Register (ModelPrs_ManipulatorObserver& theObserver)
{
    if (myBackend) {
        myBackend->Register (theObserver);
    }
}

void ModelPrs_ManipulatorImpl::Unregister()
{
    if (myBackend) {
        myBackend->Unregister();
    }
}

void ModelPrs_ManipulatorImpl::SetColor (const ModelData_Color& theColor, const ModelData_Color& theOtherColor,
                                         const ModelData_Color& theTextColor)
{
    if (myBackend) {
        myBackend->SetColor (theColor, theOtherColor, theTextColor);
    }
}

void ModelPrs_ManipulatorImpl::requestRedraw() const
{
    if (myParentViewPort != nullptr) {
        myParentViewPort->Backend()->RequestRedraw();
    }
}

}
}
