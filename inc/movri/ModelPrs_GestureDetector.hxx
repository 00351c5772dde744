#ifndef _ModelPrs_GestureDetector_HeaderFile
#define _ModelPrs_GestureDetector_HeaderFile

#include <movri/ModelPrs_GestureHandler.hxx>
#include <movri/ModelPrs_MouseButton.hxx>
#include <movri/ModelPrs_TouchEvent.hxx>

#include <movri/core/ModelData_Point2d.hxx>

namespace movri {
namespace internal {

class ModelPrs_GestureDetectorListener;

//! The camera gesture handler of a view port: turns mouse drags into
//! rotation, pan or zoom (by the modifiers: none rotates, exactly Shift zooms,
//! exactly Control pans), clicks into taps, wheels into zooms at a point,
//! one-finger drags into rotations, two fingers into pan, zoom and turn, and
//! drags in rubber-band mode into rectangles. A drag starts once the pointer
//! moved more than 6 logical pixels on either axis.
//!
//! Reports to an explicit listener when one is set, else to the context's
//! view-port backend when that is a ModelPrs_GestureDetectorListener; without
//! either, events are still consumed but nothing is reported.
//! Priorities: hover 3, mouse 1, touch 1, wheel 1. Host input thread only.
class MOVRIVIEW_EXPORT ModelPrs_GestureDetector : public ModelPrs_GestureHandler
{
public:
    //! Drags strictly beyond this many logical pixels on x or y start a gesture.
    static constexpr double DragThreshold = 6.0;

    ModelPrs_GestureDetector();
    ~ModelPrs_GestureDetector() override;

    //! Overrides the listener found through the context (not owned; null to clear).
    void SetListener (ModelPrs_GestureDetectorListener* theListener) noexcept { myListener = theListener; }

    //! The button whose drags become camera gestures (left by default).
    ModelPrs_MouseButton ControlButton() const noexcept { return myControlButton; }
    void SetControlButton (ModelPrs_MouseButton theButton) noexcept { myControlButton = theButton; }

    bool RubberBandMode() const noexcept { return myIsRubberBand; }
    void SetRubberBandMode (bool theValue) noexcept { myIsRubberBand = theValue; }
    bool PanMode() const noexcept { return myIsPanMode; }
    void SetPanMode (bool theValue) noexcept { myIsPanMode = theValue; }

    bool IsDragging() const noexcept { return myIsDragging; }

    int  HoverPriority() const override { return 3; }
    bool HoverEnterEvent (const ModelPrs_HoverEvent& theEvent) override;
    bool HoverMoveEvent (const ModelPrs_HoverEvent& theEvent) override;
    bool HoverLeaveEvent (const ModelPrs_HoverEvent& theEvent) override;

    int  MousePriority() const override { return 1; }
    bool MousePressEvent (const ModelPrs_MouseEvent& theEvent) override;
    bool MouseMoveEvent (const ModelPrs_MouseEvent& theEvent) override;
    bool MouseReleaseEvent (const ModelPrs_MouseEvent& theEvent) override;

    int  TouchPriority() const override { return 1; }
    bool TouchBeginEvent (const ModelPrs_TouchEvent& theEvent) override;
    bool TouchUpdateEvent (const ModelPrs_TouchEvent& theEvent) override;
    bool TouchEndEvent (const ModelPrs_TouchEvent& theEvent) override;

    int  WheelPriority() const override { return 1; }
    bool WheelEvent (const ModelPrs_WheelEvent& theEvent) override;

    //! The zoom factor of a wheel delta: sqrt(2) ^ (int (delta / 8) / 23).
    static double WheelFactor (int theDelta);

private:
    enum GestureKind { GK_None, GK_Zoom, GK_Pan, GK_Rotate };

    ModelPrs_GestureDetectorListener* listener() const;
    GestureKind selectGesture (int theModifiers) const;
    void report (GestureKind theKind, int theState, const ModelData_Point2d& theFrom, const ModelData_Point2d& theTo);
    bool isBeyondThreshold (const ModelData_Point2d& thePoint) const;
    void processTouches (const ModelPrs_TouchEvent& theEvent);
    void reset();

private:
    ModelPrs_MouseButton              myControlButton;
    ModelPrs_TouchEvent::TouchList    myTouches;
    int                               myLastButtons;
    int                               myLastModifiers;
    bool                              myIsDragging;
    bool                              myIsRubberBand;
    bool                              myIsPanMode;
    ModelData_Point2d                 myPressPoint;
    ModelData_Point2d                 myLastPoint;
    double                            myLastCentreX;
    double                            myLastCentreY;
    double                            myLastDistance;
    double                            myLastAngle;
    ModelPrs_GestureDetectorListener* myListener;
};

}
}

#endif
