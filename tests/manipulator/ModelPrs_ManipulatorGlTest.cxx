// The view port's transform gizmo in an on-screen view port (a hidden window)
// under Xvfb: synthetic pointer events hover an arrow, drag it and release;
// the part moves in the grabbed image by the dragged distance, the node gets
// its snapped transformation in its parent's frame and right boxes, the
// observer hears every step, and an undo brings everything back.

#include "HiddenWindowViewPort.hxx"
#include "RenderTestScene.hxx"

#include <movri/ModelPrs_FrameClock.hxx>
#include <movri/ModelPrs_OCCSceneBackend.hxx>
#include <movri/ModelPrs_OCCViewPortInteraction.hxx>
#include <movri/ModelPrs_OneValueEventImpl.hxx>
#include <movri/ModelPrs_HoverEvent.hxx>
#include <movri/ModelPrs_Manipulator.hxx>
#include <movri/ModelPrs_ManipulatorImpl.hxx>
#include <movri/ModelPrs_ManipulatorObserver.hxx>
#include <movri/ModelPrs_MouseEvent.hxx>
#include <movri/ModelPrs_OCCHelper.hxx>
#include <movri/ModelPrs_OCCManipulatorBackend.hxx>
#include <movri/ModelPrs_OCCOpenGlViewPortImplBackend.hxx>
#include <movri/ModelPrs_OCCViewPortImplBackend.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneImpl.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>
#include <movri/ModelPrs_SceneNodeState.hxx>
#include <movri/ModelPrs_ViewPortNotifyer.hxx>
#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Point2d.hxx>

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <Graphic3d_Aspects.hxx>
#include <Graphic3d_Group.hxx>
#include <OpenGl_Group.hxx>
#include <OpenGl_PrimitiveArray.hxx>
#include <OpenGl_VertexBuffer.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <Select3D_SensitiveEntity.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_Selection.hxx>
#include <SelectMgr_SensitiveEntity.hxx>
#include <TColStd_ListOfInteger.hxx>
#include <V3d_View.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

using namespace movri;
using namespace movri::internal;
using movri::test::PixelAt;

namespace {

// The time the frame clock reads during the fixture's tests. It moves only in
// ManipulatorGl::frame(), so the time between two frames does not depend on the machine, and it is
// not set back between tests: it only grows.
std::int64_t THE_NOW = 1000000000;
std::int64_t TestClock() { return THE_NOW; }

// Ignores what the view port asks of its host. In particular no frame is drawn in answer to
// RequestUpdate, so the tests decide when a frame happens by rendering themselves.
class QuietHost : public ModelPrs_ViewPortNotifyer
{
public:
    void RequestUpdate() override {}
    void SetCursor (const ModelPrs_Cursor&) override {}
    void ShowContextMenu (const ModelData_Point2d&) override {}
};

// Keeps two records of a drag: the log holds the order of the notifications, and mySteps their
// number. Tests compare the log exactly, so they need it to be independent of how many frames a
// drag took.
class RecordingObserver : public ModelPrs_ManipulatorObserver
{
public:
    void ModeChanged (ModelPrs_ManipulatorMode theMode, const ModelData_Direction&) override
    {
        myLog.push_back ("mode " + std::to_string (theMode));
    }
    void StartTransformation() override { myLog.push_back ("start"); }
    void Transformed (const ModelData_Transformation& theRelative, const ModelData_Transformation&, double theValue) override
    {
        // A run of steps becomes one log entry, so a drag of two frames and one of ten both read
        // "start", "transformed", "stop". The count and the last values below are still updated on
        // each call.
        if (myLog.empty() || myLog.back() != "transformed") {
            myLog.push_back ("transformed");
        }
        myLastRelative = theRelative;
        myLastValue = theValue;
        ++mySteps;
    }
    void StopTransformation() override
    {
        myLog.push_back ("stop");
        // Reads the node during the notification. Reading it after the drag could not tell whether
        // the node had its new transformation before or after the observer was told. The fixture
        // sets myNode; without that there is no node to ask.
        myTransformationAtStop = myNode.Transformation();
    }

    std::vector<std::string> myLog;
    ModelData_Transformation myLastRelative;
    double                   myLastValue = -1.0;
    int                      mySteps = 0;
    ModelPrs_SceneNode       myNode;
    ModelData_Transformation myTransformationAtStop;
};

//! Columns of a red (channel 0) or green (1) box in a grabbed image: first and last.
std::pair<int, int> ColumnsOf (const ModelData_PixMap& thePixMap, int theWidth, int theHeight, int theChannel)
{
    // Stays at -1 when no column matches, so callers assert that first is not negative before they
    // take the pair as a position.
    int aMin = -1, aMax = -1;
    for (int x = 0; x < theWidth; ++x) {
        for (int y = 0; y < theHeight; ++y) {
            const test::Pixel aPixel = PixelAt (thePixMap, std::size_t (x), std::size_t (y));
            // The other one of red and green must be dark, and blue must be dark in either case.
            // (200, 30, 10) counts as red, while white (255, 255, 255) counts as neither because
            // its other channels exceed 60.
            const int anOther = theChannel == 0 ? 1 : 0;
            if (aPixel[theChannel] > 120 && aPixel[anOther] < 60 && aPixel[2] < 60) {
                aMin = aMin < 0 ? x : aMin;
                aMax = x;
                // One matching pixel is enough for a column, so the rest of it is skipped. The
                // columns run left to right: the first match stays as aMin and the last one
                // overwrites aMax.
                break;
            }
        }
    }
    return { aMin, aMax };
}

std::pair<int, int> RedColumns (const ModelData_PixMap& thePixMap, int theWidth, int theHeight)
{
    return ColumnsOf (thePixMap, theWidth, theHeight, 0);
}

//! The largest extent of the box of meshed text shapes.
double TextHeight (const std::vector<ModelData_Shape>& theShapes)
{
    Bnd_Box aBox;
    for (const ModelData_Shape& aShape : theShapes) {
        BRepBndLib::Add (aShape.ToOCC(), aBox);
    }
    // No shapes, or shapes without geometry, leave the box void, and Bnd_Box::Get throws on a void
    // box.
    if (aBox.IsVoid()) {
        return 0.0;
    }
    double aXMin = 0., aYMin = 0., aZMin = 0., aXMax = 0., aYMax = 0., aZMax = 0.;
    aBox.Get (aXMin, aYMin, aZMin, aXMax, aYMax, aZMax);
    // The text may lie in any plane, so the largest of the three extents is taken. That is the
    // height only for a text taller than it is wide, such as the single "0" this is used for.
    return std::max ({ aXMax - aXMin, aYMax - aYMin, aZMax - aZMin });
}

// Sets up a red box of side 20 under a parent moved by (0, 30, 0), seen from the top in a hidden
// window. The parent's offset keeps world and parent coordinates apart: the box's centre is the
// world point (0, 30, 0) but the origin in its parent's frame. Tests send pointer events to the
// view port and call frame() for time to pass and results to appear.
class ManipulatorGl : public testing::Test
{
protected:
    void SetUp() override
    {
        // The source must be in place before the first frame, so that no frame takes its time from
        // another clock than the later ones.
        ModelPrs_FrameClock::SetSource (&TestClock);
        // A black background keeps RedColumns and ColumnsOf to the boxes, as they look for one
        // bright channel among dark ones.
        myViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (0.f, 0.f, 0.f, 0.f)));
        myParent = ModelPrs_SceneNode (Base_PublicObject::initialized{});
        myParent.SetTransformation (ModelData_Transformation (ModelData_Vector (0, 30, 0)));
        myBox = test::MakeBoxNode (-10, -10, -10, 10, 10, 10, ModelData_Color (1.f, 0.f, 0.f, 1.f));
        myParent.AddChildNode (myBox);
        myScene.AddRoot (myParent);
        ASSERT_TRUE (myViewPort.AttachToScene (myScene));
        ASSERT_TRUE (myViewPort.Initialize());
        myScene.Update();
        // The presentations have to be finished before FitAll below, which would otherwise fit the
        // camera to a scene that may not have its box yet.
        myScene.Wait();
        myViewPort.Resize (ModelPrs_Size (THE_WIDTH, THE_HEIGHT));
        // From the top world X runs to the right and world Y up on the screen. The arrow grips,
        // the ring angles and the column comparisons in the tests all count on this.
        myViewPort.SetCameraPositionType (ModelPrs_CMT_Top, false);
        myViewPort.FitAll (false);
        myViewPort.SetSelectionEnabled (true);
        myViewPort.SetHighlightEnabled (true);
        frame();
        // Zoomed out, so that the box is small beside the gizmo's pixel size.
        view()->SetScale (view()->Scale() / 4.0);
        frame();
        myObserver.myNode = myBox;
    }
    // The source is shared by all view ports of the process. The tests without this fixture also
    // render, and would stand still in time if the test clock stayed behind.
    void TearDown() override { ModelPrs_FrameClock::SetSource (nullptr); }

    // One step of time and one rendered picture, on the calling thread. Pointer events between two
    // calls reach the view port at the same clock time; what the drag makes of them is read after
    // the frame.
    void frame()
    {
        THE_NOW += 100000000;
        myViewPort.ForceUpdate();
        myViewPort.Render();
    }
    // The cast is to a reference, so a view port with another backend ends the test with
    // std::bad_cast instead of handing on a null pointer. The camera is reached this way because
    // the fixture needs OCCT's own scale and conversions.
    Handle(V3d_View) view()
    {
        const auto& aBackend = dynamic_cast<ModelPrs_OCCOpenGlViewPortImplBackend&> (*myViewPort.Backend());
        return aBackend.OCCViewPort()->View();
    }
    //! Where a world point shows, in event coordinates (the ratio is 1).
    ModelData_Point2d pixel (const gp_Pnt& thePoint)
    {
        Standard_Integer x = 0, y = 0;
        // Projects to whole pixels, so a point computed from the result may be off by a fraction
        // of a pixel. The tests that compare pixel columns after a drag allow for 3.
        view()->Convert (thePoint.X(), thePoint.Y(), thePoint.Z(), x, y);
        return ModelData_Point2d (x, y);
    }
    // Takes two moves with a frame between them: the first places the pointer, the second acts on
    // what the frame detected. Only after the second are the gizmo's ActiveMode and the observer's
    // "mode" entry up to date.
    void hover (const ModelData_Point2d& thePoint)
    {
        myViewPort.HoverMoveEvent (ModelPrs_HoverEvent (thePoint, ModelPrs_KM_NoModifier));
        frame();
        // The frame ran the view's hover detection; the next move reads it.
        myViewPort.HoverMoveEvent (ModelPrs_HoverEvent (thePoint, ModelPrs_KM_NoModifier));
    }
    // The event is the same for a press, a move and a release; which one it is depends only on the
    // view port method it is passed to.
    static ModelPrs_MouseEvent mouse (const ModelData_Point2d& thePoint)
    {
        return ModelPrs_MouseEvent (thePoint, ModelPrs_MB_LeftButton, ModelPrs_KM_NoModifier);
    }
    //! Hovers thePoint and presses the left button there; the drag starts at the frame that follows.
    void grab (const ModelData_Point2d& thePoint)
    {
        hover (thePoint);
        myViewPort.MousePressEvent (mouse (thePoint));
        // The move to the same place fixes the start of the drag at the grip, so later positions
        // count from there: a move to 60 pixels right of thePoint is a drag of 60 pixels.
        myViewPort.MouseMoveEvent (mouse (thePoint));
        frame();
    }
    //! The box's transformation is a turn by theDegrees about world Z through
    //! theCentre, in its parent's frame.
    void expectTurnedBy (const gp_Pnt& theCentre, double theDegrees)
    {
        gp_Trsf aWorld;
        aWorld.SetRotation (gp_Ax1 (theCentre, gp::DZ()), theDegrees * M_PI / 180.0);
        const ModelData_Transformation aParent = myParent.Transformation();
        // Read from the right: out of the parent's frame into the world, the turn there, and back.
        // With the parent at (0, 30, 0) and theCentre at (0, 30, 0) the result is a turn about the
        // parent's origin without any translation. The parent's current transformation is used, so
        // the parent must not have moved since the drag.
        const gp_Trsf anExpected = (aParent.Inverted() * ModelData_Transformation (aWorld) * aParent).ToOCC();
        const gp_Trsf anActual = myBox.Transformation().ToOCC();
        // Rows and columns of gp_Trsf count from 1. Columns 1 to 3 hold the rotation and column 4
        // the translation, so a turn about the wrong centre fails in column 4 even if its angle is
        // right.
        for (int r = 1; r <= 3; ++r) {
            for (int c = 1; c <= 4; ++c) {
                EXPECT_NEAR (anActual.Value (r, c), anExpected.Value (r, c), 1e-3) << r << " " << c;
            }
        }
    }
    // Gives the gizmo's internals, to which the public manipulator has no access. The view port
    // must still exist; the test of a vanished view port therefore takes what it needs beforehand
    // and does not use this.
    ModelPrs_OCCManipulatorBackend& backend()
    {
        return dynamic_cast<ModelPrs_OCCManipulatorBackend&> (*myViewPort.Manipulator().Impl()->Backend());
    }

    static constexpr int THE_WIDTH = 600, THE_HEIGHT = 500;

    // The order of the members matters: the host is made before the view port that is given it,
    // and since members are destroyed in reverse, the view port goes before the scene, the nodes
    // and the host.
    QuietHost                  myHost;
    ModelPrs_Scene             myScene;
    ModelPrs_SceneNode         myParent, myBox;
    RecordingObserver          myObserver;
    test::HiddenWindowViewPort myViewPort { myHost };
};

}

