// movri_viewer [--glx] [--frames N] [--screenshot FILE] [--] [model.brep | model.rle | model.stl]
//
// Shows a B-rep or STL file, or the demo assembly, in an X11 window; files
// are read and shown as the render example does, with the same messages.
// Mouse: left drag rotates, Shift+drag zooms, Ctrl+drag pans, click selects
// (Ctrl+click toggles), wheel zooms; the navigation cube in the top left
// corner lights up under the pointer and a click on one of its faces, edges
// or corners turns the camera to look at it. Keys: f fit all, 0 isometric, 1-6 right,
// back, top, left, front, bottom, c toggles a clipping plane through the
// model's centre, r rubber-band zoom (one drag), p pan mode, o rotation mode,
// g attaches the transform gizmo to the selected node (or detaches it when
// nothing is selected): drag an arrow to move the node, a ring to turn it;
// q or Escape quits. With --glx the viewer renders through its own GLX
// context and copies each frame with DrawFboToCurrentFbo; otherwise the
// library owns the context and DrawFboToScreen presents the frame.
// --frames N stops after N frames (for scripted runs), --screenshot writes
// the last frame to an image file. The exit status is 0 after q, Escape or
// the frames, 1 when the model cannot be shown or the screenshot not
// written, 2 for bad arguments.

#include "DemoModel.hxx"
#include "RenderImageWriter.hxx"
#include "RenderJob.hxx"
#include "RenderOptions.hxx"

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_ClippingManager.hxx>
#include <movri/ModelPrs_ClippingPlane.hxx>
#include <movri/ModelPrs_Cursor.hxx>
#include <movri/ModelPrs_HoverEvent.hxx>
#include <movri/ModelPrs_KeyboardModifier.hxx>
#include <movri/ModelPrs_Manipulator.hxx>
#include <movri/ModelPrs_MouseEvent.hxx>
#include <movri/ModelPrs_OpenGlRenderer.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SceneNodeFactory.hxx>
#include <movri/ModelPrs_SceneNodeFactoryParameters.hxx>
#include <movri/ModelPrs_Selection.hxx>
#include <movri/ModelPrs_SelectionChangesObserver.hxx>
#include <movri/ModelPrs_SelectionManager.hxx>
#include <movri/ModelPrs_SelectionVisitor.hxx>
#include <movri/ModelPrs_ViewPortImpl.hxx>
#include <movri/ModelPrs_ViewPortNotifyer.hxx>
#include <movri/ModelPrs_WheelEvent.hxx>
#include <movri/ModelPrs_WindowContext.hxx>
#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Axis3Placement.hxx>
#include <movri/core/ModelData_Plane.hxx>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>

// X11 and GLX define None, Bool, Status and friends: keep them last.
#define GL_GLEXT_PROTOTYPES
#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

using namespace movri;
using namespace movri::internal;

