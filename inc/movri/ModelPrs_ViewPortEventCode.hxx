#ifndef _ModelPrs_ViewPortEventCode_HeaderFile
#define _ModelPrs_ViewPortEventCode_HeaderFile

#include <cstdint>

namespace movri {
namespace internal {

//! Codes of the events in a view port's queue. Points are in logical window
//! pixels with the origin at the top left unless said otherwise. The queue's
//! coalescing of each code is ModelPrs_ViewPortImplBackend::ProcessEvents';
//! the effect on the view is ModelPrs_OCCViewPortImplBackend::DispatchEvent's.
//!
//! The type is fixed at 32 bits, so a code that no name covers (22 to 27,
//! anything from a host) is still a well-defined value that is refused.
enum ModelPrs_ViewPortEventCode : std::int32_t
{
    ViewPortEvent_HoverMove          = 1,  //!< point: dynamic highlight under the cursor
    ViewPortEvent_Unhighlight        = 2,  //!< point: clears the dynamic highlight
    ViewPortEvent_PanStart           = 3,  //!< point: the pan's anchor
    ViewPortEvent_PanUpdate          = 4,  //!< point: pans by the whole offset from the anchor
    ViewPortEvent_RotationStart      = 5,  //!< point: the rotation's anchor
    ViewPortEvent_RotationUpdate     = 6,  //!< point
    ViewPortEvent_ZoomStart          = 7,  //!< point: the zoom's anchor
    ViewPortEvent_ZoomUpdate         = 8,  //!< point: zooms by the motion since the previous zoom event
    ViewPortEvent_RotateToAngle      = 9,  //!< axis and angle, from the current camera
    ViewPortEvent_ContinuedRotation  = 10, //!< axis and angle, from the camera of the last RotateToAngle
    ViewPortEvent_Tap                = 11, //!< point and keyboard modifiers: selection
    ViewPortEvent_TouchGesture       = 12, //!< delta (device pixels), zoom factor, angle: wheel, turn, touch
    ViewPortEvent_FitBox             = 13, //!< box and animate flag
    ViewPortEvent_FitArea            = 14, //!< two points and animate flag: the end of a rubber band
    ViewPortEvent_FitAll             = 15, //!< animate flag
    ViewPortEvent_Antialiasing       = 16, //!< ModelPrs_AntialiasingMode
    ViewPortEvent_Projection         = 17, //!< ModelPrs_CameraProjectionType
    ViewPortEvent_CameraPositionType = 18, //!< standard orientation and animate flag
    ViewPortEvent_CameraView         = 19, //!< eye, target, up and animate flag
    ViewPortEvent_GridPlane          = 20, //!< bool
    ViewPortEvent_Trihedron          = 21, //!< bool
    ViewPortEvent_FirstUnused        = 22, //!< 22 to 27 carry nothing and are refused
    ViewPortEvent_LastUnused         = 27,
    ViewPortEvent_Rectangle          = 28, //!< two corners in device pixels, origin at the bottom left: the rubber band
    ViewPortEvent_Background         = 29, //!< ModelPrs_BackgroundStyle
    ViewPortEvent_ViewCubeStyle      = 30, //!< ModelPrs_ViewCubeStyle
    ViewPortEvent_ViewCubeRectangle  = 31, //!< ModelData_Box2d: applied by the queue itself
    ViewPortEvent_Resize             = 32, //!< ModelPrs_Size: applied by the renderer
    ViewPortEvent_SceneBox           = 33, //!< ModelData_Box: grid placement
    ViewPortEvent_DevicePixelRatio   = 34  //!< double
};

}
}

#endif
