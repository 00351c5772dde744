#ifndef _ModelPrs_Renderer_HeaderFile
#define _ModelPrs_Renderer_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_RenderingType.hxx>
#include <movri/ModelPrs_Size.hxx>
#include <movri/ModelPrs_WindowContext.hxx>

#include <memory>

namespace movri {
namespace internal {

class ModelPrs_RendererBackend;
class ModelPrs_ViewPortImplBackend;

//! A view port's renderer as a host library sees it: a shared reference to a
//! renderer backend; copies share it. A default-constructed renderer is null
//! and supports none of the operations (they throw Base_Exception).
class MOVRIVIEW_EXPORT ModelPrs_Renderer
{
public:
    ModelPrs_Renderer() noexcept = default;
    explicit ModelPrs_Renderer (const std::shared_ptr<ModelPrs_RendererBackend>& theBackend) noexcept
        : myBackend (theBackend) {}
    ~ModelPrs_Renderer();

    bool IsNull() const noexcept { return !myBackend; }

    void Initialize (const ModelPrs_WindowContext& theContext);
    void Initialize (ModelPrs_RenderingType theType);
    void AttachTo (ModelPrs_ViewPortImplBackend* theViewPort);
    bool IsAttached() const;
    bool Render();
    ModelPrs_Size Size() const;
    void Resize (const ModelPrs_Size& theSize);

    const std::shared_ptr<ModelPrs_RendererBackend>& Backend() const noexcept { return myBackend; }

protected:
    ModelPrs_RendererBackend& CheckedBackend() const;

private:
    std::shared_ptr<ModelPrs_RendererBackend> myBackend;
};

}
}

#endif
