#ifndef _ModelPrs_OpenGlViewPortImplBackend_HeaderFile
#define _ModelPrs_OpenGlViewPortImplBackend_HeaderFile

#include <movri/ModelPrs_OpenGlRenderer.hxx>
#include <movri/ModelPrs_ViewPortImplBackend.hxx>

namespace movri {
namespace internal {

//! A view-port backend that draws through an OpenGL renderer.
class MOVRIVIEW_EXPORT ModelPrs_OpenGlViewPortImplBackend : public ModelPrs_ViewPortImplBackend
{
public:
    ~ModelPrs_OpenGlViewPortImplBackend() override;

    //! The renderer (null until InitializeRenderer stores one).
    ModelPrs_OpenGlRenderer& OpenGlRenderer() noexcept { return myRenderer; }

    const ModelPrs_Renderer& Renderer() const override { return myRenderer; }
    ModelPrs_Renderer& Renderer() override { return myRenderer; }

private:
    ModelPrs_OpenGlRenderer myRenderer;
};

}
}

#endif