namespace {

// The window is created at this size and the view port first resized to it. Later sizes come from
// ConfigureNotify events.
const int THE_WIDTH = 800, THE_HEIGHT = 600;

const char* const THE_NAME = "movri_viewer";

//! Exit statuses of the viewer.
enum ViewerExitStatus
{
    ViewerExit_Done        = 0,
    ViewerExit_Failed      = 1,  //!< no display, the model cannot be shown, the screenshot not written
    ViewerExit_BadArgument = 2
};

//! Digits a --frames value may have.
constexpr std::size_t THE_FRAMES_DIGITS = 9;

//! What the viewer is asked to do.
struct ViewerOptions
{
    bool        IsGlx = false;
    long        MaxFrames = -1;  //!< -1: until q or Escape
    std::string Model;           //!< empty: the demo model
    std::string Screenshot;
};

void PrintViewerUsage (std::ostream& theStream)
{
    theStream << "usage: movri_viewer [--glx] [--frames N] [--screenshot FILE] [--] [model.brep|model.rle|model.stl]\n"
                 "Shows the model file (or, without one, the demo model) in a window; q or Escape quits.\n"
                 "  --glx         render through the viewer's own GLX context\n"
                 "  --frames N    stop after N frames, N from 1 (for scripted runs)\n"
                 "  --screenshot  write the last frame to an image file (PNG, JPEG, BMP... by extension)\n"
                 "  --help, -h    this text\n"
                 "  --            the next argument is the model file, even one starting with \"-\"\n"
                 "Exit status: 0 when done, 1 when the model cannot be shown or the screenshot\n"
                 "not written, 2 for bad arguments.\n";
}

//! A --frames value: 1 or more, in digits.
bool ParseFrames (const std::string& theText, long& theFrames)
{
    // Nine digits give at most 999999999, which fits even a 32-bit long, so atol cannot overflow.
    // Leading zeros count as digits too, so "0000000001" is refused.
    if (!IsDecimalDigits (theText) || theText.size() > THE_FRAMES_DIGITS) {
        return false;
    }
    theFrames = std::atol (theText.c_str());
    // "0" passes the digit check and is refused here. By then theFrames has been overwritten,
    // which does no harm as the caller gives up on false.
    return theFrames >= 1;
}

// The parser itself prints only error messages; the usage text is left to main for both Help and
// Bad.
enum class ViewerArguments { Run, Help, Bad };

//! Parses the whole command line before anything runs; a bad argument is
//! told on theErrors.
ViewerArguments ParseViewerArguments (int theArgc, char** theArgv, ViewerOptions& theOptions, std::ostream& theErrors)
{
    // Help is only remembered here, so a bad argument after --help still gives Bad. Once "--" has
    // set isModelOnly it stays set, and every later argument is taken as a model path.
    bool isHelp = false, isModelOnly = false;
    for (int i = 1; i < theArgc; ++i) {
        const std::string anArg = theArgv[i];
        const bool hasValue = i + 1 < theArgc;
        // An empty argument also goes this way, so ModelArgumentError decides about it instead of
        // the option branches.
        if (isModelOnly || anArg.empty() || anArg[0] != '-') {
            // The second argument is true only while no model is stored, which lets the callee
            // refuse a second file.
            const std::string anError = ModelArgumentError (anArg, theOptions.Model.empty());
            if (!anError.empty()) {
                theErrors << THE_NAME << ": " << anError << "\n";
                return ViewerArguments::Bad;
            }
            theOptions.Model = anArg;
        } else if (anArg == "--") {
            isModelOnly = true;
        } else if (anArg == "--help" || anArg == "-h") {
            isHelp = true;
        } else if (anArg == "--glx") {
            theOptions.IsGlx = true;
        } else if (anArg == "--frames" && hasValue) {
            // The next argument is taken as the value whatever it looks like, so "--frames -5" is
            // refused as a number and not read as an option.
            if (!ParseFrames (theArgv[++i], theOptions.MaxFrames)) {
                theErrors << THE_NAME << ": --frames wants a whole number from 1, got \"" << theArgv[i] << "\"\n";
                return ViewerArguments::Bad;
            }
        } else if (anArg == "--screenshot" && hasValue) {
            theOptions.Screenshot = theArgv[++i];
            // Checked while parsing, so an image format that cannot be written is reported before
            // a window opens and not after the session.
            const std::string anError = ImageFormatError ("--screenshot", theOptions.Screenshot);
            if (!anError.empty()) {
                theErrors << THE_NAME << ": " << anError << "\n";
                return ViewerArguments::Bad;
            }
        } else {
            // Also reached by --frames or --screenshot as the last argument, since hasValue is
            // then false.
            theErrors << THE_NAME << ": unknown or incomplete option \"" << anArg << "\"\n";
            return ViewerArguments::Bad;
        }
    }
    return isHelp ? ViewerArguments::Help : ViewerArguments::Run;
}

// Receives the view port's callbacks. It does no drawing itself: it leaves a flag that the main
// loop reads and clears.
class Notifyer : public ModelPrs_ViewPortNotifyer
{
public:
    // Only sets the flag, so several requests between two passes of the main loop lead to a single
    // frame.
    void RequestUpdate() override { myIsUpdateRequested = true; }
    void SetCursor (const ModelPrs_Cursor& theCursor) override
    {
        // The cursor is reported on the standard output and not set on the X window.
        std::printf ("cursor %d %s\n", static_cast<int> (theCursor.Type()), theCursor.Resource().ToUTF8().c_str());
    }
    void ShowContextMenu (const ModelData_Point2d&) override {}
    // Starts true so that the first pass of the loop draws a frame before any event has asked for
    // one.
    bool myIsUpdateRequested = true;
};

// Prints the size of each new selection made through the scene and keeps its first node, which the
// g key in main hands to the gizmo.
class SelectionPrinter : public ModelPrs_SelectionChangesObserver
{
public:
    void SelectionChangedByScene (const ModelPrs_Selection& theCurrent, const ModelPrs_Selection&,
                                  const ModelPrs_Selection&) override
    {
        // A new counter for each change starts at zero with a null node, so an empty selection
        // also resets myLastSelected to null and g then detaches the gizmo.
        Counter aCounter;
        theCurrent.Accept (aCounter);
        std::printf ("selection: %d node(s)\n", aCounter.myCount);
        myLastSelected = aCounter.myFirst;
    }

