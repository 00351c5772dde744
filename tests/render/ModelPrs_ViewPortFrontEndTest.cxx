// The view-port front end under Xvfb: a view port without renderer, an
// initialisation that fails and is tried again, the view port's own exploder
// and clipping manager, the blit of a rendered frame, and a core model
// rendered end to end.

#include "BackendTestLog.hxx"
#include "RenderTestScene.hxx"

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_ClippingManagerImpl.hxx>
#include <movri/ModelPrs_ClippingPlane.hxx>
#include <movri/ModelPrs_ExploderImpl.hxx>
#include <movri/ModelPrs_OCCSceneBackend.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererBackend.hxx>
#include <movri/ModelPrs_OCCOpenGlViewPortImplBackend.hxx>
#include <movri/ModelPrs_OCCViewPortImplBackend.hxx>
#include <movri/ModelPrs_OffscreenViewPort.hxx>
#include <movri/ModelPrs_OpenGlRendererBackend.hxx>
#include <movri/ModelPrs_Renderer.hxx>
#include <movri/ModelPrs_RendererBackend.hxx>
#include <movri/ModelPrs_RenderingType.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneImpl.hxx>
#include <movri/ModelPrs_SceneNodeFactory.hxx>
#include <movri/ModelPrs_ViewPortImpl.hxx>
#include <movri/ModelPrs_VisualisationBackendFactory.hxx>
#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Assembly.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_Instance.hxx>
#include <movri/core/ModelData_Model.hxx>
#include <movri/core/ModelData_Part.hxx>
#include <movri/core/ModelData_Plane.hxx>
#include <movri/core/ModelData_RepresentationMask.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>
#include <movri/core/ModelData_Transformation.hxx>
#include <movri/core/ModelData_Vector.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <V3d_Viewer.hxx>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

using namespace movri;
using namespace movri::internal;
using movri::test::PixelAt;

namespace {

// The result is null for a scene on another kind of backend. The tests use it without a check, so
// they depend on the factory giving the OCC one.
std::shared_ptr<ModelPrs_OCCSceneBackend> SceneBackendOf (const ModelPrs_Scene& theScene)
{
    return std::dynamic_pointer_cast<ModelPrs_OCCSceneBackend> (theScene.Impl()->Backend());
}

// The reference belongs to theViewPort and must not outlive it. The view port's implementation has
// to be a ModelPrs_ViewPortImpl.
ModelPrs_ViewPortImpl& FrontOf (const ModelPrs_OffscreenViewPort& theViewPort)
{
    return *dynamic_cast<ModelPrs_ViewPortImpl*> (theViewPort.Impl());
}

//! An on-screen style view port whose renderer (a hidden window) is made
//! only once the host allows it.
class HostViewPort : public ModelPrs_ViewPortImpl
{
public:
    void InitializeRenderer() override
    {
        // Counted before the early return, so refused attempts show up too. Returning without
        // setting Renderer() is how this class makes Initialize fail.
        ++myCalls;
        if (!myCanCreate) {
            return;
        }
        const std::shared_ptr<ModelPrs_RendererBackend> aBackend = ModelPrs_VisualisationBackendFactory::Instance().Renderer();
        // The backend is initialised as a virtual one before it is wrapped, so the view port
        // receives a renderer that is ready to use.
        aBackend->Initialize (ModelPrs_RT_Virtual);
        Renderer() = ModelPrs_Renderer (aBackend);
    }

    bool myCanCreate = false;
    int  myCalls = 0;
};

//! Dominant channel of a lit pixel: 0 red, 1 green, 2 blue, -1 none.
int DominantChannel (const test::Pixel& thePixel)
{
    for (int c = 0; c < 3; ++c) {
        // A channel wins if it is above 60 and leads both others by more than 40. (200, 50, 30)
        // gives 0, while yellow (200, 200, 0) gives -1, because red does not lead green; grey and
        // black give -1 as well.
        if (thePixel[c] > 60 && thePixel[c] > thePixel[(c + 1) % 3] + 40 && thePixel[c] > thePixel[(c + 2) % 3] + 40) {
            return c;
        }
    }
    return -1;
}

}

