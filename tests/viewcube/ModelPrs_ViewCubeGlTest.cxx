// The navigation cube drawn over a scene in an on-screen view port (a hidden
// window), read back under Xvfb: its layout, a click that turns the camera,
// the hover colour, labels that vanish on a small cube, and the OpenGL state
// around the overlay.

#include "ModelPrs_OCCViewCube.hxx"
#include "ModelPrs_OCCViewCubeSide.hxx"
#include "ModelPrs_OCCViewCubeTrihedron.hxx"
#include "ModelPrs_PlaneText3d.hxx"
#include "HiddenWindowViewPort.hxx"
#include "RenderTestScene.hxx"

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_FrameClock.hxx>
#include <movri/ModelPrs_HoverEvent.hxx>
#include <movri/ModelPrs_MouseEvent.hxx>
#include <movri/ModelPrs_OCCOpenGlViewPortImplBackend.hxx>
#include <movri/ModelPrs_OCCView.hxx>
#include <movri/ModelPrs_OCCViewPortImplBackend.hxx>
#include <movri/ModelPrs_OpenGlRenderer.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_ViewCubeStyle.hxx>
#include <movri/ModelPrs_ViewCubeHandler.hxx>
#include <movri/ModelPrs_ViewPortImpl.hxx>
#include <movri/ModelPrs_ViewPortInput.hxx>
#include <movri/ModelPrs_ViewPortNotifyer.hxx>
#include <movri/core/ModelData_Box2d.hxx>
#include <movri/core/ModelData_Point2d.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_IndexBuffer.hxx>
#include <OpenGl_PrimitiveArray.hxx>
#include <OpenGl_VertexBuffer.hxx>
#include <OpenGl_Window.hxx>
#include <OpenGl_Workspace.hxx>
#include <V3d_View.hxx>

#include <gtest/gtest.h>

#include <cmath>

using namespace movri;
using namespace movri::internal;
using movri::test::PixelAt;

