// Off-screen view ports under Xvfb: sizes, backgrounds, camera requests,
// settings tables and the attach/grab preconditions, checked on real pixels.

#include "RenderTestScene.hxx"

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_OCCOpenGlViewPortImplBackend.hxx>
#include <movri/ModelPrs_OCCRendererBackend.hxx>
#include <movri/ModelPrs_OCCSceneBackend.hxx>
#include <movri/ModelPrs_OCCViewPortImplBackend.hxx>
#include <movri/ModelPrs_OffscreenViewPort.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneImpl.hxx>
#include <movri/ModelPrs_ViewPortImpl.hxx>
#include <movri/core/Base_Exception.hxx>

#include <movri/ModelPrs_GeometryFactory.hxx>
#include <movri/core/ModelAlgo_BRepMesherParameters.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>

#include <Aspect_DisplayConnection.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <TopoDS_Vertex.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <Xw_Window.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <regex>
#include <set>
#include <string>

// Xlib defines macros such as None, Status and Bool; keep it last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace movri;
using namespace movri::internal;
using movri::test::IsNear;
using movri::test::PixelAt;

namespace {

// Reaches through the public view port to the OpenGL backend behind it. The last cast is to a
// reference, so a backend of another type throws std::bad_cast rather than coming back as a null.
ModelPrs_OCCOpenGlViewPortImplBackend& BackendOf (const ModelPrs_OffscreenViewPort& theViewPort)
{
    auto* aFront = dynamic_cast<ModelPrs_ViewPortImpl*> (theViewPort.Impl());
    return dynamic_cast<ModelPrs_OCCOpenGlViewPortImplBackend&> (*aFront->Backend());
}

// Returns shared ownership, so a caller can hold the backend while view ports come and go. A
// backend of another type gives an empty pointer.
std::shared_ptr<ModelPrs_OCCSceneBackend> SceneBackendOf (const ModelPrs_Scene& theScene)
{
    return std::dynamic_pointer_cast<ModelPrs_OCCSceneBackend> (theScene.Impl()->Backend());
}

// Every test gets a fresh scene and view port. Members are destroyed in reverse order, so the view
// port goes before the scene it is attached to; GrabAfterSceneIsGoneFails covers the opposite
// order.
class OffscreenViewPortTest : public ::testing::Test
{
protected:
    // Kept out of the set-up so that a test can act on the view port before attaching. A failed
    // ASSERT_TRUE returns from this helper only: the failure is recorded, but the calling test
    // body runs on.
    void Attach()
    {
        ASSERT_TRUE (myViewPort.AttachToScene (myScene));
    }

    ModelPrs_Scene             myScene;
    ModelPrs_OffscreenViewPort myViewPort;
};

}

TEST_F (OffscreenViewPortTest, GrabBeforeAttachIsRefused)
{
    // The two ways of grabbing report a refusal differently: the file form returns false, the
    // memory form returns a null pixmap.
    EXPECT_FALSE (myViewPort.GrabToImage ("never.png"));
    EXPECT_TRUE (myViewPort.GrabToPixMap().IsNull());
}

TEST_F (OffscreenViewPortTest, GrabToImageWithEmptyPathIsRefused)
{
    // Attached first, so that the empty path is the only thing left to refuse.
    Attach();
    EXPECT_FALSE (myViewPort.GrabToImage (Base_UTF16String()));
}