// Takes one drag through all its stages, from hover to undo, and checks at each the gizmo's state,
// the observer, the node and the picture. The later tests each pick out one stage or one
// disturbance of this course.
TEST_F (ManipulatorGl, DraggingAnArrowMovesThePartAndAnUndoBringsItBack)
{
    ModelPrs_Manipulator aManipulator = myViewPort.Manipulator();
    ASSERT_FALSE (aManipulator.IsNull());
    // 3 is the mode a manipulator starts with. It offers both the arrows and the rings, as the
    // selection modes active by default show in the test of the arrows-only mode.
    EXPECT_EQ (aManipulator.Mode(), 3);
    aManipulator.Register (myObserver);
    aManipulator.AttachTo (myBox);
    ASSERT_TRUE (aManipulator.AttachedTo().IsSame (myBox));
    frame();
    const ModelData_PixMap aBefore = myViewPort.GrabToPixMap();
    const std::pair<int, int> aColumnsBefore = RedColumns (aBefore, THE_WIDTH, THE_HEIGHT);
    ASSERT_GE (aColumnsBefore.first, 0);

    // The arrow along world X: 150 to 220 pixels right of the gizmo's centre.
    const gp_Pnt aCentre = backend().Gizmo()->Position.Location();
    // The gizmo sits at the box's centre in world coordinates, so it shows the parent's offset of
    // 30, not the 0 of the box's own frame.
    EXPECT_NEAR (aCentre.Y(), 30.0, 1e-6);
    const ModelData_Point2d aCentrePixel = pixel (aCentre);
    // 185 is the middle of the arrow's 150 to 220 pixels. The distance is in pixels and holds at
    // any zoom, because the gizmo keeps its size on the screen.
    const ModelData_Point2d aGrip (aCentrePixel.X() + 185, aCentrePixel.Y());
    hover (aGrip);
    ASSERT_EQ (backend().Gizmo()->ActiveMode, ModelPrs_MM_Translation);
    // hover() sends two moves, yet the log has a single entry: the mode is reported when it
    // changes, not with every move.
    EXPECT_EQ (myObserver.myLog, (std::vector<std::string> { "mode 1" }));
    frame();
    // The hovered arrow shows its distance as meshed text; the others show none.
    EXPECT_EQ (backend().Gizmo()->Translators[2].Label->text, Base_UTF16String ("0"));
    EXPECT_FALSE (backend().Gizmo()->Translators[2].TextBuilder.Shapes().empty());
    // At font size 25, in the gizmo's units: the meshed "0" is some 18 high.
    EXPECT_FLOAT_EQ (backend().Gizmo()->Translators[2].Label->textProperties.FontSize(), 25.f);
    EXPECT_NEAR (TextHeight (backend().Gizmo()->Translators[2].TextBuilder.Shapes()), 18.0, 4.0);
    // The arrow along world X is number 2 of the translators, so the index is not the number of
    // the world axis. An arrow that is not hovered is dimmed and carries no text.
    EXPECT_EQ (backend().Gizmo()->Translators[0].State, ModelPrs_OCCManipulatorInteractiveObjectElement::State_Dimmed);
    EXPECT_TRUE (backend().Gizmo()->Translators[0].TextBuilder.Shapes().empty());

    // Drag 60 pixels to the right.
    const int aPixels = 60;
    myViewPort.MousePressEvent (mouse (aGrip));
    myViewPort.MouseMoveEvent (mouse (aGrip));
    frame();
    const ModelData_Point2d anEnd (aGrip.X() + aPixels, aGrip.Y());
    // Two moves come before the next frame. The drag goes by the pointer's position and not by a
    // sum of moves, so the result is 60 pixels and not 30 + 60.
    myViewPort.MouseMoveEvent (mouse (ModelData_Point2d (aGrip.X() + aPixels / 2, aGrip.Y())));
    myViewPort.MouseMoveEvent (mouse (anEnd));
    frame();
    myViewPort.MouseMoveEvent (mouse (anEnd));  // the values of the last frame
    // The context is fetched while the gizmo is displayed and kept, so that the ruler can be
    // looked up in it again after the release.
    const Handle(AIS_InteractiveContext) aContext = backend().Gizmo()->GetContext();
    EXPECT_TRUE (aContext->IsDisplayed (backend().Ruler())) << "the ruler shows while translating";
    EXPECT_FALSE (aContext->IsDisplayed (backend().Protractor()));
    myViewPort.MouseReleaseEvent (mouse (anEnd));
    frame();
    EXPECT_FALSE (aContext->IsDisplayed (backend().Ruler())) << "and goes when the drag ends";

    // The world distance of those pixels, snapped to tenths toward zero.
    const double aWorld = view()->Convert (aPixels);
    const gp_XYZ aMoved = myBox.Transformation().ToOCC().TranslationPart();
    // Snapping drops what is beyond the tenths, so 12.37 would become 12.3 and -12.37 become
    // -12.3. The tolerance is one tenth and a little, since a small difference in the picked point
    // can tip the result into the neighbouring tenth.
    EXPECT_NEAR (aMoved.X(), std::trunc (aWorld * 10.0) / 10.0, 0.11);
    // The parent's offset of 30 must not appear here: the node's transformation is relative to its
    // parent, and the drag ran along X only.
    EXPECT_NEAR (aMoved.Y(), 0.0, 1e-9);
    EXPECT_NEAR (aMoved.Z(), 0.0, 1e-9);
    EXPECT_NEAR (std::fmod (aMoved.X() * 10.0, 1.0), 0.0, 1e-6) << "snapped to tenths";
    // The observer's value is the length of the move without its sign, hence the absolute value on
    // the other side.
    EXPECT_NEAR (myObserver.myLastValue, std::abs (aMoved.X()), 1e-6);
    EXPECT_EQ (myObserver.myTransformationAtStop, myBox.Transformation()) << "the node had its transformation at the stop";
    // Needed before the next comparison, which reads four entries. Only the first four are
    // compared, as the pointer may cause further mode entries after the release.
    ASSERT_GE (myObserver.myLog.size(), 4u);
    EXPECT_EQ (std::vector<std::string> (myObserver.myLog.begin(), myObserver.myLog.begin() + 4),
               (std::vector<std::string> { "mode 1", "start", "transformed", "stop" }));

    // The box is current: in world coordinates, under the parent's placement.
    const ModelData_Box& aBox = myBox.Impl()->Box();
    // The left edge started at -10 and moves with the box. The lower edge stays at 20, the
    // parent's 30 less the box's half side of 10, which shows that the box is kept in world
    // coordinates.
    EXPECT_NEAR (aBox.XMin(), -10.0 + aMoved.X(), 1e-3);
    EXPECT_NEAR (aBox.YMin(), 20.0, 1e-3);

    const ModelData_PixMap anAfter = myViewPort.GrabToPixMap();
    const std::pair<int, int> aColumnsAfter = RedColumns (anAfter, THE_WIDTH, THE_HEIGHT);
    // Both edges must move by the same 60 pixels. The left edge alone would not notice a box that
    // was stretched or partly hidden.
    EXPECT_NEAR (aColumnsAfter.first - aColumnsBefore.first, aPixels, 3);
    EXPECT_NEAR (aColumnsAfter.second - aColumnsBefore.second, aPixels, 3);

    // Undo.
    aManipulator.ResetTransformation();
    // The node is back at once, before any update. The picture follows only after the update and
    // the frame below.
    EXPECT_TRUE (myBox.Transformation().IsIdentity());
    myScene.Update();
    myScene.Wait();
    frame();
    const std::pair<int, int> aColumnsUndone = RedColumns (myViewPort.GrabToPixMap(), THE_WIDTH, THE_HEIGHT);
    EXPECT_NEAR (aColumnsUndone.first, aColumnsBefore.first, 1);
    EXPECT_NEAR (aColumnsUndone.second, aColumnsBefore.second, 1);

    // Leaving the gizmo reports mode 0.
    myObserver.myLog.clear();
    // A corner of the window, well away from the gizmo and the box. Other tests hover the same
    // point to make sure that no part is active any more.
    hover (ModelData_Point2d (5, 5));
    EXPECT_EQ (myObserver.myLog, (std::vector<std::string> { "mode 0" }));
    aManipulator.Unregister();
}

