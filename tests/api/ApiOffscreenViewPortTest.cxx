// Bad input to the off-screen view port: a null handle, null scenes, values
// outside their enumerations, coordinates that are not finite, degenerate
// cameras and unwritable files. Every case must leave the view port able to
// render; draws under Xvfb.

#include "ApiTestTools.hxx"

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_ClippingManager.hxx>
#include <movri/ModelPrs_ClippingPlane.hxx>
#include <movri/ModelPrs_Exploder.hxx>
#include <movri/ModelPrs_OffscreenViewPort.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SceneNodeFactory.hxx>
#include <movri/ModelPrs_ViewCubeStyle.hxx>

#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_Box2d.hxx>
#include <movri/core/ModelData_Direction.hxx>
#include <movri/core/ModelData_PixMap.hxx>
#include <movri/core/ModelData_Plane.hxx>
#include <movri/core/ModelData_Point.hxx>
#include <movri/core/ModelData_Point2d.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

#include <limits>

using namespace movri;
using apitest::ExpectAllThrow;
using apitest::ExpectNoThrow;

namespace {

// Feeds the off-screen view port unusable arguments and sorts the answers into three kinds: an
// exception, a false or null result, and quiet acceptance. The fixture attaches a small view port
// to a scene with one box, waits for the scene and fits the camera, so a fixture test starts from
// a view that is ready to draw. The tests then hand tables of labelled calls to ExpectAllThrow or
// ExpectNoThrow, where a throwing entry also gives a text that the message must contain.
// ExpectRenders follows a batch of calls with a grab, so damage done by a refused call shows up
// next to its cause.
const double THE_NAN = std::numeric_limits<double>::quiet_NaN();
// Both values are needed because they slip through different checks: NaN compares false with any
// number, while infinity compares like a very large one.
const double THE_INF = std::numeric_limits<double>::infinity();

//! A scene showing one box, attached to a 64 x 48 view port.
class ApiOffscreen : public ::testing::Test
{
protected:
    // The order matters: the view port gets its size and scene first, then Wait lets the scene
    // update finish, and only then does FitAll place the camera around the box. A failed ASSERT
    // here makes googletest skip the test body, so the tests may take a valid node and an attached
    // view port for granted.
    void SetUp() override
    {
        ModelPrs_SceneNodeFactory aFactory;
        myNode = aFactory.CreateNode (ModelData_Representation (
            ModelData_BRepRepresentation (ModelData_ShapeFactory::Create (BRepPrimAPI_MakeBox (10., 10., 10.).Shape()))));
        ASSERT_FALSE (myNode.IsNull());
        myScene.AddRoot (myNode);
        myViewPort.Resize (64, 48);
        ASSERT_TRUE (myViewPort.AttachToScene (myScene));
        myScene.Update();
        myScene.Wait();
        myViewPort.FitAll();
    }

    //! The view port still renders a frame of its size.
    void ExpectRenders (const char* theAfter)
    {
        // Grabbing to memory exercises rendering without depending on the file system, which
        // matters after the tests that write to bad paths.
        const ModelData_PixMap aPixMap = myViewPort.GrabToPixMap();
        EXPECT_FALSE (aPixMap.IsNull()) << "after " << theAfter;
        // The 64 must match the width given to Resize in SetUp. It also shows that a refused
        // Resize to width 0 did not alter the view port.
        EXPECT_EQ (aPixMap.Width(), 64u) << "after " << theAfter;
    }

    // Members are destroyed in reverse order of declaration, so the view port goes before the
    // scene it is attached to. Keep that order when adding members.
    ModelPrs_Scene             myScene;
    ModelPrs_SceneNode         myNode;
    ModelPrs_OffscreenViewPort myViewPort;
};

}