namespace {

// Time for the tests, moved on by frame() alone. It is not set back between tests, so it does not
// run backwards within the process.
std::int64_t THE_NOW = 1000000000;
std::int64_t TestClock() { return THE_NOW; }

// Ignores what the view port asks of its host. An update request therefore draws nothing by
// itself, and the tests decide when a frame is made.
class QuietHost : public ModelPrs_ViewPortNotifyer
{
public:
    void RequestUpdate() override {}
    void SetCursor (const ModelPrs_Cursor&) override {}
    void ShowContextMenu (const ModelData_Point2d&) override {}
};

// Sets up a view port with a blue box behind the cube and one finished frame. The helpers find the
// cube behind the view port's layers and turn points of its space into event positions, so tests
// can aim at an element without fixed pixel numbers.
class ViewCubeGl : public testing::Test
{
protected:
    void SetUp() override
    {
        // The clock is replaced before the view port is used, so that no animation sees real time.
        // TearDown restores the source even when a check in SetUp fails; in that case the test's
        // body is not run.
        ModelPrs_FrameClock::SetSource (&TestClock);
        myViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (0.f, 0.f, 0.f, 0.f)));
        myBox = test::MakeBoxNode (-10, -10, -10, 10, 10, 10, ModelData_Color (0.f, 0.f, 1.f, 1.f));
        myScene.AddRoot (myBox);
        ASSERT_TRUE (myViewPort.AttachToScene (myScene));
        ASSERT_TRUE (myViewPort.Initialize());
        myScene.Update();
        // The scene's update is waited for before FitAll, which needs the box to frame it.
        myScene.Wait();
        myViewPort.Resize (ModelPrs_Size (400, 300));
        myViewPort.SetCameraPositionType (ModelPrs_CMT_Default, false);
        myViewPort.FitAll (false);
        // Picking and windowPoint work with the camera and layout of the last frame, so one has to
        // exist before a test begins.
        frame();
    }
    void TearDown() override { ModelPrs_FrameClock::SetSource (nullptr); }

    void frame()
    {
        // The time advances before the drawing, so that each call shows an animation one step
        // further.
        THE_NOW += 100000000;
        myViewPort.ForceUpdate();
        myViewPort.Render();
    }
    Handle(ModelPrs_OCCView) view()
    {
        // A cast to a reference throws when the back end is of another kind, instead of giving
        // null. The DownCast on the next line does give a null handle in that case.
        const auto& aBackend = dynamic_cast<ModelPrs_OCCOpenGlViewPortImplBackend&> (*myViewPort.Backend());
        return Handle(ModelPrs_OCCView)::DownCast (aBackend.OCCViewPort()->View()->View());
    }
    // The cast is unchecked and relies on the view having been given an OCC view cube.
    ModelPrs_OCCViewCube& cube() { return static_cast<ModelPrs_OCCViewCube&> (*view()->ViewCube()); }
    std::shared_ptr<ModelPrs_OCCViewCubeSide> side (ViewCubeElement theId)
    {
        // Looks the side up by its id, since the list's order differs from the ids. The result is
        // null when there is none; the tests use it directly with ids that the cube has.
        for (const auto& aSide : cube().SideElements()) {
            if (aSide && aSide->Side() == theId) {
                return aSide;
            }
        }
        return nullptr;
    }
    //! Where a point of the cube's space shows, as an event position (logical
    //! pixels from the top left; the ratio is 1 here).
    ModelData_Point2d windowPoint (const gp_XYZ& thePoint)
    {
        // The matrices apply from the right: first the cube's rotated view, then its projection.
        // They belong to the last drawn frame, so a test that changes the camera or the layout has
        // to call frame() before asking for a point.
        const OpenGl_Vec4 aClip = ModelPrs_OCCViewCube::CubeProjection() * cube().CubeWorldView()
                                * OpenGl_Vec4 (float (thePoint.X()), float (thePoint.Y()), float (thePoint.Z()), 1.f);
        const ModelPrs_ViewCube::Viewport& aViewport = cube().CubeViewport();
        // Division by w gives -1 to 1, which is scaled to the viewport. In a viewport of 10, 390,
        // 200, 200 the middle comes to x = 10 + 0.5 * 200 = 110 and y = 490.
        const double x = aViewport[0] + (aClip.x() / aClip.w() * 0.5 + 0.5) * aViewport[2];
        const double y = aViewport[1] + (aClip.y() / aClip.w() * 0.5 + 0.5) * aViewport[3];
        // OpenGL counts y from the bottom and events count it from the top: at a height of 600,
        // 490 becomes 110.
        return ModelData_Point2d (x, myViewPort.Renderer().Size().Height() - y);
    }
    void hover (const ModelData_Point2d& thePoint)
    {
        myViewPort.HoverMoveEvent (ModelPrs_HoverEvent (thePoint, ModelPrs_KM_NoModifier));
    }
    void click (const ModelData_Point2d& thePoint)
    {
        // Press and release share one position, so the gesture is a click and not a drag.
        const ModelPrs_MouseEvent anEvent (thePoint, ModelPrs_MB_LeftButton, ModelPrs_KM_NoModifier);
        myViewPort.MousePressEvent (anEvent);
        myViewPort.MouseReleaseEvent (anEvent);
    }
    gp_Dir direction()
    {
        const auto aCamera = myViewPort.Camera();
        // The vector runs from the camera's first point to its second, that is, from the eye to
        // what it looks at.
        return gp_Dir (gp_Vec (std::get<0> (aCamera).XYZ(), std::get<1> (aCamera).XYZ()));
    }

    QuietHost            myHost;
    ModelPrs_Scene       myScene;
    ModelPrs_SceneNode   myBox;
    // Declared last, so it is built when the host exists and destroyed first, while host and scene
    // are still alive.
    test::HiddenWindowViewPort myViewPort { myHost };
};