    //! The first node of the last selection (null when nothing is selected).
    ModelPrs_SceneNode myLastSelected;
    // Selection changes reported this way are not printed and leave myLastSelected as it was.
    void SelectionChangedByManager (const ModelPrs_Selection&, const ModelPrs_Selection&, const ModelPrs_Selection&) override {}

private:
    struct Counter : public ModelPrs_SelectionVisitor
    {
        // Forwards to the overload below, so a node visited with a list of shapes counts as one
        // node however many shapes it has.
        void Visit (const ModelPrs_SceneNode& theNode, const ModelData_ShapeList&) override { Visit (theNode); }
        void Visit (const ModelPrs_SceneNode& theNode) override
        {
            // The count is compared before it is raised: the first visit sees 0 and stores its
            // node, later visits only count. After three nodes myCount is 3 and myFirst is the
            // first one visited.
            if (myCount++ == 0) {
                myFirst = theNode;
            }
        }
        int                myCount = 0;
        ModelPrs_SceneNode myFirst;
    };
};

// Ties the library's view port to the X window made in main, and keeps the OpenGL renderer within
// reach of the main loop, which presents the frames.
class ViewerViewPort : public ModelPrs_ViewPortImpl
{
public:
    ViewerViewPort (ModelPrs_ViewPortNotifyer& theNotifyer, ::Window theWindow, GLXContext theContext)
        : ModelPrs_ViewPortImpl (theNotifyer), myWindow (theWindow), myContext (theContext) {}

    void InitializeRenderer() override
    {
        ModelPrs_OpenGlRenderer aRenderer { ModelPrs_OpenGlRenderer::initialized() };
        // An X window is an integer id, hence the cast to a pointer type. The context is null
        // unless --glx was given.
        aRenderer.Initialize (ModelPrs_WindowContext (reinterpret_cast<void*> (myWindow), myContext));
        Renderer() = aRenderer;
        // Kept under its concrete type because the main loop calls DrawFboToCurrentFbo or
        // DrawFboToScreen on it.
        myGlRenderer = aRenderer;
    }