// Reads such as Exploder and ClippingManager stand in the table beside the changing calls, because
// a null handle has to be refused for both.
TEST (ApiOffscreenViewPort, NullHandleThrowsNamingTheViewPort)
{
    ModelPrs_OffscreenViewPort aViewPort;
    // A default-made view port is usable, as the next test shows by attaching one, so the null
    // state has to be produced by Nullify.
    aViewPort.Nullify();
    // Camera takes these as outputs. The call is expected to throw, so their values are not looked
    // at.
    ModelData_Point anEye, aTarget;
    ModelData_Direction anUp (0., 0., 1.);
    ExpectAllThrow ({
        { "AttachToScene",      [&] { aViewPort.AttachToScene (ModelPrs_Scene()); },   "view port is null" },
        { "Resize",             [&] { aViewPort.Resize (10, 10); },                    "view port is null" },
        { "GrabToImage",        [&] { aViewPort.GrabToImage ("x.png"); },              "view port is null" },
        { "GrabToPixMap",       [&] { aViewPort.GrabToPixMap(); },                     "view port is null" },
        { "FitAll",             [&] { aViewPort.FitAll(); },                           "view port is null" },
        { "Camera",             [&] { aViewPort.Camera (anEye, aTarget, anUp); },      "view port is null" },
        { "BackgroundStyle",    [&] { aViewPort.BackgroundStyle(); },                  "view port is null" },
        { "SetViewCubeEnabled", [&] { aViewPort.SetViewCubeEnabled (true); },          "view port is null" },
        { "Exploder",           [&] { aViewPort.Exploder(); },                         "view port is null" },
        { "ClippingManager",    [&] { aViewPort.ClippingManager(); },                  "view port is null" },
    });
}

// A view port without a scene is a valid object, so here failure comes back as false or as a null
// pixmap and not as an exception.
TEST (ApiOffscreenViewPort, NullSceneAndGrabsBeforeAttaching)
{
    ModelPrs_OffscreenViewPort aViewPort;
    ModelPrs_Scene aNullScene;
    aNullScene.Nullify();
    // The grabs come before the attach calls because the successful attach at the end finishes the
    // unattached state they are meant to test.
    EXPECT_FALSE (aViewPort.GrabToImage ("never.png"));
    EXPECT_TRUE (aViewPort.GrabToPixMap().IsNull());
    EXPECT_FALSE (aViewPort.AttachToScene (aNullScene));
    // This scene has no roots, but it is not null, and that is enough for AttachToScene to accept
    // it.
    ModelPrs_Scene aScene;
    EXPECT_TRUE (aViewPort.AttachToScene (aScene)) << "a refused null scene changes nothing";
}

// A cube has 6 faces, 12 edges and 8 corners, 26 elements in all, so camera positions run from 0
// to 25. The values -1 and 26 lie just outside, as -1 and 3 do for the axes 0 to 2, which exposes
// a check that is off by one.
TEST_F (ApiOffscreen, EnumerationsOutOfRange)
{
    // The casts get past the compiler, so only a run-time check inside the called method can stop
    // these values.
    ExpectAllThrow ({
        { "camera position -1",  [&] { myViewPort.SetCameraPositionType (static_cast<ModelPrs_CameraPositionType> (-1)); },  "camera position" },
        { "camera position 26",  [&] { myViewPort.SetCameraPositionType (static_cast<ModelPrs_CameraPositionType> (26)); },  "camera position" },
        { "axis 3",              [&] { myViewPort.RotateToAngle (static_cast<ModelPrs_AxisType> (3), 0.5); },                "axis" },
        { "axis -1",             [&] { myViewPort.RotateToAngle (static_cast<ModelPrs_AxisType> (-1), 0.5); },               "axis" },
    });
    ExpectRenders ("refused enumerations");
    // Every OCCT orientation is a view-cube element; unknown projection types
    // and antialiasing modes have a documented meaning and are kept.
    ExpectNoThrow ({
        { "camera position 6",  [&] { myViewPort.SetCameraPositionType (static_cast<ModelPrs_CameraPositionType> (6)); } },
        { "camera position 25", [&] { myViewPort.SetCameraPositionType (static_cast<ModelPrs_CameraPositionType> (25)); } },
        { "projection 2",       [&] { myViewPort.SetCameraProjectionType (static_cast<ModelPrs_CameraProjectionType> (2)); } },
        { "antialiasing 7",     [&] { myViewPort.SetAntialiasingMode (static_cast<ModelPrs_AntialiasingMode> (7)); } },
    });
    // A frame after the accepted values shows that the renderer copes with them, not merely that
    // the setters took them.
    ExpectRenders ("unknown projection and antialiasing");
}