// Drives the backend directly, without pointer events, so that the drag has an exact value. What
// the gizmo would hold after a drag step is written into it by hand.
TEST_F (ManipulatorGl, ADragUnderATranslatedParentIsReportedInTheParentsFrame)
{
    ModelPrs_Manipulator aManipulator = myViewPort.Manipulator();
    aManipulator.Register (myObserver);
    aManipulator.AttachTo (myBox);
    frame();
    ModelPrs_OCCManipulatorBackend& aBackend = backend();
    // A drag of (12.37, 0, -0.05) in world coordinates, as the drag step stores it before snapping.
    aBackend.StartTransformation (ModelData_Point2d());
    Handle(ModelPrs_OCCManipulatorInteractiveObject) aGizmo = aBackend.Gizmo();
    gp_Trsf aDrag;
    aDrag.SetTranslation (gp_Vec (12.3, 0.0, 0.0));
    aGizmo->DragTransformation = aDrag;
    const ModelData_Transformation aParent = myParent.Transformation();
    // The same change of frame as in expectTurnedBy. Here both parts are translations, so the
    // parent's offset cancels and the result is again (12.3, 0, 0), as the node shows after the
    // stop.
    const ModelData_Transformation anExpected = aParent.Inverted() * ModelData_Transformation (aDrag) * aParent;
    EXPECT_EQ (aBackend.RelativeTransformation(), anExpected);
    // Stands for the drag step that was not run; the stop that follows then ends a drag in
    // progress and hands the transformation to the node.
    aGizmo->Dragging = true;
    aBackend.StopTransformation (ModelData_Point2d());
    EXPECT_TRUE (myBox.Transformation().ToOCC().TranslationPart().IsEqual (gp_XYZ (12.3, 0, 0), 1e-9));
    EXPECT_FALSE (myBox.Impl()->IsChanged (ModelPrs_SNS_TransformationChanged));
    // Without a drag step there is no "transformed" entry: the stop gives the node its
    // transformation but reports only itself.
    EXPECT_EQ (myObserver.myLog, (std::vector<std::string> { "start", "stop" }));

    // The undo ORs in its change bits and keeps the structural ones.
    myBox.Impl()->AddState (ModelPrs_SNS_ChildrenChanged);
    aManipulator.ResetTransformation();
    EXPECT_TRUE (myBox.Impl()->IsChanged (ModelPrs_SNS_ChildrenChanged));
    EXPECT_TRUE (myBox.Impl()->IsChanged (ModelPrs_SNS_GeometryChanged));
    EXPECT_TRUE (myBox.Impl()->IsChanged (ModelPrs_SNS_BoundingBoxDirty));
    // The reset asks for the geometry to be built anew and the box to be recomputed, and does not
    // count on the bit for a mere change of transformation.
    EXPECT_FALSE (myBox.Impl()->IsChanged (ModelPrs_SNS_TransformationChanged));
    aManipulator.Unregister();
}

// A manipulator that never had a view port takes a mode and keeps it, but cannot attach to a node.
// This differs from one whose view port has gone, which refuses both; the next test covers that.
TEST (Manipulator, OneOfNoViewPortRefusesToTouchAScene)
{
    ModelPrs_Manipulator aLoose;
    EXPECT_EQ (aLoose.Mode(), 3);
    aLoose.SetMode (ModelPrs_MM_Rotation);
    EXPECT_EQ (aLoose.Mode(), ModelPrs_MM_Rotation);
    const ModelPrs_SceneNode aNode = test::MakeBoxNode (0, 0, 0, 1, 1, 1, ModelData_Color (1.f, 0.f, 0.f, 1.f));
    try {
        aLoose.AttachTo (aNode);
        // FAIL() leaves the test at once and throws no Base_Exception, so the handler below sees
        // only what AttachTo itself throws.
        FAIL() << "attached without a scene";
    } catch (const Base_Exception& anError) {
        EXPECT_NE (std::string (anError.what()).find ("ModelPrs_Manipulator::AttachTo"), std::string::npos) << anError.what();
    }
    EXPECT_TRUE (aLoose.AttachedTo().IsNull());
    aLoose.AttachTo (ModelPrs_SceneNode());  // detaching needs no scene
}

