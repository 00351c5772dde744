/*
 * Routes input events to the registered handlers by a priority that each handler states per event
 * family. A mouse press or touch begin is offered in descending priority, and the handler that
 * consumes it becomes the grabber, which alone receives the moves or updates and the closing
 * event. Mouse and touch exclude each other: while one has a grabber, a press or begin of the
 * other is ignored. Hover is dispatched anew on each move and remembers its last consumer, whereas
 * wheel events leave no state behind.
 */
#include <movri/ModelPrs_GestureHandlerManager.hxx>

#include <movri/ModelPrs_GestureHandler.hxx>
#include <movri/ModelPrs_HoverEvent.hxx>
#include <movri/ModelPrs_MouseEvent.hxx>
#include <movri/ModelPrs_TouchEvent.hxx>
#include <movri/ModelPrs_WheelEvent.hxx>

#include <algorithm>
#include <vector>

namespace movri {
namespace internal {

namespace {

typedef ModelPrs_GestureHandlerManager::HandlerPtr HandlerPtr;

//! Offers an event to the handlers in descending priority of one family;
//! returns the first handler that consumed it, or null.
template <typename Priority, typename Offer>
HandlerPtr Dispatch (const std::list<HandlerPtr>& theHandlers, Priority thePriority, Offer theOffer)
{
    // Works on a copy that holds its own references, so a handler may add or remove handlers while
    // it is being offered the event.
    std::vector<HandlerPtr> aSorted (theHandlers.begin(), theHandlers.end());
    auto aKey = [&] (const HandlerPtr& theHandler) {
        return theHandler->IsEnabled() ? thePriority (*theHandler) : -1;
    };
    // The stable sort keeps handlers of equal priority in the order they were added.
    std::stable_sort (aSorted.begin(), aSorted.end(),
                      [&] (const HandlerPtr& theA, const HandlerPtr& theB) { return aKey (theA) > aKey (theB); });
    for (const HandlerPtr& aHandler : aSorted) {
        // Asked again here because an earlier handler may have changed this one's state. A
        // priority of -1 means the handler does not take the family: with priorities 5, -1 and 10
        // the event goes to 10, then 5.
        if (!aHandler->IsEnabled() || thePriority (*aHandler) == -1) {
            continue;
        }
        if (theOffer (*aHandler)) {
            return aHandler;
        }
    }
    return HandlerPtr();
}

int HoverKey (const ModelPrs_GestureHandler& theHandler) { return theHandler.HoverPriority(); }
int MouseKey (const ModelPrs_GestureHandler& theHandler) { return theHandler.MousePriority(); }
int TouchKey (const ModelPrs_GestureHandler& theHandler) { return theHandler.TouchPriority(); }
int WheelKey (const ModelPrs_GestureHandler& theHandler) { return theHandler.WheelPriority(); }

//! Whether a handler that loses a stream still takes the family.
bool TakesFamily (const HandlerPtr& theHandler, int (*thePriority) (const ModelPrs_GestureHandler&))
{
    return theHandler && theHandler->IsEnabled() && thePriority (*theHandler) != -1;
}

}

ModelPrs_GestureHandlerManager::ModelPrs_GestureHandlerManager() = default;

ModelPrs_GestureHandlerManager::~ModelPrs_GestureHandlerManager() = default;

void ModelPrs_GestureHandlerManager::AddGestureHandler (const HandlerPtr& theHandler)
{
    // Null is ignored, but a handler added twice is listed twice.
    if (theHandler) {
        myHandlers.push_back (theHandler);
    }
}

void ModelPrs_GestureHandlerManager::RemoveGestureHandler (const HandlerPtr& theHandler)
{
    // Takes out the first matching entry only; an unknown handler changes nothing.
    const auto anIt = std::find (myHandlers.begin(), myHandlers.end(), theHandler);
    if (anIt != myHandlers.end()) {
        myHandlers.erase (anIt);
    }
}

void ModelPrs_GestureHandlerManager::HoverEnterEvent (const ModelPrs_HoverEvent& theEvent)
{
    HandlerPtr aConsumer = Dispatch (myHandlers, HoverKey,
                                     [&] (ModelPrs_GestureHandler& theHandler) { return theHandler.HoverEnterEvent (theEvent); });
    HandlerPtr aPrevious = myHoverHandler;
    // Updated before the leave call below, so that code called from there already finds the new
    // hover handler.
    myHoverHandler = aConsumer;
    // The handler that loses the hover is told so, also when nobody consumed this event, unless it
    // is now disabled or no longer takes hover.
    if (aPrevious != aConsumer && TakesFamily (aPrevious, HoverKey)) {
        aPrevious->HoverLeaveEvent (theEvent);
    }
}

void ModelPrs_GestureHandlerManager::HoverMoveEvent (const ModelPrs_HoverEvent& theEvent)
{
    HandlerPtr aConsumer = Dispatch (myHandlers, HoverKey,
                                     [&] (ModelPrs_GestureHandler& theHandler) { return theHandler.HoverMoveEvent (theEvent); });
    HandlerPtr aPrevious = myHoverHandler;
    myHoverHandler = aConsumer;
    if (aPrevious != aConsumer && TakesFamily (aPrevious, HoverKey)) {
        aPrevious->HoverLeaveEvent (theEvent);
    }
}

void ModelPrs_GestureHandlerManager::HoverLeaveEvent (const ModelPrs_HoverEvent& theEvent)
{
    // Offered by priority like the other hover events, not sent straight to the remembered hover
    // handler.
    Dispatch (myHandlers, HoverKey,
              [&] (ModelPrs_GestureHandler& theHandler) { return theHandler.HoverLeaveEvent (theEvent); });
}

void ModelPrs_GestureHandlerManager::MousePressEvent (const ModelPrs_MouseEvent& theEvent)
{
    // A touch sequence in progress keeps the mouse out until its grabber is gone.
    if (myTouchGrabber) {
        return;
    }
    HandlerPtr aConsumer = Dispatch (myHandlers, MouseKey,
                                     [&] (ModelPrs_GestureHandler& theHandler) { return theHandler.MousePressEvent (theEvent); });
    HandlerPtr aPrevious = myMouseGrabber;
    myMouseGrabber = aConsumer;
    // A further press can go to another handler while a button is held; the old grabber then gets
    // this event as a release, so that it can end its own gesture.
    if (aPrevious != aConsumer && TakesFamily (aPrevious, MouseKey)) {
        aPrevious->MouseReleaseEvent (theEvent);
    }
}

void ModelPrs_GestureHandlerManager::MouseMoveEvent (const ModelPrs_MouseEvent& theEvent)
{
    // A local reference: the grabber may be dropped while it handles the move.
    if (HandlerPtr aGrabber = myMouseGrabber) {
        aGrabber->MouseMoveEvent (theEvent);
    }
}

void ModelPrs_GestureHandlerManager::MouseReleaseEvent (const ModelPrs_MouseEvent& theEvent)
{
    HandlerPtr aGrabber;
    // The swap clears the grabber before the call, so the handler may trigger new events without
    // still being the grabber, while the local reference keeps it alive.
    aGrabber.swap (myMouseGrabber);
    if (aGrabber) {
        aGrabber->MouseReleaseEvent (theEvent);
    }
    // Moves went to the grabber alone during the drag, so the hover is brought up to date at the
    // release position. This happens even without a grabber.
    HoverMoveEvent (ModelPrs_HoverEvent (theEvent.Position(), theEvent.Modifiers()));
}

void ModelPrs_GestureHandlerManager::TouchBeginEvent (const ModelPrs_TouchEvent& theEvent)
{
    // The counterpart of the test in MousePressEvent: no touch sequence starts while the mouse is
    // grabbed.
    if (myMouseGrabber) {
        return;
    }
    HandlerPtr aConsumer = Dispatch (myHandlers, TouchKey,
                                     [&] (ModelPrs_GestureHandler& theHandler) { return theHandler.TouchBeginEvent (theEvent); });
    HandlerPtr aPrevious = myTouchGrabber;
    myTouchGrabber = aConsumer;
    // As with the mouse, a replaced grabber receives a closing event before it loses the stream.
    if (aPrevious != aConsumer && TakesFamily (aPrevious, TouchKey)) {
        aPrevious->TouchEndEvent (theEvent);
    }
}

void ModelPrs_GestureHandlerManager::TouchUpdateEvent (const ModelPrs_TouchEvent& theEvent)
{
    // The local reference keeps the grabber alive if it is dropped during the update.
    if (HandlerPtr aGrabber = myTouchGrabber) {
        aGrabber->TouchUpdateEvent (theEvent);
    }
}

void ModelPrs_GestureHandlerManager::TouchEndEvent (const ModelPrs_TouchEvent& theEvent)
{
    HandlerPtr aGrabber;
    aGrabber.swap (myTouchGrabber);
    if (aGrabber) {
        aGrabber->TouchEndEvent (theEvent);
    }
}

void ModelPrs_GestureHandlerManager::WheelEvent (const ModelPrs_WheelEvent& theEvent)
{
    // The consumer is not remembered, since each wheel event stands alone.
    Dispatch (myHandlers, WheelKey,
              [&] (ModelPrs_GestureHandler& theHandler) { return theHandler.WheelEvent (theEvent); });
}

}
}