TEST_F (OffscreenViewPortTest, EmptySceneHasRequestedSizeAndDefaultGradient)
{
    Attach();
    // Several sizes in one view port, each with the default vertical gradient:
    // top (33, 108, 170), bottom (185, 209, 230).
    const unsigned int aSizes[][2] = { { 64, 48 }, { 320, 240 }, { 1001, 703 }, { 240, 320 } };
    // The sizes grow to 1001 x 703, odd in both directions, and then shrink to 240 x 320, so the
    // frame has to follow a change either way within one view port.
    for (const auto& aSize : aSizes) {
        myViewPort.Resize (aSize[0], aSize[1]);
        const ModelData_PixMap aPixMap = myViewPort.GrabToPixMap();
        ASSERT_FALSE (aPixMap.IsNull());
        EXPECT_EQ (aPixMap.Width(), aSize[0]);
        EXPECT_EQ (aPixMap.Height(), aSize[1]);
        const std::size_t aLast = aSize[1] - 1;
        // Row 0 of the pixmap is the top of the picture, so the top colour is expected there and
        // the bottom colour in row Height - 1.
        EXPECT_TRUE (IsNear (PixelAt (aPixMap, 0, 0), 33, 108, 170, 8)) << aSize[0] << "x" << aSize[1];
        EXPECT_TRUE (IsNear (PixelAt (aPixMap, aSize[0] - 1, aLast), 185, 209, 230, 8)) << aSize[0] << "x" << aSize[1];
        // The middle row lies between the two.
        const test::Pixel aMiddle = PixelAt (aPixMap, aSize[0] / 2, aSize[1] / 2);
        // Only red is compared, and it must lie strictly between 53 and 165. A linear blend gives
        // about (33 + 185) / 2 = 109 halfway down, while a picture filled with either end colour
        // fails.
        EXPECT_GT (aMiddle[0], 33 + 20);
        EXPECT_LT (aMiddle[0], 185 - 20);
    }
}

// Once a context exists the implementation's limit is known: a larger size is
// refused with the limit in the message, instead of a null grab later.
TEST_F (OffscreenViewPortTest, ResizePastTheOpenGLLimitIsRefusedWithTheLimit)
{
    Attach();
    // An accepted size of unequal sides, which the end of the test expects to find unchanged after
    // the refusals.
    myViewPort.Resize (64, 32);
    const ModelPrs_Size aLimit = ModelPrs_OCCRendererBackend::MaxFrameSize();
    // With a limit of zero, "one past the limit" would be a width or height of 1, and the cases
    // below would prove nothing.
    ASSERT_GT (aLimit.Width(), 0u);
    ASSERT_GT (aLimit.Height(), 0u);
    // The first size is too large both ways. The other two pass the limit by a single pixel in one
    // direction only, so width and height must each be checked on their own and exactly at the
    // border.
    const unsigned int aTooLarge[][2] = { { 100000, 100000 }, { aLimit.Width() + 1, 16 }, { 16, aLimit.Height() + 1 } };
    for (const auto& aSize : aTooLarge) {
        try {
            myViewPort.Resize (aSize[0], aSize[1]);
            // Reached only when Resize() did not throw. ADD_FAILURE does not end the test, so the
            // remaining sizes are still tried.
            ADD_FAILURE() << aSize[0] << " x " << aSize[1] << " was accepted";
        } catch (const Base_Exception& anException) {
            const std::string aText = anException.What();
            EXPECT_NE (aText.find ("at most " + std::to_string (aLimit.Width()) + " x " + std::to_string (aLimit.Height())),
                       std::string::npos) << aText;
        }
    }
    // The last accepted size still holds.
    const ModelData_PixMap aPixMap = myViewPort.GrabToPixMap();
    ASSERT_FALSE (aPixMap.IsNull());
    EXPECT_EQ (aPixMap.Width(), 64u);
    EXPECT_EQ (aPixMap.Height(), 32u);
}

