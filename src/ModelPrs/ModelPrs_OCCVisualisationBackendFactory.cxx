/*
 * Maps the abstract backend types to their OCCT classes, so that users of the base factory need
 * not know them. The scene comes from its own Create function, the others from plain make_shared
 * calls.
 */
#include "ModelPrs_OCCVisualisationBackendFactory.hxx"

#include "ModelPrs_FontRegistration.hxx"

#include <movri/ModelPrs_OCCClippingManagerBackend.hxx>
#include <movri/ModelPrs_OCCManipulatorBackend.hxx>
#include <movri/ModelPrs_OCCSceneBackend.hxx>
#include <movri/ModelPrs_OCCSelectionManagerBackend.hxx>
#include <movri/ModelPrs_OCCViewPortImplBackend.hxx>

namespace movri {
namespace internal {

std::shared_ptr<ModelPrs_SceneBackend> ModelPrs_OCCVisualisationBackendFactory::Scene() const
{
    const std::shared_ptr<ModelPrs_OCCSceneBackend> aBackend = ModelPrs_OCCSceneBackend::Create();
    // Runs for every scene, before the caller receives it, so that the embedded fonts are
    // registered by the time anything is displayed.
    ModelPrs_FontRegistration::RegisterEmbeddedFonts();
    return aBackend;
}

std::shared_ptr<ModelPrs_ManipulatorBackend> ModelPrs_OCCVisualisationBackendFactory::Manipulator() const
{
    // The backend makes its gizmo, then the ruler and the protractor fed by it.
    return std::make_shared<ModelPrs_OCCManipulatorBackend>();
}

std::shared_ptr<ModelPrs_SelectionManagerBackend> ModelPrs_OCCVisualisationBackendFactory::SelectionManager() const
{
    return std::make_shared<ModelPrs_OCCSelectionManagerBackend>();
}

std::shared_ptr<ModelPrs_ClippingManagerBackend> ModelPrs_OCCVisualisationBackendFactory::ClippingManager() const
{
    // Bound to a view by the view port that adopts its manager.
    return std::make_shared<ModelPrs_OCCClippingManagerBackend>();
}

// Not an override: it returns the concrete type, so a caller needs this class and not just the
// base factory.
std::shared_ptr<ModelPrs_OCCViewPortImplBackend> ModelPrs_OCCVisualisationBackendFactory::OCCViewPort() const
{
    return std::make_shared<ModelPrs_OCCViewPortImplBackend>();
}

}
}
