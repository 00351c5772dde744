#ifndef _ModelPrs_ManipulatorHandler_HeaderFile
#define _ModelPrs_ManipulatorHandler_HeaderFile

#include <movri/ModelPrs_Manipulator.hxx>
#include <movri/ModelPrs_MouseGestureHandler.hxx>

#include <movri/core/ModelData_Axis1Placement.hxx>
#include <movri/core/ModelData_Point2d.hxx>

namespace movri {
namespace internal {

class ModelPrs_ManipulatorBackend;

//! The transform gizmo's gesture handler, one per on-screen view port (hover
//! priority 2, mouse priority 3, no touch or wheel), holding the view port's
//! manipulator. Hover moves ask the backend which part the view's hover
//! detection found; a left press on a part starts a drag, each mouse move is a
//! drag step and the release ends it. Pointer positions reach the backend
//! multiplied by the view port's device pixel ratio. Enabled only while the
//! manipulator is attached to a node. Host GUI thread only; takes no lock.
class MOVRIVIEW_EXPORT ModelPrs_ManipulatorHandler : public ModelPrs_MouseGestureHandler
{
public:
    //! Idle, the pointer over a part, dragging.
    enum State
    {
        State_Idle     = 0,
        State_Hovered  = 1,
        State_Dragging = 2
    };

    //! A new manipulator from the backend factory.
    ModelPrs_ManipulatorHandler();
    explicit ModelPrs_ManipulatorHandler (const ModelPrs_Manipulator& theManipulator);
    ~ModelPrs_ManipulatorHandler() override;

    bool IsEnabled() const override;

    int  HoverPriority() const override { return 2; }
    bool HoverEnterEvent (const ModelPrs_HoverEvent& theEvent) override { return HoverMoveEvent (theEvent); }
    bool HoverMoveEvent (const ModelPrs_HoverEvent& theEvent) override;
    bool HoverLeaveEvent (const ModelPrs_HoverEvent& theEvent) override;

    int  MousePriority() const override { return 3; }
    bool MousePressEvent (const ModelPrs_MouseEvent& theEvent) override;
    bool MouseMoveEvent (const ModelPrs_MouseEvent& theEvent) override;
    bool MouseReleaseEvent (const ModelPrs_MouseEvent& theEvent) override;

    const ModelPrs_Manipulator& Manipulator() const noexcept { return myManipulator; }
    State CurrentState() const noexcept { return myState; }
    int DetectedMode() const noexcept { return myDetectedMode; }

private:
    ModelPrs_ManipulatorBackend* backend() const;
    //! The event's position in device pixels.
    ModelData_Point2d devicePosition (const ModelPrs_HoverEvent& theEvent) const;
    //! Invalidate and a host update of the owning view port.
    void requestRedraw() const;
    //! Has the view port detect the part under a press now, then reads the detection as a hover move does.
    void detectNow (const ModelPrs_MouseEvent& theEvent);

private:
    ModelPrs_Manipulator     myManipulator;
    State                    myState;
    int                      myDetectedMode;
    ModelData_Axis1Placement myDetectedAxis;
};

}
}

#endif
