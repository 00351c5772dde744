#ifndef _ModelPrs_OCCOpenGlRendererBackend_HeaderFile
#define _ModelPrs_OCCOpenGlRendererBackend_HeaderFile

#include <movri/ModelPrs_OpenGlRendererBackend.hxx>

#include <Standard_Handle.hxx>

#include <memory>

namespace movri {
namespace internal {

class ModelPrs_OCCOpenGlGraphicDriver;
class ModelPrs_OCCRendererBackend;

//! The renderer backend the factory hands out: owns its view port's graphic
//! driver (made on first need over the process-wide X display connection) and
//! the OCCT renderer that draws the frames, and copies the view's framebuffer
//! to the screen or into the host's framebuffer. A missing X display or an
//! OCCT failure while the driver is made surfaces as Base_Exception.
class MOVRIVIEW_EXPORT ModelPrs_OCCOpenGlRendererBackend : public ModelPrs_OpenGlRendererBackend
{
public:
    ModelPrs_OCCOpenGlRendererBackend();
    ~ModelPrs_OCCOpenGlRendererBackend() override;

    void Initialize (const ModelPrs_WindowContext& theContext) override;
    void Initialize (ModelPrs_RenderingType theType) override;
    //! Accepts only view-port backends made by the same factory.
    void AttachTo (ModelPrs_ViewPortImplBackend* theViewPort) override;
    bool IsAttached() const override;
    bool Render() override;
    ModelPrs_Size Size() const override;
    void Resize (const ModelPrs_Size& theSize) override;
    bool DrawFboToScreen() override;
    bool DrawFboToCurrentFbo() override;

    bool HasAnimation() const;

    //! See ModelPrs_OCCRendererBackend::PrepareGrab.
    bool PrepareGrab();

    //! The driver, created on the first call.
    Handle(ModelPrs_OCCOpenGlGraphicDriver) GraphicDriverForCurrentContext();


private:
    Handle(ModelPrs_OCCOpenGlGraphicDriver)      myDriver;
    std::shared_ptr<ModelPrs_OCCRendererBackend> myRenderer;
};

}
}

#endif