TEST_F (ApiOffscreen, CamerasThatAreNotFiniteOrDegenerate)
{
    const ModelData_Point anOrigin (0., 0., 0.);
    // This point is valid. It stands in for the good eye when only the target is bad, for the good
    // corner of the NaN box, and for the camera that must be accepted at the end.
    const ModelData_Point anEye (50., 50., 50.);
    // The up direction must not be parallel to the line of sight. From eye (0, 0, 50) to target
    // (0, 0, 0) the view runs along Z, as this direction does, so it cannot tell which way is up
    // in the picture.
    const ModelData_Direction anUp (0., 0., 1.);
    ExpectAllThrow ({
        { "angle NaN",             [&] { myViewPort.RotateToAngle (ModelPrs_AT_X, THE_NAN); },                               "angle" },
        { "angle inf",             [&] { myViewPort.RotateToAngle (ModelPrs_AT_Z, THE_INF); },                               "angle" },
        { "eye NaN",               [&] { myViewPort.SetCameraView (ModelData_Point (THE_NAN, 0., 0.), anOrigin, anUp); },    "finite" },
        { "target inf",            [&] { myViewPort.SetCameraView (anEye, ModelData_Point (0., THE_INF, 0.), anUp); },      "finite" },
        { "eye on target",         [&] { myViewPort.SetCameraView (anOrigin, anOrigin, anUp); },                             "eye" },
        { "up along the view",     [&] { myViewPort.SetCameraView (ModelData_Point (0., 0., 50.), anOrigin, anUp); },        "up" },
        { "fit a NaN box",         [&] { myViewPort.FitBox (ModelData_Box (ModelData_Point (THE_NAN, 0., 0.), anEye)); },    "finite" },
    });
    ExpectRenders ("refused cameras");
    ModelData_Point aCameraEye, aTarget;
    ModelData_Direction aCameraUp (0., 0., 1.);
    // Reading the camera back shows that no bad eye was stored before the exception left the
    // setter. ExpectRenders looks only at the pixmap and its width and would not notice.
    myViewPort.Camera (aCameraEye, aTarget, aCameraUp);
    EXPECT_TRUE (std::isfinite (aCameraEye.X()) && std::isfinite (aCameraEye.Y()) && std::isfinite (aCameraEye.Z()));

    // A default box has nothing to fit and is accepted, unlike a box with a NaN corner. The valid
    // camera after it shows that the setter still works after the refusals.
    ExpectNoThrow ({
        { "fit the empty box", [&] { myViewPort.FitBox (ModelData_Box()); } },
        { "valid camera",      [&] { myViewPort.SetCameraView (anEye, anOrigin, anUp); } },
    });
    ExpectRenders ("an empty fit box");
}

// The checks are shared with the on-screen view port; off screen the
// messages still name this class, the call and the bad value.
TEST_F (ApiOffscreen, RefusalsNameTheOffscreenViewPortTheCallAndTheValue)
{
    const ModelData_Point anOrigin (0., 0., 0.);
    // These entries pin nearly whole messages, so rewording one in the library means changing it
    // here too. The texts for the box and the rectangle stop after the min corner and leave the
    // rest of the message open.
    ExpectAllThrow ({
        { "angle inf",     [&] { myViewPort.RotateToAngle (ModelPrs_AT_Z, THE_INF); },
          "ModelPrs_OffscreenViewPort::RotateToAngle: the angle must be finite (angle inf)" },
        { "axis 3",        [&] { myViewPort.RotateToAngle (static_cast<ModelPrs_AxisType> (3), 0.5); },
          "ModelPrs_OffscreenViewPort::RotateToAngle: axis 3 is out of range 0..2" },
        { "eye on target", [&] { myViewPort.SetCameraView (anOrigin, anOrigin, ModelData_Direction (0., 0., 1.)); },
          "ModelPrs_OffscreenViewPort::SetCameraView: the eye coincides with the target (eye (0, 0, 0), target (0, 0, 0))" },
        { "fit a NaN box", [&] { myViewPort.FitBox (ModelData_Box (ModelData_Point (THE_NAN, 0., 0.), anOrigin)); },
          "ModelPrs_OffscreenViewPort::FitBox: the box corners must be finite (min (nan, 0, 0)" },
        { "position 26",   [&] { myViewPort.SetCameraPositionType (static_cast<ModelPrs_CameraPositionType> (26)); },
          "ModelPrs_OffscreenViewPort::SetCameraPositionType: camera position type 26 is out of range 0..25" },
        { "view cube NaN", [&] { myViewPort.SetViewCubeGeometry (ModelData_Box2d (ModelData_Point2d (THE_NAN, 0.), ModelData_Point2d (1., 1.))); },
          "ModelPrs_OffscreenViewPort::SetViewCubeGeometry: the rectangle must be finite (min (nan, 0)" },
    });
    ExpectRenders ("refused requests");
}

