#ifndef _ModelPrs_OCCOpenGlVisualisationBackendFactory_HeaderFile
#define _ModelPrs_OCCOpenGlVisualisationBackendFactory_HeaderFile

#include "ModelPrs_OCCVisualisationBackendFactory.hxx"

namespace movri {
namespace internal {

//! The factory implementation the library installs: the OCCT creators plus
//! the OpenGL renderer and view-port backends.
class ModelPrs_OCCOpenGlVisualisationBackendFactory : public ModelPrs_OCCVisualisationBackendFactory
{
public:
    std::shared_ptr<ModelPrs_RendererBackend>     Renderer() const override;
    std::shared_ptr<ModelPrs_ViewPortImplBackend> ViewPortImpl() const override;
};

}
}

#endif
