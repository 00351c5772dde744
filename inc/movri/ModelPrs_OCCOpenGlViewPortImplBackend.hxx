#ifndef _ModelPrs_OCCOpenGlViewPortImplBackend_HeaderFile
#define _ModelPrs_OCCOpenGlViewPortImplBackend_HeaderFile

#include <movri/ModelPrs_OpenGlViewPortImplBackend.hxx>

#include <memory>

namespace movri {
namespace internal {

class ModelPrs_OCCViewPortImplBackend;

//! The view-port backend the factory hands out: the settings and event queue
//! of ModelPrs_ViewPortImplBackend over an OCCT view-port backend, and the
//! view port's initialisation (renderer, driver, view, window, scene
//! registration). Host thread.
class MOVRIVIEW_EXPORT ModelPrs_OCCOpenGlViewPortImplBackend : public ModelPrs_OpenGlViewPortImplBackend
{
public:
    explicit ModelPrs_OCCOpenGlViewPortImplBackend (const std::shared_ptr<ModelPrs_OCCViewPortImplBackend>& theViewPort);
    ~ModelPrs_OCCOpenGlViewPortImplBackend() override;

    bool AttachToScene (const ModelPrs_Scene& theScene) override;
    bool IsAttachedToScene() const override;
    void DetachFromScene() override;
    bool Initialize() override;
    bool IsInitialized() const override;
    bool GrabToImage (const Base_UTF16String& thePath) override;
    ModelData_PixMap GrabToPixMap() override;
    std::shared_ptr<ModelPrs_ViewCube> ViewCube() const override;
    bool HasAnimation() const override;
    CameraValue Camera() const override;
    bool ProcessEvent (const ModelPrs_ViewPortEvent& theEvent) override;
    void Invalidate() override;
    //! Also binds an OCCT clipping backend to this view port's view.
    bool SetClippingManager (const ModelPrs_ClippingManager& theManager) override;
    //! Also binds an OCCT manipulator backend to this view port (display queues, camera).
    bool SetManipulator (const ModelPrs_Manipulator& theManipulator) override;

    const std::shared_ptr<ModelPrs_OCCViewPortImplBackend>& OCCViewPort() const noexcept { return myViewPort; }

private:
    //! Applies what the next frame would before a grab draws the view.
    void prepareGrab();

private:
    std::shared_ptr<ModelPrs_OCCViewPortImplBackend> myViewPort;
};

}
}

#endif
