// A backend factory of recording no-op backends, installed before first use, so
// that the scene graph is tested without the display implementation.

#include <movri/ModelPrs_ClippingManagerBackend.hxx>
#include <movri/ModelPrs_SceneBackend.hxx>
#include <movri/ModelPrs_Selection.hxx>
#include <movri/ModelPrs_SelectionManagerBackend.hxx>
#include <movri/ModelPrs_VisualisationBackendFactory.hxx>

#include <movri/core/Base_ProgressStatus.hxx>

#include "TestBackendFactory.hxx"

#include <memory>

namespace movri {
namespace kerneltest {

using namespace internal;

namespace {

// Keeps the selection in memory so that it can be read back: Select adds to it, SetSelection
// replaces it and DeselectAll empties it. Deselect and SetFilter do nothing, so a test cannot
// observe their effect here.
class TestSelectionManagerBackend : public ModelPrs_SelectionManagerBackend
{
public:
    void Select (const ModelPrs_Selection& theSelection) override { mySelection.Merge (theSelection); }
    void Deselect (const ModelPrs_Selection&) override {}
    void SetSelection (const ModelPrs_Selection& theSelection) override { mySelection = theSelection; }
    void DeselectAll() override { mySelection = ModelPrs_Selection(); }
    void SetFilter (int) override {}
    ModelPrs_Selection Selection() override { return mySelection; }

private:
    ModelPrs_Selection mySelection;
};

// Makes a new backend per call, so the counters of one scene are not mixed with those of another.
// Renderer, viewport, manipulator and clipping backends are null, and code that needs one of them
// cannot be exercised with this factory.
class TestFactory : public ModelPrs_VisualisationBackendFactoryImpl
{
public:
    std::shared_ptr<ModelPrs_SceneBackend> Scene() const override { return std::make_shared<TestSceneBackend>(); }
    std::shared_ptr<ModelPrs_RendererBackend> Renderer() const override { return nullptr; }
    std::shared_ptr<ModelPrs_ViewPortImplBackend> ViewPortImpl() const override { return nullptr; }
    std::shared_ptr<ModelPrs_ManipulatorBackend> Manipulator() const override { return nullptr; }
    std::shared_ptr<ModelPrs_SelectionManagerBackend> SelectionManager() const override
    {
        return std::make_shared<TestSelectionManagerBackend>();
    }
    std::shared_ptr<ModelPrs_ClippingManagerBackend> ClippingManager() const override { return nullptr; }
};

// Installed while static objects are initialised, before main() runs a test. The result is kept
// because Install refuses once the factory is in use, and TestFactoryInstalled() reports it.
const bool theIsInstalled = ModelPrs_VisualisationBackendFactory::Install (std::shared_ptr<TestFactory> (new TestFactory()));

}

void TestSceneBackend::Update (const Base_ProgressStatus&) { ++NbUpdates; }
void TestSceneBackend::Wait() { ++NbWaits; }

bool TestFactoryInstalled() { return theIsInstalled; }

}
}
