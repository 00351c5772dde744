#ifndef _ModelPrs_VisualisationBackendFactory_HeaderFile
#define _ModelPrs_VisualisationBackendFactory_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_VisualisationBackendFactoryImpl.hxx>

#include <memory>

namespace movri {
namespace internal {

//! The process-wide factory through which every front end (scene, view ports,
//! renderers, manipulator, selection and clipping managers) gets its backend.
//!
//! Created on the first Instance() call (thread-safe) with the default
//! implementation, and kept until the library is unloaded. A host or a test may
//! install another implementation with Install before that first call.
class MOVRIVIEW_EXPORT ModelPrs_VisualisationBackendFactory
{
public:
    //! The process-wide factory.
    static const ModelPrs_VisualisationBackendFactory& Instance();

    //! Installs theImpl as the process-wide implementation. Only possible before
    //! the first Instance() call: returns false (and installs nothing) afterwards
    //! or for a null implementation.
    static bool Install (const std::shared_ptr<ModelPrs_VisualisationBackendFactoryImpl>& theImpl);

    explicit ModelPrs_VisualisationBackendFactory (const std::shared_ptr<ModelPrs_VisualisationBackendFactoryImpl>& theImpl);

    std::shared_ptr<ModelPrs_SceneBackend>            Scene() const            { return myImpl->Scene(); }
    std::shared_ptr<ModelPrs_ViewPortImplBackend>     ViewPortImpl() const     { return myImpl->ViewPortImpl(); }
    std::shared_ptr<ModelPrs_RendererBackend>         Renderer() const         { return myImpl->Renderer(); }
    std::shared_ptr<ModelPrs_ManipulatorBackend>      Manipulator() const      { return myImpl->Manipulator(); }
    std::shared_ptr<ModelPrs_SelectionManagerBackend> SelectionManager() const { return myImpl->SelectionManager(); }
    std::shared_ptr<ModelPrs_ClippingManagerBackend>  ClippingManager() const  { return myImpl->ClippingManager(); }

    const std::shared_ptr<ModelPrs_VisualisationBackendFactoryImpl>& Impl() const noexcept { return myImpl; }

    //! The implementation Instance() makes when none was installed (defined next
    //! to the display implementation).
    static std::shared_ptr<ModelPrs_VisualisationBackendFactoryImpl> CreateDefaultImpl();

private:
    std::shared_ptr<ModelPrs_VisualisationBackendFactoryImpl> myImpl;
};

}
}

#endif
