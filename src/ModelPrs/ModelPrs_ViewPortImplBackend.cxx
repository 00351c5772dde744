/*
 * Collects what the host and the user ask of a view port as events and hands them to the rendering
 * side one batch per ProcessEvents call. Simple setters compare with the remembered value, store
 * it and post it, while camera requests are checked and posted without being stored. PostEvent
 * appends under a spin lock, then asks the host for an update through the notifyer. ProcessEvents
 * takes the whole queue, merges events as ModelPrs_ViewPortEventPolicy directs and gives the
 * remainder to ProcessEvent. SetParent installs or removes the input handlers, and
 * SynchronizeSettings posts the remembered settings again.
 */
#include <movri/ModelPrs_ViewPortImplBackend.hxx>

#include <movri/ModelPrs_HostCallbackScope.hxx>
#include <movri/ModelPrs_ViewPortInput.hxx>

#include <movri/ModelPrs_ChangeCameraPositionTypeEventImpl.hxx>
#include <movri/ModelPrs_ChangeCameraViewEventImpl.hxx>
#include <movri/ModelPrs_ClippingManagerBackend.hxx>
#include <movri/ModelPrs_ClippingManagerImpl.hxx>
#include <movri/ModelPrs_ExploderImpl.hxx>
#include <movri/ModelPrs_FitBoxEventImpl.hxx>
#include <movri/ModelPrs_ManipulatorBackend.hxx>
#include <movri/ModelPrs_ManipulatorHandler.hxx>
#include <movri/ModelPrs_ManipulatorImpl.hxx>
#include <movri/ModelPrs_OneValueEventImpl.hxx>
#include <movri/ModelPrs_Renderer.hxx>
#include <movri/ModelPrs_RotateToAngleEventImpl.hxx>
#include <movri/ModelPrs_ViewCubeRenderingData.hxx>
#include <movri/ModelPrs_ViewPortEventPolicy.hxx>
#include <movri/ModelPrs_ViewPortImpl.hxx>
#include <movri/ModelPrs_ViewPortNotifyer.hxx>

#include <movri/core/Base_Exception.hxx>

#include <gp.hxx>
#include <gp_Vec.hxx>

#include <cfloat>
#include <cmath>
#include <mutex>
#include <sstream>
#include <string>