TEST (ViewPortFrontEnd, ViewPortWithoutRendererCannotInitializeOrGrab)
{
    ModelPrs_Scene aScene;
    ModelPrs_ViewPortImpl aViewPort;
    // Attaching needs no renderer; it is the initialisation that fails for lack of one.
    ASSERT_TRUE (aViewPort.AttachToScene (aScene));
    EXPECT_FALSE (aViewPort.Initialize());
    EXPECT_FALSE (aViewPort.IsInitialized());
    EXPECT_FALSE (aViewPort.Render());
    EXPECT_FALSE (aViewPort.GrabToImage ("never.png"));
    EXPECT_TRUE (aViewPort.GrabToPixMap().IsNull());
    // The failed attempt must leave no trace: a view port that stayed in one of these lists would
    // be treated by the scene as one it has to serve.
    EXPECT_TRUE (SceneBackendOf (aScene)->InitializedViewPorts().empty());
    EXPECT_TRUE (SceneBackendOf (aScene)->ViewPorts().empty());
}

TEST (ViewPortFrontEnd, FailedInitializationCanBeRepeated)
{
    ModelPrs_Scene aScene;
    HostViewPort aViewPort;
    // Set while there is no view yet, so the size has to survive the failed attempt and reach the
    // view made by the second one.
    aViewPort.Resize (ModelPrs_Size (32, 24));
    ASSERT_TRUE (aViewPort.AttachToScene (aScene));
    EXPECT_FALSE (aViewPort.Initialize());
    EXPECT_EQ (aViewPort.myCalls, 1);

    aViewPort.myCanCreate = true;
    ASSERT_TRUE (aViewPort.Initialize());
    // A second call shows that the renderer was asked for again and that the first failure was not
    // remembered as final.
    EXPECT_EQ (aViewPort.myCalls, 2);
    EXPECT_TRUE (aViewPort.IsInitialized());
    // Exactly one entry: the failed attempt added none, and the successful one is not listed
    // twice.
    EXPECT_EQ (SceneBackendOf (aScene)->InitializedViewPorts().size(), 1u);
    EXPECT_EQ (SceneBackendOf (aScene)->ViewPorts().size(), 1u);
    // The settings posted before both attempts reach the one view.
    const ModelData_PixMap aPixMap = aViewPort.GrabToPixMap();
    ASSERT_FALSE (aPixMap.IsNull());
    EXPECT_EQ (aPixMap.Width(), 32u);
    EXPECT_EQ (aPixMap.Height(), 24u);
    // Initialised once: a third call is refused and adds nothing.
    EXPECT_FALSE (aViewPort.Initialize());
    EXPECT_EQ (SceneBackendOf (aScene)->InitializedViewPorts().size(), 1u);
}

namespace {

//! A renderer whose window set-up fails the first time, as a failed OpenGL
//! check or a window OCCT cannot use does once the view exists.
class FailingOnceRenderer : public ModelPrs_OCCOpenGlRendererBackend
{
public:
    void AttachTo (ModelPrs_ViewPortImplBackend* theViewPort) override
    {
        // The counter is tested before it is lowered: 1 throws and leaves 0, and from then on the
        // test fails and the real AttachTo runs.
        if (myFailures-- > 0) {
            throw Base_Exception ("the OpenGL check failed");
        }
        ModelPrs_OCCOpenGlRendererBackend::AttachTo (theViewPort);
    }

    // The count belongs to the renderer and not to the view port, so a newly made renderer would
    // throw once more.
    int myFailures = 1;
};

class FailingOnceViewPort : public ModelPrs_ViewPortImpl
{
public:
    void InitializeRenderer() override
    {
        // Each call makes a renderer that still has its failure ahead. The second Initialize can
        // therefore succeed only with the renderer kept from the first.
        const std::shared_ptr<FailingOnceRenderer> aBackend = std::make_shared<FailingOnceRenderer>();
        aBackend->Initialize (ModelPrs_RT_Virtual);
        Renderer() = ModelPrs_Renderer (aBackend);
    }
};

}