// The renderer's own hidden window: 64 x 64, with a class name of its own
// ("MovriWnd_Class_" and a fresh UUID) in WM_CLASS.
TEST_F (OffscreenViewPortTest, HiddenWindowsAreSmallAndNamedEachTheirOwn)
{
    Attach();
    // Taken after Attach(), because the renderers created below are initialised with this viewer's
    // driver.
    const Handle(V3d_Viewer)& aViewer = SceneBackendOf (myScene)->Viewer();
    ASSERT_FALSE (aViewer.IsNull());
    const std::regex aPattern ("MovriWnd_Class_[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    std::set<std::string> aNames;
    // The virtual type comes twice, so that two windows of the same type must differ in name as
    // well.
    for (const ModelPrs_RenderingType aType : { ModelPrs_RT_Virtual, ModelPrs_RT_Virtual, ModelPrs_RT_Window }) {
        ModelPrs_OCCRendererBackend aRenderer;
        aRenderer.Initialize (aType, aViewer->Driver());
        // DownCast gives a null handle for a window of another class, which the next line catches
        // before the X calls use it.
        Handle(Xw_Window) aWindow = Handle(Xw_Window)::DownCast (aRenderer.Window());
        ASSERT_FALSE (aWindow.IsNull());
        Display* aDisplay = reinterpret_cast<Display*> (aWindow->DisplayConnection()->GetDisplayAspect());
        const Window aNative = static_cast<Window> (aWindow->NativeHandle());
        XWindowAttributes anAttributes;
        ASSERT_NE (XGetWindowAttributes (aDisplay, aNative, &anAttributes), 0);
        EXPECT_EQ (anAttributes.width, 64);
        EXPECT_EQ (anAttributes.height, 64);
        XClassHint aHint;
        // XGetClassHint allocates both strings and leaves them to the caller. They are copied into
        // std::string first and then released with XFree, so nothing below reads freed memory.
        ASSERT_NE (XGetClassHint (aDisplay, aNative, &aHint), 0);
        const std::string aName = aHint.res_name, aClass = aHint.res_class;
        XFree (aHint.res_name);
        XFree (aHint.res_class);
        EXPECT_TRUE (std::regex_match (aClass, aPattern)) << aClass;
        EXPECT_EQ (aName, aClass);
        aNames.insert (aClass);
    }
    // A set drops duplicates, so three entries mean three different class names.
    EXPECT_EQ (aNames.size(), 3u);
}

TEST_F (OffscreenViewPortTest, SecondResizeWithSameSizePostsNothing)
{
    Attach();
    myViewPort.Resize (200, 100);
    ModelPrs_OCCOpenGlViewPortImplBackend& aBackend = BackendOf (myViewPort);
    // Counted after the first resize and compared with that value, not with zero, since earlier
    // requests may still be waiting. No grab may come in between, as it could change the queue.
    const std::size_t aQueued = aBackend.QueuedEventCount();
    myViewPort.Resize (200, 100);
    EXPECT_EQ (aBackend.QueuedEventCount(), aQueued);
}

TEST_F (OffscreenViewPortTest, BackgroundTable)
{
    Attach();
    myViewPort.Resize (40, 40);
    struct Case { ModelData_Color Top, Bottom; int TopRgb[3], BottomRgb[3]; };
    const Case aCases[] = {
        // Equal colours (other than transparent black): a uniform gradient of that colour.
        { ModelData_Color (1.f, 0.f, 0.f, 1.f), ModelData_Color (1.f, 0.f, 0.f, 1.f), { 255, 0, 0 }, { 255, 0, 0 } },
        // Transparent black on both: the solid black background.
        { ModelData_Color (0.f, 0.f, 0.f, 0.f), ModelData_Color (0.f, 0.f, 0.f, 0.f), { 0, 0, 0 }, { 0, 0, 0 } },
        // Within 0.0001 of transparent black: still solid.
        { ModelData_Color (0.f, 0.f, 0.f, 0.f), ModelData_Color (0.f, 0.00005f, 0.f, 0.f), { 0, 0, 0 }, { 0, 0, 0 } },
        // Different colours: the top colour first.
        { ModelData_Color (0.f, 0.f, 1.f, 1.f), ModelData_Color (0.f, 1.f, 0.f, 1.f), { 0, 0, 255 }, { 0, 255, 0 } },
    };
    // All cases run on one view port, so each must also replace what the previous one left: the
    // solid black has to remove the red gradient.
    for (const Case& aCase : aCases) {
        myViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (aCase.Top, aCase.Bottom));
        const ModelData_PixMap aPixMap = myViewPort.GrabToPixMap();
        ASSERT_FALSE (aPixMap.IsNull());
        // Gradients are sampled at pixel centres: allow the first/last row's step.
        EXPECT_TRUE (IsNear (PixelAt (aPixMap, 20, 0), aCase.TopRgb[0], aCase.TopRgb[1], aCase.TopRgb[2], 10));
        // Row 39 is the last of 40. From blue to green a channel changes by 255 / 40, about 6.4
        // per row, so the centre of an end row is about 3.2 off the pure colour, well within the
        // tolerance of 10.
        EXPECT_TRUE (IsNear (PixelAt (aPixMap, 20, 39), aCase.BottomRgb[0], aCase.BottomRgb[1], aCase.BottomRgb[2], 10));
    }
}

