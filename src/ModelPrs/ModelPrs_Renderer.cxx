/*
 * Forwards renderer calls to the backend it holds. The forwarding methods go through
 * CheckedBackend, so without a backend even queries such as IsAttached and Size throw
 * Base_Exception instead of returning a default.
 */
#include <movri/ModelPrs_Renderer.hxx>

#include <movri/ModelPrs_RendererBackend.hxx>
#include <movri/core/Base_Exception.hxx>

namespace movri {
namespace internal {

ModelPrs_Renderer::~ModelPrs_Renderer() = default;

ModelPrs_RendererBackend& ModelPrs_Renderer::CheckedBackend() const
{
    // Tested at each call and not once at construction, so the error appears at the first use of a
    // renderer that has no backend.
    if (!myBackend) {
        throw Base_Exception ("ModelPrs_Renderer: the renderer has no backend");
    }
    return *myBackend;
}

void ModelPrs_Renderer::Initialize (const ModelPrs_WindowContext& theContext) { CheckedBackend().Initialize (theContext); }
void ModelPrs_Renderer::Initialize (ModelPrs_RenderingType theType)           { CheckedBackend().Initialize (theType); }
void ModelPrs_Renderer::AttachTo (ModelPrs_ViewPortImplBackend* theViewPort)  { CheckedBackend().AttachTo (theViewPort); }
bool ModelPrs_Renderer::IsAttached() const                                    { return CheckedBackend().IsAttached(); }
bool ModelPrs_Renderer::Render()                                              { return CheckedBackend().Render(); }
ModelPrs_Size ModelPrs_Renderer::Size() const                                 { return CheckedBackend().Size(); }
void ModelPrs_Renderer::Resize (const ModelPrs_Size& theSize)                 { CheckedBackend().Resize (theSize); }

}
}
