/*
 * Translates gestures into view port events, cursor changes and context menu requests. Install
 * creates the gesture detector, the view cube handler and the manipulator handler for a parent,
 * and the detector then reports back to this object as its listener. The reporting methods ask the
 * backend whether selection or highlighting is on and post to the backend's queue, where the
 * events wait for a frame. Cursors and menus skip the queue and go straight to the notifyer.
 * Uninstall takes the handlers out again and cuts the detector's link to this object.
 */
#include <movri/ModelPrs_ViewPortInput.hxx>

#include <movri/helpers/ModelPrs_ThreadCheck.hxx>

#include <movri/ModelPrs_Cursor.hxx>
#include <movri/ModelPrs_FitAreaEventImpl.hxx>
#include <movri/ModelPrs_GestureDetector.hxx>
#include <movri/ModelPrs_ManipulatorHandler.hxx>
#include <movri/ModelPrs_OneValueEventImpl.hxx>
#include <movri/ModelPrs_TapEventImpl.hxx>
#include <movri/ModelPrs_TouchGestureEventImpl.hxx>
#include <movri/ModelPrs_TwoPointEventImpl.hxx>
#include <movri/ModelPrs_ViewCubeHandler.hxx>
#include <movri/ModelPrs_ViewPortImplBackend.hxx>
#include <movri/ModelPrs_ViewPortNotifyer.hxx>

#include <movri/core/ModelData_Point2d.hxx>

