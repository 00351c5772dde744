#ifndef _ModelPrs_ViewCubeHandlerListener_HeaderFile
#define _ModelPrs_ViewCubeHandlerListener_HeaderFile

#include <movri/ModelPrs_CameraPositionType.hxx>
#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_Size.hxx>

namespace movri {
namespace internal {

//! What the view-cube handler asks of its view port.
class MOVRIVIEW_EXPORT ModelPrs_ViewCubeHandlerListener
{
public:
    virtual ~ModelPrs_ViewCubeHandlerListener();

    //! The size of the view port's renderer in device pixels.
    virtual ModelPrs_Size Size() const = 0;
    //! Redraw at the next frame even when nothing changed.
    virtual void OnForceUpdate() = 0;
    //! Turn the camera (animated) to the orientation of a clicked cube element.
    virtual void OnOrientationChanged (ModelPrs_CameraPositionType theType) = 0;
};

}
}

#endif
