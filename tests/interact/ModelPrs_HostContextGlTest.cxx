// A host's own X11 window and GLX context: the view port draws into its
// framebuffer object and the host blits it into the framebuffer it has bound.

#include "BatchedPicture.hxx"
#include "RenderTestScene.hxx"

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_OpenGlRenderer.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_ViewPortImpl.hxx>
#include <movri/ModelPrs_ViewPortNotifyer.hxx>
#include <movri/ModelPrs_WindowContext.hxx>
#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_Point.hxx>

#include <gtest/gtest.h>

#include <vector>

// X11 and GLX define None, Bool, Status and friends: keep them last.
#define GL_GLEXT_PROTOTYPES
#include <GL/glx.h>
#include <X11/Xlib.h>

using namespace movri;
using namespace movri::internal;

namespace {

// Supplies the notifier that the view port's constructor asks for. An update request is counted
// and nothing is drawn in answer, so the tests have to call Render themselves.
class CountingNotifyer : public ModelPrs_ViewPortNotifyer
{
public:
    void RequestUpdate() override { ++myUpdates; }
    void SetCursor (const ModelPrs_Cursor&) override {}
    void ShowContextMenu (const ModelData_Point2d&) override {}
    int myUpdates = 0;
};

//! A host view port drawing into the host's window, through the host's own
//! context when one is given, else through a context the library makes.
class HostViewPort : public ModelPrs_ViewPortImpl
{
public:
    HostViewPort (ModelPrs_ViewPortNotifyer& theNotifyer, ::Window theWindow, GLXContext theContext)
        : ModelPrs_ViewPortImpl (theNotifyer), myWindow (theWindow), myContext (theContext) {}

    // Stores the same renderer twice: in the base class, which renders with it, and in
    // myGlRenderer, through which the tests call the blits. The blits can show the rendered frame
    // because both are handles to one renderer.
    void InitializeRenderer() override
    {
        ModelPrs_OpenGlRenderer aRenderer { ModelPrs_OpenGlRenderer::initialized() };
        // An X11 Window is an integer id and not an address; the cast only carries its value
        // through a pointer parameter, and it must never be dereferenced.
        aRenderer.Initialize (ModelPrs_WindowContext (reinterpret_cast<void*> (myWindow), myContext));
        Renderer() = aRenderer;
        myGlRenderer = aRenderer;
    }

    ModelPrs_OpenGlRenderer myGlRenderer;

private:
    ::Window   myWindow;
    GLXContext myContext;
};

class HostContext : public testing::Test
{
protected:
    void SetUp() override
    {
        // A null name makes Xlib take the display from the DISPLAY environment variable.
        myDisplay = XOpenDisplay (nullptr);
        ASSERT_NE (myDisplay, nullptr);
        // GLX_RGBA and GLX_DOUBLEBUFFER are flags that stand alone; each other name is followed by
        // its minimum size, and the 0 ends the list.
        int anAttributes[] = { GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8,
                               GLX_DEPTH_SIZE, 24, GLX_STENCIL_SIZE, 8, 0 };
        XVisualInfo* aVisual = glXChooseVisual (myDisplay, DefaultScreen (myDisplay), anAttributes);
        ASSERT_NE (aVisual, nullptr);
        XSetWindowAttributes aWindowAttributes {};
        // The chosen visual may differ from the root window's, and X then refuses a window that
        // has no colormap made for that visual.
        aWindowAttributes.colormap = XCreateColormap (myDisplay, RootWindow (myDisplay, aVisual->screen), aVisual->visual, AllocNone);
        // StructureNotifyMask is what brings the MapNotify event; without it the wait loop below
        // would never end.
        aWindowAttributes.event_mask = StructureNotifyMask | ExposureMask;
        myWindow = XCreateWindow (myDisplay, RootWindow (myDisplay, aVisual->screen), 0, 0, THE_WIDTH, THE_HEIGHT, 0,
                                  aVisual->depth, InputOutput, aVisual->visual, CWColormap | CWEventMask, &aWindowAttributes);
        myContext = glXCreateContext (myDisplay, aVisual, nullptr, True);
        XFree (aVisual);
        ASSERT_NE (myContext, nullptr);
        XMapWindow (myDisplay, myWindow);
        XEvent anEvent;
        // Mapping is asynchronous. The window has to be viewable before its pixels can be read
        // through XGetImage, so other events are dropped until the map is reported.
        do {
            XNextEvent (myDisplay, &anEvent);
        } while (anEvent.type != MapNotify);
        ASSERT_TRUE (glXMakeCurrent (myDisplay, myWindow, myContext));
    }

