#ifndef _StubViewPortBackend_HeaderFile
#define _StubViewPortBackend_HeaderFile

#include <movri/ModelPrs_Renderer.hxx>
#include <movri/ModelPrs_ViewPortImplBackend.hxx>
#include <movri/core/ModelData_PixMap.hxx>

#include <memory>

namespace movri {
namespace test {

//! A view-port backend without scene, renderer or view: every backend
//! operation does nothing and reports failure. Tests derive from it and
//! override what they record.
class StubViewPortBackend : public internal::ModelPrs_ViewPortImplBackend
{
public:
    bool AttachToScene (const ModelPrs_Scene&) override { return false; }
    bool IsAttachedToScene() const override { return false; }
    void DetachFromScene() override {}
    bool Initialize() override { return false; }
    bool IsInitialized() const override { return false; }
    bool GrabToImage (const Base_UTF16String&) override { return false; }
    ModelData_PixMap GrabToPixMap() override { return ModelData_PixMap(); }
    const internal::ModelPrs_Renderer& Renderer() const override { return myRenderer; }
    internal::ModelPrs_Renderer& Renderer() override { return myRenderer; }
    std::shared_ptr<internal::ModelPrs_ViewCube> ViewCube() const override { return nullptr; }
    bool HasAnimation() const override { return false; }
    CameraValue Camera() const override { return CameraValue(); }
    bool ProcessEvent (const internal::ModelPrs_ViewPortEvent&) override { return false; }
    void Invalidate() override {}

    internal::ModelPrs_Renderer myRenderer;
};

}
}

#endif