TEST_F (OffscreenViewPortTest, BackgroundStyleIsCopiedWhenSet)
{
    Attach();
    myViewPort.Resize (32, 32);
    // Yellow at both ends, so any pixel will do. The later change to cyan would show as red 0 and
    // blue 255.
    ModelPrs_BackgroundStyle aStyle (ModelData_Color (1.f, 1.f, 0.f, 1.f), ModelData_Color (1.f, 1.f, 0.f, 1.f));
    myViewPort.SetBackgroundStyle (aStyle);
    // A change through the caller's handle after posting must not reach the view.
    aStyle.SetColor (ModelData_Color (0.f, 1.f, 1.f, 1.f));
    const ModelData_PixMap aPixMap = myViewPort.GrabToPixMap();
    EXPECT_TRUE (IsNear (PixelAt (aPixMap, 16, 16), 255, 255, 0));
    // The style read back must be the yellow one too: its blue is 0, that of cyan is 1.
    EXPECT_FLOAT_EQ (myViewPort.BackgroundStyle().TopColor().B(), 0.f);
}

TEST_F (OffscreenViewPortTest, CameraViewReadsBack)
{
    Attach();
    myViewPort.SetCameraView (ModelData_Point (100., 50., 30.), ModelData_Point (0., 0., 0.), ModelData_Direction (0., 0., 1.));
    // The grab draws a frame, which lets the requested camera take effect before it is read back.
    myViewPort.GrabToPixMap();
    ModelData_Point anEye, aTarget;
    // Starts along X, so a large Z can only come from Camera(). Taking the part of (0, 0, 1)
    // orthogonal to this view direction leaves a unit vector with Z = sqrt (1 - 900 / 13400),
    // about 0.97.
    ModelData_Direction anUp (1., 0., 0.);
    myViewPort.Camera (anEye, aTarget, anUp);
    EXPECT_NEAR (anEye.X(), 100., 1e-6);
    EXPECT_NEAR (anEye.Y(), 50., 1e-6);
    EXPECT_NEAR (anEye.Z(), 30., 1e-6);
    EXPECT_NEAR (aTarget.X(), 0., 1e-6);
    EXPECT_NEAR (aTarget.Y(), 0., 1e-6);
    EXPECT_NEAR (aTarget.Z(), 0., 1e-6);
    // Up is made orthogonal to the view direction; it keeps its positive Z.
    EXPECT_GT (anUp.Z(), 0.5);
}

TEST_F (OffscreenViewPortTest, StandardOrientationsReadBack)
{
    ModelPrs_SceneNode aBox = test::MakeBoxNode (0, 0, 0, 10, 10, 10, ModelData_Color (1.f, 0.f, 0.f, 1.f));
    myScene.AddRoot (aBox);
    Attach();
    myScene.Update();
    myScene.Wait();
    struct Case { ModelPrs_CameraPositionType Type; double Dir[3]; };
    // The direction from the eye to the target.
    const Case aCases[] = {
        { ModelPrs_CMT_Top,    { 0., 0., -1. } },
        { ModelPrs_CMT_Bottom, { 0., 0., 1. } },
        { ModelPrs_CMT_Front,  { 0., 1., 0. } },
        { ModelPrs_CMT_Back,   { 0., -1., 0. } },
        { ModelPrs_CMT_Right,  { -1., 0., 0. } },
        { ModelPrs_CMT_Left,   { 1., 0., 0. } },
    };
    for (const Case& aCase : aCases) {
        myViewPort.SetCameraPositionType (aCase.Type);
        myViewPort.GrabToPixMap();
        ModelData_Point anEye, aTarget;
        ModelData_Direction anUp (0., 0., 1.);
        myViewPort.Camera (anEye, aTarget, anUp);
        // The distance from eye to target is left open; dividing by it keeps the direction alone.
        // For example, an eye at (5, -100, 5) and a target at (5, 5, 5) differ by (0, 105, 0),
        // which gives (0, 1, 0), the front view.
        const double dx = aTarget.X() - anEye.X(), dy = aTarget.Y() - anEye.Y(), dz = aTarget.Z() - anEye.Z();
        const double aLen = std::sqrt (dx * dx + dy * dy + dz * dz);
        ASSERT_GT (aLen, 0.);
        EXPECT_NEAR (dx / aLen, aCase.Dir[0], 1e-6) << aCase.Type;
        EXPECT_NEAR (dy / aLen, aCase.Dir[1], 1e-6) << aCase.Type;
        EXPECT_NEAR (dz / aLen, aCase.Dir[2], 1e-6) << aCase.Type;
    }
}