    void TearDown() override
    {
        // The view lives in the scene's viewer: both go before the window.
        myViewPort.reset();
        myScenePtr.reset();
        // gtest calls TearDown even when an assertion in SetUp failed, so the display and the
        // context may still be null.
        if (myDisplay != nullptr) {
            // The context is released first, since GLX puts off destroying a context for as long
            // as it is current to a thread.
            glXMakeCurrent (myDisplay, 0, nullptr);
            if (myContext != nullptr) {
                glXDestroyContext (myDisplay, myContext);
            }
            XDestroyWindow (myDisplay, myWindow);
            XCloseDisplay (myDisplay);
        }
    }

    //! The host's default framebuffer, rows from the top, RGBA.
    std::vector<unsigned char> readBack()
    {
        std::vector<unsigned char> aPixels (THE_WIDTH * THE_HEIGHT * 4);
        // The window is double buffered and nothing swaps it here, so a blit into the default
        // framebuffer is found in the back buffer. The caller must have framebuffer 0 bound for
        // reading.
        glReadBuffer (GL_BACK);
        glPixelStorei (GL_PACK_ALIGNMENT, 1);
        glReadPixels (0, 0, THE_WIDTH, THE_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, aPixels.data());
        std::vector<unsigned char> aFlipped (aPixels.size());
        // glReadPixels delivers the bottom row first. Row y of the result comes from row 119 - y,
        // so the top row (y = 0) is copied from byte offset 119 * 160 * 4 = 76160.
        for (int y = 0; y < THE_HEIGHT; ++y) {
            std::copy_n (&aPixels[(THE_HEIGHT - 1 - y) * THE_WIDTH * 4], THE_WIDTH * 4, &aFlipped[y * THE_WIDTH * 4]);
        }
        return aFlipped;
    }

    static const int THE_WIDTH = 160;
    static const int THE_HEIGHT = 120;

    Display*                      myDisplay = nullptr;
    ::Window                      myWindow = 0;
    GLXContext                    myContext = nullptr;
    CountingNotifyer              myNotifyer;
    // Held by pointer so that TearDown can destroy the scene while the display and the context
    // still exist.
    std::unique_ptr<ModelPrs_Scene> myScenePtr { new ModelPrs_Scene() };
    // Must stay declared after myScenePtr, because members are initialized in order of
    // declaration. It dangles once TearDown has reset the pointer.
    ModelPrs_Scene&               myScene = *myScenePtr;
    std::unique_ptr<HostViewPort> myViewPort;
};

TEST_F (HostContext, BlitIntoTheHostFramebufferEqualsTheGrabbedPixMap)
{
    ModelPrs_SceneNode aBox = test::MakeBoxNode (-10, -10, -10, 10, 10, 10, ModelData_Color (1.f, 0.5f, 0.f, 1.f));
    myScene.AddRoot (aBox);
    myViewPort.reset (new HostViewPort (myNotifyer, myWindow, myContext));
    myViewPort->SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (0.1f, 0.2f, 0.3f, 1.f),
                                                              ModelData_Color (0.4f, 0.5f, 0.6f, 1.f)));
    ASSERT_TRUE (myViewPort->AttachToScene (myScene));
    ASSERT_TRUE (myViewPort->Initialize());
    myScene.Update();
    myScene.Wait();
    myViewPort->Resize (ModelPrs_Size (THE_WIDTH, THE_HEIGHT));
    myViewPort->SetCameraPositionType (ModelPrs_CMT_Default, false);
    myViewPort->FitAll (false);
    myViewPort->ForceUpdate();
    // The host's context is made current again, so the frame and the GL calls after it do not
    // depend on what the steps above left current.
    ASSERT_TRUE (glXMakeCurrent (myDisplay, myWindow, myContext));
    ASSERT_TRUE (myViewPort->Render());
    // The host binds its own target (here the window's default framebuffer) and blits.
    glBindFramebuffer (GL_FRAMEBUFFER, 0);
    ASSERT_TRUE (myViewPort->myGlRenderer.DrawFboToCurrentFbo());
    // Read before GrabToPixMap, so that nothing the grab draws can get into the blitted picture.
    const std::vector<unsigned char> aBlitted = readBack();

    const ModelData_PixMap aGrabbed = myViewPort->GrabToPixMap();
    ASSERT_EQ (aGrabbed.Width(), std::size_t (THE_WIDTH));
    ASSERT_EQ (aGrabbed.Height(), std::size_t (THE_HEIGHT));
    int aDifferent = 0, aModel = 0;
    for (int y = 0; y < THE_HEIGHT; ++y) {
        for (int x = 0; x < THE_WIDTH; ++x) {
            const test::Pixel aPixel = test::PixelAt (aGrabbed, x, y);
            const unsigned char* aHost = &aBlitted[(y * THE_WIDTH + x) * 4];
            // Both pictures have their rows from the top, so equal x and y mean the same pixel.
            // Alpha is left out of the comparison.
            aDifferent += (aPixel[0] != aHost[0] || aPixel[1] != aHost[1] || aPixel[2] != aHost[2]) ? 1 : 0;
            // Counts model pixels by red exceeding blue. At both ends of the gradient blue is 0.2
            // above red, about 51 of 255, so the background never counts, while the orange has no
            // blue of its own.
            aModel += (aHost[0] > aHost[2] + 40) ? 1 : 0;
        }
    }
    EXPECT_EQ (aDifferent, 0);
    // The model is there (orange over a blue gradient).
    EXPECT_GT (aModel, 200);
    // The host's pixel-store state survives the frame.
    GLint anAlignment = 0;
    // The GL default is 4; setting 2 makes it visible if the frame resets the value instead of
    // restoring the host's.
    glPixelStorei (GL_UNPACK_ALIGNMENT, 2);
    ASSERT_TRUE (glXMakeCurrent (myDisplay, myWindow, myContext));
    myViewPort->ForceUpdate();
    myViewPort->Render();
    glGetIntegerv (GL_UNPACK_ALIGNMENT, &anAlignment);
    EXPECT_EQ (anAlignment, 2);
}

