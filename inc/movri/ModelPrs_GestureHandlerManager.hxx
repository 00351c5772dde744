#ifndef _ModelPrs_GestureHandlerManager_HeaderFile
#define _ModelPrs_GestureHandlerManager_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <list>
#include <memory>

namespace movri {
namespace internal {

class ModelPrs_GestureHandler;
class ModelPrs_HoverEvent;
class ModelPrs_MouseEvent;
class ModelPrs_TouchEvent;
class ModelPrs_WheelEvent;

//! The ordered gesture handlers of a view port and the routing of raw input
//! to them by priority. Remembers the handler that took the last hover, the
//! current mouse press and the current touch sequence: moves and updates go
//! only to that handler. Each dispatch works on a copy of the list, so a
//! handler may remove itself while it handles an event. Host input thread only.
class MOVRIVIEW_EXPORT ModelPrs_GestureHandlerManager
{
public:
    typedef std::shared_ptr<ModelPrs_GestureHandler> HandlerPtr;

    ModelPrs_GestureHandlerManager();
    virtual ~ModelPrs_GestureHandlerManager();

    //! Appends the handler (null handlers are ignored).
    void AddGestureHandler (const HandlerPtr& theHandler);
    //! Erases the first entry holding the handler; nothing when none does.
    void RemoveGestureHandler (const HandlerPtr& theHandler);
    const std::list<HandlerPtr>& GestureHandlers() const noexcept { return myHandlers; }

    void HoverEnterEvent (const ModelPrs_HoverEvent& theEvent);
    void HoverMoveEvent (const ModelPrs_HoverEvent& theEvent);
    void HoverLeaveEvent (const ModelPrs_HoverEvent& theEvent);
    void MousePressEvent (const ModelPrs_MouseEvent& theEvent);
    void MouseMoveEvent (const ModelPrs_MouseEvent& theEvent);
    void MouseReleaseEvent (const ModelPrs_MouseEvent& theEvent);
    void TouchBeginEvent (const ModelPrs_TouchEvent& theEvent);
    void TouchUpdateEvent (const ModelPrs_TouchEvent& theEvent);
    void TouchEndEvent (const ModelPrs_TouchEvent& theEvent);
    void WheelEvent (const ModelPrs_WheelEvent& theEvent);

    const HandlerPtr& HoverHandler() const noexcept { return myHoverHandler; }
    const HandlerPtr& MouseGrabber() const noexcept { return myMouseGrabber; }

private:
    std::list<HandlerPtr> myHandlers;
    HandlerPtr            myHoverHandler;
    HandlerPtr            myMouseGrabber;
    HandlerPtr            myTouchGrabber;
};

}
}

#endif
