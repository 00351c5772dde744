/*
 * Takes its backend from the visualisation backend factory and forwards two framebuffer draws to
 * it. Each draw casts the shared backend to the OpenGL kind at the time of the call and returns
 * false, drawing nothing, when that cast yields null.
 */
#include <movri/ModelPrs_OpenGlRenderer.hxx>

#include <movri/ModelPrs_OpenGlRendererBackend.hxx>
#include <movri/ModelPrs_VisualisationBackendFactory.hxx>

namespace movri {
namespace internal {

ModelPrs_OpenGlRenderer::ModelPrs_OpenGlRenderer (initialized)
    : ModelPrs_Renderer (ModelPrs_VisualisationBackendFactory::Instance().Renderer())
{
}

bool ModelPrs_OpenGlRenderer::DrawFboToScreen()
{
    const std::shared_ptr<ModelPrs_OpenGlRendererBackend> aBackend =
        std::dynamic_pointer_cast<ModelPrs_OpenGlRendererBackend> (Backend());
    return aBackend && aBackend->DrawFboToScreen();
}

bool ModelPrs_OpenGlRenderer::DrawFboToCurrentFbo()
{
    const std::shared_ptr<ModelPrs_OpenGlRendererBackend> aBackend =
        std::dynamic_pointer_cast<ModelPrs_OpenGlRendererBackend> (Backend());
    return aBackend && aBackend->DrawFboToCurrentFbo();
}

}
}
