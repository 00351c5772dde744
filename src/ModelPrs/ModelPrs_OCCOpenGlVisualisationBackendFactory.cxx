#include "ModelPrs_OCCOpenGlVisualisationBackendFactory.hxx"

#include <movri/ModelPrs_OCCOpenGlRendererBackend.hxx>
#include <movri/ModelPrs_OCCOpenGlViewPortImplBackend.hxx>
#include <movri/ModelPrs_OCCViewPortImplBackend.hxx>
#include <movri/ModelPrs_VisualisationBackendFactory.hxx>

namespace movri {
namespace internal {

std::shared_ptr<ModelPrs_RendererBackend> ModelPrs_OCCOpenGlVisualisationBackendFactory::Renderer() const
{
    return std::make_shared<ModelPrs_OCCOpenGlRendererBackend>();
}

std::shared_ptr<ModelPrs_ViewPortImplBackend> ModelPrs_OCCOpenGlVisualisationBackendFactory::ViewPortImpl() const
{
    return std::make_shared<ModelPrs_OCCOpenGlViewPortImplBackend> (OCCViewPort());
}

std::shared_ptr<ModelPrs_VisualisationBackendFactoryImpl> ModelPrs_VisualisationBackendFactory::CreateDefaultImpl()
{
    // The factory object comes from movri_malloc (Base_HandledObject); a
    // separate count block owns it.
    return std::shared_ptr<ModelPrs_VisualisationBackendFactoryImpl> (new ModelPrs_OCCOpenGlVisualisationBackendFactory());
}

}
}
