#ifndef _ModelPrs_OpenGlRenderer_HeaderFile
#define _ModelPrs_OpenGlRenderer_HeaderFile

#include <movri/ModelPrs_Renderer.hxx>

namespace movri {
namespace internal {

//! A renderer for a host's own OpenGL context. Per paint: make the context
//! current, ModelPrs_ViewPortImpl::Render, then DrawFboToCurrentFbo or
//! DrawFboToScreen.
class MOVRIVIEW_EXPORT ModelPrs_OpenGlRenderer : public ModelPrs_Renderer
{
public:
    struct initialized {};

    //! A null renderer.
    ModelPrs_OpenGlRenderer() noexcept = default;
    //! A renderer with a new backend from the backend factory.
    explicit ModelPrs_OpenGlRenderer (initialized);
    explicit ModelPrs_OpenGlRenderer (const std::shared_ptr<ModelPrs_RendererBackend>& theBackend) noexcept
        : ModelPrs_Renderer (theBackend) {}

    //! False when the backend is not an OpenGL renderer backend.
    bool DrawFboToScreen();
    bool DrawFboToCurrentFbo();
};

}
}

#endif
