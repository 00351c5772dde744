#ifndef _ModelPrs_OffscreenViewPort_HeaderFile
#define _ModelPrs_OffscreenViewPort_HeaderFile

#include <movri/ModelPrs_AntialiasingMode.hxx>
#include <movri/ModelPrs_AxisType.hxx>
#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_CameraPositionType.hxx>
#include <movri/ModelPrs_CameraProjectionType.hxx>
#include <movri/ModelPrs_ClippingManager.hxx>
#include <movri/ModelPrs_Exploder.hxx>
#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_ViewCubeStyle.hxx>
#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_Box2d.hxx>
#include <movri/core/ModelData_Direction.hxx>
#include <movri/core/ModelData_PixMap.hxx>
#include <movri/core/ModelData_Point.hxx>

namespace movri {

class ModelPrs_Scene;

//! Renders a scene without a host window, into an image file or a pixmap.
//!
//! The first AttachToScene attaches and initialises (a hidden virtual window
//! and its OpenGL context on the X display named by $DISPLAY; the view cube is
//! switched off). Settings, fits and camera changes are queued and take effect
//! in the next rendered frame, which both grabs render first; camera changes
//! are never animated. A grab right after ModelPrs_Scene::Update needs
//! ModelPrs_Scene::Wait first. The image is 64 x 64 until Resize.
//!
//! @code
//!   ModelPrs_OffscreenViewPort aViewPort;
//!   aViewPort.Resize (800, 600);
//!   aViewPort.AttachToScene (aScene);   // false (and a log line) without X display
//!   aScene.Update(); aScene.Wait();
//!   aViewPort.FitAll();
//!   aViewPort.GrabToImage ("model.png");
//! @endcode
//!
//! Copies share one view port; the last copy destroys it and detaches it from
//! its scene. Every call on a nullified handle, and every camera or size value
//! out of range, not finite or degenerate, throws Base_Exception naming the call
//! (an unknown projection type means perspective, an unknown antialiasing mode
//! none).
//! Not thread-safe: use one thread.
class MOVRIVIEW_EXPORT ModelPrs_OffscreenViewPort : public Base_PublicObject
{
public:
    ModelPrs_OffscreenViewPort();

    //! Attaches and, the first time, initialises. False for a second attach
    //! (to any scene), for a null scene and when initialisation fails (logged,
    //! or rethrown as Base_Exception when the core setting asks for it).
    bool AttachToScene (const ModelPrs_Scene& theScene);

    //! The image size in pixels for the next frame; neither may be 0 nor,
    //! once a view port was attached in the process, larger than the OpenGL
    //! implementation renders (its maximum renderbuffer and viewport size;
    //! the message gives the limit). A size set before the first attachment
    //! and found too large then is logged as an error, and the grabs fail.
    void Resize (unsigned int theWidth, unsigned int theHeight);

    //! Renders one frame and writes it to the file (PNG, JPEG, BMP... by
    //! extension). False for an empty path, before attaching, when the scene
    //! is gone or writing fails.
    bool GrabToImage (const Base_UTF16String& thePath);
    //! Renders one frame and reads it into an RGBA pixmap (rows from the top)
    //! of the current size; a null pixmap before attaching or when the scene is gone.
    ModelData_PixMap GrabToPixMap();

    void FitAll();
    //! Fits the box (finite corners; the empty box is accepted).
    void FitBox (const ModelData_Box& theBox);
    //! One of OCCT's 26 view orientations (0 to 25; the view-cube element ids).
    void SetCameraPositionType (ModelPrs_CameraPositionType theType);
    //! Finite eye and target apart from each other, up not along the line of sight.
    void SetCameraView (const ModelData_Point& theEye, const ModelData_Point& theTarget, const ModelData_Direction& theUp);
    //! Turns the camera by a finite angle in radians about an axis.
    void RotateToAngle (ModelPrs_AxisType theAxis, double theAngle);

    //! Eye, target and up of the camera as the last frame left it.
    void Camera (ModelData_Point& theEye, ModelData_Point& theTarget, ModelData_Direction& theUp) const;

    const ModelPrs_BackgroundStyle& BackgroundStyle() const;
    //! The style is copied; later changes to it need another call.
    void SetBackgroundStyle (const ModelPrs_BackgroundStyle& theStyle);
    const ModelPrs_ViewCubeStyle& ViewCubeStyle() const;
    void SetViewCubeStyle (const ModelPrs_ViewCubeStyle& theStyle);
    const ModelData_Box2d& ViewCubeGeometry() const;
    //! A finite rectangle in logical pixels.
    void SetViewCubeGeometry (const ModelData_Box2d& theRectangle);
    bool ViewCubeEnabled() const;
    void SetViewCubeEnabled (bool theValue);
    ModelPrs_CameraProjectionType CameraProjectionType() const;
    void SetCameraProjectionType (ModelPrs_CameraProjectionType theType);
    ModelPrs_AntialiasingMode AntialiasingMode() const;
    void SetAntialiasingMode (ModelPrs_AntialiasingMode theMode);
    bool TrihedronEnabled() const;
    void SetTrihedronEnabled (bool theValue);
    bool GridPlaneEnabled() const;
    void SetGridPlaneEnabled (bool theValue);

    //! The view port's exploded view (a handle sharing the view port's own
    //! exploder); its value moves what the attached scene shows.
    ModelPrs_Exploder Exploder() const;
    //! The view port's clipping planes (a handle sharing its own manager).
    ModelPrs_ClippingManager ClippingManager() const;
};

}

#endif