TEST_F (ViewCubeGl, LaidOutFromTheRectangleTimesTheRatioWithYFromTheBottom)
{
    struct Case { double myRatio; int myHeight; ModelPrs_ViewCube::Viewport myViewport; int myFontSize; };
    // With a ratio of 1.25 the margin of 10 becomes 12.5, rounded to 13, and the side 250, which
    // leaves 750 - 13 - 250 = 487 below the cube. The text heights match a twelfth of the width,
    // rounded down: 200 gives 16, 250 gives 20 and 300 gives 25.
    const Case aCases[] = {
        { 1.,   600, { { 10, 390, 200, 200 } }, 16 },
        { 1.25, 750, { { 13, 487, 250, 250 } }, 20 },
        { 1.5,  900, { { 15, 585, 300, 300 } }, 25 },
    };
    for (const Case& aCase : aCases) {
        myViewPort.SetDevicePixelRatio (aCase.myRatio);
        myViewPort.Resize (ModelPrs_Size (800, aCase.myHeight));
        // The layout is taken over when a frame is drawn, so the new ratio and size show in the
        // cube only after this call.
        frame();
        EXPECT_EQ (cube().CubeViewport(), aCase.myViewport) << aCase.myRatio;
        EXPECT_EQ (side (ModelPrs_VCE_Zpos)->Label()->Text()->Height(), float (aCase.myFontSize));
        EXPECT_EQ (cube().Trihedron()->XLabel().Text()->Height(), float (aCase.myFontSize));
    }
}

TEST_F (ViewCubeGl, EachSideDrawsEveryTriangleCornerAsAVertexAndFacesCarryTheirName)
{
    for (const auto& aSide : cube().SideElements()) {
        const int anId = aSide->Side();
        // Three per triangle: 28, 12 and 126 triangles give 84, 36 and 378. Vertices shared inside
        // an element are written out again for each triangle, so the vertex and index counts
        // agree.
        const int aCount = anId < 6 ? 84 : (anId < 18 ? 36 : 378);
        ASSERT_TRUE (aSide->Array());
        EXPECT_EQ (aSide->Array()->AttributesVbo()->GetElemsNb(), aCount) << anId;
        EXPECT_EQ (aSide->Array()->IndexVbo()->GetElemsNb(), aCount) << anId;
        EXPECT_EQ (bool (aSide->Label()), anId < 6) << anId;
        if (aSide->Label()) {
            EXPECT_EQ (aSide->Label()->Face(), anId);
            EXPECT_EQ (aSide->Label()->Text()->HorizontalAlignment(), Graphic3d_HTA_CENTER);
            EXPECT_EQ (aSide->Label()->Text()->VerticalAlignment(), Graphic3d_VTA_CENTER);
        }
    }
    ModelPrs_OCCViewCubeTrihedron& aTrihedron = *cube().Trihedron();
    EXPECT_STREQ (aTrihedron.ZLabel().Text()->Text().ToCString(), "Z");
    // The axis starts at -0.44 and is 0.88 long, so it ends at 0.44. The label stands a tenth of
    // that length further out: -0.44 + 1.1 * 0.88 = 0.528.
    EXPECT_TRUE (aTrihedron.XLabel().Text()->Position().IsEqual (gp_Pnt (0.528, -0.44, -0.44), 1e-6));
}

TEST_F (ViewCubeGl, ClickOnTheTopFaceTurnsTheCameraToLookDownWithYUp)
{
    ASSERT_TRUE (cube().IsBuilt());
    // A point on the top face away from its middle. The pick needs the cube as last drawn, which
    // is why IsBuilt is required first.
    click (windowPoint (gp_XYZ (0.2, 0.2, 0.4)));
    frame();
    // One frame after the click the turn has to be still under way; a camera that jumped straight
    // to its goal would fail here.
    EXPECT_TRUE (myViewPort.HasAnimation());
    // The limit turns an animation that does not end into a failed check below instead of a test
    // that hangs.
    for (int i = 0; i < 100 && myViewPort.HasAnimation(); ++i) {
        frame();
    }
    EXPECT_FALSE (myViewPort.HasAnimation());
    EXPECT_TRUE (direction().IsEqual (gp_Dir (0., 0., -1.), 1e-6));
    // The direction alone leaves the roll open when looking straight down, so the up vector is
    // checked as well.
    const ModelData_Direction anUp = std::get<2> (myViewPort.Camera());
    EXPECT_TRUE (gp_Dir (anUp.X(), anUp.Y(), anUp.Z()).IsEqual (gp_Dir (0., 1., 0.), 1e-6));
}