TEST_F (ApiOffscreen, SizesAndViewCubeRectangles)
{
    // Each size entry spoils one side and keeps the other valid, so both sides need their own
    // check. A default rectangle counts as infinite and is refused, although FitBox accepts a
    // default box.
    ExpectAllThrow ({
        { "width 0",                [&] { myViewPort.Resize (0, 48); },                                                "size" },
        { "height 0",               [&] { myViewPort.Resize (64, 0); },                                                "size" },
        { "view cube NaN",          [&] { myViewPort.SetViewCubeGeometry (ModelData_Box2d (ModelData_Point2d (THE_NAN, 0.), ModelData_Point2d (1., 1.))); }, "finite" },
        { "view cube infinite",     [&] { myViewPort.SetViewCubeGeometry (ModelData_Box2d()); },                       "finite" },
    });
    ExpectRenders ("refused sizes");
}

// A failed write is reported by the return value, so callers have to test it; no exception will
// tell them.
TEST_F (ApiOffscreen, UnwritableImagePathsReportFalse)
{
    EXPECT_FALSE (myViewPort.GrabToImage (""));
    // The parent folders do not exist, and the call must fail without creating them or throwing.
    EXPECT_FALSE (myViewPort.GrabToImage ("/nonexistent-folder/sub/image.png"));
    // This path names a directory, so it exists but cannot be written as an image.
    EXPECT_FALSE (myViewPort.GrabToImage ("/"));
    ExpectRenders ("failed writes");
}

// Null styles are tolerated, in contrast to the bad numbers and enumerators of the other tests,
// and a frame must still come out with them set.
TEST_F (ApiOffscreen, NullStylesAndPlanesLeaveTheViewUsable)
{
    ModelPrs_BackgroundStyle aBackground;
    aBackground.Nullify();
    ModelPrs_ViewCubeStyle aCube;
    aCube.Nullify();
    ExpectNoThrow ({
        { "null background style", [&] { myViewPort.SetBackgroundStyle (aBackground); } },
        { "null view cube style",  [&] { myViewPort.SetViewCubeStyle (aCube); } },
    });
    ExpectRenders ("null styles");

    // A clipping plane handle without a plane cuts nothing.
    ModelPrs_ClippingManager aManager = myViewPort.ClippingManager();
    // The plane object is added while it has no plane, then given one and cleared again while the
    // manager still has it. A frame is drawn after each step because each is a separate change to
    // the clipping of a live view.
    ModelPrs_ClippingPlane aPlane;
    EXPECT_NO_THROW (aManager.AddPlane (aPlane));
    ExpectRenders ("adding a plane without plane");
    EXPECT_NO_THROW (aPlane.SetPlane (ModelData_Plane (0., 0., 1., -5.)));
    ExpectRenders ("setting the plane");
    // Setting a default-made plane is the way to clear one, and it must be accepted on a plane
    // object already in use.
    EXPECT_NO_THROW (aPlane.SetPlane (ModelData_Plane()));
    ExpectRenders ("clearing the plane");
    EXPECT_NO_THROW (aManager.RemoveAll());
}

// A display or visibility mode outside the enumeration is refused before it
// reaches the backend and OCCT.
TEST_F (ApiOffscreen, NodeModesOutsideTheEnumerationAreRefused)
{
    ExpectAllThrow ({
        { "display mode 7",    [&] { myNode.SetDisplayMode (static_cast<ModelPrs_DisplayMode> (7)); },       "display mode" },
        { "visibility mode 5", [&] { myNode.SetVisibilityMode (static_cast<ModelPrs_VisibilityMode> (5)); }, "visibility mode" },
    });
    // Node changes reach the view through a scene update. Without Update and Wait, a bad mode that
    // had been stored despite the exception might not show in the frame.
    myScene.Update();
    myScene.Wait();
    ExpectRenders ("refused node modes");
}