    ModelPrs_OpenGlRenderer myGlRenderer;

private:
    ::Window   myWindow;
    // Not owned: main creates the context and destroys it after the view port is gone.
    GLXContext myContext;
};

//! The model of thePath, read as the render example reads it (the same
//! messages), or the demo model without a path.
ModelData_Model LoadModel (const std::string& thePath)
{
    // Called inside main's try block, so an exception from reading ends as a message and status 1.
    return thePath.empty() ? test::MakeDemoModel() : ReadRenderModel (thePath);
}

// Translates the modifier bits of an X event. The flags add up, so Shift and Ctrl held together
// give both; other bits, such as those of held buttons, are ignored. Mod1 is taken as Alt.
ModelPrs_KeyboardModifier ModifiersOf (unsigned int theState)
{
    int aModifiers = 0;
    if (theState & ShiftMask) { aModifiers |= ModelPrs_KM_ShiftModifier; }
    if (theState & ControlMask) { aModifiers |= ModelPrs_KM_ControlModifier; }
    if (theState & Mod1Mask) { aModifiers |= ModelPrs_KM_AltModifier; }
    return static_cast<ModelPrs_KeyboardModifier> (aModifiers);
}

// Gives the buttons held during a motion event, possibly several at once. X numbers the middle
// button 2 and the right one 3.
ModelPrs_MouseButton ButtonsOf (unsigned int theState)
{
    int aButtons = 0;
    if (theState & Button1Mask) { aButtons |= ModelPrs_MB_LeftButton; }
    if (theState & Button3Mask) { aButtons |= ModelPrs_MB_RightButton; }
    if (theState & Button2Mask) { aButtons |= ModelPrs_MB_MiddleButton; }
    return static_cast<ModelPrs_MouseButton> (aButtons);
}

// Gives the one button that a press or release is about. ButtonsOf would not do there, because the
// state in an X event is that from just before it: a press does not yet contain its own button.
ModelPrs_MouseButton ButtonOf (unsigned int theButton)
{
    switch (theButton) {
        case Button1: return ModelPrs_MB_LeftButton;
        case Button2: return ModelPrs_MB_MiddleButton;
        case Button3: return ModelPrs_MB_RightButton;
        // Reached by extra buttons, for example number 8. The main loop handles 4 and 5 as the
        // wheel when they are pressed.
        default:      return ModelPrs_MB_NoButton;
    }
}

}