TEST_F (ViewCubeGl, HoveringAnElementDrawsItInTheHoveredColour)
{
    ModelPrs_ViewCubeStyle aStyle;
    aStyle.SetNormalColor (ModelData_Color (0.6f, 0.6f, 0.6f, 1.f));
    aStyle.SetHoveredColor (ModelData_Color (1.f, 0.f, 0.f, 1.f));
    myViewPort.SetViewCubeStyle (aStyle);
    frame();
    // Taken off the face's middle, where the label is drawn, so that the pixel shows the face's
    // own colour.
    const ModelData_Point2d aPoint = windowPoint (gp_XYZ (0.2, 0.2, 0.4));
    const std::size_t x = std::size_t (aPoint.X()), y = std::size_t (aPoint.Y());
    const test::Pixel aNormal = PixelAt (myViewPort.GrabToPixMap(), x, y);
    // Lighting changes the brightness, so the exact grey is not compared: the pixel has to be
    // brighter than the black background and equal in its three channels.
    EXPECT_GT (aNormal[0], 60);
    EXPECT_NEAR (aNormal[0], aNormal[1], 8);
    EXPECT_NEAR (aNormal[0], aNormal[2], 8);

    hover (aPoint);
    // No frame() lies between the hover and this picture, so grabbing has to show the changed
    // state by itself.
    const test::Pixel aHovered = PixelAt (myViewPort.GrabToPixMap(), x, y);
    EXPECT_GT (aHovered[0], 60);
    EXPECT_LT (aHovered[1], 20);
    EXPECT_LT (aHovered[2], 20);
    // Its neighbour, the front face, keeps the normal colour.
    const ModelData_Point2d aFront = windowPoint (gp_XYZ (0.2, -0.4, 0.));
    // Grey has equal red and green, while the hover colour would put them far apart.
    EXPECT_NEAR (PixelAt (myViewPort.GrabToPixMap(), std::size_t (aFront.X()), std::size_t (aFront.Y()))[1],
                 PixelAt (myViewPort.GrabToPixMap(), std::size_t (aFront.X()), std::size_t (aFront.Y()))[0], 8);
}

TEST_F (ViewCubeGl, TrihedronAxesKeepTheirTintsWhateverTheStyle)
{
    myViewPort.SetCameraPositionType (ModelPrs_CMT_Top, false);
    ModelPrs_ViewCubeStyle aStyle;
    // A pure green that differs clearly from the tint expected on either axis, so a style colour
    // that reached the axes would be noticed.
    aStyle.SetTrihedronTextColor (ModelData_Color (0.f, 1.f, 0.f, 1.f));
    myViewPort.SetViewCubeStyle (aStyle);
    frame();
    // Seen from the top, the X axis runs just below the cube and the Y axis just left of it.
    const ModelData_PixMap aPixMap = myViewPort.GrabToPixMap();
    // The axes run at -0.44 while the cube ends at -0.4, so seen from above these points lie
    // outside its outline and nothing covers them.
    const ModelData_Point2d anX = windowPoint (gp_XYZ (0.2, -0.44, -0.44)), anY = windowPoint (gp_XYZ (-0.44, 0.2, -0.44));
    EXPECT_TRUE (test::IsNear (PixelAt (aPixMap, std::size_t (anX.X()), std::size_t (anX.Y())), 255, 153, 153, 8));
    EXPECT_TRUE (test::IsNear (PixelAt (aPixMap, std::size_t (anY.X()), std::size_t (anY.Y())), 153, 255, 153, 8));
}