// Lets the view port be destroyed in an inner block while a copy of its manipulator lives on, for
// each of three states of the gizmo. Afterwards the scene must be as if no gizmo had been there,
// and calls that need the view port must fail with a message instead of reaching for it.
TEST (Manipulator, OneWhoseViewPortIsGoneRefusesAttachToAndSetModeAlike)
{
    // The host keeps the view port's manipulator after the view port went,
    // with the gizmo on a node at that moment (in the middle of a drag or not)
    // or on none.
    enum GizmoState { Detached, Attached, MidDrag };
    for (const GizmoState aState : { Attached, MidDrag, Detached }) {
        SCOPED_TRACE (aState == Attached ? "attached when the view port went"
                      : aState == MidDrag ? "mid-drag when the view port went" : "detached when the view port went");
        // Host, scene and nodes are new in each pass, so a state left by one case cannot help or
        // hurt the next.
        QuietHost aHost;
        ModelPrs_Scene aScene;
        ModelPrs_SceneNode aBox = test::MakeBoxNode (-10, -10, -10, 10, 10, 10, ModelData_Color (1.f, 0.f, 0.f, 1.f));
        ModelPrs_SceneNode anOther = test::MakeBoxNode (20, 20, 20, 30, 30, 30, ModelData_Color (0.f, 1.f, 0.f, 1.f));
        aScene.AddRoot (aBox);
        aScene.AddRoot (anOther);
        // Held here because the display context has to be asked about the gizmo after the view
        // port is gone, when it can no longer be reached through the view port.
        const std::shared_ptr<ModelPrs_OCCSceneBackend> aSceneBackend =
            std::dynamic_pointer_cast<ModelPrs_OCCSceneBackend> (aScene.Impl()->Backend());
        ModelPrs_Manipulator aManipulator (nullptr);
        // Outlives the inner block on purpose: with this handle the gizmo object still exists
        // after the view port, and its display state can be looked up.
        Handle(ModelPrs_OCCManipulatorInteractiveObject) aGizmo;
        {
            // The end of this block destroys the view port, and everything tested below depends on
            // that. Declaring it one level further out would leave the manipulator with a live
            // view port.
            test::HiddenWindowViewPort aViewPort { aHost };
            ASSERT_TRUE (aViewPort.AttachToScene (aScene));
            ASSERT_TRUE (aViewPort.Initialize());
            aScene.Update();
            aScene.Wait();
            aViewPort.Resize (ModelPrs_Size (200, 200));
            aViewPort.Render();
            aManipulator = aViewPort.Manipulator();
            aGizmo = dynamic_cast<ModelPrs_OCCManipulatorBackend&> (*aManipulator.Impl()->Backend()).Gizmo();
            if (aState != Detached) {
                aManipulator.AttachTo (aBox);
                aViewPort.Render();
                // Without this the later check that the gizmo is not displayed would also pass for
                // a gizmo that never was.
                ASSERT_TRUE (aSceneBackend->Context()->IsDisplayed (aGizmo));
            }
            if (aState == MidDrag) {
                // 50 units along X so far, as a drag step leaves the box's objects.
                dynamic_cast<ModelPrs_OCCManipulatorBackend&> (*aManipulator.Impl()->Backend()).StartTransformation (ModelData_Point2d());
                aGizmo->Dragging = true;
                gp_Trsf aStep;
                aStep.SetTranslation (gp_Vec (50., 0., 0.));
                // Moves the displayed objects by 50 and leaves the node alone, as a drag does
                // until it ends. The objects are therefore what has to be put back when the view
                // port goes, and the node's transformation is still the identity at the end.
                aGizmo->ApplyTransformation (aStep);
            }
        }
        EXPECT_TRUE (aManipulator.AttachedTo().IsNull()) << "the gizmo let go of its node";
        EXPECT_FALSE (aSceneBackend->Context()->IsDisplayed (aGizmo)) << "the gizmo left the scene's display";
        const AIS_ListOfInteractive aBoxObjects = ModelPrs_OCCHelper::CollectInteractiveObjects (aBox);
        // An empty list would let the loop pass without checking a single object. Inside it, a
        // modulus of 50 would mean that the interrupted drag was left in place.
        ASSERT_FALSE (aBoxObjects.IsEmpty());
        for (AIS_ListOfInteractive::Iterator anIter (aBoxObjects); anIter.More(); anIter.Next()) {
            EXPECT_LT (anIter.Value()->LocalTransformation().TranslationPart().Modulus(), 1e-9)
                << "the box's objects are where the drag found them";
        }

        struct Call { const char* Name; std::function<void()> Run; };
        const Call aCalls[] = {
            { "AttachTo", [&] { aManipulator.AttachTo (aBox); } },
            { "AttachTo", [&] { aManipulator.AttachTo (anOther); } },
            { "SetMode",  [&] { aManipulator.SetMode (ModelPrs_MM_Translation); } },
            { "SetMode",  [&] { aManipulator.SetMode (ModelPrs_MM_Rotation); } },
        };
        // Tries both nodes and both modes with each state. ADD_FAILURE does not leave the test, so
        // one call that is wrongly taken does not hide the result of the others.
        for (const Call& aCall : aCalls) {
            try {
                aCall.Run();
                ADD_FAILURE() << aCall.Name << " was taken";
            } catch (const Base_Exception& anError) {
                // Compares the whole message and not a part of it, so AttachTo and SetMode must
                // give the same reason and differ only in the method's name.
                EXPECT_EQ (std::string (anError.What()),
                           std::string ("ModelPrs_Manipulator::") + aCall.Name + ": the manipulator's view port is gone");
            }
            EXPECT_TRUE (aManipulator.AttachedTo().IsNull());
            // The refused SetMode calls asked for translation and for rotation, so a mode other
            // than 3 would mean that the value was stored before the refusal.
            EXPECT_EQ (aManipulator.Mode(), 3);
        }
        // What needs no view port goes on: detaching, the undo (nothing to
        // undo), observers.
        RecordingObserver anObserver;
        EXPECT_NO_THROW (aManipulator.AttachTo (ModelPrs_SceneNode()));
        EXPECT_NO_THROW (aManipulator.Detach());
        EXPECT_NO_THROW (aManipulator.ResetTransformation());
        aManipulator.Register (anObserver);
        // anObserver ends with this pass of the loop while aManipulator lives a little longer, as
        // it was declared earlier; the observer is taken off before that.
        aManipulator.Unregister();
        EXPECT_TRUE (aBox.Transformation().IsIdentity());
    }
}

// Calls with bad arguments must leave the manipulator exactly as it was, so after each of them the
// attachment or the mode is read again. The gizmo is attached first so that there is something to
// lose.
TEST_F (ManipulatorGl, NodesOutsideTheViewPortsSceneAndUnknownModesAreRefusedBeforeAnythingChanges)
{
    ModelPrs_Manipulator aManipulator = myViewPort.Manipulator();
    aManipulator.AttachTo (myBox);
    frame();
    // One shown, then removed from the scene (not yet updated); one never
    // added; a child of the removed one; one of another scene.
    ModelPrs_SceneNode aRemoved = test::MakeBoxNode (30, 30, 0, 40, 40, 10, ModelData_Color (0.f, 1.f, 0.f, 1.f));
    ModelPrs_SceneNode aChild = test::MakeBoxNode (30, 30, 0, 35, 35, 5, ModelData_Color (0.f, 1.f, 0.f, 1.f));
    aRemoved.AddChildNode (aChild);
    myScene.AddRoot (aRemoved);
    myScene.Update();
    myScene.Wait();
    // No update follows, so the display may still hold the node's objects. Whether a node belongs
    // to the scene has to be decided by the scene's nodes and not by what is displayed.
    myScene.RemoveRoot (aRemoved);
    ModelPrs_Scene anOther;
    ModelPrs_SceneNode anOthers = test::MakeBoxNode (0, 0, 0, 1, 1, 1, ModelData_Color (0.f, 1.f, 0.f, 1.f));
    anOther.AddRoot (anOthers);
    const ModelPrs_SceneNode aLoose = test::MakeBoxNode (0, 0, 0, 1, 1, 1, ModelData_Color (0.f, 1.f, 0.f, 1.f));
    // aChild was never removed itself, only its parent was, so the check has to look up the chain
    // of parents and not only at the node it is given.
    for (const ModelPrs_SceneNode& aNode : { aRemoved, aChild, aLoose, anOthers }) {
        try {
            aManipulator.AttachTo (aNode);
            ADD_FAILURE() << "attached a node outside the view port's scene";
        } catch (const Base_Exception& anError) {
            EXPECT_NE (std::string (anError.what()).find ("ModelPrs_Manipulator::AttachTo"), std::string::npos) << anError.what();
        }
        EXPECT_TRUE (aManipulator.AttachedTo().IsSame (myBox)) << "still attached where it was";
    }
    // 4 lies just above the highest mode taken, 3, while 99 and -1 are far off on either side.
    for (int aMode : { 99, -1, 4 }) {
        try {
            aManipulator.SetMode (static_cast<ModelPrs_ManipulatorMode> (aMode));
            ADD_FAILURE() << "took mode " << aMode;
        } catch (const Base_Exception& anError) {
            EXPECT_NE (std::string (anError.what()).find ("ModelPrs_Manipulator::SetMode"), std::string::npos) << anError.what();
        }
        EXPECT_EQ (aManipulator.Mode(), 3);
    }
    aManipulator.SetMode (ModelPrs_MM_None);  // no part offered is a set of parts too
    EXPECT_EQ (aManipulator.Mode(), ModelPrs_MM_None);
}