// A failure after the view was made is undone: the view leaves the scene's
// lists and viewer, and a second Initialize makes a working one.
TEST (ViewPortFrontEnd, InitializationFailingAfterTheViewExistsIsUndoneAndCanBeRepeated)
{
    ModelPrs_Scene aScene;
    FailingOnceViewPort aViewPort;
    aViewPort.Resize (ModelPrs_Size (32, 24));
    ASSERT_TRUE (aViewPort.AttachToScene (aScene));
    // Held for the whole test, so that the same lists and viewer are looked at before and after
    // the second attempt.
    const std::shared_ptr<ModelPrs_OCCSceneBackend> aBackend = SceneBackendOf (aScene);

    // The exception thrown during attachment has to end up as a plain false; if it escaped, the
    // test would fail here.
    EXPECT_FALSE (aViewPort.Initialize());
    EXPECT_FALSE (aViewPort.IsInitialized());
    EXPECT_TRUE (aBackend->InitializedViewPorts().empty());
    // The viewer itself outlives the undone attempt. It is checked first because the next line
    // goes through the handle.
    ASSERT_FALSE (aBackend->Viewer().IsNull());
    EXPECT_EQ (aBackend->Viewer()->DefinedViews().Size(), 0);

    ASSERT_TRUE (aViewPort.Initialize());
    EXPECT_TRUE (aViewPort.IsInitialized());
    EXPECT_EQ (aBackend->InitializedViewPorts().size(), 1u);
    // One view and not two: the view of the failed attempt did not come back with the new one.
    EXPECT_EQ (aBackend->Viewer()->DefinedViews().Size(), 1);
    const ModelData_PixMap aPixMap = aViewPort.GrabToPixMap();
    ASSERT_FALSE (aPixMap.IsNull());
    EXPECT_EQ (aPixMap.Width(), 32u);

    // A grab that reads nothing says so, with the size it was asked for.
    backendtest::LogCapture aLog;
    const auto& anOpenGlBackend = dynamic_cast<ModelPrs_OCCOpenGlViewPortImplBackend&> (*aViewPort.Backend());
    // Asks the OCC view port directly, which lets the test pass an empty size of its own while the
    // view port stays at 32 by 24.
    EXPECT_TRUE (anOpenGlBackend.OCCViewPort()->GrabToPixMap (ModelPrs_Size (0, 0)).IsNull());
    EXPECT_EQ (aLog.Find (4, "GrabToPixMap failed. Requested size 0x0").size(), 1u);
}

TEST (ViewPortFrontEnd, ExploderAndClippingManagerBelongToTheViewPort)
{
    ModelPrs_Scene aScene;
    ModelPrs_OffscreenViewPort aViewPort;
    const ModelPrs_Exploder anExploder = aViewPort.Exploder();
    ASSERT_FALSE (anExploder.IsNull());
    // Each call must give the same exploder, otherwise a value set through one handle would be
    // lost on the next call.
    EXPECT_TRUE (anExploder.IsSame (aViewPort.Exploder()));
    EXPECT_TRUE (aViewPort.ClippingManager().IsSame (aViewPort.ClippingManager()));
    // The owner is the view port's backend, so each view port has its own exploder and clipping,
    // even where several show one scene.
    EXPECT_EQ (anExploder.Impl()->Owner(), FrontOf (aViewPort).Backend());
    EXPECT_EQ (aViewPort.ClippingManager().Impl()->Owner(), FrontOf (aViewPort).Backend());
    // Before a scene is attached there is nothing to explode. The handle taken here stays valid
    // and picks up the root after the attach below.
    EXPECT_TRUE (anExploder.Impl()->Root().IsNull());

    ModelPrs_Scene anOther;
    ASSERT_TRUE (aViewPort.AttachToScene (aScene));
    EXPECT_TRUE (anExploder.Impl()->Root().IsSame (aScene.Impl()->Root()));
    // A refused attach leaves the exploder on the first scene.
    EXPECT_FALSE (aViewPort.AttachToScene (anOther));
    EXPECT_TRUE (anExploder.Impl()->Root().IsSame (aScene.Impl()->Root()));
}

class ExplodedViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        myViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (0.f, 0.f, 0.f, 0.f)));
        // The boxes cover x 0..10 and 90..100, so the scene is 100 units wide with its centre at
        // 50.
        ModelPrs_SceneNode aLeft = test::MakeBoxNode (0, 0, 0, 10, 10, 10, ModelData_Color (1.f, 0.f, 0.f, 1.f));
        ModelPrs_SceneNode aRight = test::MakeBoxNode (90, 0, 0, 100, 10, 10, ModelData_Color (0.f, 1.f, 0.f, 1.f));
        myRoot.AddChildNode (aLeft);
        myRoot.AddChildNode (aRight);
        myScene.AddRoot (myRoot);
        // A fatal failure in SetUp makes the framework skip the test body, so the tests can rely
        // on an attached view port.
        ASSERT_TRUE (myViewPort.AttachToScene (myScene));
        myScene.Update();
        myScene.Wait();
        // A fixed camera from the top, wide enough for every exploded place.
        myViewPort.Resize (1400, 100);
        myViewPort.SetCameraPositionType (ModelPrs_CMT_Top);
        // The order matters, as the fit depends on the size and the direction of the view. The box
        // is 1400 by 100 units, the same shape as the window. The tests do not fit again, so
        // widths measured before and after exploding share one scale.
        myViewPort.FitBox (ModelData_Box (ModelData_Point (-600, -45, 0), ModelData_Point (800, 55, 10)));
    }

    //! Width in pixels of everything shown.
    int ShownWidth()
    {
        const ModelData_PixMap aPixMap = myViewPort.GrabToPixMap();
        const test::Extent anExtent = test::ForegroundExtent (aPixMap);
        // Both ends belong to the extent, hence the plus one: columns 650 to 749 make 100. A
        // negative XMin means that nothing is lit, and the width is then 0.
        return anExtent.XMin < 0 ? 0 : anExtent.XMax - anExtent.XMin + 1;
    }

    ModelPrs_Scene             myScene;
    ModelPrs_SceneNode         myRoot { Base_PublicObject::initialized{} };
    ModelPrs_OffscreenViewPort myViewPort;
};

TEST_F (ExplodedViewTest, PartsMoveAwayFromTheCentreAndBack)
{
    // 100 units wide unexploded; at factor 5 each box centre (45 units from
    // the scene centre) moves 225 units outwards: 550 units.
    const int anUnexploded = ShownWidth();
    // Guards the divisions below and makes sure that the base width is large enough for the ratios
    // to be meaningful.
    ASSERT_GT (anUnexploded, 50);
    ModelPrs_Exploder anExploder = myViewPort.Exploder();
    anExploder.SetValue (0.5);
    // The setter takes a slider-like value and the getter returns the resulting factor: 0.5
    // becomes 5.
    EXPECT_DOUBLE_EQ (anExploder.Value(), 5.0);
    // 550 units against 100 give 5.5; the margin absorbs the rounding of edges to whole pixels.
    EXPECT_NEAR (ShownWidth() / double (anUnexploded), 5.5, 0.15);
    // Zero has to bring the boxes back to their own places, within one pixel.
    anExploder.SetValue (0.0);
    EXPECT_NEAR (ShownWidth(), anUnexploded, 1);
}

