#include <movri/ModelPrs_Manipulator.hxx>

#include <movri/ModelPrs_ManipulatorImpl.hxx>

namespace movri {

ModelPrs_Manipulator::ModelPrs_Manipulator()
    : Base_PublicObject (new internal::ModelPrs_ManipulatorImpl())
{}

ModelPrs_Manipulator::ModelPrs_Manipulator (internal::ModelPrs_ManipulatorImpl* theImpl) noexcept
    : Base_PublicObject (theImpl)
{}

internal::ModelPrs_ManipulatorImpl* ModelPrs_Manipulator::Impl() const noexcept
{
    return Base_PublicObject::Impl<internal::ModelPrs_ManipulatorImpl>();
}

ModelPrs_SceneNode ModelPrs_Manipulator::AttachedTo() const
{
    return IsNull() ? ModelPrs_SceneNode() : Impl()->AttachedTo();
}

void ModelPrs_Manipulator::AttachTo (const ModelPrs_SceneNode& theNode)
{
    if (!IsNull()) {
        Impl()->AttachTo (theNode);
    }
}

void ModelPrs_Manipulator::Detach()
{
    if (!IsNull()) {
        Impl()->Detach();
    }
}

ModelPrs_ManipulatorMode ModelPrs_Manipulator::Mode() const
{
    return IsNull() ? ModelPrs_MM_None : Impl()->Mode();
}

void ModelPrs_Manipulator::SetMode (const ModelPrs_ManipulatorMode& theMode)
{
    if (!IsNull()) {
        Impl()->SetMode (theMode);
    }
}

void ModelPrs_Manipulator::ResetTransformation()
{
    if (!IsNull()) {
        Impl()->ResetTransformation();
    }
}

void ModelPrs_Manipulator::Register (ModelPrs_ManipulatorObserver& theObserver)
{
    if (!IsNull()) {
        Impl()->Register (theObserver);
    }
}

void ModelPrs_Manipulator::Unregister()
{
    if (!IsNull()) {
        Impl()->Unregister();
    }
}

}