namespace movri {
namespace internal {

namespace {

// Returns the first handler in the list that is of the wanted type or derived from it, so a second
// one of the same type would not be found. The result is empty when there is none, and callers
// have to test for that.
template <typename Handler>
std::shared_ptr<Handler> FindHandler (const std::list<ModelPrs_GestureHandlerManager::HandlerPtr>& theHandlers)
{
    for (const auto& aHandler : theHandlers) {
        if (std::shared_ptr<Handler> aFound = std::dynamic_pointer_cast<Handler> (aHandler)) {
            return aFound;
        }
    }
    return std::shared_ptr<Handler>();
}

// Null means that the cursor has no resource of its own; DoSetCursor then describes it by its type
// alone. The rubber band and default cursors take that path.
const char16_t* CursorResource (ModelPrs_CursorType theType)
{
    switch (theType) {
        case ModelPrs_CT_Zoom:       return u"cursors/cursor_zoom.cur";
        case ModelPrs_CT_ClosedHand: return u"cursors/cursor_closed_hand.cur";
        case ModelPrs_CT_Rotation:   return u"cursors/cursor_rotate.cur";
        default:                     return nullptr;
    }
}

}

// Only stores the reference. The backend creates this object while its own constructor is still
// running, so nothing may be called on it here.
ModelPrs_ViewPortInput::ModelPrs_ViewPortInput (ModelPrs_ViewPortImplBackend& theBackend)
    : myBackend (theBackend),
      myParent (nullptr),
      myNotifyer (nullptr)
{
}

ModelPrs_ViewPortInput::~ModelPrs_ViewPortInput() = default;

void ModelPrs_ViewPortInput::Install (ModelPrs_ViewPortImpl* theParent)
{
    myParent = theParent;

    myDetector = std::make_shared<ModelPrs_GestureDetector>();
    // The detector is given a plain pointer to this object, which Uninstall has to clear again.
    // Listener, button and context are all set before the detector is added, so it is complete
    // when the first input arrives.
    myDetector->SetListener (this);
    myDetector->SetControlButton (myBackend.ControlMouseButton());
    myDetector->SetContext (theParent);
    AddGestureHandler (myDetector);

    std::shared_ptr<ModelPrs_ViewCubeHandler> aCubeHandler = std::make_shared<ModelPrs_ViewCubeHandler>();
    aCubeHandler->SetContext (theParent);
    AddGestureHandler (aCubeHandler);

    std::shared_ptr<ModelPrs_ManipulatorHandler> aManipulatorHandler = std::make_shared<ModelPrs_ManipulatorHandler>();
    // The manipulator learns its parent view port before its handler gets a context and joins the
    // list. This needs the backend's parent to be set already.
    myBackend.SetManipulator (aManipulatorHandler->Manipulator());
    aManipulatorHandler->SetContext (theParent);
    AddGestureHandler (aManipulatorHandler);
}

void ModelPrs_ViewPortInput::Uninstall()
{
    // A copy of the list, because RemoveGestureHandler changes the original while the loop is
    // walking over it.
    const std::list<HandlerPtr> aHandlers = GestureHandlers();
    for (const HandlerPtr& aHandler : aHandlers) {
        RemoveGestureHandler (aHandler);
    }
    if (myDetector) {
        // Someone else may still hold the detector through its shared pointer. Clearing the
        // listener keeps it from calling this object afterwards.
        myDetector->SetListener (nullptr);
        myDetector.reset();
    }
    myParent = nullptr;
}

// Has no effect before Install, since there is no handler yet to take the cube.
void ModelPrs_ViewPortInput::InitializeViewCubeHandler (const std::shared_ptr<ModelPrs_ViewCube>& theCube)
{
    if (std::shared_ptr<ModelPrs_ViewCubeHandler> aHandler = ViewCubeHandler()) {
        aHandler->SetViewCube (theCube);
    }
}

std::shared_ptr<ModelPrs_ViewCubeHandler> ModelPrs_ViewPortInput::ViewCubeHandler() const
{
    return FindHandler<ModelPrs_ViewCubeHandler> (GestureHandlers());
}

std::shared_ptr<ModelPrs_ManipulatorHandler> ModelPrs_ViewPortInput::ManipulatorHandler() const
{
    return FindHandler<ModelPrs_ManipulatorHandler> (GestureHandlers());
}

// After a known mode at most one of the two flags is on, and rotation is the state with both off.
// Both are written each time so that nothing remains from the mode before. The cursor changes even
// without a detector, and an unknown mode leaves everything as it was.
void ModelPrs_ViewPortInput::ApplyMouseMode (ModelPrs_MouseMode theMode)
{
    const std::shared_ptr<ModelPrs_GestureDetector> aDetector = FindHandler<ModelPrs_GestureDetector> (GestureHandlers());
    switch (theMode) {
        case ModelPrs_MOM_RubberBand:
            DoSetCursor (ModelPrs_CT_RubberBand);
            if (aDetector) {
                aDetector->SetRubberBandMode (true);
                aDetector->SetPanMode (false);
            }
            break;
        case ModelPrs_MOM_Pan:
            DoSetCursor (ModelPrs_CT_Default);
            if (aDetector) {
                aDetector->SetRubberBandMode (false);
                aDetector->SetPanMode (true);
            }
            break;
        case ModelPrs_MOM_Rotation:
            DoSetCursor (ModelPrs_CT_Default);
            if (aDetector) {
                aDetector->SetRubberBandMode (false);
                aDetector->SetPanMode (false);
            }
            break;
        default:
            break;
    }
}

void ModelPrs_ViewPortInput::SetControlButton (ModelPrs_MouseButton theButton)
{
    if (myDetector) {
        myDetector->SetControlButton (theButton);
    }
}

void ModelPrs_ViewPortInput::SetViewCubeEnabled (bool theValue)
{
    if (std::shared_ptr<ModelPrs_ViewCubeHandler> aHandler = ViewCubeHandler()) {
        aHandler->SetEnabled (theValue);
    }
}

void ModelPrs_ViewPortInput::DoSetCursor (ModelPrs_CursorType theType)
{
    // Without a notifyer the request is dropped and not kept for later.
    if (myNotifyer == nullptr) {
        return;
    }
    const char16_t* aResource = CursorResource (theType);
    myNotifyer->SetCursor (aResource == nullptr ? ModelPrs_Cursor (theType)
                                                : ModelPrs_Cursor (theType, Base_UTF16String (aResource)));
}

void ModelPrs_ViewPortInput::DoShowContextMenu (const ModelData_Point2d& thePoint)
{
    if (myNotifyer != nullptr) {
        myNotifyer->ShowContextMenu (thePoint);
    }
}

// Gesture events go through here and not directly to PostEvent, because the thread check is made
// here and PostEvent has none.
void ModelPrs_ViewPortInput::post (ModelPrs_ViewPortEventCode theCode, const std::shared_ptr<ModelPrs_EventImpl>& thePayload)
{
    MOVRI_ASSERT_THREAD (myBackend.InputAndRenderThread().IsOwnThread(), "a view port's input and frames run on one thread");
    myBackend.PostEvent (theCode, thePayload);
}

// The payload is a one-value event holding a ModelData_Point2d, which is the type that readers of
// these codes have to cast to.
void ModelPrs_ViewPortInput::postPoint (ModelPrs_ViewPortEventCode theCode, const ModelData_Point2d& thePoint)
{
    post (theCode, std::make_shared<ModelPrs_OneValueEventImpl<ModelData_Point2d>> (thePoint));
}

// Hovering needs both selection and highlighting to be on. The gesture state is ignored, so a
// start and an update post the same event.
void ModelPrs_ViewPortInput::OnMoveTo (ModelPrs_GestureState, const ModelData_Point2d& thePoint)
{
    if (myBackend.SelectionEnabled() && myBackend.HighlightEnabled()) {
        postPoint (ViewPortEvent_HoverMove, thePoint);
    }
}

// Uses the same condition as OnMoveTo, so while hovering is switched off this posts nothing
// either.
void ModelPrs_ViewPortInput::OnUnhighlight (const ModelData_Point2d& thePoint)
{
    if (myBackend.SelectionEnabled() && myBackend.HighlightEnabled()) {
        postPoint (ViewPortEvent_Unhighlight, thePoint);
    }
}

//! A drag gesture as events and cursors: the start shows the gesture's cursor
//! and posts the start code at the first point; each update posts the update
//! code at the current point; the finish brings the default cursor back and,
//! when the gesture wants it, posts the update code at the last point.
struct ModelPrs_ViewPortInput::DragGesture
{
    ModelPrs_CursorType        myCursor;
    ModelPrs_ViewPortEventCode myStart;
    ModelPrs_ViewPortEventCode myUpdate;
    bool                       myFinishPosts;
};

namespace {

typedef ModelPrs_ViewPortInput::DragGesture DragGesture;

// A release can lie beyond the last update, so pan and zoom post it as well. With updates at x =
// 10 and 20 and a release at 23, a pan ends at 23 while a rotation stays at 20.
constexpr DragGesture THE_PAN      { ModelPrs_CT_ClosedHand, ViewPortEvent_PanStart,      ViewPortEvent_PanUpdate,      true };
// The rotation already stands at the last update.
constexpr DragGesture THE_ROTATION { ModelPrs_CT_Rotation,   ViewPortEvent_RotationStart, ViewPortEvent_RotationUpdate, false };
constexpr DragGesture THE_ZOOM     { ModelPrs_CT_Zoom,       ViewPortEvent_ZoomStart,     ViewPortEvent_ZoomUpdate,     true };

}

// The start uses the point where the gesture began and the later states use the current one. If a
// drag begins at x = 100 and is recognized at 106, the start event still says 100, so the first
// update covers the whole distance.
void ModelPrs_ViewPortInput::onDrag (const DragGesture& theGesture, ModelPrs_GestureState theState,
                                     const ModelData_Point2d& theFrom, const ModelData_Point2d& theTo)
{
    switch (theState) {
        case ModelPrs_GS_Start:
            DoSetCursor (theGesture.myCursor);
            postPoint (theGesture.myStart, theFrom);
            break;
        case ModelPrs_GS_Update:
            postPoint (theGesture.myUpdate, theTo);
            break;
        case ModelPrs_GS_Finish:
            // Comes before the check on the last event, so a rotation gets the default cursor back
            // too although it posts nothing here.
            DoSetCursor (ModelPrs_CT_Default);
            if (theGesture.myFinishPosts) {
                postPoint (theGesture.myUpdate, theTo);
            }
            break;
    }
}

void ModelPrs_ViewPortInput::OnPan (ModelPrs_GestureState theState, const ModelData_Point2d& theFrom,
                                    const ModelData_Point2d& theTo)
{
    onDrag (THE_PAN, theState, theFrom, theTo);
}

void ModelPrs_ViewPortInput::OnRotate (ModelPrs_GestureState theState, const ModelData_Point2d& theFrom,
                                       const ModelData_Point2d& theTo)
{
    onDrag (THE_ROTATION, theState, theFrom, theTo);
}

void ModelPrs_ViewPortInput::OnZoom (ModelPrs_GestureState theState, const ModelData_Point2d& theFrom,
                                     const ModelData_Point2d& theTo)
{
    onDrag (THE_ZOOM, theState, theFrom, theTo);
}

void ModelPrs_ViewPortInput::OnZoomAtPoint (ModelPrs_GestureState, const ModelData_Point2d&, double theFactor)
{
    // No shift and no angle, so only the factor acts. The point the gesture reported is not passed
    // on.
    post (ViewPortEvent_TouchGesture, std::make_shared<ModelPrs_TouchGestureEventImpl> (ModelData_Point2d (0.0, 0.0), theFactor, 0.0));
}

void ModelPrs_ViewPortInput::OnTurn (ModelPrs_GestureState, const ModelData_Point2d&, double theAngle)
{
    // A factor of 1.0 leaves the size alone, so only the angle acts.
    post (ViewPortEvent_TouchGesture, std::make_shared<ModelPrs_TouchGestureEventImpl> (ModelData_Point2d (0.0, 0.0), 1.0, theAngle));
}

// Shift, factor and angle travel in one event, so they are applied together and not as three
// separate steps.
void ModelPrs_ViewPortInput::OnGesture (const ModelData_Point2d& theDelta, double theFactor, double theAngle)
{
    post (ViewPortEvent_TouchGesture, std::make_shared<ModelPrs_TouchGestureEventImpl> (theDelta, theFactor, theAngle));
}

// With selection off a tap is dropped here and does not reach the queue. The modifiers are passed
// on as they came.
void ModelPrs_ViewPortInput::OnTap (const ModelData_Point2d& thePoint, int theModifiers)
{
    if (myBackend.SelectionEnabled()) {
        post (ViewPortEvent_Tap, std::make_shared<ModelPrs_TapEventImpl> (thePoint, theModifiers));
    }
}

void ModelPrs_ViewPortInput::OnContextMenu (const ModelData_Point2d& thePoint, int theModifiers)
{
    // A click with any modifier held opens no menu.
    if (theModifiers == 0) {
        DoShowContextMenu (thePoint);
    }
}

void ModelPrs_ViewPortInput::OnSelection (ModelPrs_GestureState theState, const ModelData_Point2d& theFrom,
                                          const ModelData_Point2d& theTo)
{
    // In rubber band mode only the finished band becomes a fit request, with its points passed on
    // unconverted. Until then, and for every state in the other modes, the band is posted as a
    // rectangle.
    if (theState == ModelPrs_GS_Finish && myBackend.CurrentMouseMode() == ModelPrs_MOM_RubberBand) {
        post (ViewPortEvent_FitArea, std::make_shared<ModelPrs_FitAreaEventImpl> (theFrom, theTo, true));
        return;
    }
    // The rubber band is drawn in device pixels from the bottom left.
    const double aRatio = myBackend.DevicePixelRatio();
    // The height comes from the renderer and is not multiplied by the ratio, so it has to be in
    // device pixels already for the subtraction below to hold.
    const double aHeight = static_cast<double> (myBackend.Size().Height());
    // The points are scaled first and then flipped in Y. With a ratio of 2 and a height of 1200,
    // the point (100, 50) becomes (200, 1100).
    const ModelData_Point2d aFirst (aRatio * theFrom.X(), aHeight - aRatio * theFrom.Y());
    const ModelData_Point2d aSecond (aRatio * theTo.X(), aHeight - aRatio * theTo.Y());
    post (ViewPortEvent_Rectangle, std::make_shared<ModelPrs_TwoPointEventImpl> (aFirst, aSecond));
}

}
}