namespace movri {
namespace internal {

namespace {

// The squared distance from such a corner to an ordinary one overflows to infinity, which
// IsSameCorner takes as different unless the coordinates are exactly equal.
ModelData_Box InitialSceneBox()
{
    // Finite corners, so that the first real box always differs.
    return ModelData_Box (ModelData_Point (-DBL_MAX, -DBL_MAX, -DBL_MAX), ModelData_Point (DBL_MAX, DBL_MAX, DBL_MAX));
}

ModelPrs_BackgroundStyle DefaultBackground()
{
    // The top colour comes first, then the bottom one. Channels are scaled from 0..255 to 0..1, so
    // 33 becomes about 0.129.
    return ModelPrs_BackgroundStyle (ModelData_Color (33.f / 255.f, 108.f / 255.f, 170.f / 255.f, 0.f),
                                     ModelData_Color (185.f / 255.f, 209.f / 255.f, 230.f / 255.f, 0.f));
}

double SquareDistance (const ModelData_Point& theA, const ModelData_Point& theB)
{
    const double dx = theA.X() - theB.X(), dy = theA.Y() - theB.Y(), dz = theA.Z() - theB.Z();
    return dx * dx + dy * dy + dz * dz;
}

bool IsSameCorner (const ModelData_Point& theA, const ModelData_Point& theB)
{
    // The limit applies to the squared distance, so it stands for 1e-7 in length: corners 5e-8
    // apart give 2.5e-15 and count as the same, corners 2e-7 apart give 4e-14 and do not.
    const double aDist = SquareDistance (theA, theB);
    // Infinite or huge corners: compare exactly rather than through an overflowing distance.
    return (theA.X() == theB.X() && theA.Y() == theB.Y() && theA.Z() == theB.Z())
        || (std::isfinite (aDist) && aDist <= 1e-14);
}

// The reader of a payload casts it back to ModelPrs_OneValueEventImpl of the same T, as ApplyHere
// does for ModelData_Box2d. T is deduced from the argument, so changing the argument's type at a
// call also changes what the reader has to cast to.
template <typename T>
std::shared_ptr<ModelPrs_EventImpl> OneValue (const T& theValue)
{
    return std::make_shared<ModelPrs_OneValueEventImpl<T>> (theValue);
}

bool IsFinite (const ModelData_Point& thePoint)
{
    return std::isfinite (thePoint.X()) && std::isfinite (thePoint.Y()) && std::isfinite (thePoint.Z());
}

// Serves the error messages only. The stream's default precision keeps six significant digits, so
// 1234567 reads as 1.23457e+06.
std::string Text (double theValue)
{
    std::ostringstream aStream;
    aStream << theValue;
    return aStream.str();
}

std::string Text (double theX, double theY)
{
    return "(" + Text (theX) + ", " + Text (theY) + ")";
}

std::string Text (double theX, double theY, double theZ)
{
    return "(" + Text (theX) + ", " + Text (theY) + ", " + Text (theZ) + ")";
}

std::string Text (const ModelData_Point& thePoint) { return Text (thePoint.X(), thePoint.Y(), thePoint.Z()); }

//! Bad input to a camera or view-cube request, refused before anything is
//! posted. The message starts with the front end the host called, so the
//! off-screen view port and an on-screen one each name their own class.
[[noreturn]] void Refuse (const ModelPrs_ViewPortImpl* theParent, const char* theCall, const std::string& theWhat)
{
    // The parent is null before SetParent and again after SetParent (nullptr), and the backend
    // then names itself.
    const char* aClass = theParent != nullptr ? theParent->ClassName() : "ModelPrs_ViewPortImplBackend";
    throw Base_Exception (std::string (aClass) + "::" + theCall + ": " + theWhat);
}

//! A coalescing slot of ProcessEvents. Whether it is set is kept apart from
//! the payload, so a pointer at the window point (0, 0) is a real position.
struct PendingSlot
{
    bool                                isSet = false;
    // Can be empty while isSet is true, in which case AxisOf and AngleOf fall back to the X axis
    // and to 0.
    std::shared_ptr<ModelPrs_EventImpl> payload;