// Takes the node away while the mouse button is still down. The drag must end with the update,
// although the view port goes on receiving the moves and the release of the same gesture.
TEST_F (ManipulatorGl, AnUpdateThatTakesTheNodeOutOfTheSceneLetsGoOfItEvenMidDrag)
{
    ModelPrs_Manipulator aManipulator = myViewPort.Manipulator();
    aManipulator.Register (myObserver);
    aManipulator.AttachTo (myBox);
    frame();
    const Handle(ModelPrs_OCCManipulatorInteractiveObject) aGizmo = backend().Gizmo();
    const Handle(AIS_InteractiveContext) aContext = aGizmo->GetContext();
    ASSERT_TRUE (aContext->IsDisplayed (aGizmo));

    // Removed in the middle of an arrow drag.
    const ModelData_Point2d aCentrePixel = pixel (aGizmo->Position.Location());
    const ModelData_Point2d aGrip (aCentrePixel.X() + 185, aCentrePixel.Y());
    hover (aGrip);
    ASSERT_EQ (aGizmo->ActiveMode, ModelPrs_MM_Translation);
    myViewPort.MousePressEvent (mouse (aGrip));
    myViewPort.MouseMoveEvent (mouse (aGrip));
    frame();
    // Moves the displayed box by 30 pixels while the node still has its old transformation. This
    // part of the drag is dropped when the node goes.
    myViewPort.MouseMoveEvent (mouse (ModelData_Point2d (aGrip.X() + 30, aGrip.Y())));
    frame();
    myParent.RemoveChildNode (myBox);
    myScene.Update();
    myScene.Wait();
    frame();
    EXPECT_TRUE (aManipulator.AttachedTo().IsNull()) << "let go once the update took the node out";
    // Counted after the gizmo let go and before the remaining events, so any step reported from
    // here on changes the number.
    const int aSteps = myObserver.mySteps;
    myViewPort.MouseMoveEvent (mouse (ModelData_Point2d (aGrip.X() + 60, aGrip.Y())));
    frame();
    myViewPort.MouseReleaseEvent (mouse (ModelData_Point2d (aGrip.X() + 60, aGrip.Y())));
    frame();
    // Identity covers both halves: neither the 30 pixels dragged before the removal nor the move
    // after it was written into the node.
    EXPECT_TRUE (myBox.Transformation().IsIdentity()) << "the rest of the drag moved the removed node";
    EXPECT_EQ (myObserver.mySteps, aSteps) << "no drag steps after letting go";
    EXPECT_FALSE (aContext->IsDisplayed (aGizmo)) << "the gizmo left the view";
    EXPECT_FALSE (aContext->IsDisplayed (backend().Ruler()));

    // Put back, it can be attached again.
    myParent.AddChildNode (myBox);
    myScene.Update();
    myScene.Wait();
    frame();
    aManipulator.AttachTo (myBox);
    frame();
    EXPECT_TRUE (aManipulator.AttachedTo().IsSame (myBox));
    EXPECT_TRUE (aContext->IsDisplayed (aGizmo));
    aManipulator.Unregister();
}

// A user may press right after moving onto an arrow, before the view port had the second move that
// hover() sends. The press must then find the arrow by itself, or the gesture would not move the
// box.
TEST_F (ManipulatorGl, APressOnAnArrowRightAfterOneMoveOntoItDragsTheArrow)
{
    ModelPrs_Manipulator aManipulator = myViewPort.Manipulator();
    aManipulator.AttachTo (myBox);
    frame();
    const std::pair<int, int> aColumnsBefore = RedColumns (myViewPort.GrabToPixMap(), THE_WIDTH, THE_HEIGHT);
    ASSERT_GE (aColumnsBefore.first, 0);
    const ModelData_Point2d aCentrePixel = pixel (backend().Gizmo()->Position.Location());
    const ModelData_Point2d aGrip (aCentrePixel.X() + 185, aCentrePixel.Y());
    const int aPixels = 60;
    const ModelData_Point2d anEnd (aGrip.X() + aPixels, aGrip.Y());
    // With a frame between the move and the press, and without one.
    for (const bool isFrameBetween : { true, false }) {
        SCOPED_TRACE (isFrameBetween ? "a frame between move and press" : "press before any frame");
        // A single move, and not hover(), which would add a frame and a second move and so set up
        // the very state this test does without.
        myViewPort.HoverMoveEvent (ModelPrs_HoverEvent (aGrip, ModelPrs_KM_NoModifier));
        if (isFrameBetween) {
            frame();
        }
        myViewPort.MousePressEvent (mouse (aGrip));
        myViewPort.MouseMoveEvent (mouse (aGrip));
        frame();
        myViewPort.MouseMoveEvent (mouse (anEnd));
        frame();
        myViewPort.MouseReleaseEvent (mouse (anEnd));
        frame();
        const std::pair<int, int> aColumns = RedColumns (myViewPort.GrabToPixMap(), THE_WIDTH, THE_HEIGHT);
        EXPECT_NEAR (aColumns.first - aColumnsBefore.first, aPixels, 3);
        EXPECT_NEAR (aColumns.second - aColumnsBefore.second, aPixels, 3);

        // Back to the start, the pointer away from the gizmo.
        aManipulator.ResetTransformation();
        myScene.Update();
        myScene.Wait();
        hover (ModelData_Point2d (5, 5));
        frame();
        // Compared exactly, and as an assertion: the next pass measures its move from
        // aColumnsBefore, so it has to begin with the box at that place.
        ASSERT_EQ (RedColumns (myViewPort.GrabToPixMap(), THE_WIDTH, THE_HEIGHT), aColumnsBefore);
    }
}

// The gizmo keeps a list of the node's displayed objects. When an undo has them rebuilt, a list
// that is not renewed would hold objects that are no longer shown, and the next drag would move
// those.
TEST_F (ManipulatorGl, AfterAnUndoTheGizmoHoldsAndFollowsTheRebuiltPresentation)
{
    ModelPrs_Manipulator aManipulator = myViewPort.Manipulator();
    aManipulator.AttachTo (myBox);
    frame();
    const Handle(ModelPrs_OCCManipulatorInteractiveObject) aGizmo = backend().Gizmo();
    const gp_Pnt aCentre = aGizmo->Position.Location();
    const ModelData_Point2d aGrip (pixel (aCentre).X() + 185, pixel (aCentre).Y());
    grab (aGrip);
    myViewPort.MouseMoveEvent (mouse (ModelData_Point2d (aGrip.X() + 40, aGrip.Y())));
    frame();
    myViewPort.MouseReleaseEvent (mouse (ModelData_Point2d (aGrip.X() + 40, aGrip.Y())));
    frame();
    // Makes sure that there is something to undo; with a drag that did nothing the checks below
    // would pass without a rebuild.
    ASSERT_FALSE (myBox.Transformation().IsIdentity());

    // The undo has the next update build the node's presentation anew.
    aManipulator.ResetTransformation();
    myScene.Update();
    myScene.Wait();
    frame();
    ASSERT_FALSE (aGizmo->AttachedObjects.IsEmpty());
    for (AIS_ListOfInteractive::Iterator anIter (aGizmo->AttachedObjects); anIter.More(); anIter.Next()) {
        // An object that was taken out of the display has no context any more, which tells the old
        // objects from the rebuilt ones.
        EXPECT_FALSE (anIter.Value()->GetContext().IsNull()) << "the gizmo holds an object the update took down";
    }
    EXPECT_TRUE (aGizmo->Position.Location().IsEqual (aCentre, 1e-6)) << "the gizmo sits at the box's centre";
    EXPECT_TRUE (aManipulator.AttachedTo().IsSame (myBox));
}