// A lone point has no extent to fit: fitting brings it to the middle of the
// picture, wherever it lies, when the camera is turned to a standard view
// and when all is fitted.
TEST_F (OffscreenViewPortTest, FittingCentresALonePointWhereverItLies)
{
    const unsigned int aSide = 64;
    // The size is set before attaching here, so it has to hold through the attachment as well.
    myViewPort.Resize (aSide, aSide);
    Attach();
    // One point lies on an axis, the other is hundreds of thousands of units away from the origin
    // on all sides but one, so a fit that merely looks at the origin fails for both.
    for (const gp_Pnt& aPoint : { gp_Pnt (1000., 0., 0.), gp_Pnt (-2e5, 3e5, 7e4) }) {
        const ModelData_BRepRepresentation aRep (ModelData_ShapeFactory::Create (BRepBuilderAPI_MakeVertex (aPoint).Vertex()));
        ModelPrs_SceneNode aNode (Base_PublicObject::initialized{});
        aNode.SetGeometry (ModelPrs_GeometryFactory::Instance()->Create (aRep, ModelAlgo_BRepMesherParameters()));
        aNode.SetAppearance (ModelData_Appearance (ModelData_Color (1.f, 0.f, 0.f, 1.f)));
        myScene.AddRoot (aNode);
        myScene.Update();
        myScene.Wait();
        for (int aWay = 0; aWay < 2; ++aWay) {
            // Away from the point first, so that neither fit finds it in view.
            myViewPort.SetCameraView (ModelData_Point (0., 0., 100.), ModelData_Point (0., 0., 0.), ModelData_Direction (0., 1., 0.));
            if (aWay == 0) {
                myViewPort.SetCameraPositionType (ModelPrs_CMT_Front);
            } else {
                myViewPort.FitAll();
            }
            const test::Extent anExtent = test::ForegroundExtent (myViewPort.GrabToPixMap());
            const std::string aWhat = std::to_string (aPoint.X()) + (aWay == 0 ? " front" : " fit all");
            // The centre and width below need a real extent, so a negative XMin stops the test
            // first.
            ASSERT_GE (anExtent.XMin, 0) << aWhat;
            // XMin and XMax are both pixels inside the marker, hence the + 1. Columns 28 to 35
            // give 0.5 * (28 + 35 + 1) = 32, exactly half of 64.
            EXPECT_NEAR (0.5 * (anExtent.XMin + anExtent.XMax + 1), 0.5 * aSide, 1.5) << aWhat;
            EXPECT_NEAR (0.5 * (anExtent.YMin + anExtent.YMax + 1), 0.5 * aSide, 1.5) << aWhat;
            EXPECT_LT (anExtent.XMax - anExtent.XMin, 16) << aWhat << ": a point marker";
        }
        // Without this the second round would hold two points, which do have an extent between
        // them, and would no longer test a lone one.
        myScene.RemoveRoot (aNode);
    }
}

