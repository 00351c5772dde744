/*
 * Abstract creation interface behind ModelPrs_VisualisationBackendFactory, which holds one
 * implementation by shared pointer and forwards its six creator calls to it, so installing a
 * different object before the first Instance() call changes the backends that all callers of that
 * factory receive.
 */
#ifndef _ModelPrs_VisualisationBackendFactoryImpl_HeaderFile
#define _ModelPrs_VisualisationBackendFactoryImpl_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/Base_HandledObject.hxx>

#include <memory>

namespace movri {
namespace internal {

// Forward declarations suffice because std::shared_ptr may name an incomplete type; code that
// constructs a backend needs its full definition.
class ModelPrs_ClippingManagerBackend;
class ModelPrs_ManipulatorBackend;
class ModelPrs_RendererBackend;
class ModelPrs_SceneBackend;
class ModelPrs_SelectionManagerBackend;
class ModelPrs_ViewPortImplBackend;

//! Implementation of the backend factory: each creator builds a new backend and
//! hands ownership to the caller; the factory keeps nothing.
class MOVRIVIEW_EXPORT ModelPrs_VisualisationBackendFactoryImpl : public Base_HandledObject
{
public:
    ~ModelPrs_VisualisationBackendFactoryImpl() override;

    // Pure virtual like the other creators: a derived class stays abstract until it defines all
    // six.
    virtual std::shared_ptr<ModelPrs_SceneBackend>            Scene() const = 0;
    virtual std::shared_ptr<ModelPrs_RendererBackend>         Renderer() const = 0;
    virtual std::shared_ptr<ModelPrs_ViewPortImplBackend>     ViewPortImpl() const = 0;
    virtual std::shared_ptr<ModelPrs_ManipulatorBackend>      Manipulator() const = 0;
    virtual std::shared_ptr<ModelPrs_SelectionManagerBackend> SelectionManager() const = 0;
    virtual std::shared_ptr<ModelPrs_ClippingManagerBackend>  ClippingManager() const = 0;
};

}
}

#endif