    void Set (const std::shared_ptr<ModelPrs_EventImpl>& thePayload) { isSet = true; payload = thePayload; }
    void Reset() { isSet = false; payload.reset(); }
};

// The cast is unchecked, so call this only for events whose payload is a
// ModelPrs_RotateToAngleEventImpl. A missing payload counts as the X axis, the same axis
// ProcessEvents starts from.
int AxisOf (const std::shared_ptr<ModelPrs_EventImpl>& thePayload)
{
    return thePayload ? static_cast<const ModelPrs_RotateToAngleEventImpl&> (*thePayload).myAxis : ModelPrs_AT_X;
}

// Has the same precondition on the payload type as AxisOf. The 0 for a missing payload makes
// aPassSlot leave out a continued rotation.
double AngleOf (const std::shared_ptr<ModelPrs_EventImpl>& thePayload)
{
    return thePayload ? static_cast<const ModelPrs_RotateToAngleEventImpl&> (*thePayload).myAngle : 0.0;
}

}

// These values are what the setters compare against, so asking a new view port for, say, the
// orthographic projection posts nothing. The renderer learns the starting values through
// SynchronizeSettings.
ModelPrs_ViewPortImplBackend::ModelPrs_ViewPortImplBackend()
    : myForceRedraw (false),
      myTrihedronEnabled (false),
      myGridPlaneEnabled (false),
      myDevicePixelRatio (1.0),
      myAntialiasingMode (ModelPrs_AM_None),
      myLastSceneBox (InitialSceneBox()),
      myBackgroundStyle (DefaultBackground()),
      myProjectionType (ModelPrs_CPT_Orthographic),
      myViewCubeData (std::make_shared<ModelPrs_ViewCubeRenderingData>()),
      myParent (nullptr),
      mySelectionEnabled (true),
      myHighlightEnabled (false),
      myControlMouseButton (ModelPrs_MB_LeftButton),
      myMouseMode (ModelPrs_MOM_Rotation),
      myNotifyer (nullptr),
      myInput (new ModelPrs_ViewPortInput (*this))
{
}

// The backend needs the notifyer to request updates, the input needs it for cursors and the
// context menu. Both keep a plain pointer, so the notifyer has to outlive their use of it.
void ModelPrs_ViewPortImplBackend::SetNotifyer (ModelPrs_ViewPortNotifyer& theNotifyer) noexcept
{
    myNotifyer = &theNotifyer;
    myInput->SetNotifyer (&theNotifyer);
}

// The button is kept here even when the input has no detector yet, because Install asks the
// backend for it when it creates one.
void ModelPrs_ViewPortImplBackend::SetControlMouseButton (ModelPrs_MouseButton theButton)
{
    if (theButton == myControlMouseButton) {
        return;
    }
    myControlMouseButton = theButton;
    myInput->SetControlButton (theButton);
}

// The input turns the mode into a cursor and detector flags. It also asks for the current mode
// when a rubber band is finished, to tell a fit to an area from a selection rectangle.
void ModelPrs_ViewPortImplBackend::SetMouseMode (ModelPrs_MouseMode theMode)
{
    if (theMode == myMouseMode) {
        return;
    }
    myMouseMode = theMode;
    myInput->ApplyMouseMode (theMode);
}

ModelPrs_ViewPortImplBackend::~ModelPrs_ViewPortImplBackend() = default;

ModelPrs_ViewCubeHandlerListener::~ModelPrs_ViewCubeHandlerListener() = default;

ModelPrs_ViewPortNotifyer::~ModelPrs_ViewPortNotifyer() = default;

// This is the renderer's own size, whereas mySize holds what the host last asked for. The two can
// differ until the posted resize has been processed.
ModelPrs_Size ModelPrs_ViewPortImplBackend::Size() const
{
    const ModelPrs_Renderer& aRenderer = Renderer();
    return aRenderer.IsNull() ? ModelPrs_Size() : aRenderer.Size();
}

void ModelPrs_ViewPortImplBackend::OnForceUpdate()
{
    // Raised before the update is requested, so that a host drawing straight from RequestUpdate
    // already finds it set.
    myForceRedraw = true;
    Invalidate();
    DoUpdate();
}

// The change is animated, and a type outside 0..25 is refused with an exception as in a direct
// call.
void ModelPrs_ViewPortImplBackend::OnOrientationChanged (ModelPrs_CameraPositionType theType)
{
    SetCameraPositionType (theType, true);
}

void ModelPrs_ViewPortImplBackend::OnUpdate()
{
    if (ModelPrs_ExploderImpl* anExploder = myExploder.Impl()) {
        // New and moved presentations are exploded too (nothing at value 0).
        anExploder->ForceUpdate();
    }
    Invalidate();
    DoUpdate();
}

// Asks for a frame without raising myForceRedraw, which OnForceUpdate does, and without running
// the exploder, which OnUpdate does.
void ModelPrs_ViewPortImplBackend::RequestRedraw()
{
    Invalidate();
    DoUpdate();
}

bool ModelPrs_ViewPortImplBackend::SetManipulator (const ModelPrs_Manipulator& theManipulator)
{
    if (theManipulator.IsNull()) {
        return false;
    }
    theManipulator.Impl()->SetParentViewPort (myParent);
    return true;
}

// The result is a null handle while no handler is installed, that is before SetParent and after
// the input was uninstalled, so callers test it with IsNull.
ModelPrs_Manipulator ModelPrs_ViewPortImplBackend::Manipulator() const
{
    const std::shared_ptr<ModelPrs_ManipulatorHandler> aHandler = myInput->ManipulatorHandler();
    return aHandler ? aHandler->Manipulator() : ModelPrs_Manipulator (nullptr);
}

void ModelPrs_ViewPortImplBackend::ReleaseManipulator()
{
    const ModelPrs_Manipulator aManipulator = Manipulator();
    if (!aManipulator.IsNull()) {
        aManipulator.Impl()->ReleaseViewPort();
    }
}

void ModelPrs_ViewPortImplBackend::DoUpdate()
{
    // During a frame the request waits until the frame released the scene's lock.
    if (ModelPrs_ViewPortNotifyer* aNotifyer = myNotifyer) {
        // The lambda holds a copy of the pointer and not the backend itself, so a deferred call
        // does not reach back into this object. The notifyer must still exist when the call is
        // finally made.
        ModelPrs_HostCallbackScope::Invoke ([aNotifyer]() { aNotifyer->RequestUpdate(); });
    }
}

void ModelPrs_ViewPortImplBackend::SetParent (ModelPrs_ViewPortImpl* theParent)
{
    // Stored before Install, because Install calls back into SetManipulator, which passes myParent
    // on to the new manipulator.
    myParent = theParent;
    if (theParent == nullptr) {
        // The front end is going: its handlers go with it rather than being
        // installed again without a context.
        myInput->Uninstall();
        return;
    }
    myInput->Install (theParent);
    if (ModelPrs_ExploderImpl* anExploder = myExploder.Impl()) {
        anExploder->SetOwner (*theParent);
    }
    // SetClippingManager leaves the owner alone while there is no parent, so a manager held since
    // before this call receives its owner now.
    SetClippingManager (myClippingManager);
}

bool ModelPrs_ViewPortImplBackend::SetClippingManager (const ModelPrs_ClippingManager& theManager)
{
    if (theManager.IsNull()) {
        return false;
    }
    if (myParent != nullptr) {
        theManager.Impl()->SetOwner (*myParent);
    }
    return true;
}

// The renderer is initialized before the update is requested, so the frame that follows can use
// it. The forced update is requested even without a parent.
void ModelPrs_ViewPortImplBackend::DoInitializeRenderer()
{
    if (myParent != nullptr) {
        myParent->InitializeRenderer();
    }
    OnForceUpdate();
}

// False means either that there is no renderer or that the renderer's own Render returned false.
bool ModelPrs_ViewPortImplBackend::Render()
{
    ModelPrs_Renderer& aRenderer = Renderer();
    return !aRenderer.IsNull() && aRenderer.Render();
}

// The new size is stored before it is posted, so a later SynchronizeSettings can post it again
// without the host's help.
void ModelPrs_ViewPortImplBackend::Resize (const ModelPrs_Size& theSize)
{
    if (theSize == mySize) {
        return;
    }
    mySize = theSize;
    PostEvent (ViewPortEvent_Resize, OneValue (theSize));
}

void ModelPrs_ViewPortImplBackend::SetDevicePixelRatio (double theRatio)
{
    // NaN, infinite, zero and negative ratios are ignored without an exception. The 0.1 step is
    // measured from the last accepted ratio, so small changes can add up: starting at 1.0, 1.06 is
    // ignored, but a following 1.12 is accepted because it lies 0.12 away from 1.0.
    if (!std::isfinite (theRatio) || theRatio <= 0.0 || std::abs (theRatio - myDevicePixelRatio) < 0.1) {
        return;
    }
    myDevicePixelRatio = theRatio;
    PostEvent (ViewPortEvent_DevicePixelRatio, OneValue (theRatio));
}

void ModelPrs_ViewPortImplBackend::SetAntialiasingMode (ModelPrs_AntialiasingMode theMode)
{
    if (theMode == myAntialiasingMode) {
        return;
    }
    myAntialiasingMode = theMode;
    PostEvent (ViewPortEvent_Antialiasing, OneValue (theMode));
}

void ModelPrs_ViewPortImplBackend::SetCameraProjectionType (ModelPrs_CameraProjectionType theType)
{
    if (theType == myProjectionType) {
        return;
    }
    myProjectionType = theType;
    PostEvent (ViewPortEvent_Projection, OneValue (theType));
}

void ModelPrs_ViewPortImplBackend::SetBackgroundStyle (const ModelPrs_BackgroundStyle& theStyle)
{
    if (theStyle.IsNull()) {
        return;
    }
    // A copy, so that a later change through the caller's handle cannot alter
    // a posted payload.
    myBackgroundStyle = ModelPrs_BackgroundStyle (theStyle.TopColor(), theStyle.BottomColor());
    // The payload is built from the argument again and not from myBackgroundStyle, so the member
    // and the queue do not share a handle.
    PostEvent (ViewPortEvent_Background, OneValue (ModelPrs_BackgroundStyle (theStyle.TopColor(), theStyle.BottomColor())));
}

void ModelPrs_ViewPortImplBackend::SetViewCubeStyle (const ModelPrs_ViewCubeStyle& theStyle)
{
    if (theStyle.IsNull()) {
        return;
    }
    // Copied once for the member and once more for the queue, so that changing one style object
    // leaves the other as it was.
    myViewCubeStyle = theStyle.Copy();
    PostEvent (ViewPortEvent_ViewCubeStyle, OneValue (theStyle.Copy()));
}

// Returns the rectangle that ApplyHere stored last. A rectangle just given to SetViewCubeGeometry
// shows up here only after ProcessEvents has run.
const ModelData_Box2d& ModelPrs_ViewPortImplBackend::ViewCubeGeometry() const
{
    return myViewCubeData->myRectangle;
}

void ModelPrs_ViewPortImplBackend::SetViewCubeGeometry (const ModelData_Box2d& theRectangle)
{
    const bool isFinite = std::isfinite (theRectangle.XMin()) && std::isfinite (theRectangle.YMin())
                       && std::isfinite (theRectangle.XMax()) && std::isfinite (theRectangle.YMax());
    if (!isFinite || theRectangle.IsInfinite()) {
        Refuse (myParent, "SetViewCubeGeometry", "the rectangle must be finite (min " + Text (theRectangle.XMin(), theRectangle.YMin())
                                                     + ", max " + Text (theRectangle.XMax(), theRectangle.YMax()) + ")");
    }
    // The shared rendering data is not touched here; ProcessEvents writes the rectangle when it
    // reaches this event.
    PostEvent (ViewPortEvent_ViewCubeRectangle, OneValue (theRectangle));
}

bool ModelPrs_ViewPortImplBackend::ViewCubeEnabled() const
{
    return myViewCubeData->myIsEnabled;
}

// The flag is written directly and no event is queued, so the redraw that PostEvent would have
// requested has to be requested here.
void ModelPrs_ViewPortImplBackend::SetViewCubeEnabled (bool theValue)
{
    if (myViewCubeData->myIsEnabled == theValue) {
        return;
    }
    myViewCubeData->myIsEnabled = theValue;
    myInput->SetViewCubeEnabled (theValue);
    Invalidate();
    DoUpdate();
}

void ModelPrs_ViewPortImplBackend::SetTrihedronEnabled (bool theValue)
{
    if (theValue == myTrihedronEnabled) {
        return;
    }
    myTrihedronEnabled = theValue;
    PostEvent (ViewPortEvent_Trihedron, OneValue (theValue));
}

void ModelPrs_ViewPortImplBackend::SetGridPlaneEnabled (bool theValue)
{
    if (theValue == myGridPlaneEnabled) {
        return;
    }
    myGridPlaneEnabled = theValue;
    PostEvent (ViewPortEvent_GridPlane, OneValue (theValue));
}

// A fit is an action and not a setting, so each call posts, with no comparison against an earlier
// one.
void ModelPrs_ViewPortImplBackend::FitAll (bool theAnimate)
{
    PostEvent (ViewPortEvent_FitAll, OneValue (theAnimate));
}

// IsInfinite is asked first, so an empty box is posted whatever its corners hold. For other boxes
// a NaN or infinite corner is refused before it can reach the camera.
void ModelPrs_ViewPortImplBackend::FitBox (const ModelData_Box& theBox, bool theAnimate)
{
    // The empty (infinite) box is a request that changes nothing.
    if (!theBox.IsInfinite() && (!IsFinite (theBox.MinCorner()) || !IsFinite (theBox.MaxCorner()))) {
        Refuse (myParent, "FitBox", "the box corners must be finite (min " + Text (theBox.MinCorner())
                                        + ", max " + Text (theBox.MaxCorner()) + ")");
    }
    PostEvent (ViewPortEvent_FitBox, std::make_shared<ModelPrs_FitBoxEventImpl> (theBox, theAnimate));
}

void ModelPrs_ViewPortImplBackend::SetCameraPositionType (ModelPrs_CameraPositionType theType, bool theAnimate)
{
    // Any of OCCT's 26 view orientations (the view-cube element ids) is passed on.
    const int aType = static_cast<int> (theType);
    // An enum can carry a value cast from an integer, so both bounds are tested: 0 and 25 pass, -1
    // and 26 are refused.
    if (aType < 0 || aType > 25) {
        Refuse (myParent, "SetCameraPositionType", "camera position type " + std::to_string (aType) + " is out of range 0..25");
    }
    PostEvent (ViewPortEvent_CameraPositionType, std::make_shared<ModelPrs_ChangeCameraPositionTypeEventImpl> (theType, theAnimate));
}

void ModelPrs_ViewPortImplBackend::RotateToAngle (ModelPrs_AxisType theAxis, double theAngle)
{
    const int anAxis = static_cast<int> (theAxis);
    if (anAxis < ModelPrs_AT_X || anAxis > ModelPrs_AT_Z) {
        Refuse (myParent, "RotateToAngle", "axis " + std::to_string (anAxis) + " is out of range 0..2");
    }
    // Zero is a valid angle here. It is left out later only if it ends up pending in the continued
    // rotation slot.
    if (!std::isfinite (theAngle)) {
        Refuse (myParent, "RotateToAngle", "the angle must be finite (angle " + Text (theAngle) + ")");
    }
    PostEvent (ViewPortEvent_RotateToAngle, std::make_shared<ModelPrs_RotateToAngleEventImpl> (theAxis, theAngle));
}

void ModelPrs_ViewPortImplBackend::SetCameraView (const ModelData_Point& theEye, const ModelData_Point& theTarget,
                                                  const ModelData_Direction& theUp, bool theAnimate)
{
    if (!IsFinite (theEye) || !IsFinite (theTarget)) {
        Refuse (myParent, "SetCameraView", "the eye and the target must be finite (eye " + Text (theEye)
                                               + ", target " + Text (theTarget) + ")");
    }
    const gp_Vec aView (theEye.ToOCC(), theTarget.ToOCC());
    // This has to come before the parallel test, because normalizing a vector of zero length
    // raises an exception in OCCT that would not name the bad input.
    if (aView.Magnitude() <= gp::Resolution()) {
        Refuse (myParent, "SetCameraView", "the eye coincides with the target (eye " + Text (theEye)
                                               + ", target " + Text (theTarget) + ")");
    }
    // For unit vectors the cross product's length is the sine of the angle between them, so
    // opposite directions are caught too. Looking from (0, 0, 10) to the origin with up (0, 0, 1)
    // gives 0 and is refused; from (10, 0, 0) the length is 1 and it passes.
    if (aView.Normalized().Crossed (gp_Vec (theUp.ToOCC())).Magnitude() <= 1e-9) {
        Refuse (myParent, "SetCameraView", "the up direction is parallel to the line of sight (up "
                                               + Text (theUp.X(), theUp.Y(), theUp.Z()) + ", eye " + Text (theEye)
                                               + ", target " + Text (theTarget) + ")");
    }
    PostEvent (ViewPortEvent_CameraView, std::make_shared<ModelPrs_ChangeCameraViewEventImpl> (theEye, theTarget, theUp, theAnimate));
}

// A box whose corners both match the last one within tolerance costs nothing, so callers may
// report the scene box repeatedly.
void ModelPrs_ViewPortImplBackend::SetBoundingBox (const ModelData_Box& theBox)
{
    if (IsSameCorner (theBox.MinCorner(), myLastSceneBox.MinCorner())
        && IsSameCorner (theBox.MaxCorner(), myLastSceneBox.MaxCorner())) {
        return;
    }
    myLastSceneBox = theBox;
    // Clipping gets the box at once and not through the queue, provided the manager has a backend.
    if (const std::shared_ptr<ModelPrs_ClippingManagerBackend>& aClipping = myClippingManager.Impl()->Backend()) {
        aClipping->SetBoundingBox (theBox);
    }
    myForceRedraw = true;
    Invalidate();
    DoUpdate();
    PostEvent (ViewPortEvent_SceneBox, OneValue (theBox));
}

// Posts without comparing, since the setters skip unchanged values and a new renderer would
// otherwise not hear of settings that were made earlier or left at their defaults. The styles are
// copied again so that the queue does not share handles with the members.
void ModelPrs_ViewPortImplBackend::SynchronizeSettings()
{
    PostEvent (ViewPortEvent_Projection, OneValue (myProjectionType));
    PostEvent (ViewPortEvent_Antialiasing, OneValue (myAntialiasingMode));
    PostEvent (ViewPortEvent_ViewCubeStyle, OneValue (myViewCubeStyle.Copy()));
    PostEvent (ViewPortEvent_Background, OneValue (ModelPrs_BackgroundStyle (myBackgroundStyle.TopColor(), myBackgroundStyle.BottomColor())));
    PostEvent (ViewPortEvent_Trihedron, OneValue (myTrihedronEnabled));
    PostEvent (ViewPortEvent_GridPlane, OneValue (myGridPlaneEnabled));
    PostEvent (ViewPortEvent_DevicePixelRatio, OneValue (myDevicePixelRatio));
    PostEvent (ViewPortEvent_Resize, OneValue (mySize));
}

void ModelPrs_ViewPortImplBackend::PostEvent (ModelPrs_ViewPortEventCode theCode, const std::shared_ptr<ModelPrs_EventImpl>& thePayload)
{
    {
        // The lock ends with the inner block, before DoUpdate. A host that draws straight from
        // RequestUpdate would otherwise enter ProcessEvents on the same thread and wait for a lock
        // that thread is holding.
        std::lock_guard<ModelPrs_SpinLock> aLock (myQueueLock);
        myQueue.push_back (ModelPrs_ViewPortEvent (theCode, thePayload));
    }
    Invalidate();
    DoUpdate();
}

// The count is exact only while the lock is held; another post or a frame may have changed it by
// the time the caller reads it.
std::size_t ModelPrs_ViewPortImplBackend::QueuedEventCount() const
{
    std::lock_guard<ModelPrs_SpinLock> aLock (myQueueLock);
    return myQueue.size();
}

// Walks the batch in posting order. Events that may be merged wait in a slot where a newer one
// replaces them, so three KeepLatest events for one slot lead to a single ProcessEvent call with
// the third payload. Other events first push out what is waiting if their order relative to it
// matters.
bool ModelPrs_ViewPortImplBackend::ProcessEvents (bool theIsAnimating)
{
    typedef ModelPrs_ViewPortEventPolicy Policy;
    MOVRI_ASSERT_THREAD (myInputAndRenderThread.IsOwnThread(), "a view port's input and frames run on one thread");

    // The gizmo follows its objects when something else moved them.
    const ModelPrs_Manipulator aManipulator = Manipulator();
    // Done before the queue is taken, so that an event posted by this step would still belong to
    // the current batch.
    if (!aManipulator.IsNull() && aManipulator.Impl()->Backend()) {
        aManipulator.Impl()->Backend()->UpdatePosition();
    }

    // The one point where the host's side is handed to the rendering side.
    std::list<ModelPrs_ViewPortEvent> anEvents;
    {
        // Swapping keeps the lock short and leaves myQueue empty. Events posted while this batch
        // is being processed wait for the next call.
        std::lock_guard<ModelPrs_SpinLock> aLock (myQueueLock);
        anEvents.swap (myQueue);
    }

    // The slots are local, so a payload still pending when this method returned would be lost; the
    // passes after the loop prevent that.
    PendingSlot aSlots[Policy::NbSlots];
    // Starts at X in each call and does not carry over. A batch that opens with a continued
    // rotation about Y therefore passes it on directly and does not put it in the slot.
    int aRememberedAxis = ModelPrs_AT_X;
    bool isApplied = false;

    auto aPass = [&] (ModelPrs_ViewPortEventCode theCode, const std::shared_ptr<ModelPrs_EventImpl>& thePayload) {
        // ProcessEvent stands on the left of the operator so that it runs even when isApplied is
        // already true.
        isApplied = ProcessEvent (ModelPrs_ViewPortEvent (theCode, thePayload)) || isApplied;
    };
    auto aPassSlot = [&] (Policy::Slot theSlot) {
        PendingSlot& aSlot = aSlots[theSlot];
        // A continued rotation by no angle changes nothing.
        if (aSlot.isSet && (theSlot != Policy::ContinuedRotationSlot || AngleOf (aSlot.payload) != 0.0)) {
            aPass (Policy::CodeOf (theSlot), aSlot.payload);
        }
        // Cleared whether or not the payload was passed, so a second flush cannot apply it again.
        aSlot.Reset();
    };
    auto aFlush = [&]() {
        for (Policy::Slot aSlot : Policy::FlushOrder) {
            aPassSlot (aSlot);
        }
    };

    for (const ModelPrs_ViewPortEvent& anEvent : anEvents) {
        const Policy aPolicy = Policy::Of (anEvent.Code);
        // A dropped event has no effect at all: it neither flushes nor cancels what is waiting in
        // the slots.
        if (theIsAnimating && aPolicy.myWhileAnimating == Policy::Dropped) {
            continue;
        }
        Policy::Action anAction = aPolicy.myAction;
        // Pending angles replace each other and are not summed. With X remembered, continued
        // rotations X 10 and X 20 leave only 20 in the slot; a Y 5 after them flushes X 20 first
        // and is then passed on itself, because replacing across axes would lose the turn about X.
        if (anAction == Policy::ContinueRotation) {
            anAction = AxisOf (anEvent.Payload) == aRememberedAxis ? Policy::KeepLatest : Policy::FlushThenPass;
        }
        switch (anAction) {
            case Policy::KeepLatest:
                aSlots[aPolicy.mySlot].Set (anEvent.Payload);
                break;
            // Removes what was waiting without applying it, and the cancelling event itself is not
            // passed on either.
            case Policy::CancelSlot:
                aSlots[aPolicy.mySlot].Reset();
                break;
            case Policy::FlushThenPass:
                aFlush();
                // Earlier pending events are still applied, but this one is not. The break leaves
                // the switch only, so the loop goes on and the remembered axis stays as it was.
                if (theIsAnimating && aPolicy.myWhileAnimating == Policy::FlushOnly) {
                    break;
                }
                aPass (anEvent.Code, anEvent.Payload);
                if (aPolicy.myRemembersAxis) {
                    aRememberedAxis = AxisOf (anEvent.Payload);
                }
                break;
            case Policy::ApplyHere:
                ApplyHere (anEvent);
                break;
            case Policy::PassOn:
            // Already replaced by KeepLatest or FlushThenPass above, so this label only completes
            // the switch.
            case Policy::ContinueRotation:
                aPass (anEvent.Code, anEvent.Payload);
                break;
        }
    }

    // Whatever is still pending stands for the end of the frame; a continued
    // rotation is applied too rather than lost.
    aPassSlot (Policy::HoverSlot);
    aFlush();
    // While animating the result is true even for an empty batch. Otherwise at least one
    // ProcessEvent call must have returned true.
    return theIsAnimating || isApplied;
}

// Handles the one code whose data lives in this class; another code or an empty payload changes
// nothing. The cast relies on SetViewCubeGeometry posting a ModelData_Box2d.
void ModelPrs_ViewPortImplBackend::ApplyHere (const ModelPrs_ViewPortEvent& theEvent)
{
    if (theEvent.Code == ViewPortEvent_ViewCubeRectangle && theEvent.Payload) {
        const auto* aRect = static_cast<const ModelPrs_OneValueEventImpl<ModelData_Box2d>*> (theEvent.Payload.get());
        myViewCubeData->myRectangle = aRect->Value();
        myViewCubeData->myIsDirty = true;
    }
}

}
}
