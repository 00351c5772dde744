/*
 * Keeps one visualisation back-end factory for the whole program and lets a caller supply its
 * implementation before first use. Install() puts an implementation in a shared slot; the first
 * Instance() call takes it out, or falls back to CreateDefaultImpl(), and wraps it for good. Both
 * steps hold the same mutex, so an Install() either comes before the creation or is refused.
 */
#include <movri/ModelPrs_VisualisationBackendFactory.hxx>

#include <movri/core/Base_Exception.hxx>

#include <mutex>

namespace movri {
namespace internal {

namespace {

std::mutex& InstallMutex()
{
    static std::mutex aMutex;
    return aMutex;
}

//! The implementation installed before first use, and whether Instance() ran.
std::shared_ptr<ModelPrs_VisualisationBackendFactoryImpl>& InstalledImpl()
{
    static std::shared_ptr<ModelPrs_VisualisationBackendFactoryImpl> anImpl;
    return anImpl;
}

bool& IsCreated()
{
    static bool aCreated = false;
    return aCreated;
}

ModelPrs_VisualisationBackendFactory MakeInstance()
{
    // The mutex is not recursive and stays locked while the default is created, so
    // CreateDefaultImpl() must not call Install().
    std::lock_guard<std::mutex> aLock (InstallMutex());
    IsCreated() = true;
    std::shared_ptr<ModelPrs_VisualisationBackendFactoryImpl> anImpl = InstalledImpl();
    InstalledImpl().reset();
    if (!anImpl) {
        anImpl = ModelPrs_VisualisationBackendFactory::CreateDefaultImpl();
    }
    return ModelPrs_VisualisationBackendFactory (anImpl);
}

}

ModelPrs_VisualisationBackendFactory::ModelPrs_VisualisationBackendFactory (
    const std::shared_ptr<ModelPrs_VisualisationBackendFactoryImpl>& theImpl)
    : myImpl (theImpl)
{
    if (!myImpl) {
        throw Base_Exception ("ModelPrs_VisualisationBackendFactory: null implementation");
    }
}

const ModelPrs_VisualisationBackendFactory& ModelPrs_VisualisationBackendFactory::Instance()
{
    // The static is initialised once even when several threads arrive together.
    static const ModelPrs_VisualisationBackendFactory aFactory = MakeInstance();
    return aFactory;
}

bool ModelPrs_VisualisationBackendFactory::Install (const std::shared_ptr<ModelPrs_VisualisationBackendFactoryImpl>& theImpl)
{
    std::lock_guard<std::mutex> aLock (InstallMutex());
    // Until the first Instance() call a later Install() replaces an earlier one.
    if (!theImpl || IsCreated()) {
        return false;
    }
    InstalledImpl() = theImpl;
    return true;
}

ModelPrs_VisualisationBackendFactoryImpl::~ModelPrs_VisualisationBackendFactoryImpl() = default;

}
}
