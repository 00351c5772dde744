#ifndef _ModelPrs_OffscreenViewPortImpl_HeaderFile
#define _ModelPrs_OffscreenViewPortImpl_HeaderFile

#include <movri/ModelPrs_ViewPortImpl.hxx>
#include <movri/core/Base_HandledObject.hxx>

namespace movri {
namespace internal {

//! The view port behind ModelPrs_OffscreenViewPort: attaching initialises,
//! initialisation runs once and switches the view cube off, and the renderer
//! is made on a hidden virtual window.
class ModelPrs_OffscreenViewPortImpl : public Base_HandledObject, public ModelPrs_ViewPortImpl
{
public:
    ModelPrs_OffscreenViewPortImpl() = default;

    bool AttachToScene (const ModelPrs_Scene& theScene) override;
    bool Initialize() override;
    void InitializeRenderer() override;
    //! The public class the host calls: "ModelPrs_OffscreenViewPort".
    const char* ClassName() const override;
};

}
}

#endif
