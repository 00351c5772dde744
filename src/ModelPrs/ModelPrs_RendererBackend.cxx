/*
 * Defines the default destructors of the renderer backend and its OpenGL variant.
 */
#include <movri/ModelPrs_OpenGlRendererBackend.hxx>

namespace movri {
namespace internal {

ModelPrs_RendererBackend::~ModelPrs_RendererBackend() = default;

ModelPrs_OpenGlRendererBackend::~ModelPrs_OpenGlRendererBackend() = default;

}
}