// A drag moves displayed objects, while an update builds new ones from nodes that have not moved
// yet. The new objects therefore stand at the start, and must be given the whole drag so far, not
// only the part after the update.
TEST_F (ManipulatorGl, AnUpdateThatRebuildsTheObjectsMidDragGoesOnFromWhereTheDragStarted)
{
    // The gizmo on the parent of the red box and of a green one 30 units to
    // its left (not at the red box's place, so that the green box cannot take
    // the red one's start for its own).
    ModelPrs_SceneNode aGreen = test::MakeBoxNode (-10, -10, -10, 10, 10, 10, ModelData_Color (0.f, 1.f, 0.f, 1.f));
    aGreen.SetTransformation (ModelData_Transformation (ModelData_Vector (-30, 0, 0)));
    myParent.AddChildNode (aGreen);
    myScene.Update();
    myScene.Wait();
    frame();
    // Not the identity but the parent's offset (0, 30, 0). The undo at the end of each pass must
    // come back to this value, and the distance moved is counted from it.
    const ModelData_Transformation aParentStart = myParent.Transformation();
    ModelPrs_Manipulator aManipulator = myViewPort.Manipulator();
    aManipulator.AttachTo (myParent);
    frame();
    // The picture is measured on the green box, because one of the edits takes the red box out of
    // the scene.
    const std::pair<int, int> aGreenBefore = ColumnsOf (myViewPort.GrabToPixMap(), THE_WIDTH, THE_HEIGHT, 1);
    ASSERT_GE (aGreenBefore.first, 0);
    const Handle(ModelPrs_OCCManipulatorInteractiveObject) aGizmo = backend().Gizmo();

    struct Edit { const char* Name; std::function<void()> Apply, Restore; };
    const Edit anEdits[] = {
        { "every object built anew", [&] { myBox.Invalidate(); aGreen.Invalidate(); }, [] {} },
        { "the first object taken out", [&] { myParent.RemoveChildNode (myBox); }, [&] { myParent.AddChildNode (myBox); } },
    };
    // Each pass runs a whole drag with one edit in the middle, then undoes the drag and the edit,
    // so both edits meet the same starting scene. Invalidating leaves nothing to restore, hence
    // the empty function.
    for (const Edit& anEdit : anEdits) {
        SCOPED_TRACE (anEdit.Name);
        const ModelData_Point2d aCentrePixel = pixel (aGizmo->Position.Location());
        const ModelData_Point2d aGrip (aCentrePixel.X() + 185, aCentrePixel.Y());
        grab (aGrip);
        myViewPort.MouseMoveEvent (mouse (ModelData_Point2d (aGrip.X() + 30, aGrip.Y())));
        frame();
        ASSERT_FALSE (aGizmo->AttachedObjects.IsEmpty());
        // Keeps the old object alive. A new object can then not be given the same address, so the
        // comparison of handles after the update is conclusive.
        const Handle(AIS_InteractiveObject) anOld = aGizmo->AttachedObjects.First();

        // The objects are built from the nodes, which a drag moves only when it ends.
        anEdit.Apply();
        myScene.Update();
        myScene.Wait();
        frame();
        ASSERT_FALSE (aGizmo->AttachedObjects.IsEmpty());
        // Holds for both edits: either the first object is a new one, or it was taken out and
        // another moved up to its place. Without a change the rest of the pass would test an
        // ordinary drag.
        ASSERT_NE (aGizmo->AttachedObjects.First(), anOld) << "the update did not change the objects";
        ASSERT_TRUE (aGizmo->Dragging);

        const int aPixels = 60;
        // Counted from the grip and not from the 30 pixels already dragged, so the full drag is 60
        // pixels.
        const ModelData_Point2d anEnd (aGrip.X() + aPixels, aGrip.Y());
        myViewPort.MouseMoveEvent (mouse (anEnd));
        frame();
        myViewPort.MouseMoveEvent (mouse (anEnd));
        myViewPort.MouseReleaseEvent (mouse (anEnd));
        frame();
        const double aWorld = view()->Convert (aPixels);
        // The gizmo is on the parent, so it is the parent that moves; its starting offset is taken
        // off to leave the drag alone.
        const gp_XYZ aMoved = myParent.Transformation().ToOCC().TranslationPart() - aParentStart.ToOCC().TranslationPart();
        EXPECT_NEAR (aMoved.X(), std::trunc (aWorld * 10.0) / 10.0, 0.11);
        const std::pair<int, int> aGreenAfter = ColumnsOf (myViewPort.GrabToPixMap(), THE_WIDTH, THE_HEIGHT, 1);
        // If the rebuilt objects got only what came after the update, the green box would show 30
        // pixels here instead of 60.
        EXPECT_NEAR (aGreenAfter.first - aGreenBefore.first, aPixels, 3);
        EXPECT_NEAR (aGreenAfter.second - aGreenBefore.second, aPixels, 3);

        // The undo puts the parts back where the drag found them.
        aManipulator.ResetTransformation();
        EXPECT_EQ (myParent.Transformation(), aParentStart);
        myScene.Update();
        myScene.Wait();
        hover (ModelData_Point2d (5, 5));
        frame();
        const std::pair<int, int> aGreenUndone = ColumnsOf (myViewPort.GrabToPixMap(), THE_WIDTH, THE_HEIGHT, 1);
        EXPECT_NEAR (aGreenUndone.first, aGreenBefore.first, 1);
        EXPECT_NEAR (aGreenUndone.second, aGreenBefore.second, 1);

        anEdit.Restore();
        myScene.Update();
        myScene.Wait();
        frame();
    }
}

// Pointer positions are doubles and may exceed what a whole pixel number can hold. 2147483648 is
// one more than the largest 32-bit int, and a conversion that wraps would send the part to the
// opposite side.
TEST_F (ManipulatorGl, APointerFarOffScreenDragsThePartTowardIt)
{
    ModelPrs_Manipulator aManipulator = myViewPort.Manipulator();
    aManipulator.AttachTo (myBox);
    frame();
    // Beyond the range of int and far within it, to the right and to the left.
    for (const double aFar : { 2147483648.0, 1e12, 1e300, 2147483000.0, -2147483649.0, -1e12, -1e300 }) {
        SCOPED_TRACE (testing::Message() << "pointer at x = " << aFar);
        const ModelData_Point2d aCentrePixel = pixel (backend().Gizmo()->Position.Location());
        const ModelData_Point2d aGrip (aCentrePixel.X() + 185, aCentrePixel.Y());
        grab (aGrip);
        ASSERT_TRUE (backend().Gizmo()->Dragging);
        const ModelData_Point2d aPointer (aFar, aGrip.Y());
        myViewPort.MouseMoveEvent (mouse (aPointer));
        frame();
        myViewPort.MouseReleaseEvent (mouse (aPointer));
        frame();
        const double aMoved = myBox.Transformation().ToOCC().TranslationPart().X();
        if (aFar > 0.0) {
            // Only the direction and a large size are asked for. The exact distance is left open,
            // as it depends on where such a position is cut off.
            EXPECT_GT (aMoved, 1e6);
        } else {
            EXPECT_LT (aMoved, -1e6);
        }
        aManipulator.ResetTransformation();
        myScene.Update();
        myScene.Wait();
        hover (ModelData_Point2d (5, 5));
        frame();
        // An assertion, because the next pass reads the node's X as the distance of its own drag
        // and must start from zero.
        ASSERT_TRUE (myBox.Transformation().IsIdentity());
    }
}

//! Vertices of the line arrays in the presentations of theObject.
int LineVertices (const Handle(AIS_InteractiveObject)& theObject)
{
    // Goes through each presentation, each of its groups and the linked list of elements in a
    // group, and adds up the vertices of the primitive arrays it meets. A group of another graphic
    // driver fails the cast and counts as having no elements.
    int aCount = 0;
    for (PrsMgr_Presentations::Iterator aPrsIt (theObject->Presentations()); aPrsIt.More(); aPrsIt.Next()) {
        for (Graphic3d_SequenceOfGroup::Iterator aGroupIt (aPrsIt.Value()->Groups()); aGroupIt.More(); aGroupIt.Next()) {
            const OpenGl_Group* aGroup = dynamic_cast<const OpenGl_Group*> (aGroupIt.Value().get());
            for (const OpenGl_ElementNode* aNode = aGroup != nullptr ? aGroup->FirstNode() : nullptr; aNode; aNode = aNode->next) {
                if (const OpenGl_PrimitiveArray* anArray = dynamic_cast<const OpenGl_PrimitiveArray*> (aNode->elem)) {
                    // Drawn arrays keep their vertices on the GPU only.
                    aCount += !anArray->AttributesVbo().IsNull() ? anArray->AttributesVbo()->GetElemsNb()
                            : !anArray->Attributes().IsNull()    ? anArray->Attributes()->NbElements
                                                                 : 0;
                }
            }
        }
    }
    return aCount;
}

// A ruler drawn in full would grow with the distance of the drag. The test compares the number of
// vertices after an ordinary step with that after an enormous one, which must stay within what the
// view can show.
TEST_F (ManipulatorGl, APointerFarOffScreenMidDragDrawsOnlyTheRulerTicksInView)
{
    ModelPrs_Manipulator aManipulator = myViewPort.Manipulator();
    aManipulator.AttachTo (myBox);
    frame();
    const ModelData_Point2d aCentrePixel = pixel (backend().Gizmo()->Position.Location());
    const ModelData_Point2d aGrip (aCentrePixel.X() + 185, aCentrePixel.Y());
    grab (aGrip);
    myViewPort.MouseMoveEvent (mouse (ModelData_Point2d (aGrip.X() + 60, aGrip.Y())));
    frame();
    // The measure for an ordinary drag. It must exceed 2, the vertices of a single line, to show
    // that ticks are there to be counted at all.
    const int anOrdinary = LineVertices (backend().Ruler());
    ASSERT_GT (anOrdinary, 2) << "an ordinary step shows ticks";

    // 2^31 pixels to the right: the gizmo is far out of the view, and so is most of the ruler.
    const ModelData_Point2d aFar (2147483648.0, aGrip.Y());
    myViewPort.MouseMoveEvent (mouse (aFar));
    frame();
    myViewPort.MouseMoveEvent (mouse (aFar));
    // Shows that the gizmo really went that far. If the drag had been cut short, a small number of
    // ticks would say nothing.
    EXPECT_GT (std::abs (backend().Gizmo()->Distance), 1e8);
    // The view is some 2,400 units wide (four times the fitted box): a few
    // hundred ticks in view, and as many again in the margin beside it.
    const int aFarCount = LineVertices (backend().Ruler());
    EXPECT_GT (aFarCount, anOrdinary);
    // Well above the few hundred ticks expected and far below what a ruler of more than 1e8 units
    // would take.
    EXPECT_LT (aFarCount, 20000);
    myViewPort.MouseReleaseEvent (mouse (aFar));
    frame();
}

