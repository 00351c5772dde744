#ifndef _ModelPrs_GestureHandler_HeaderFile
#define _ModelPrs_GestureHandler_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

namespace movri {
namespace internal {

class ModelPrs_HoverEvent;
class ModelPrs_MouseEvent;
class ModelPrs_TouchEvent;
class ModelPrs_ViewPortImpl;
class ModelPrs_WheelEvent;

//! One handler of a view port's raw input, offered each event family by
//! priority (higher first; -1: the family is not taken). An event operation
//! returns true when it consumed the event. Held by std::shared_ptr; called on
//! the host's input thread. Enabled at construction, no context.
class MOVRIVIEW_EXPORT ModelPrs_GestureHandler
{
public:
    ModelPrs_GestureHandler() noexcept : myIsEnabled (true), myContext (nullptr) {}
    virtual ~ModelPrs_GestureHandler();

    //! The owning view port's front end (not owned; may be null).
    virtual void SetContext (ModelPrs_ViewPortImpl* theContext) { myContext = theContext; }
    virtual bool IsEnabled() const { return myIsEnabled; }

    virtual int  HoverPriority() const = 0;
    virtual bool HoverEnterEvent (const ModelPrs_HoverEvent& theEvent) = 0;
    virtual bool HoverMoveEvent (const ModelPrs_HoverEvent& theEvent) = 0;
    virtual bool HoverLeaveEvent (const ModelPrs_HoverEvent& theEvent) = 0;

    virtual int  MousePriority() const = 0;
    virtual bool MousePressEvent (const ModelPrs_MouseEvent& theEvent) = 0;
    virtual bool MouseMoveEvent (const ModelPrs_MouseEvent& theEvent) = 0;
    virtual bool MouseReleaseEvent (const ModelPrs_MouseEvent& theEvent) = 0;

    virtual int  TouchPriority() const = 0;
    virtual bool TouchBeginEvent (const ModelPrs_TouchEvent& theEvent) = 0;
    virtual bool TouchUpdateEvent (const ModelPrs_TouchEvent& theEvent) = 0;
    virtual bool TouchEndEvent (const ModelPrs_TouchEvent& theEvent) = 0;

    //! -1 by default: wheels are not taken.
    virtual int  WheelPriority() const { return -1; }
    virtual bool WheelEvent (const ModelPrs_WheelEvent&) { return false; }

    void SetEnabled (bool theValue) noexcept { myIsEnabled = theValue; }
    ModelPrs_ViewPortImpl* Context() const noexcept { return myContext; }

private:
    bool                   myIsEnabled;
    ModelPrs_ViewPortImpl* myContext;
};

}
}

#endif