TEST_F (ViewCubeGl, FaceLabelsVanishOnACubeNarrowerThan36Pixels)
{
    ModelPrs_ViewCubeStyle aStyle;
    aStyle.SetTextColor (ModelData_Color (0.f, 0.f, 0.f, 1.f));
    myViewPort.SetViewCubeStyle (aStyle);
    myViewPort.SetCameraPositionType (ModelPrs_CMT_Front, false);
    // Dark pixels on the front face around its centre: the label's glyphs.
    auto aDarkPixels = [this] () {
        // The lambda is called after changes to the camera or the geometry, so it draws first;
        // windowPoint would otherwise use the old layout.
        frame();
        const ModelData_PixMap aPixMap = myViewPort.GrabToPixMap();
        const ModelData_Point2d aCentre = windowPoint (gp_XYZ (0., -0.4, 0.));
        // An eighth of the width to each side keeps the search well within the face. At a width of
        // 36 this is 4, a square of 9 by 9 pixels.
        const int aReach = cube().CubeViewport()[2] / 8;
        int aCount = 0;
        for (int dy = -aReach; dy <= aReach; ++dy) {
            for (int dx = -aReach; dx <= aReach; ++dx) {
                const test::Pixel aPixel = PixelAt (aPixMap, std::size_t (aCentre.X() + dx), std::size_t (aCentre.Y() + dy));
                // Dark means an average below 90 per channel, which the black text meets and the
                // lit face does not.
                aCount += aPixel[0] + aPixel[1] + aPixel[2] < 3 * 90 ? 1 : 0;
            }
        }
        return aCount;
    };
    // Shows that the count does find the label at the normal size; without this, the zero expected
    // below would prove nothing.
    EXPECT_GT (aDarkPixels(), 20);
    // The two widths lie on either side of the limit. A twelfth of 35, rounded down, is 2 and a
    // twelfth of 36 is 3.
    for (double aWidth : { 35., 36. }) {
        myViewPort.SetViewCubeGeometry (ModelData_Box2d (ModelData_Point2d (10., 10.), ModelData_Point2d (10. + aWidth, 10. + aWidth)));
        const int aCount = aDarkPixels();
        const float aHeight = aWidth < 36. ? 2.f : 3.f;
        EXPECT_EQ (side (ModelPrs_VCE_Yneg)->Label()->Text()->Height(), aHeight);
        EXPECT_EQ (cube().Trihedron()->XLabel().Text()->Height(), aHeight);
        // The absence of dark pixels is required only below the limit. At 36 the text height is
        // checked, but not how many pixels such small letters darken.
        if (aWidth < 36.) {
            EXPECT_EQ (aCount, 0);
        }
    }
}