TEST_F (ManipulatorGl, TurningARingRotatesByWholeDegreesAboutTheGizmosCentre)
{
    ModelPrs_Manipulator aManipulator = myViewPort.Manipulator();
    aManipulator.Register (myObserver);
    aManipulator.AttachTo (myBox);
    frame();
    const gp_Pnt aCentre = backend().Gizmo()->Position.Location();
    const ModelData_Point2d aCentrePixel = pixel (aCentre);
    // The grip of the ring about Z, right of the centre (a top view: world Y is up on screen).
    const double aRadius = 265.0;
    // 265 pixels is the ring's radius on the screen, clear of the arrows, which end at 220. Like
    // theirs it does not change with the zoom.
    hover (ModelData_Point2d (aCentrePixel.X() + aRadius, aCentrePixel.Y()));
    ASSERT_EQ (backend().Gizmo()->ActiveMode, ModelPrs_MM_Rotation);
    ASSERT_EQ (backend().Gizmo()->ActiveAxisIndex, 2);

    // Pixel Y grows downwards, so the sine is subtracted to make angles count anticlockwise: 90
    // degrees gives the point 265 pixels above the centre.
    auto anAt = [&] (double theDegrees) {
        const double anAngle = theDegrees * M_PI / 180.0;
        return ModelData_Point2d (aCentrePixel.X() + aRadius * std::cos (anAngle), aCentrePixel.Y() - aRadius * std::sin (anAngle));
    };
    myViewPort.MousePressEvent (mouse (anAt (0.0)));
    myViewPort.MouseMoveEvent (mouse (anAt (0.0)));
    frame();
    // The last step is not a whole number on purpose. 30.7 must come out as 30, cut off and not
    // rounded to 31.
    for (double aDegrees : { 10.0, 20.0, 30.7 }) {
        myViewPort.MouseMoveEvent (mouse (anAt (aDegrees)));
        frame();
    }
    // The frame computed the turn for 30.7; this further move to the same place reports it, so the
    // observer's last value can be read below.
    myViewPort.MouseMoveEvent (mouse (anAt (30.7)));
    EXPECT_NEAR (myObserver.myLastValue, 30.0, 0.5);
    EXPECT_TRUE (backend().Gizmo()->GetContext()->IsDisplayed (backend().Protractor())) << "the sector shows while turning";
    myViewPort.MouseReleaseEvent (mouse (anAt (30.7)));
    frame();

    // 30 degrees about the world Z axis through the gizmo's centre, in the parent's frame.
    expectTurnedBy (aCentre, 30.0);
}

// Spoils the start of the drag with a NaN, so the step cannot be computed. Such a step must keep
// the last good transformation, let go of the gizmo's mutex and still report to the observer.
TEST_F (ManipulatorGl, AStepThatCannotBeRoundedIsSkippedAndLeavesTheGizmoUnlocked)
{
    ModelPrs_Manipulator aManipulator = myViewPort.Manipulator();
    aManipulator.Register (myObserver);
    aManipulator.AttachTo (myBox);
    frame();
    ModelPrs_OCCManipulatorBackend& aBackend = backend();
    Handle(ModelPrs_OCCManipulatorInteractiveObject) aGizmo = aBackend.Gizmo();
    // Chooses the arrow directly, in place of a hover, since this test calls the backend and not
    // the view port.
    aGizmo->SetActivePart (ModelPrs_MM_Translation, 2);
    aBackend.StartTransformation (ModelData_Point2d());
    const ModelData_Point2d aCentre = pixel (aGizmo->Position.Location());
    // The first call starts the drag: Dragging is set from here on, and it already counts as the
    // first of the observer's steps.
    aBackend.Transform (aCentre);
    ASSERT_TRUE (aGizmo->Dragging);
    const gp_Trsf aBefore = aGizmo->DragTransformation;

    // A pick that is not a number gives a step that cannot be snapped.
    aGizmo->StartPick = gp_Pnt (std::nan (""), 0.0, 0.0);
    EXPECT_NO_THROW (aBackend.Transform (ModelData_Point2d (aCentre.X() + 20, aCentre.Y())));
    // A successful try_lock proves that the failed step released the mutex. It also takes the
    // mutex, so it has to be unlocked again before the next Transform.
    EXPECT_TRUE (aGizmo->Mutex.try_lock());
    aGizmo->Mutex.unlock();
    // With a tolerance of 0 the translation must be exactly the old one, so nothing of the failed
    // step may have been stored.
    EXPECT_TRUE (aGizmo->DragTransformation.TranslationPart().IsEqual (aBefore.TranslationPart(), 0.0));
    EXPECT_EQ (myObserver.mySteps, 2) << "every call reports, a failed step too";

    // The same position twice: nothing computed, still reported.
    aGizmo->StartPick = gp_Pnt (0.0, 0.0, 0.0);
    aBackend.Transform (ModelData_Point2d (aCentre.X() + 20, aCentre.Y()));
    EXPECT_EQ (myObserver.mySteps, 3);
    aBackend.StopTransformation (ModelData_Point2d());
    aManipulator.Unregister();
}

// A part that is not offered must not be pickable either. The test therefore asks the display
// context which selection modes are active, not only the manipulator for its mode.
TEST_F (ManipulatorGl, ArrowsOnlySwitchTheRingsSelectionOff)
{
    ModelPrs_Manipulator aManipulator = myViewPort.Manipulator();
    aManipulator.AttachTo (myBox);
    frame();
    const Handle(ModelPrs_OCCManipulatorInteractiveObject) aGizmo = backend().Gizmo();
    const Handle(AIS_InteractiveContext) aContext = aGizmo->GetContext();
    ASSERT_FALSE (aContext.IsNull());
    // ActivatedModes fills a list with the gizmo's active modes. The list is new on each call, so
    // the lambda gives the state at that moment and can be used before and after SetMode.
    auto isActive = [&] (int theMode) {
        TColStd_ListOfInteger aModes;
        aContext->ActivatedModes (aGizmo, aModes);
        return aModes.Contains (theMode);
    };
    EXPECT_TRUE (isActive (ModelPrs_OCCManipulatorInteractiveObject::TranslationMode));
    EXPECT_TRUE (isActive (ModelPrs_OCCManipulatorInteractiveObject::RotationMode));
    aManipulator.SetMode (ModelPrs_MM_Translation);
    EXPECT_EQ (aManipulator.Mode(), ModelPrs_MM_Translation);
    EXPECT_TRUE (isActive (ModelPrs_OCCManipulatorInteractiveObject::TranslationMode));
    EXPECT_FALSE (isActive (ModelPrs_OCCManipulatorInteractiveObject::RotationMode));

    // A node of the scene without presentations detaches.
    ModelPrs_SceneNode anEmpty (Base_PublicObject::initialized{});
    myScene.AddRoot (anEmpty);
    aManipulator.AttachTo (anEmpty);
    // The empty node belongs to the scene, so it is not refused with an exception as foreign nodes
    // are. There is just nothing to drag, and the gizmo also leaves the box it was on.
    EXPECT_TRUE (aManipulator.AttachedTo().IsNull());
}

// Turns a ring forwards, back over its start and on to the other side. The angle must pass through
// zero: a step from 4 to -3 is a turn of -7 and not one of 353 degrees.
TEST_F (ManipulatorGl, ARingTurnedBackAcrossItsStartTurnsBackWithoutAJump)
{
    ModelPrs_Manipulator aManipulator = myViewPort.Manipulator();
    aManipulator.AttachTo (myBox);
    frame();
    const gp_Pnt aCentre = backend().Gizmo()->Position.Location();
    const ModelData_Point2d aCentrePixel = pixel (aCentre);
    const double aRadius = 265.0;
    hover (ModelData_Point2d (aCentrePixel.X() + aRadius, aCentrePixel.Y()));
    ASSERT_EQ (backend().Gizmo()->ActiveMode, ModelPrs_MM_Rotation);

    // An unhighlight keeps a gizmo part's highlight (applied as the view port applies it).
    {
        const auto& aViewBackend = dynamic_cast<ModelPrs_OCCOpenGlViewPortImplBackend&> (*myViewPort.Backend());
        const std::shared_ptr<ModelPrs_OCCViewPortImplBackend>& anOCCViewPort = aViewBackend.OCCViewPort();
        const std::shared_ptr<ModelPrs_OCCSceneBackend> aScene = anOCCViewPort->SceneBackend();
        // The event is dispatched here outside a frame, so the scene's mutex is taken by hand. It
        // is released at the end of the block, before the pointer events that follow.
        const std::lock_guard<std::recursive_mutex> aLock (aScene->Mutex());
        bool isAnimated = false;
        anOCCViewPort->Interaction().Dispatch (
            ModelPrs_ViewPortEvent (ViewPortEvent_Unhighlight,
                                    std::make_shared<ModelPrs_OneValueEventImpl<ModelData_Point2d>> (ModelData_Point2d (1, 1))),
            anOCCViewPort->View(), aScene, 1.0, isAnimated);
    }
    // If the unhighlight had cleared the active ring, the press below would find no part and no
    // drag would start.
    EXPECT_EQ (backend().Gizmo()->ActiveMode, ModelPrs_MM_Rotation);

    auto anAt = [&] (double theDegrees) {
        const double anAngle = theDegrees * M_PI / 180.0;
        return ModelData_Point2d (aCentrePixel.X() + aRadius * std::cos (anAngle), aCentrePixel.Y() - aRadius * std::sin (anAngle));
    };
    myViewPort.MousePressEvent (mouse (anAt (0.0)));
    // Rises to 12.5, comes back through 4 and crosses the start to -3. The final -12.5 is cut off
    // toward zero and gives -12; rounding down would give -13.
    for (double aDegrees : { 0.0, 6.0, 12.5, 4.0, -3.0, -12.5 }) {
        myViewPort.MouseMoveEvent (mouse (anAt (aDegrees)));
        frame();
    }
    myViewPort.MouseReleaseEvent (mouse (anAt (-12.5)));
    frame();

    // -12 degrees (snapped toward zero), not a turn and a half.
    expectTurnedBy (aCentre, -12.0);
}