//! Reads the window's front buffer through X.
std::vector<unsigned char> WindowPixels (Display* theDisplay, ::Window theWindow, int theWidth, int theHeight)
{
    std::vector<unsigned char> aPixels (theWidth * theHeight * 4);
    XImage* anImage = XGetImage (theDisplay, theWindow, 0, 0, theWidth, theHeight, AllPlanes, ZPixmap);
    // XGetImage returns null when it cannot read the window. The empty result lets the caller's
    // assertion stop the test before it indexes any pixels.
    if (anImage == nullptr) {
        return std::vector<unsigned char>();
    }
    for (int y = 0; y < theHeight; ++y) {
        for (int x = 0; x < theWidth; ++x) {
            // The shifts expect a visual with eight bits per channel and red in the highest of the
            // three bytes: 0xFF8000 becomes 255, 128, 0.
            const unsigned long aPixel = XGetPixel (anImage, x, y);
            unsigned char* aDst = &aPixels[(y * theWidth + x) * 4];
            aDst[0] = (aPixel >> 16) & 0xFF;
            aDst[1] = (aPixel >> 8) & 0xFF;
            aDst[2] = aPixel & 0xFF;
            aDst[3] = 255;
        }
    }
    // Frees the pixel data together with the image structure.
    XDestroyImage (anImage);
    return aPixels;
}

TEST_F (HostContext, HostWindowShowsTheFrameAfterDrawFboToScreen)
{
    // The host hands over only its window: the library makes the context.
    glXMakeCurrent (myDisplay, 0, nullptr);
    ModelPrs_SceneNode aBox = test::MakeBoxNode (-10, -10, -10, 10, 10, 10, ModelData_Color (1.f, 0.5f, 0.f, 1.f));
    myScene.AddRoot (aBox);
    myViewPort.reset (new HostViewPort (myNotifyer, myWindow, nullptr));
    myViewPort->SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (0.1f, 0.2f, 0.3f, 1.f),
                                                              ModelData_Color (0.1f, 0.2f, 0.3f, 1.f)));
    ASSERT_TRUE (myViewPort->AttachToScene (myScene));
    ASSERT_TRUE (myViewPort->Initialize());
    myScene.Update();
    myScene.Wait();
    myViewPort->Resize (ModelPrs_Size (THE_WIDTH, THE_HEIGHT));
    myViewPort->SetCameraPositionType (ModelPrs_CMT_Default, false);
    myViewPort->FitAll (false);
    myViewPort->ForceUpdate();
    ASSERT_TRUE (myViewPort->Render());
    myViewPort->myGlRenderer.DrawFboToScreen();
    // Read through X and not through GL, because the library's own context did the drawing and the
    // host has none current. It has to follow DrawFboToScreen, which puts the frame into the
    // window.
    const std::vector<unsigned char> aShown = WindowPixels (myDisplay, myWindow, THE_WIDTH, THE_HEIGHT);
    ASSERT_FALSE (aShown.empty());
    const ModelData_PixMap aGrabbed = myViewPort->GrabToPixMap();
    int aDifferent = 0, aModel = 0;
    for (int y = 0; y < THE_HEIGHT; ++y) {
        for (int x = 0; x < THE_WIDTH; ++x) {
            const test::Pixel aPixel = test::PixelAt (aGrabbed, x, y);
            const unsigned char* aHost = &aShown[(y * THE_WIDTH + x) * 4];
            // A pixel counts as different only when its three channel differences add up to more
            // than 6, which leaves room for rounding on the way to the window.
            aDifferent += (std::abs (aPixel[0] - aHost[0]) + std::abs (aPixel[1] - aHost[1]) + std::abs (aPixel[2] - aHost[2]) > 6) ? 1 : 0;
            aModel += (aHost[0] > aHost[2] + 40) ? 1 : 0;
        }
    }
    EXPECT_GT (aModel, 200);
    // Fewer than one pixel in a hundred may differ: 160 * 120 / 100 = 192.
    EXPECT_LT (aDifferent, THE_WIDTH * THE_HEIGHT / 100);
}

}