TEST_F (ExplodedViewTest, SceneChangesAreExplodedToo)
{
    const int anUnexploded = ShownWidth();
    ASSERT_GT (anUnexploded, 50);
    // Set before the third box exists, so the later update has to apply the factor to the new box
    // and move the old ones about the new centre.
    myViewPort.Exploder().SetValue (0.5);

    // A third box makes the scene 200 units wide with its centre at 100: the
    // boxes move to -475..-465, 70..80 and 665..675 (1150 units).
    ModelPrs_SceneNode aThird = test::MakeBoxNode (190, 0, 0, 200, 10, 10, ModelData_Color (0.f, 0.f, 1.f, 1.f));
    myRoot.AddChildNode (aThird);
    myScene.Update();
    myScene.Wait();
    // Only the outermost edges count: from -475 to 675 is 1150 units, and 1150 / 100 = 11.5. Both
    // edges lie within the camera's range of -600 to 800.
    EXPECT_NEAR (ShownWidth() / double (anUnexploded), 11.5, 0.3);

    myViewPort.Exploder().SetValue (0.0);
    // Unexploded, the three boxes span 0 to 200, twice the first width. That also shows that the
    // added box has a proper place of its own.
    EXPECT_NEAR (ShownWidth() / double (anUnexploded), 2.0, 0.05);
}

TEST (ModelRendering, ModelShowsItsPartAndInstanceColoursWhereThePartsAre)
{
    // One plate part placed twice with instance colours, beside a part with
    // a colour of its own, in a nested assembly; seen from the top.
    const ModelData_Part aPlate (ModelData_BRepRepresentation (ModelData_ShapeFactory::Create (
                                     BRepPrimAPI_MakeBox (gp_Pnt (0, 0, 0), gp_Pnt (40, 40, 2)).Shape())), "Plate");
    ModelData_Part aGreen (ModelData_BRepRepresentation (ModelData_ShapeFactory::Create (
                               BRepPrimAPI_MakeBox (gp_Pnt (120, 0, 0), gp_Pnt (160, 40, 2)).Shape())), "Green");
    aGreen.SetAppearance (ModelData_Appearance (ModelData_Color (0.f, 1.f, 0.f, 1.f)));

    ModelData_Assembly aPlates ("Plates");
    ModelData_Instance aRed = aPlates.AddInstance (aPlate, ModelData_Transformation (ModelData_Vector (0, 0, 0)), "Red");
    aRed.SetAppearance (ModelData_Appearance (ModelData_Color (1.f, 0.f, 0.f, 1.f)));
    // The same part shifted by 60 covers x 60..100, which leaves a gap of 20 units on either side
    // of it.
    ModelData_Instance aBlue = aPlates.AddInstance (aPlate, ModelData_Transformation (ModelData_Vector (60, 0, 0)), "Blue");
    aBlue.SetAppearance (ModelData_Appearance (ModelData_Color (0.f, 0.f, 1.f, 1.f)));
    ModelData_Assembly aTop ("Top");
    // The plates sit one level deeper than the green part, so their colours and places have to be
    // carried through the nested assembly.
    aTop.AddInstance (aPlates, ModelData_Transformation (ModelData_Vector (0, 0, 0)), "Plates");
    aTop.AddInstance (aGreen, ModelData_Transformation (ModelData_Vector (0, 0, 0)), "Green");
    ModelData_Model aModel ("Plates");
    aModel.AddRoot (aTop);

    ModelPrs_Scene aScene;
    ModelPrs_SceneNode aRoot = ModelPrs_SceneNodeFactory().CreateGraph (aModel, ModelData_RM_Any);
    ASSERT_FALSE (aRoot.IsNull());
    aScene.AddRoot (aRoot);
    ModelPrs_OffscreenViewPort aViewPort;
    aViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (0.f, 0.f, 0.f, 0.f)));
    aViewPort.Resize (330, 90);
    ASSERT_TRUE (aViewPort.AttachToScene (aScene));
    aScene.Update();
    aScene.Wait();
    aViewPort.SetCameraPositionType (ModelPrs_CMT_Top);
    aViewPort.FitAll();
    const ModelData_PixMap aPixMap = aViewPort.GrabToPixMap();
    ASSERT_FALSE (aPixMap.IsNull());

    // The model spans x 0..160; the plates' centres lie at 20, 80 and 140,
    // the gaps at 50 and 110.
    const test::Extent anExtent = test::ForegroundExtent (aPixMap);
    ASSERT_GE (anExtent.XMin, 0);
    // Pixels per model unit, taken from the picture itself so that the margin left by the fit does
    // not matter. With XMin 5 and XMax 325 the scale is 2, and x = 80 falls in column 165.
    const double aScale = (anExtent.XMax - anExtent.XMin) / 160.0;
    auto aColumn = [&] (double theX) { return static_cast<std::size_t> (anExtent.XMin + theX * aScale); };
    const std::size_t aRow = static_cast<std::size_t> ((anExtent.YMin + anExtent.YMax) / 2);
    // The expected channels follow the order along x: red plate, blue plate, green part.
    EXPECT_EQ (DominantChannel (PixelAt (aPixMap, aColumn (20), aRow)), 0);
    EXPECT_EQ (DominantChannel (PixelAt (aPixMap, aColumn (80), aRow)), 2);
    EXPECT_EQ (DominantChannel (PixelAt (aPixMap, aColumn (140), aRow)), 1);
    // Background in both gaps proves that the parts stand apart; misplaced instances could still
    // have put the right colours at the three centres.
    EXPECT_TRUE (test::IsNear (PixelAt (aPixMap, aColumn (50), aRow), 0, 0, 0, 12));
    EXPECT_TRUE (test::IsNear (PixelAt (aPixMap, aColumn (110), aRow), 0, 0, 0, 12));
}

