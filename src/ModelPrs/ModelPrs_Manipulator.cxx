/*
 * Public handle that passes its calls on to ModelPrs_ManipulatorImpl. On a null handle the getters
 * return an empty node or no mode, and the setters do nothing. SetMode is the exception: it checks
 * its argument before it looks at the handle, so a bad value throws even on a null one.
 */
#include <movri/ModelPrs_Manipulator.hxx>

#include <movri/ModelPrs_ManipulatorBackend.hxx>
#include <movri/ModelPrs_ManipulatorImpl.hxx>

#include <movri/core/Base_Exception.hxx>

#include <cstring>
#include <string>
#include <type_traits>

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
    // A host (or a binding) may pass any integer: it is read as one, since
    // only the bits of the parts are values of the enumeration.
    std::underlying_type<ModelPrs_ManipulatorMode>::type aValue = 0;
    std::memcpy (&aValue, &theMode, sizeof (aValue));
    // Any bit outside the known parts is refused. With 1 for arrows and 2 for rings, 3 leaves
    // nothing after masking and passes, while 4 leaves 4 and throws.
    if ((static_cast<long long> (aValue) & ~static_cast<long long> (internal::ModelPrs_ManipulatorAllModes)) != 0) {
        // The step through int prints a negative input as it was given: -1 held in an unsigned
        // 32-bit type would otherwise appear as 4294967295.
        throw Base_Exception ("ModelPrs_Manipulator::SetMode: " + std::to_string (static_cast<long long> (static_cast<int> (aValue)))
                              + " is no set of parts (0 none, 1 arrows, 2 rings, 3 both)");
    }
    if (!IsNull()) {
        Impl()->SetMode (static_cast<ModelPrs_ManipulatorMode> (aValue));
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