TEST_F (ViewCubeGl, TheOverlayLeavesTheOpenGlStateAsItFoundIt)
{
    const Handle(OpenGl_Context) aCtx = view()->GlWindow()->GetGlContext();
    // The test calls OpenGL directly, so the context has to be current in this thread before the
    // first of those calls.
    ASSERT_TRUE (aCtx->MakeCurrent());
    // A state unlike the cube's own, set the way OCCT sets it where it keeps track.
    aCtx->SetCullBackFaces (false);
    glDisable (GL_DEPTH_TEST);
    glDepthMask (GL_FALSE);
    glDepthFunc (GL_GREATER);
    glCullFace (GL_FRONT);
    glEnable (GL_BLEND);
    glBlendFunc (GL_ONE, GL_ONE);
    glEnable (GL_LINE_SMOOTH);
    glLineWidth (2.f);
    glDisable (GL_TEXTURE_2D);
    glEnable (GL_ALPHA_TEST);
    glAlphaFunc (GL_LESS, 0.5f);
    glTexEnvi (GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    const Standard_Integer aViewport[4] = { 5, 6, 300, 200 };
    aCtx->ResizeViewport (aViewport);
    // Takes away an error left by the calls above, so that it is not blamed on the overlay at the
    // end.
    glGetError();

    // Collects the state as numbers in a fixed order, so that two snapshots can be compared as a
    // whole.
    auto aState = [] () {
        std::vector<double> aValues;
        for (GLenum aCap : { GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND, GL_STENCIL_TEST, GL_COLOR_LOGIC_OP, GL_LINE_SMOOTH,
                             GL_LIGHTING, GL_ALPHA_TEST, GL_TEXTURE_1D, GL_TEXTURE_2D }) {
            aValues.push_back (glIsEnabled (aCap));
        }
        for (GLenum aName : { GL_DEPTH_FUNC, GL_CULL_FACE_MODE, GL_BLEND_SRC_RGB, GL_BLEND_DST_RGB, GL_BLEND_SRC_ALPHA,
                              GL_BLEND_DST_ALPHA, GL_ALPHA_TEST_FUNC, GL_ACTIVE_TEXTURE, GL_TEXTURE_BINDING_2D,
                              GL_CURRENT_PROGRAM, GL_POLYGON_MODE }) {
            GLint aValue = 0;
            glGetIntegerv (aName, &aValue);
            aValues.push_back (aValue);
        }
        GLint aViewport[4] = {};
        glGetIntegerv (GL_VIEWPORT, aViewport);
        aValues.insert (aValues.end(), aViewport, aViewport + 4);
        GLboolean aMask = GL_TRUE;
        glGetBooleanv (GL_DEPTH_WRITEMASK, &aMask);
        aValues.push_back (aMask);
        GLfloat aFloats[6] = {};
        glGetFloatv (GL_LINE_WIDTH, &aFloats[0]);
        glGetFloatv (GL_ALPHA_TEST_REF, &aFloats[1]);
        GLint aTexEnv = 0;
        glGetTexEnviv (GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &aTexEnv);
        aValues.push_back (aFloats[0]);
        aValues.push_back (aFloats[1]);
        aValues.push_back (aTexEnv);
        return aValues;
    };
    const std::vector<double> aBefore = aState();
    // The overlay is drawn directly and not through frame(), so nothing but its own drawing lies
    // between the two snapshots.
    view()->DrawViewCube();
    EXPECT_EQ (aState(), aBefore);
    EXPECT_EQ (glGetError(), GLenum (GL_NO_ERROR));
    // The context keeps its own record of culling. If the record and OpenGL disagreed, a later
    // SetCullBackFaces could skip a call that is needed.
    EXPECT_FALSE (aCtx->ToCullBackFaces());
}

TEST_F (ViewCubeGl, ReleasedResourcesAreMadeAgainByTheNextFrame)
{
    ASSERT_TRUE (cube().IsBuilt());
    const Handle(OpenGl_Context) aCtx = view()->GlWindow()->GetGlContext();
    // Releasing deletes OpenGL objects, which needs their context to be current.
    ASSERT_TRUE (aCtx->MakeCurrent());
    view()->ReleaseGlResources (aCtx);
    EXPECT_FALSE (cube().IsBuilt());
    // The side elements themselves stay in the list; what they lose is their array and label.
    for (const auto& aSide : cube().SideElements()) {
        EXPECT_FALSE (aSide->Array());
        EXPECT_FALSE (aSide->Label());
    }
    EXPECT_FALSE (cube().Trihedron()->IsBuilt());
    // Nothing is rebuilt explicitly: drawing has to notice that the resources are gone and make
    // them again.
    frame();
    EXPECT_TRUE (cube().IsBuilt() && cube().Trihedron()->IsBuilt());
    EXPECT_TRUE (side (ModelPrs_VCE_Zpos)->Label());
}

TEST_F (ViewCubeGl, ASwitchedOffCubeIsNeitherDrawnNorHovered)
{
    // Computed once while the cube is shown, so that all later checks look at the same pixel.
    const ModelData_Point2d aPoint = windowPoint (gp_XYZ (0.2, 0.2, 0.4));
    auto aBrightness = [&] () {
        const test::Pixel aPixel = PixelAt (myViewPort.GrabToPixMap(), std::size_t (aPoint.X()), std::size_t (aPoint.Y()));
        return aPixel[0] + aPixel[1] + aPixel[2];
    };
    EXPECT_GT (aBrightness(), 3 * 150);
    myViewPort.SetViewCubeEnabled (false);
    // With the cube off, this pixel shows what lies behind it, the black background or the blue
    // box, both well below the grey of a face.
    EXPECT_LT (aBrightness(), 3 * 100);
    hover (aPoint);
    EXPECT_NE (myViewPort.Backend()->Input().HoverHandler(), myViewPort.Backend()->Input().ViewCubeHandler());
    myViewPort.SetViewCubeEnabled (true);
    // The same hover has to reach the cube again, which shows that the check above failed to hit
    // it because it was off, not because of a wrong position.
    hover (aPoint);
    EXPECT_EQ (myViewPort.Backend()->Input().HoverHandler(), myViewPort.Backend()->Input().ViewCubeHandler());
}

TEST (ViewCubeGlLifetime, ResourcesAreGivenBackWhenTheViewPortGoes)
{
    QuietHost aHost;
    ModelPrs_Scene aScene;
    // Declared outside the inner block so that this share keeps the cube alive after the view port
    // has gone and its state can still be asked.
    std::shared_ptr<ModelPrs_ViewCube> aCube;
    {
        test::HiddenWindowViewPort aViewPort (aHost);
        ASSERT_TRUE (aViewPort.AttachToScene (aScene));
        ASSERT_TRUE (aViewPort.Initialize());
        aViewPort.Resize (ModelPrs_Size (300, 300));
        aViewPort.ForceUpdate();
        aViewPort.Render();
        const auto& aBackend = dynamic_cast<ModelPrs_OCCOpenGlViewPortImplBackend&> (*aViewPort.Backend());
        aCube = Handle(ModelPrs_OCCView)::DownCast (aBackend.OCCViewPort()->View()->View())->ViewCube();
        // Fatal, because a cube that was not built in the first place would pass the checks after
        // the block.
        ASSERT_TRUE (static_cast<ModelPrs_OCCViewCube&> (*aCube).IsBuilt());
    }
    // The scene lives on, but the view was removed with the view port, its
    // context current, and gave the cube's elements back.
    EXPECT_FALSE (static_cast<ModelPrs_OCCViewCube&> (*aCube).IsBuilt());
    EXPECT_FALSE (static_cast<ModelPrs_OCCViewCube&> (*aCube).Trihedron()->IsBuilt());
}

}