TEST (ViewPortFrontEnd, BlitCopiesTheWholeFrameAndNothingWithoutFramebuffer)
{
    // A renderer that draws no view has no framebuffer to copy from.
    const auto aLone = std::dynamic_pointer_cast<ModelPrs_OpenGlRendererBackend> (ModelPrs_VisualisationBackendFactory::Instance().Renderer());
    ASSERT_TRUE (aLone);
    aLone->Initialize (ModelPrs_RT_Virtual);
    EXPECT_FALSE (aLone->DrawFboToScreen());
    EXPECT_FALSE (aLone->DrawFboToCurrentFbo());

    ModelPrs_Scene aScene;
    ModelPrs_OffscreenViewPort aViewPort;
    // The scene stays empty, so the red background alone fills the frame and every corner has a
    // known colour.
    aViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (1.f, 0.f, 0.f, 1.f)));
    aViewPort.Resize (48, 40);
    ASSERT_TRUE (aViewPort.AttachToScene (aScene));
    const auto aRenderer = std::dynamic_pointer_cast<ModelPrs_OpenGlRendererBackend> (FrontOf (aViewPort).Renderer().Backend());
    ASSERT_TRUE (aRenderer);
    // The grab has to come first: it renders the frame that the blit then copies.
    ASSERT_FALSE (aViewPort.GrabToPixMap().IsNull());
    ASSERT_TRUE (aRenderer->DrawFboToScreen());
    // The window's front buffer now holds the frame, corner to corner.
    GLint aBuffer = 0;
    // The read buffer is remembered and put back after the read, because it is state of the shared
    // context that later reads depend on.
    glGetIntegerv (GL_READ_BUFFER, &aBuffer);
    glReadBuffer (GL_FRONT);
    // Rows are packed without padding, which the index arithmetic below requires.
    glPixelStorei (GL_PACK_ALIGNMENT, 1);
    std::vector<unsigned char> aPixels (48 * 40 * 4);
    glReadPixels (0, 0, 48, 40, GL_RGBA, GL_UNSIGNED_BYTE, aPixels.data());
    glReadBuffer (static_cast<GLenum> (aBuffer));
    // The four corners as pixel indices in rows of 48: 0 and 47 in the first row, 1872 and 1919 in
    // the last. Times 4 gives the red byte, plus 1 the green one. A blit that was shifted or too
    // small would miss at least one of them.
    for (std::size_t anIndex : { std::size_t (0), std::size_t (47), std::size_t (39 * 48), std::size_t (40 * 48 - 1) }) {
        EXPECT_GT (aPixels[anIndex * 4], 240) << anIndex;
        EXPECT_LT (aPixels[anIndex * 4 + 1], 15) << anIndex;
    }
}

