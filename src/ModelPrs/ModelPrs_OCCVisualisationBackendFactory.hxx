#ifndef _ModelPrs_OCCVisualisationBackendFactory_HeaderFile
#define _ModelPrs_OCCVisualisationBackendFactory_HeaderFile

#include <movri/ModelPrs_VisualisationBackendFactoryImpl.hxx>

#include <memory>

namespace movri {
namespace internal {

class ModelPrs_OCCViewPortImplBackend;

//! The OCCT creators: scene backends wired to their dispatcher, selection
//! backend, node-data manager and ghost drawer (and the embedded fonts
//! registered), selection, clipping and manipulator backends, and the OCCT
//! view-port backend. Every call builds a new object; nothing is cached.
class ModelPrs_OCCVisualisationBackendFactory : public ModelPrs_VisualisationBackendFactoryImpl
{
public:
    std::shared_ptr<ModelPrs_SceneBackend>            Scene() const override;
    std::shared_ptr<ModelPrs_ManipulatorBackend>      Manipulator() const override;
    std::shared_ptr<ModelPrs_SelectionManagerBackend> SelectionManager() const override;
    std::shared_ptr<ModelPrs_ClippingManagerBackend>  ClippingManager() const override;

    std::shared_ptr<ModelPrs_OCCViewPortImplBackend> OCCViewPort() const;
};

}
}

#endif