namespace {

//! A box and a ghosted box beside it.
ModelPrs_SceneNode BoxAndGhost()
{
    ModelPrs_SceneNode aGroup (Base_PublicObject::initialized{});
    // Seen from the top this box covers -10 to 0 in x and y and the ghost 2 to 10, so neither
    // hides the other.
    ModelPrs_SceneNode aBox = test::MakeBoxNode (-10, -10, -10, 0, 0, 0, ModelData_Color (1.f, 0.5f, 0.f, 1.f));
    ModelPrs_SceneNode aGhost = test::MakeBoxNode (2, 2, -10, 10, 10, 0, ModelData_Color (0.f, 0.f, 1.f, 1.f));
    aGhost.SetVisibilityMode (ModelPrs_VM_Ghost);
    aGroup.AddChildNode (aBox);
    aGroup.AddChildNode (aGhost);
    return aGroup;
}

}

TEST_F (HostContext, ANewViewPortAfterTheOnlyOneIsGoneShowsTheScene)
{
    // Each picture comes from a new view port over the host's window, framed alike.
    auto aShow = [this] (ModelPrs_Scene& theScene) -> ModelData_PixMap {
        // Resetting first leaves a moment with no view port at all, which is the case under test.
        // The next line alone would construct the new one before destroying the old.
        myViewPort.reset();
        myViewPort.reset (new HostViewPort (myNotifyer, myWindow, myContext));
        // Ghosts are drawn dark and mostly transparent: a light background shows them.
        myViewPort->SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (0.8f, 0.8f, 0.8f, 1.f)));
        // EXPECT is used inside the lambda because gtest's ASSERT macros return without a value,
        // and this lambda has to return a picture.
        EXPECT_TRUE (myViewPort->AttachToScene (theScene));
        EXPECT_TRUE (myViewPort->Initialize());
        theScene.Update();
        theScene.Wait();
        myViewPort->Resize (ModelPrs_Size (THE_WIDTH, THE_HEIGHT));
        myViewPort->SetCameraPositionType (ModelPrs_CMT_Top, false);
        // A fixed box, not a fit to the content, keeps the framing the same for each picture, so
        // that they can be compared pixel by pixel.
        myViewPort->FitBox (ModelData_Box (ModelData_Point (-20., -20., -20.), ModelData_Point (20., 20., 20.)), false);
        myViewPort->ForceUpdate();
        EXPECT_TRUE (glXMakeCurrent (myDisplay, myWindow, myContext));
        EXPECT_TRUE (myViewPort->Render());
        return myViewPort->GrabToPixMap();
    };
    ModelData_PixMap aFresh;
    {
        ModelPrs_Scene aScene;
        ModelPrs_SceneNode aRoot = BoxAndGhost();
        aScene.AddRoot (aRoot);
        aFresh = aShow (aScene);
        // The view port is attached to aScene, which ends with this block, so it has to go first.
        myViewPort.reset();
    }
    // Guards the comparisons below: two pictures that both lack the scene would be equal as well.
    ASSERT_GE (test::ForegroundExtent (aFresh).XMin, 0) << "the scene shows over the background";

    ModelPrs_SceneNode aRoot = BoxAndGhost();
    myScene.AddRoot (aRoot);
    EXPECT_EQ (test::Compare (aFresh, aShow (myScene)).NbPixels, 0) << "the first view port";
    // The second call destroys the view port of the first and shows the same scene again. Box and
    // ghost must come back exactly as in the reference picture.
    EXPECT_EQ (test::Compare (aFresh, aShow (myScene)).NbPixels, 0) << "the next view port";
}