namespace {

//! The fill aspects of every group of a presentation of theObject in theMode.
std::vector<Handle(Graphic3d_Aspects)> FillAspects (const Handle(AIS_InteractiveObject)& theObject, int theMode)
{
    std::vector<Handle(Graphic3d_Aspects)> anAspects;
    // The presentation is null when theObject was never shown in theMode. The result is then
    // empty, so callers assert that it is not before they loop over it. The object must be in a
    // context for this to be asked.
    const Handle(PrsMgr_Presentation) aPrs = theObject->GetContext()->MainPrsMgr()->Presentation (theObject, theMode);
    if (aPrs.IsNull()) {
        return anAspects;
    }
    for (Graphic3d_SequenceOfGroup::Iterator aGroupIt (aPrs->Groups()); aGroupIt.More(); aGroupIt.Next()) {
        // Groups without aspects or without content draw nothing that could be judged by its
        // material, and are left out.
        if (!aGroupIt.Value()->Aspects().IsNull() && !aGroupIt.Value()->IsEmpty()) {
            anAspects.push_back (aGroupIt.Value()->Aspects());
        }
    }
    return anAspects;
}

}

// Adds the steps of a ring drag to the fixture, with positions given as angles. hoverRing has to
// come before drag and release, as it sets the centre that at() computes from and makes the ring
// the active part.
class ManipulatorRingGl : public ManipulatorGl
{
protected:
    //! Attaches the gizmo to the box with the observer registered and hovers the
    //! Z ring's grip; returns the gizmo's centre.
    gp_Pnt attachAndHoverRing()
    {
        ModelPrs_Manipulator aManipulator = myViewPort.Manipulator();
        aManipulator.Register (myObserver);
        aManipulator.AttachTo (myBox);
        frame();
        const gp_Pnt aCentre = backend().Gizmo()->Position.Location();
        // The checks are left to hoverRing because a fatal assertion is allowed only in a function
        // that returns void, and this one returns the centre.
        hoverRing (0.0);
        return aCentre;
    }
    //! Hovers the Z ring's grip, now at theGripDegrees about the gizmo's centre.
    void hoverRing (double theGripDegrees)
    {
        // Read anew on each hover, since the gizmo may have been moved by an earlier drag.
        myCentrePixel = pixel (backend().Gizmo()->Position.Location());
        hover (at (theGripDegrees));
        // A failure here leaves hoverRing but not the test that called it, so errors that follow
        // in the same test may be no more than its consequence.
        ASSERT_EQ (backend().Gizmo()->ActiveMode, ModelPrs_MM_Rotation);
        ASSERT_EQ (backend().Gizmo()->ActiveAxisIndex, 2);
    }
    //! Presses at theDegrees and moves through theSteps with a frame after each
    //! (the move that starts the drag comes quicker than a frame); one more move
    //! to the last step reports the value its frame computed.
    void drag (double theDegrees, const std::vector<double>& theSteps)
    {
        // Press and first move are at the same angle, which makes that angle the zero of the turn.
        // No frame follows, so the first step already arrives before the drag was ever drawn.
        myViewPort.MousePressEvent (mouse (at (theDegrees)));
        myViewPort.MouseMoveEvent (mouse (at (theDegrees)));
        for (const double aDegrees : theSteps) {
            myViewPort.MouseMoveEvent (mouse (at (aDegrees)));
            frame();
        }
        // theSteps must not be empty, since back() of an empty vector is undefined.
        myViewPort.MouseMoveEvent (mouse (at (theSteps.back())));
    }
    void release (double theDegrees)
    {
        myViewPort.MouseReleaseEvent (mouse (at (theDegrees)));
        frame();
    }
    //! The ring's point at theDegrees counter-clockwise from the right of the centre (a top view).
    ModelData_Point2d at (double theDegrees) const
    {
        // The same angles as in the tests above: 0 is right of the centre, 90 above it, and
        // negative angles run clockwise.
        const double anAngle = theDegrees * M_PI / 180.0;
        return ModelData_Point2d (myCentrePixel.X() + THE_RING_PIXELS * std::cos (anAngle),
                                  myCentrePixel.Y() - THE_RING_PIXELS * std::sin (anAngle));
    }

    // The grip's distance from the gizmo's centre on the screen, which is the same at any zoom and
    // any turn.
    static constexpr double THE_RING_PIXELS = 265.0;
    ModelData_Point2d myCentrePixel;
};

// A plane angle alone cannot tell 190 from -170 degrees, so the turn has to be followed from step
// to step. The steps are all well below half a turn, which leaves no doubt about the direction of
// each.
TEST_F (ManipulatorRingGl, RingTurnedPastHalfATurnKeepsCountingUnderATranslucentSector)
{
    const gp_Pnt aCentre = attachAndHoverRing();
    // Past the start's opposite: 190 degrees, not -170.
    drag (0.0, { 60.0, 120.0, 170.0, 190.0, 200.6 });
    EXPECT_NEAR (myObserver.myLastValue, 200.0, 0.5);
    // The shown angle has to be checked as such: as a transformation a turn by 200 degrees is the
    // same as one by -160, so the node at the end could not tell them apart.
    EXPECT_NEAR (backend().Gizmo()->Angle, 200.0, 0.5) << "the shown angle";

    // The sector is drawn blended at 70 % transparency.
    const std::vector<Handle(Graphic3d_Aspects)> aSector = FillAspects (backend().Protractor(), 1);
    // An empty list would let the loop below pass without looking at any material.
    ASSERT_FALSE (aSector.empty());
    for (const Handle(Graphic3d_Aspects)& anAspect : aSector) {
        // Front and back are checked separately, since the sector may be seen from either side.
        // The transparency shows only together with the blend mode checked after it.
        EXPECT_NEAR (anAspect->FrontMaterial().Transparency(), 0.7f, 1e-6f);
        EXPECT_NEAR (anAspect->BackMaterial().Transparency(), 0.7f, 1e-6f);
        EXPECT_EQ (anAspect->AlphaMode(), Graphic3d_AlphaMode_Blend);
    }
    release (200.6);
    expectTurnedBy (aCentre, 200.0);
}

// Makes two drags with the same gizmo, so that turns counted in the first would show in the
// second. The first goes past half a turn, where a leftover count is most easily seen.
TEST_F (ManipulatorRingGl, EachRingDragOfAGizmoShowsItsOwnTurn)
{
    const gp_Pnt aCentre = attachAndHoverRing();
    // The first drag turns clockwise past half a turn ...
    drag (0.0, { -60.0, -120.0, -170.0, -200.6 });
    // The shown angle has no sign: a clockwise turn by 200.6 degrees, cut off to 200, shows as
    // 200, while the node is turned by -200.
    EXPECT_NEAR (backend().Gizmo()->Angle, 200.0, 0.5);
    release (-200.6);

    // ... the second, from where the grip now is, anticlockwise by 30: it shows
    // 30, whatever the first drag left behind.
    hoverRing (-200.0);
    // The ring's grip was left at -200 by the first drag. From there to -169.3 is a turn of 30.7,
    // which is cut off to 30.
    drag (-200.0, { -190.0, -180.0, -169.3 });
    EXPECT_NEAR (myObserver.myLastValue, 30.0, 0.5);
    EXPECT_NEAR (backend().Gizmo()->Angle, 30.0, 0.5) << "the shown angle";
    release (-169.3);
    // Both drags add up in the node: -200 + 30 = -170 degrees about the same centre.
    expectTurnedBy (aCentre, -170.0);
}

// Checks how the gizmo's parts take part in picking. Among overlapping objects OCCT prefers the
// owner of higher priority, so the priority lets a part win over a shape at the same place, and
// the sensitivity widens the zone around it.
TEST_F (ManipulatorGl, PartsArePickedByPriorityNineOwnersWithTheirSensitivities)
{
    ModelPrs_Manipulator aManipulator = myViewPort.Manipulator();
    aManipulator.AttachTo (myBox);
    frame();
    const Handle(ModelPrs_OCCManipulatorInteractiveObject) aGizmo = backend().Gizmo();
    const struct { int mode, sensitivity; } aModes[] = {
        { ModelPrs_OCCManipulatorInteractiveObject::TranslationMode, 20 },
        { ModelPrs_OCCManipulatorInteractiveObject::RotationMode, 25 },
    };
    for (const auto& aMode : aModes) {
        // Selection() below is asked for a mode that must exist already, so its presence is
        // asserted first.
        ASSERT_TRUE (aGizmo->HasSelection (aMode.mode)) << aMode.mode;
        int aCount = 0;
        for (const Handle(SelectMgr_SensitiveEntity)& anEntity : aGizmo->Selection (aMode.mode)->Entities()) {
            ++aCount;
            EXPECT_EQ (anEntity->BaseSensitive()->SensitivityFactor(), aMode.sensitivity) << aMode.mode;
            // The priority belongs to the owner and the sensitivity to the entity, so both are
            // checked for each entity: a part with the right zone could still lose to the box
            // behind it.
            EXPECT_EQ (anEntity->BaseSensitive()->OwnerId()->Priority(), 9) << aMode.mode;
        }
        EXPECT_EQ (aCount, 3) << "one part per axis in mode " << aMode.mode;
    }
}
