#ifndef _ModelPrs_GestureDetectorListener_HeaderFile
#define _ModelPrs_GestureDetectorListener_HeaderFile

#include <movri/ModelPrs_GestureState.hxx>
#include <movri/ModelPrs_Macro.hxx>

namespace movri {

class ModelData_Point2d;

namespace internal {

//! Receiver of the camera gestures that ModelPrs_GestureDetector recognises.
//! Points are logical window pixels, origin at the top left. Called on the
//! host's input thread.
class MOVRIVIEW_EXPORT ModelPrs_GestureDetectorListener
{
public:
    virtual ~ModelPrs_GestureDetectorListener();

    virtual void OnMoveTo (ModelPrs_GestureState theState, const ModelData_Point2d& thePoint) = 0;
    virtual void OnUnhighlight (const ModelData_Point2d& thePoint) = 0;
    virtual void OnPan (ModelPrs_GestureState theState, const ModelData_Point2d& theFrom, const ModelData_Point2d& theTo) = 0;
    virtual void OnRotate (ModelPrs_GestureState theState, const ModelData_Point2d& theFrom, const ModelData_Point2d& theTo) = 0;
    virtual void OnZoom (ModelPrs_GestureState theState, const ModelData_Point2d& theFrom, const ModelData_Point2d& theTo) = 0;
    virtual void OnZoomAtPoint (ModelPrs_GestureState theState, const ModelData_Point2d& thePoint, double theFactor) = 0;
    virtual void OnTap (const ModelData_Point2d& thePoint, int theModifiers) = 0;
    virtual void OnContextMenu (const ModelData_Point2d& thePoint, int theModifiers) = 0;
    virtual void OnTurn (ModelPrs_GestureState theState, const ModelData_Point2d& thePoint, double theAngle) = 0;
    //! Two-finger gesture: centre delta (x right, y up), zoom factor, angle delta in degrees.
    virtual void OnGesture (const ModelData_Point2d& theDelta, double theFactor, double theAngle) = 0;
    //! Rubber-band rectangle from theFrom to theTo.
    virtual void OnSelection (ModelPrs_GestureState theState, const ModelData_Point2d& theFrom, const ModelData_Point2d& theTo) = 0;
};

}
}

#endif