TEST (ViewPortFrontEnd, AnimatedFitAllRunsOverFramesAndEndsFramed)
{
    ModelPrs_Scene aScene;
    ModelPrs_SceneNode aBox = test::MakeBoxNode (100, 200, 300, 140, 260, 320, ModelData_Color (1.f, 0.f, 0.f, 1.f));
    aScene.AddRoot (aBox);
    HostViewPort aViewPort;
    aViewPort.myCanCreate = true;
    aViewPort.Resize (ModelPrs_Size (64, 64));
    ASSERT_TRUE (aViewPort.AttachToScene (aScene));
    ASSERT_TRUE (aViewPort.Initialize());
    aScene.Update();
    aScene.Wait();
    // Handles the settings queued so far, so that the fit below starts from a view that has
    // already been drawn.
    aViewPort.Render();

    aViewPort.FitAll (true);
    // The fit is queued by FitAll and turned into an animation by this frame, so HasAnimation is
    // asked after it.
    ASSERT_TRUE (aViewPort.Render());
    EXPECT_TRUE (aViewPort.HasAnimation());
    // Frames follow the clock; a bounded number of them must finish the move.
    int aFrames = 0;
    // The bound stops the test from hanging if the animation does not end; the assertion after the
    // loop then reports it.
    while (aViewPort.HasAnimation() && aFrames < 100000) {
        aViewPort.Render();
        ++aFrames;
    }
    ASSERT_FALSE (aViewPort.HasAnimation());
    // Element 1 of the camera is the point it looks at. Framed on the box, that is its centre:
    // 100..140, 200..260 and 300..320 give (120, 230, 310).
    const ModelData_Point aTarget = std::get<1> (aViewPort.Camera());
    EXPECT_NEAR (aTarget.X(), 120., 0.5);
    EXPECT_NEAR (aTarget.Y(), 230., 0.5);
    EXPECT_NEAR (aTarget.Z(), 310., 0.5);
}

TEST (ViewPortFrontEnd, ClippingPlaneOfTheViewPortCutsTheView)
{
    ModelPrs_Scene aScene;
    ModelPrs_SceneNode aBox = test::MakeBoxNode (0, 0, 0, 100, 20, 20, ModelData_Color (1.f, 0.f, 0.f, 1.f));
    aScene.AddRoot (aBox);
    ModelPrs_OffscreenViewPort aViewPort;
    aViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (0.f, 0.f, 0.f, 0.f)));
    aViewPort.Resize (220, 60);
    ASSERT_TRUE (aViewPort.AttachToScene (aScene));
    aScene.Update();
    aScene.Wait();
    aViewPort.SetCameraPositionType (ModelPrs_CMT_Top);
    aViewPort.FitAll();
    // Measured before any plane is added, as the base for both comparisons. The camera is not
    // fitted again, so the scale stays the same.
    const test::Extent aWhole = test::ForegroundExtent (aViewPort.GrabToPixMap());
    ASSERT_GE (aWhole.XMin, 0);

    // x = 50 cuts the box in two halves; one of them stays.
    ModelPrs_ClippingPlane aPlane (ModelData_Plane (1., 0., 0., -50.));
    // An outline drawn at the cut would count as foreground and could widen the measured extent.
    aPlane.SetDrawOutline (false);
    aViewPort.ClippingManager().AddPlane (aPlane);
    const test::Extent aCut = test::ForegroundExtent (aViewPort.GrabToPixMap());
    ASSERT_GE (aCut.XMin, 0);
    // A ratio of lengths, so it holds whichever half is kept and whatever the scale of the fit.
    const double aRatio = double (aCut.XMax - aCut.XMin) / double (aWhole.XMax - aWhole.XMin);
    EXPECT_NEAR (aRatio, 0.5, 0.05);

    aViewPort.ClippingManager().RemovePlane (aPlane);
    const test::Extent aBack = test::ForegroundExtent (aViewPort.GrabToPixMap());
    // After removal the full length must be back, which shows that the plane was found again
    // through the same handle.
    EXPECT_NEAR (aBack.XMax - aBack.XMin, aWhole.XMax - aWhole.XMin, 1);
}