// Runs in a fixed order: arguments, screenshot folder, X window, optional GLX context, scene and
// view port, event loop, screenshot, teardown. Failures inside the try block only set the status,
// so the teardown below still runs.
int main (int theArgc, char** theArgv)
{
    ViewerOptions anOptions;
    switch (ParseViewerArguments (theArgc, theArgv, anOptions, std::cerr)) {
        case ViewerArguments::Help:
            PrintViewerUsage (std::cout);
            return ViewerExit_Done;
        case ViewerArguments::Bad:
            PrintViewerUsage (std::cerr);
            return ViewerExit_BadArgument;
        case ViewerArguments::Run:
            break;
    }
    const bool isGlx = anOptions.IsGlx;
    const long aMaxFrames = anOptions.MaxFrames;
    // A reference into anOptions, which lives until main returns.
    const std::string& aPath = anOptions.Model;
    const std::string& aScreenshot = anOptions.Screenshot;
    // Before any work: where the screenshot goes.
    const std::string aFolderError = aScreenshot.empty() ? std::string() : OutputFolderError (aScreenshot);
    // The arguments themselves were well formed, so this ends with the failure status and not the
    // one for bad arguments.
    if (!aFolderError.empty()) {
        std::fprintf (stderr, "%s: %s\n", THE_NAME, aFolderError.c_str());
        return ViewerExit_Failed;
    }

    // A null name makes Xlib use the DISPLAY environment variable.
    Display* aDisplay = XOpenDisplay (nullptr);
    if (aDisplay == nullptr) {
        std::fprintf (stderr, "movri_viewer: cannot open the X display (is an X server running? try xvfb-run -a)\n");
        return ViewerExit_Failed;
    }
    // Flags such as GLX_RGBA stand alone, sizes are followed by their number, and the 0 ends the
    // list. The sizes are minimums: 8 bits for each colour, 24 for depth and 8 for stencil.
    int anAttributes[] = { GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8,
                           GLX_DEPTH_SIZE, 24, GLX_STENCIL_SIZE, 8, 0 };
    XVisualInfo* aVisual = glXChooseVisual (aDisplay, DefaultScreen (aDisplay), anAttributes);
    if (aVisual == nullptr) {
        std::fprintf (stderr, "movri_viewer: no RGBA double-buffered visual\n");
        return ViewerExit_Failed;
    }
    XSetWindowAttributes aWindowAttributes {};
    // The chosen visual may differ from the root window's, and a window cannot inherit a colormap
    // of another visual, so it gets its own.
    aWindowAttributes.colormap = XCreateColormap (aDisplay, RootWindow (aDisplay, aVisual->screen), aVisual->visual, AllocNone);
    // StructureNotifyMask brings both MapNotify, without which the wait below would never end, and
    // ConfigureNotify, which reports resizes. Each other event type handled in the main loop needs
    // its mask here too.
    aWindowAttributes.event_mask = StructureNotifyMask | ExposureMask | KeyPressMask | ButtonPressMask
                                 | ButtonReleaseMask | PointerMotionMask | EnterWindowMask | LeaveWindowMask;
    // X reads only the attributes named in the value mask, so a further field set in
    // aWindowAttributes needs its CW flag here. The window uses the visual that the GLX context is
    // created with, as they must match.
    const ::Window aWindow = XCreateWindow (aDisplay, RootWindow (aDisplay, aVisual->screen), 0, 0, THE_WIDTH, THE_HEIGHT, 0,
                                            aVisual->depth, InputOutput, aVisual->visual, CWColormap | CWEventMask,
                                            &aWindowAttributes);
    XStoreName (aDisplay, aWindow, "Movri viewer");
    // The window's process, as window managers (and the tests) find it.
    const unsigned long aPid = static_cast<unsigned long> (::getpid());
    // Xlib expects data of format 32 as an array of long, even where long has 64 bits, which is
    // why the process id is held in an unsigned long.
    XChangeProperty (aDisplay, aWindow, XInternAtom (aDisplay, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                     reinterpret_cast<const unsigned char*> (&aPid), 1);
    // Without --glx the context stays null and ViewerViewPort passes that null on. A failed
    // creation is only noticed at the check after the window is mapped.
    GLXContext aContext = isGlx ? glXCreateContext (aDisplay, aVisual, nullptr, True) : nullptr;
    // Freed only now because both the window and the context were created from it.
    XFree (aVisual);
    XMapWindow (aDisplay, aWindow);
    // Blocks until the window is mapped, since drawing to an unmapped window is lost. Events that
    // arrive earlier are dropped; the starting size is therefore set explicitly further down.
    for (XEvent anEvent; ; ) {
        XNextEvent (aDisplay, &anEvent);
        if (anEvent.type == MapNotify) {
            break;
        }
    }
    // The null test comes first, so glXMakeCurrent is only called with a context that exists.
    // Without --glx none of this runs.
    if (isGlx && (aContext == nullptr || !glXMakeCurrent (aDisplay, aWindow, aContext))) {
        std::fprintf (stderr, "movri_viewer: cannot make a GLX context current\n");
        return ViewerExit_Failed;
    }

    // Changed by a failed screenshot or by the catch block, and returned after the teardown.
    int aResult = ViewerExit_Done;
    // Names the model in messages, for example "nothing to draw in the demo model".
    const std::string aSource = aPath.empty() ? std::string ("the demo model") : aPath;
    try {
        // The notifyer and the printer are declared before the scene and the view port that refer
        // to them. Locals are destroyed in reverse order, so both outlive their users, also when
        // an exception is thrown.
        Notifyer aNotifyer;
        SelectionPrinter aPrinter;
        ModelPrs_Scene aScene;
        aScene.SelectionManager().Register (aPrinter);
        // B-rep and polygonal (STL) content, shown as the render example shows it.
        ModelPrs_SceneNode aRoot = BuildRenderRoot (LoadModel (aPath), ModelPrs_DM_ShadedWithBoundaries);
        // The throw leads to the catch block below, so the window and context are still released.
        if (aRoot.IsNull()) {
            throw Base_Exception ("nothing to draw in " + aSource);
        }
        // Whole nodes are selected, which suits the printer's node count and the gizmo, which is
        // attached to a node.
        aRoot.SetSelectionMode (ModelPrs_SM_Node);
        aScene.AddRoot (aRoot);

        ViewerViewPort aViewPort (aNotifyer, aWindow, aContext);
        // Initialize is tried only when attaching worked; a failure of either gives the same
        // message.
        if (!aViewPort.AttachToScene (aScene) || !aViewPort.Initialize()) {
            throw Base_Exception ("the view port could not be initialised");
        }
        // Declared outside the block so that the answer survives the watch, which covers only the
        // building of the presentations.
        bool hasRunOutOfMemory = false;
        {
            // Has to exist before Update starts the work, and is asked after Wait, when the
            // building is over.
            const RenderFailureWatch aWatch;
            aScene.Update();
            aScene.Wait();
            hasRunOutOfMemory = aWatch.HasRunOutOfMemory();
        }
        if (hasRunOutOfMemory) {
            // What would be shown lacks what could not be built.
            throw Base_Exception (MemoryRanOutMessage (aSource));
        }
        // A root node alone does not prove that something is visible, so the box is tested once
        // the presentations exist. The memory test comes first; otherwise a scene emptied by lack
        // of memory would be reported as having nothing to draw.
        if (!IsDrawableBox (VisibleSceneBox (aScene))) {
            throw Base_Exception ("nothing to draw in " + aSource);
        }
        // The size comes first and the fit last, because the fit depends on the window's
        // proportions and on the view direction.
        aViewPort.Resize (ModelPrs_Size (THE_WIDTH, THE_HEIGHT));
        aViewPort.SetCameraPositionType (ModelPrs_CMT_Default, false);
        aViewPort.FitAll (false);

        // Kept outside the loop because the plane added by one press of c must be the one removed
        // by the next.
        ModelPrs_ClippingPlane aClippingPlane;
        bool isClipped = false, isRunning = true;
        long aFrames = 0;
        while (isRunning) {
            // Takes all waiting events before drawing, so a burst of mouse motion costs one frame
            // and not one for each event.
            while (XPending (aDisplay) > 0) {
                XEvent anEvent;
                XNextEvent (aDisplay, &anEvent);
                switch (anEvent.type) {
                    case ConfigureNotify:
                        aViewPort.Resize (ModelPrs_Size (anEvent.xconfigure.width, anEvent.xconfigure.height));
                        break;
                    case Expose:
                        // The window's content was lost although the scene did not change, so the
                        // redraw has to be forced.
                        aViewPort.ForceUpdate();
                        break;
                    case ButtonPress: {
                        const ModelData_Point2d aPoint (anEvent.xbutton.x, anEvent.xbutton.y);
                        // X reports wheel steps as buttons 4 and 5. The first gives a delta of
                        // 120, the second -120, and neither reaches the view port as a mouse
                        // press.
                        if (anEvent.xbutton.button == Button4 || anEvent.xbutton.button == Button5) {
                            aViewPort.WheelEvent (ModelPrs_WheelEvent (aPoint, anEvent.xbutton.button == Button4 ? 120 : -120,
                                                                     ModifiersOf (anEvent.xbutton.state)));
                        } else {
                            aViewPort.MousePressEvent (ModelPrs_MouseEvent (aPoint, ButtonOf (anEvent.xbutton.button),
                                                                          ModifiersOf (anEvent.xbutton.state)));
                        }
                        break;
                    }
                    case ButtonRelease:
                        // A wheel step also sends a release, which is skipped because the step was
                        // handled at its press.
                        if (anEvent.xbutton.button != Button4 && anEvent.xbutton.button != Button5) {
                            aViewPort.MouseReleaseEvent (ModelPrs_MouseEvent (ModelData_Point2d (anEvent.xbutton.x, anEvent.xbutton.y),
                                                                            ButtonOf (anEvent.xbutton.button),
                                                                            ModifiersOf (anEvent.xbutton.state)));
                            // Makes the rubber band last for one drag. The release is passed on
                            // first, so that the drag ends while its mode is still active.
                            if (aViewPort.CurrentMouseMode() == ModelPrs_MOM_RubberBand) {
                                aViewPort.SetMouseMode (aViewPort.PreviousMouseMode());
                            }
                        }
                        break;
                    case EnterNotify:
                        aViewPort.HoverEnterEvent (ModelPrs_HoverEvent (ModelData_Point2d (anEvent.xcrossing.x, anEvent.xcrossing.y),
                                                                        ModifiersOf (anEvent.xcrossing.state)));
                        break;
                    case LeaveNotify:
                        // The cube's hovered element goes back to normal.
                        aViewPort.HoverLeaveEvent (ModelPrs_HoverEvent (ModelData_Point2d (anEvent.xcrossing.x, anEvent.xcrossing.y),
                                                                        ModifiersOf (anEvent.xcrossing.state)));
                        break;
                    case MotionNotify: {
                        const ModelData_Point2d aPoint (anEvent.xmotion.x, anEvent.xmotion.y);
                        // Decides between hovering and dragging: with no button held the move goes
                        // to the hover handling, otherwise to the mouse handling with all held
                        // buttons.
                        const ModelPrs_MouseButton aButtons = ButtonsOf (anEvent.xmotion.state);
                        if (aButtons == ModelPrs_MB_NoButton) {
                            aViewPort.HoverMoveEvent (ModelPrs_HoverEvent (aPoint, ModifiersOf (anEvent.xmotion.state)));
                        } else {
                            aViewPort.MouseMoveEvent (ModelPrs_MouseEvent (aPoint, aButtons, ModifiersOf (anEvent.xmotion.state)));
                        }
                        break;
                    }
                    case KeyPress: {
                        // Index 0 gives the key's unshifted symbol, so F with Shift or Caps Lock
                        // still matches XK_f.
                        const KeySym aKey = XLookupKeysym (&anEvent.xkey, 0);
                        if (aKey == XK_q || aKey == XK_Escape) {
                            isRunning = false;
                        } else if (aKey == XK_f) {
                            aViewPort.FitAll (true);
                        } else if (aKey == XK_0) {
                            aViewPort.SetCameraPositionType (ModelPrs_CMT_Default, true);
                        } else if (aKey >= XK_1 && aKey <= XK_6) {
                            // Digit keysyms are consecutive, so key 3 gives XK_3 - XK_1 = 2, the
                            // enum value used for the top view. This relies on the first six enum
                            // values, from 0, being in the order of keys 1 to 6.
                            aViewPort.SetCameraPositionType (static_cast<ModelPrs_CameraPositionType> (aKey - XK_1), true);
                        } else if (aKey == XK_r || aKey == XK_p || aKey == XK_o) {
                            const ModelPrs_MouseMode aMode = aKey == XK_r ? ModelPrs_MOM_RubberBand
                                                           : aKey == XK_p ? ModelPrs_MOM_Pan : ModelPrs_MOM_Rotation;
                            aViewPort.SetMouseMode (aMode);
                        } else if (aKey == XK_g) {
                            // The gizmo's parts are found by the view's hover
                            // detection, which runs only while highlighting is on.
                            aViewPort.SetSelectionEnabled (true);
                            aViewPort.SetHighlightEnabled (true);
                            ModelPrs_Manipulator aGizmo = aViewPort.Manipulator();
                            // The selection is looked at only when g is pressed. Selecting another
                            // node later does not move the gizmo until g is pressed again.
                            if (aPrinter.myLastSelected.IsNull()) {
                                aGizmo.Detach();
                                aViewPort.ForceUpdate();
                            } else {
                                aGizmo.AttachTo (aPrinter.myLastSelected);
                            }
                        } else if (aKey == XK_c) {
                            // A copy of the handle shares the view port's manager.
                            ModelPrs_ClippingManager aManager = aViewPort.ClippingManager();
                            // isClipped records whether aClippingPlane is in the manager at the
                            // moment, so each press of c does the opposite of the last.
                            if (isClipped) {
                                aManager.RemovePlane (aClippingPlane);
                            } else {
                                // Through the model's centre, keeping the side below.
                                const ModelData_Box& aBox = aViewPort.Backend()->LastSceneBox();
                                // The middle of the box's height: from ZMin 0 to ZMax 50 the plane
                                // lies at 25. An infinite box has no usable middle, so the plane
                                // then goes through 0.
                                const double aZ = aBox.IsInfinite() ? 0.0 : (aBox.ZMin() + aBox.ZMax()) * 0.5;
                                // Built anew each time clipping is switched on, so it follows the
                                // scene box of that moment. Its normal points down, along -Z.
                                aClippingPlane = ModelPrs_ClippingPlane (ModelData_Plane (ModelData_Axis3Placement (
                                    ModelData_Point (0, 0, aZ), ModelData_Direction (0, 0, -1), ModelData_Direction (1, 0, 0))));
                                aManager.AddPlane (aClippingPlane);
                            }
                            isClipped = !isClipped;
                        }
                        break;
                    }
                    default:
                        break;
                }
            }
            // Leaves at once after q or Escape, without drawing another frame or waiting below for
            // an event that may never come.
            if (!isRunning) {
                break;
            }
            // A running animation needs frames even when no event arrives and nothing has asked
            // for an update.
            if (aNotifyer.myIsUpdateRequested || aViewPort.HasAnimation()) {
                // Cleared before rendering, so a request made during Render is kept for the next
                // pass.
                aNotifyer.myIsUpdateRequested = false;
                if (isGlx) {
                    // OpenGL calls act on whichever context is current, so the viewer's own is
                    // made current again before each frame.
                    glXMakeCurrent (aDisplay, aWindow, aContext);
                }
                // When Render returns false nothing is copied to the window, but the pass still
                // counts towards --frames.
                if (aViewPort.Render()) {
                    if (isGlx) {
                        // Framebuffer 0 is the window's own. It must be bound before the copy,
                        // which goes to the current framebuffer, and the swap then shows the back
                        // buffer that was drawn.
                        glBindFramebuffer (GL_FRAMEBUFFER, 0);
                        aViewPort.myGlRenderer.DrawFboToCurrentFbo();
                        glXSwapBuffers (aDisplay, aWindow);
                    } else {
                        aViewPort.myGlRenderer.DrawFboToScreen();
                    }
                }
                // Without a limit the first test fails and aFrames is not raised. With --frames 3
                // the count reaches 3 on the third pass, which ends the loop.
                if (aMaxFrames >= 0 && ++aFrames >= aMaxFrames) {
                    isRunning = false;
                }
            } else if (aMaxFrames >= 0) {
                // Scripted runs keep drawing so that they end.
                aViewPort.ForceUpdate();
            } else {
                // Blocks until an event arrives, so an idle viewer uses no processor time. The
                // event is only looked at and stays in the queue, where the XPending loop finds it
                // on the next pass.
                XEvent anEvent;
                XPeekEvent (aDisplay, &anEvent);
            }
        }
        // Done while the view port and its context still exist. A failed write only changes the
        // status, and the rest of the shutdown goes on.
        if (!aScreenshot.empty() && !aViewPort.GrabToImage (Base_UTF16String (aScreenshot))) {
            std::fprintf (stderr, "movri_viewer: cannot write %s\n", aScreenshot.c_str());
            aResult = ViewerExit_Failed;
        }
        // Ends the printer's registration while both it and the scene are still alive.
        aScene.SelectionManager().Unregister();
    } catch (...) {
        // Has to be called inside the handler, where the exception is still the current one; catch
        // (...) itself gives no object to read a message from.
        std::fprintf (stderr, "movri_viewer: %s\n", CurrentFailureMessage (aSource).c_str());
        aResult = ViewerExit_Failed;
    }
    if (isGlx) {
        // The scene, view port and renderer are gone by now, having ended with the try block while
        // the context still existed. The context is released first, as GLX puts off destroying one
        // that is still current.
        glXMakeCurrent (aDisplay, 0, nullptr);
        glXDestroyContext (aDisplay, aContext);
    }
    // The display connection is closed last because the calls before it still use it.
    XDestroyWindow (aDisplay, aWindow);
    XCloseDisplay (aDisplay);
    return aResult;
}
