#ifndef _ModelPrs_ViewCubeHandler_HeaderFile
#define _ModelPrs_ViewCubeHandler_HeaderFile

#include <movri/ModelPrs_MouseGestureHandler.hxx>

#include <memory>

namespace movri {
namespace internal {

class ModelPrs_ViewCube;

//! The view cube's gesture handler, installed by every view port (hover and
//! mouse priority 99, no touch or wheel). It holds a weak reference to the
//! view's cube; picking of cube elements is not part of this build, so it
//! consumes no event and every event goes on to the camera gestures.
class MOVRIVIEW_EXPORT ModelPrs_ViewCubeHandler : public ModelPrs_MouseGestureHandler
{
public:
    ModelPrs_ViewCubeHandler();
    ~ModelPrs_ViewCubeHandler() override;

    void SetViewCube (const std::weak_ptr<ModelPrs_ViewCube>& theCube) { myViewCube = theCube; }
    std::shared_ptr<ModelPrs_ViewCube> ViewCube() const { return myViewCube.lock(); }

    int  HoverPriority() const override { return 99; }
    bool HoverEnterEvent (const ModelPrs_HoverEvent&) override { return false; }
    bool HoverMoveEvent (const ModelPrs_HoverEvent&) override { return false; }
    bool HoverLeaveEvent (const ModelPrs_HoverEvent&) override { return false; }

    int  MousePriority() const override { return 99; }
    bool MousePressEvent (const ModelPrs_MouseEvent&) override { return false; }
    bool MouseMoveEvent (const ModelPrs_MouseEvent&) override { return false; }
    bool MouseReleaseEvent (const ModelPrs_MouseEvent&) override { return false; }

private:
    std::weak_ptr<ModelPrs_ViewCube> myViewCube;
};

}
}

#endif