TEST_F (OffscreenViewPortTest, AntialiasingAndProjectionTables)
{
    Attach();
    const Handle(V3d_View)& aView = BackendOf (myViewPort).OCCViewPort()->View();
    ASSERT_FALSE (aView.IsNull());
    // The cast value 7 follows directly after eight samples. Its expected 0 therefore shows that
    // such a mode turns multisampling off instead of keeping the previous count.
    const std::pair<ModelPrs_AntialiasingMode, int> anAA[] = {
        { ModelPrs_AM_MSAA2, 2 }, { ModelPrs_AM_MSAA4, 4 }, { ModelPrs_AM_MSAA8, 8 },
        { static_cast<ModelPrs_AntialiasingMode> (7), 0 }, { ModelPrs_AM_None, 0 } };
    for (const auto& aCase : anAA) {
        myViewPort.SetAntialiasingMode (aCase.first);
        myViewPort.GrabToPixMap();
        EXPECT_EQ (aView->RenderingParams().NbMsaaSamples, aCase.second) << aCase.first;
    }
    // Perspective comes first and orthographic second, so the last check passes only if the
    // request really switches the camera back.
    myViewPort.SetCameraProjectionType (ModelPrs_CPT_Perspective);
    myViewPort.GrabToPixMap();
    EXPECT_EQ (aView->Camera()->ProjectionType(), Graphic3d_Camera::Projection_Perspective);
    myViewPort.SetCameraProjectionType (ModelPrs_CPT_Orthographic);
    myViewPort.GrabToPixMap();
    EXPECT_EQ (aView->Camera()->ProjectionType(), Graphic3d_Camera::Projection_Orthographic);
}

TEST_F (OffscreenViewPortTest, ViewCubeIsOffAfterAttachAndGeometryFollowsNextFrame)
{
    Attach();
    EXPECT_FALSE (myViewPort.ViewCubeEnabled());
    const ModelData_Box2d aRect (ModelData_Point2d (5., 5.), ModelData_Point2d (105., 105.));
    myViewPort.SetViewCubeGeometry (aRect);
    // The getter still reports the geometry in force, with its corner at 210, and not the 105 just
    // requested. Only the grab below brings the new rectangle in.
    EXPECT_DOUBLE_EQ (myViewPort.ViewCubeGeometry().MaxCorner().X(), 210.);
    myViewPort.GrabToPixMap();
    EXPECT_DOUBLE_EQ (myViewPort.ViewCubeGeometry().MaxCorner().X(), 105.);
}

TEST_F (OffscreenViewPortTest, SecondAttachToAnotherSceneIsRefusedAndChangesNothing)
{
    Attach();
    ModelPrs_Scene anOther;
    // Neither another scene nor the same one is accepted a second time. The view port must stay
    // bound to the first scene and still draw, which the lines after these check.
    EXPECT_FALSE (myViewPort.AttachToScene (anOther));
    EXPECT_FALSE (myViewPort.AttachToScene (myScene));
    EXPECT_TRUE (BackendOf (myViewPort).OCCViewPort()->SceneBackend() == SceneBackendOf (myScene));
    myViewPort.Resize (16, 16);
    EXPECT_FALSE (myViewPort.GrabToPixMap().IsNull());
}

TEST (OffscreenViewPortLifetime, DestroyedViewPortLeavesSceneLists)
{
    ModelPrs_Scene aScene;
    const std::shared_ptr<ModelPrs_OCCSceneBackend> aBackend = SceneBackendOf (aScene);
    {
        // Both view ports end with this inner block while the scene lives on, so the lists read
        // after it show what their destructors removed.
        ModelPrs_OffscreenViewPort aFirst, aSecond;
        ASSERT_TRUE (aFirst.AttachToScene (aScene));
        ASSERT_TRUE (aSecond.AttachToScene (aScene));
        EXPECT_EQ (aBackend->InitializedViewPorts().size(), 2u);
        EXPECT_EQ (aBackend->ViewPorts().size(), 2u);
    }
    EXPECT_EQ (aBackend->InitializedViewPorts().size(), 0u);
    EXPECT_EQ (aBackend->ViewPorts().size(), 0u);
    // The scene goes on working for a new view port.
    ModelPrs_OffscreenViewPort aThird;
    ASSERT_TRUE (aThird.AttachToScene (aScene));
    aThird.Resize (8, 8);
    EXPECT_FALSE (aThird.GrabToPixMap().IsNull());
}

TEST (OffscreenViewPortLifetime, GrabAfterSceneIsGoneFails)
{
    // Declared outside the block, so that it outlives the scene. Both forms of grabbing must then
    // fail in the same way as before an attachment.
    ModelPrs_OffscreenViewPort aViewPort;
    {
        ModelPrs_Scene aScene;
        ASSERT_TRUE (aViewPort.AttachToScene (aScene));
    }
    EXPECT_TRUE (aViewPort.GrabToPixMap().IsNull());
    EXPECT_FALSE (aViewPort.GrabToImage ("gone.png"));
}
