#ifndef _RenderFraming_HeaderFile
#define _RenderFraming_HeaderFile

#include <movri/ModelPrs_CameraPositionType.hxx>
#include <movri/core/ModelData_Direction.hxx>
#include <movri/core/ModelData_Point.hxx>

namespace movri {
class ModelPrs_Scene;
}

//! A camera for ModelPrs_OffscreenViewPort::SetCameraView.
struct RenderCamera
{
    movri::ModelData_Point     Eye;
    movri::ModelData_Point     Target;
    movri::ModelData_Direction Up;
};

//! Share of the image (along its tighter side) that the framed silhouette fills.
constexpr double THE_FRAMING_FILL = 0.94;

//! Frames what the scene shows in an orthographic view of the standard
//! orientation: the silhouette is centred and fills THE_FRAMING_FILL of the
//! image along its tighter side. Content without an extent across the view
//! (a lone point) is centred.
//!
//! The silhouette is measured from geometry, in the view's projection: the
//! mesh vertices of B-rep faces (as the presentations left them), points along
//! edges without faces, the vertices of polygonal sets and, for other kinds,
//! the corners of the node's box; nodes hidden on their path are skipped.
//! Faces and edges whose geometry OCCT cannot evaluate are left out, told in
//! one line of the library's log (level 3).
//! Call it after ModelPrs_Scene::Update and Wait. Renders nothing. False, with
//! the camera untouched, when there is nothing to frame.
bool FrameFromGeometry (const movri::ModelPrs_Scene&       theScene,
                        movri::ModelPrs_CameraPositionType theView,
                        unsigned int                       theWidth,
                        unsigned int                       theHeight,
                        RenderCamera&                      theCamera);

#endif