TEST_F (ViewCubeGl, ABuiltFaceLabelStartsAtHeightSixteen)
{
    // The view sizes the labels before it draws them; a side built on its own
    // keeps the height it was made with.
    const Handle(OpenGl_Context) aCtx = view()->GlWindow()->GetGlContext();
    ASSERT_TRUE (aCtx->MakeCurrent());
    // Build takes a workspace, which a frame would normally supply; here one is made for the same
    // view and window.
    const Handle(OpenGl_Workspace) aWorkspace = new OpenGl_Workspace (view().get(), view()->GlWindow());
    for (const ViewCubeElement anId : { ModelPrs_VCE_Zpos, ModelPrs_VCE_Xneg }) {
        // Made apart from the cube's own elements, so the view's sizing does not touch its label.
        ModelPrs_OCCViewCubeSide aSide (anId);
        aSide.Build (aWorkspace);
        ASSERT_TRUE (aSide.Label()) << anId;
        EXPECT_EQ (aSide.Label()->Text()->Height(), 16.f) << anId;
        // The side is not in the cube's list, so the view will not release it. This has to happen
        // while the context is still current.
        aSide.Release (aCtx.get());
    }
}

TEST_F (ViewCubeGl, TrihedronAxesAreDrawnThreePixelsWide)
{
    // Seen from the top, the X axis runs across the image just below the cube.
    myViewPort.SetCameraPositionType (ModelPrs_CMT_Top, false);
    // Needed after the camera change, since windowPoint below reads the matrices of the last
    // frame.
    frame();
    const ModelData_PixMap aPixMap = myViewPort.GrabToPixMap();
    const ModelData_Point2d anX = windowPoint (gp_XYZ (0.1, -0.44, -0.44));
    int aWidth = 0;
    // Walks down a column of 17 pixels across the axis. The margin on both sides allows for the
    // line lying slightly off the computed position, and a line wider than expected would be
    // counted in full.
    for (int dy = -8; dy <= 8; ++dy) {
        // Counts the pixels within 8 of the axis's tint, so the background and the cube's grey do
        // not add to the width.
        aWidth += test::IsNear (PixelAt (aPixMap, std::size_t (anX.X()), std::size_t (anX.Y() + dy)), 255, 153, 153, 8) ? 1 : 0;
    }
    EXPECT_EQ (aWidth, 3);
}
