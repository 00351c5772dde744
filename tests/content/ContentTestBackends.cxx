/*
 * Puts a test factory in place as the process-wide one, so that code asking it for selection or
 * clipping backends gets recording ones. The factory makes a new backend for each such request and
 * remembers it; a test then fetches that same object through the Last functions to read the calls
 * it received or to prepare its answers.
 */
#include "ContentTestBackends.hxx"

#include <movri/ModelPrs_VisualisationBackendFactory.hxx>
#include <movri/ModelPrs_VisualisationBackendFactoryImpl.hxx>

namespace contenttest {

namespace {

// A function-local static is constructed on first use, so the slot is ready even if a backend is
// requested during static initialisation.
std::shared_ptr<RecordingSelectionBackend>& LastSelection()
{
    static std::shared_ptr<RecordingSelectionBackend> aLast;
    return aLast;
}

std::shared_ptr<RecordingClippingBackend>& LastClipping()
{
    static std::shared_ptr<RecordingClippingBackend> aLast;
    return aLast;
}

class TestFactory : public ModelPrs_VisualisationBackendFactoryImpl
{
public:
    std::shared_ptr<ModelPrs_SceneBackend>        Scene() const override        { return nullptr; }
    std::shared_ptr<ModelPrs_RendererBackend>     Renderer() const override     { return nullptr; }
    std::shared_ptr<ModelPrs_ViewPortImplBackend> ViewPortImpl() const override { return nullptr; }
    std::shared_ptr<ModelPrs_ManipulatorBackend>  Manipulator() const override  { return nullptr; }

    std::shared_ptr<ModelPrs_SelectionManagerBackend> SelectionManager() const override
    {
        // Overwrites the slot, so a test has to fetch its backend before another one is requested.
        LastSelection() = std::make_shared<RecordingSelectionBackend>();
        return LastSelection();
    }

    std::shared_ptr<ModelPrs_ClippingManagerBackend> ClippingManager() const override
    {
        LastClipping() = std::make_shared<RecordingClippingBackend>();
        return LastClipping();
    }
};

// Installed during static initialisation, before any test can reach the
// process-wide factory.
const bool THE_INSTALLED = ModelPrs_VisualisationBackendFactory::Install (std::make_shared<TestFactory>());

}

std::shared_ptr<RecordingSelectionBackend> LastSelectionBackend() { return LastSelection(); }
std::shared_ptr<RecordingClippingBackend>  LastClippingBackend()  { return LastClipping(); }
bool IsTestFactoryInstalled() { return THE_INSTALLED; }

}
