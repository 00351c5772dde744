// Gesture effects, the rubber band and clipping planes drawn off screen and
// read back under Xvfb.

#include "RenderTestScene.hxx"

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_ClippingManager.hxx>
#include <movri/ModelPrs_ClippingPlane.hxx>
#include <movri/ModelPrs_FitAreaEventImpl.hxx>
#include <movri/ModelPrs_HostCallbackScope.hxx>
#include <movri/ModelPrs_KeyboardModifier.hxx>
#include <movri/ModelPrs_OCCClippingManagerBackend.hxx>
#include <movri/ModelPrs_OCCOpenGlViewPortImplBackend.hxx>
#include <movri/ModelPrs_OCCSceneBackend.hxx>
#include <movri/ModelPrs_OCCViewPortImplBackend.hxx>
#include <movri/ModelPrs_OCCViewPortInteraction.hxx>
#include <movri/ModelPrs_OffscreenViewPort.hxx>
#include <movri/ModelPrs_OneValueEventImpl.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneImpl.hxx>
#include <movri/ModelPrs_Selection.hxx>
#include <movri/ModelPrs_SelectionChangesObserver.hxx>
#include <movri/ModelPrs_SelectionManager.hxx>
#include <movri/ModelPrs_SelectionVisitor.hxx>
#include <movri/ModelPrs_TapEventImpl.hxx>
#include <movri/ModelPrs_TwoPointEventImpl.hxx>
#include <movri/ModelPrs_ViewPortImpl.hxx>

#include <movri/core/ModelData_Axis3Placement.hxx>
#include <movri/core/ModelData_Plane.hxx>

#include <AIS_Shape.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Graphic3d_Camera.hxx>

#include <Graphic3d_Group.hxx>
#include <Precision.hxx>
#include <PrsMgr_Presentation.hxx>

#include <gtest/gtest.h>

#include <mutex>
#include <vector>

using namespace movri;
using namespace movri::internal;
using movri::test::IsNear;
using movri::test::PixelAt;

namespace {

// Collects nodes whichever way the selection reports them. The overload with a shape list drops
// the shapes, so a node picked through its sub-shapes is recorded just like a node picked as a
// whole.
class Nodes : public ModelPrs_SelectionVisitor
{
public:
    void Visit (const ModelPrs_SceneNode& theNode, const ModelData_ShapeList&) override { myNodes.push_back (theNode); }
    void Visit (const ModelPrs_SceneNode& theNode) override { myNodes.push_back (theNode); }
    std::vector<ModelPrs_SceneNode> myNodes;
};

std::vector<ModelPrs_SceneNode> NodesOf (const ModelPrs_Selection& theSelection)
{
    Nodes aNodes;
    theSelection.Accept (aNodes);
    return aNodes.myNodes;
}

// Appends one entry to each of its vectors per call, so index i describes the same notification in
// all of them. The selections are reduced to nodes or a count during the call, and the tests read
// those afterwards.
class RecordingObserver : public ModelPrs_SelectionChangesObserver
{
public:
    void SelectionChangedByScene (const ModelPrs_Selection& theCurrent, const ModelPrs_Selection& theSelected,
                                  const ModelPrs_Selection& theDeselected) override
    {
        myCurrent.push_back (NodesOf (theCurrent).size());
        mySelected.push_back (NodesOf (theSelected));
        myDeselected.push_back (NodesOf (theDeselected));
        myWasSceneLocked.push_back (myScene != nullptr && !myScene->Mutex().try_lock());
        // A try_lock that succeeded has taken the mutex and must be matched by an unlock. With no
        // scene set nothing was taken, and the recorded value is false too.
        if (myScene != nullptr && !myWasSceneLocked.back()) {
            myScene->Mutex().unlock();
        }
    }
    void SelectionChangedByManager (const ModelPrs_Selection&, const ModelPrs_Selection&, const ModelPrs_Selection&) override {}

    ModelPrs_OCCSceneBackend*                    myScene = nullptr;
    std::vector<std::size_t>                     myCurrent;
    std::vector<std::vector<ModelPrs_SceneNode>> mySelected;
    std::vector<std::vector<ModelPrs_SceneNode>> myDeselected;
    std::vector<bool>                            myWasSceneLocked;
};

//! Counts light-green pixels (the outline's colour; the model is blue, the
//! background black).
int CountLightGreen (const ModelData_PixMap& thePixMap)
{
    int aCount = 0;
    for (std::size_t y = 0; y < thePixMap.Height(); ++y) {
        for (std::size_t x = 0; x < thePixMap.Width(); ++x) {
            const test::Pixel p = PixelAt (thePixMap, x, y);
            // Green must be above 120 and lead red and blue by more than 30, and the red floor of
            // 40 keeps pure green out. A pixel of 100, 200, 100 counts; the blue model and a red
            // solid fail on green.
            aCount += (p[1] > 120 && p[0] > 40 && p[1] > p[0] + 30 && p[1] > p[2] + 30) ? 1 : 0;
        }
    }
    return aCount;
}

// Shows a blue cube from the top in an off-screen view of 200 x 150 pixels. Tests hand events
// straight to myInteraction through dispatch, then look at the OCCT camera and context or at a
// picture from grab. The helpers front, occ and scene reach the backend objects behind the public
// classes.
class InteractGl : public testing::Test
{
protected:
    void SetUp() override
    {
        myViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (0.f, 0.f, 0.f, 0.f)));
        myBox = test::MakeBoxNode (-10, -10, -10, 10, 10, 10, ModelData_Color (0.f, 0.f, 1.f, 1.f));
        myBox.SetSelectionMode (ModelPrs_SM_Node);
        myScene.AddRoot (myBox);
        ASSERT_TRUE (myViewPort.AttachToScene (myScene));
        myScene.Update();
        myScene.Wait();
        myViewPort.Resize (200, 150);
        myViewPort.SetCameraPositionType (ModelPrs_CMT_Top);
        myViewPort.FitAll();
        // Draws a first frame before the test body starts, and stops the test here if no picture
        // can be made.
        ASSERT_FALSE (myViewPort.GrabToPixMap().IsNull());
    }

    ModelPrs_ViewPortImpl& front() { return *dynamic_cast<ModelPrs_ViewPortImpl*> (myViewPort.Impl()); }
    std::shared_ptr<ModelPrs_OCCViewPortImplBackend> occ()
    {
        // The reference cast throws std::bad_cast if the view port runs on another backend, so a
        // wrong setup shows up at this point.
        return dynamic_cast<ModelPrs_OCCOpenGlViewPortImplBackend&> (*front().Backend()).OCCViewPort();
    }
    std::shared_ptr<ModelPrs_OCCSceneBackend> scene()
    {
        return std::dynamic_pointer_cast<ModelPrs_OCCSceneBackend> (myScene.Impl()->Backend());
    }
    //! Applies one event as the frame does: under the scene's lock.
    bool dispatch (ModelPrs_ViewPortEventCode theCode, const std::shared_ptr<ModelPrs_EventImpl>& thePayload)
    {
        // The lock lasts until Dispatch has returned and is released on leaving this function, so
        // callers must not expect to hold it afterwards.
        std::lock_guard<std::recursive_mutex> aLock (scene()->Mutex());
        bool isAnimated = false;
        return myInteraction.Dispatch (ModelPrs_ViewPortEvent { theCode, thePayload }, occ()->View(), scene(), 1.0, isAnimated);
    }
    ModelData_PixMap grab()
    {
        // The tests change the camera, the presentations and the clip planes directly on the OCCT
        // side, so a new frame is requested before the picture is taken.
        front().ForceUpdate();
        return myViewPort.GrabToPixMap();
    }

    // Members are destroyed in reverse order: the interaction goes first, then the node and the
    // view port, and the scene they work on goes last. Keep this order when adding members.
    ModelPrs_Scene                  myScene;
    ModelPrs_OffscreenViewPort      myViewPort;
    ModelPrs_SceneNode              myBox;
    ModelPrs_OCCViewPortInteraction myInteraction;
};

TEST_F (InteractGl, RubberBandDrawsItsRectangleInPixelsFromTheLowerLeft)
{
    const ModelData_PixMap aBefore = grab();
    ASSERT_TRUE (dispatch (ViewPortEvent_Rectangle, std::make_shared<ModelPrs_TwoPointEventImpl> (ModelData_Point2d (110, 60), ModelData_Point2d (10, 10))));
    const ModelData_PixMap anAfter = grab();
    ASSERT_EQ (anAfter.Height(), 150u);
    // The outline's bottom edge lies 10 pixels above the bottom row, from x 10 to 110.
    auto aChanged = [&] (std::size_t x, std::size_t y) {
        const test::Pixel a = PixelAt (aBefore, x, y), b = PixelAt (anAfter, x, y);
        // Adds up the three channel differences; a sum of 30 or less counts as unchanged.
        return std::abs (a[0] - b[0]) + std::abs (a[1] - b[1]) + std::abs (a[2] - b[2]) > 30;
    };
    auto aRowChanged = [&] (std::size_t y) {
        int aCount = 0;
        // Covers 91 columns and stays five pixels away from the corners at x 10 and 110, so the
        // vertical edges do not add to the count.
        for (std::size_t x = 15; x <= 105; ++x) {
            aCount += aChanged (x, y) ? 1 : 0;
        }
        return aCount;
    };
    // Event points count y from the bottom and picture rows count from the top. The edge at y 10
    // is therefore row 139 and the edge at y 60 is row 89.
    const std::size_t aBottom = 150 - 1 - 10, aTop = 150 - 1 - 60;
    // The line may land one row off through rounding, so three neighbouring rows are added up.
    // More than 80 of the 91 columns must have changed.
    EXPECT_GT (aRowChanged (aBottom) + aRowChanged (aBottom + 1) + aRowChanged (aBottom - 1), 80);
    EXPECT_GT (aRowChanged (aTop) + aRowChanged (aTop + 1) + aRowChanged (aTop - 1), 80);
    // Nothing outside the rectangle changes.
    EXPECT_FALSE (aChanged (5, aBottom));
    EXPECT_FALSE (aChanged (150, aBottom));
    // Row 69 lies 20 rows above the rectangle's top edge at row 89.
    EXPECT_FALSE (aChanged (60, 150 - 1 - 80));
    // The fill inside is light blue at transparency 0.9: a tenth of its lit
    // colour over the black background, and nine tenths of the box behind it.
    const std::size_t aMiddle = 150 - 1 - 35;
    // Column 14 is inside the rectangle but left of the box, so it shows the fill over plain
    // black. Column 60 has the box behind the fill, and the two together allow the blend to be
    // checked.
    const test::Pixel aFill = PixelAt (anAfter, 14, aMiddle);
    const test::Pixel aBoxBefore = PixelAt (aBefore, 60, aMiddle), aBoxAfter = PixelAt (anAfter, 60, aMiddle);
    ASSERT_TRUE (IsNear (PixelAt (aBefore, 14, aMiddle), 0, 0, 0, 2)) << "the background beside the box";
    ASSERT_GT (aBoxBefore[2], 150) << "the box";
    for (int c = 0; c < 3; ++c) {
        EXPECT_GE (aFill[c], 5) << c;
        EXPECT_LE (aFill[c], 25) << c;
    }
    EXPECT_LT (aFill[0], aFill[2]);
    // The box is pure blue, so red and green should equal the fill's own share and only blue gets
    // a part from behind. With a box blue of 200 and a fill blue of 20 the result is 200 * 9 / 10
    // + 20 = 200, give or take 4.
    EXPECT_TRUE (IsNear (aBoxAfter, aFill[0], aFill[1], aBoxBefore[2] * 9 / 10 + aFill[2], 4))
        << aBoxAfter[0] << " " << aBoxAfter[1] << " " << aBoxAfter[2];

    // With both parts switched off the presentation is empty.
    myInteraction.RubberBand()->SetDrawOutline (false);
    myInteraction.RubberBand()->SetDrawFill (false);
    // The corners are the same as in the first event, so the changed switches alone have to bring
    // about the new, empty presentation.
    ASSERT_TRUE (dispatch (ViewPortEvent_Rectangle, std::make_shared<ModelPrs_TwoPointEventImpl> (ModelData_Point2d (110, 60), ModelData_Point2d (10, 10))));
    const ModelData_PixMap anEmpty = grab();
    // The fill reached out to x 10, left of the box. An unchanged left extent therefore shows that
    // the fill is gone, and the loop below checks the same for the bottom edge.
    EXPECT_EQ (test::ForegroundExtent (anEmpty).XMin, test::ForegroundExtent (aBefore).XMin);
    for (std::size_t x = 15; x <= 105; x += 10) {
        EXPECT_EQ (PixelAt (anEmpty, x, aBottom), PixelAt (aBefore, x, aBottom));
    }
}

// A rectangle event whose corners did not move keeps the presentation as it
// is; one that moved (by more than OCCT's confusion tolerance) recomputes it.
TEST_F (InteractGl, RubberBandRecomputesOnlyWhenItsCornersMove)
{
    const Handle(ModelPrs_OCCRubberBandInteractiveObject)& aBand = myInteraction.RubberBand();
    // Uses the identity of the first graphic group to tell whether the band was recomputed, since
    // a recomputation builds a new group. A null handle means nothing has been drawn yet.
    auto aFirstGroup = [&aBand]() {
        return aBand->Presentations().IsEmpty() || aBand->Presentations().First()->Groups().IsEmpty()
             ? Handle(Graphic3d_Group)() : aBand->Presentations().First()->Groups().First();
    };
    auto aRectangle = [] (double theX) {
        return std::make_shared<ModelPrs_TwoPointEventImpl> (ModelData_Point2d (theX, 60), ModelData_Point2d (10, 10));
    };
    ASSERT_TRUE (dispatch (ViewPortEvent_Rectangle, aRectangle (110)));
    // Holding this handle keeps the old group alive, so a new group cannot turn up at the same
    // address and pass for the old one.
    const Handle(Graphic3d_Group) aDrawn = aFirstGroup();
    ASSERT_FALSE (aDrawn.IsNull());
    // Precision::Confusion() is 1e-7, so this corner moves by 5e-8 and counts as not moved.
    ASSERT_TRUE (dispatch (ViewPortEvent_Rectangle, aRectangle (110 + Precision::Confusion() / 2)));
    EXPECT_EQ (aFirstGroup(), aDrawn);
    // SetCorners answers whether the corners moved. Whether the band holds 110 or the value 5e-8
    // above it, this call stays within the tolerance.
    EXPECT_FALSE (aBand->SetCorners (110, 60, 10, 10));

    ASSERT_TRUE (dispatch (ViewPortEvent_Rectangle, aRectangle (120)));
    EXPECT_NE (aFirstGroup(), aDrawn);
    EXPECT_DOUBLE_EQ (aBand->X1(), 120.);
}

// Each corner coordinate alone: moved by less than OCCT's confusion tolerance
// it keeps the drawn rectangle, moved by a pixel it recomputes it.
TEST_F (InteractGl, RubberBandRecomputesWhenAnyOneCornerCoordinateMoves)
{
    const Handle(ModelPrs_OCCRubberBandInteractiveObject)& aBand = myInteraction.RubberBand();
    auto aFirstGroup = [&aBand]() {
        return aBand->Presentations().IsEmpty() || aBand->Presentations().First()->Groups().IsEmpty()
             ? Handle(Graphic3d_Group)() : aBand->Presentations().First()->Groups().First();
    };
    const double aCorners[4] = { 110, 60, 10, 10 };
    // Builds the base rectangle with a single coordinate shifted: index 0 and 1 are the first
    // corner's x and y, 2 and 3 the second's. A call with (2, 1.0) gives corners (110, 60) and
    // (11, 10).
    auto aRectangle = [&aCorners] (int theMoved, double theBy) {
        double aValues[4] = { aCorners[0], aCorners[1], aCorners[2], aCorners[3] };
        aValues[theMoved] += theBy;
        return std::make_shared<ModelPrs_TwoPointEventImpl> (ModelData_Point2d (aValues[0], aValues[1]),
                                                             ModelData_Point2d (aValues[2], aValues[3]));
    };
    const char* const THE_NAMES[4] = { "X1", "Y1", "X2", "Y2" };
    for (int aMoved = 0; aMoved < 4; ++aMoved) {
        SCOPED_TRACE (THE_NAMES[aMoved]);
        // Puts the base rectangle back, because the previous round left its coordinate one pixel
        // away. Without this a later round would move two coordinates at once.
        ASSERT_TRUE (dispatch (ViewPortEvent_Rectangle, aRectangle (aMoved, 0.)));
        const Handle(Graphic3d_Group) aDrawn = aFirstGroup();
        ASSERT_FALSE (aDrawn.IsNull());
        ASSERT_TRUE (dispatch (ViewPortEvent_Rectangle, aRectangle (aMoved, Precision::Confusion() / 2)));
        EXPECT_EQ (aFirstGroup(), aDrawn);

        ASSERT_TRUE (dispatch (ViewPortEvent_Rectangle, aRectangle (aMoved, 1.)));
        EXPECT_NE (aFirstGroup(), aDrawn);
        // Same order as aCorners, so that aMoved picks the same coordinate from both arrays.
        const double aRead[4] = { aBand->X1(), aBand->Y1(), aBand->X2(), aBand->Y2() };
        EXPECT_DOUBLE_EQ (aRead[aMoved], aCorners[aMoved] + 1.);
        EXPECT_FALSE (aBand->SetCorners (aRead[0], aRead[1], aRead[2], aRead[3]));
    }
}

TEST_F (InteractGl, FitAreaWithCoincidentCornersChangesNothingElseZoomsAndErasesTheBand)
{
    // Displays the band first, so that there is something for the fit events to keep or to erase.
    ASSERT_TRUE (dispatch (ViewPortEvent_Rectangle, std::make_shared<ModelPrs_TwoPointEventImpl> (ModelData_Point2d (10, 10), ModelData_Point2d (60, 60))));
    const double aScale = occ()->View()->Camera()->Scale();
    // An area without width or height gives no zoom factor. The event still counts as handled, but
    // the camera keeps its scale and the band stays displayed.
    ASSERT_TRUE (dispatch (ViewPortEvent_FitArea, std::make_shared<ModelPrs_FitAreaEventImpl> (ModelData_Point2d (50, 50), ModelData_Point2d (50, 50), false)));
    EXPECT_DOUBLE_EQ (occ()->View()->Camera()->Scale(), aScale);
    EXPECT_TRUE (scene()->Context()->IsDisplayed (myInteraction.RubberBand()));

    ASSERT_TRUE (dispatch (ViewPortEvent_FitArea, std::make_shared<ModelPrs_FitAreaEventImpl> (ModelData_Point2d (80, 55), ModelData_Point2d (120, 95), false)));
    // The area is 40 x 40 pixels in a view of 200 x 150. Height is the tighter side, 150 / 40 =
    // 3.75, so the scale should fall to about 0.27 of its old value, well below half. A smaller
    // camera scale means a closer view.
    EXPECT_LT (occ()->View()->Camera()->Scale(), aScale * 0.5);
    EXPECT_FALSE (scene()->Context()->IsDisplayed (myInteraction.RubberBand()));
}

TEST_F (InteractGl, PanPassesOffsetsFromTheStartAndZoomFollowsThePointer)
{
    const gp_Pnt aCentre0 = occ()->View()->Camera()->Center();
    const double aScale0 = occ()->View()->Camera()->Scale();
    auto aPoint = [] (double x, double y) { return std::make_shared<ModelPrs_OneValueEventImpl<ModelData_Point2d>> (ModelData_Point2d (x, y)); };
    ASSERT_TRUE (dispatch (ViewPortEvent_PanStart, aPoint (10, 10)));
    ASSERT_TRUE (dispatch (ViewPortEvent_PanUpdate, aPoint (20, 10)));
    const gp_Pnt aCentre1 = occ()->View()->Camera()->Center();
    ASSERT_TRUE (dispatch (ViewPortEvent_PanUpdate, aPoint (30, 10)));
    const gp_Pnt aCentre2 = occ()->View()->Camera()->Center();
    // Offsets are measured from the start: the second moves twice as far.
    EXPECT_NEAR (aCentre2.Distance (aCentre0), 2.0 * aCentre1.Distance (aCentre0), 1e-6);
    // Without this check a pan that does nothing would pass as well, since 0 is twice 0.
    EXPECT_GT (aCentre1.Distance (aCentre0), 1e-3);

    ASSERT_TRUE (dispatch (ViewPortEvent_ZoomStart, aPoint (100, 100)));
    ASSERT_TRUE (dispatch (ViewPortEvent_ZoomUpdate, aPoint (150, 100)));
    const double aScale1 = occ()->View()->Camera()->Scale();
    // The pointer went 50 pixels to the right and the view is magnified 1.5 times, which shows as
    // a camera scale divided by 1.5.
    EXPECT_NEAR (aScale0 / aScale1, 1.5, 1e-6);
    // The way back has to cancel the way out, 1.5 times 1 / 1.5, and end at the first scale.
    ASSERT_TRUE (dispatch (ViewPortEvent_ZoomUpdate, aPoint (100, 100)));
    EXPECT_NEAR (occ()->View()->Camera()->Scale(), aScale0, 1e-6 * aScale0);
}

TEST_F (InteractGl, TapCallsTheObserverWithTheNodeAfterTheLockAndControlToggles)
{
    RecordingObserver anObserver;
    anObserver.myScene = scene().get();
    myScene.SelectionManager().Register (anObserver);
    {
        // Stands in for a running frame: the observer's notification is held while dispatch has
        // the scene locked and is delivered at the closing brace, after the lock is gone.
        ModelPrs_HostCallbackScope aFrame;
        // The middle of the 200 x 150 view, where the fitted box is certain to be hit.
        ASSERT_TRUE (dispatch (ViewPortEvent_Tap, std::make_shared<ModelPrs_TapEventImpl> (ModelData_Point2d (100, 75), 0)));
        // Held back while the frame runs.
        EXPECT_TRUE (anObserver.myCurrent.empty());
    }
    ASSERT_EQ (anObserver.myCurrent.size(), 1u);
    EXPECT_FALSE (anObserver.myWasSceneLocked[0]);
    EXPECT_EQ (anObserver.myCurrent[0], 1u);
    ASSERT_EQ (anObserver.mySelected[0].size(), 1u);
    EXPECT_TRUE (anObserver.mySelected[0][0].IsSame (myBox));

    // Control toggles the picked node out again.
    ASSERT_TRUE (dispatch (ViewPortEvent_Tap, std::make_shared<ModelPrs_TapEventImpl> (ModelData_Point2d (100, 75), ModelPrs_KM_ControlModifier)));
    // No scope is open around this tap, so the observer has already been told when dispatch
    // returns.
    ASSERT_EQ (anObserver.myCurrent.size(), 2u);
    EXPECT_EQ (anObserver.myCurrent[1], 0u);

    // A tap beside the model with Control and Shift replaces (clears) the selection.
    ASSERT_TRUE (dispatch (ViewPortEvent_Tap, std::make_shared<ModelPrs_TapEventImpl> (ModelData_Point2d (100, 75), 0)));
    ASSERT_TRUE (dispatch (ViewPortEvent_Tap, std::make_shared<ModelPrs_TapEventImpl> (ModelData_Point2d (100, 75),
                                                                        ModelPrs_KM_ControlModifier | ModelPrs_KM_ShiftModifier)));
    ASSERT_EQ (anObserver.myCurrent.size(), 4u);
    EXPECT_EQ (anObserver.myCurrent[3], 1u);
    // The observer is a local variable and the scene outlives it, so it has to be taken off before
    // the test returns.
    myScene.SelectionManager().Unregister();
}

// Drives a clipping backend of its own, connected to the view's OCCT side, so that the clip planes
// and outlines it makes can be inspected directly.
class ClippingGl : public InteractGl
{
protected:
    void SetUp() override
    {
        InteractGl::SetUp();
        myBackend = std::make_shared<ModelPrs_OCCClippingManagerBackend>();
        myBackend->SetOCCViewPort (occ());
        // From the top a horizontal cut would leave the box's silhouette as it was. The default
        // camera shows the height, which the extent checks depend on.
        myViewPort.SetCameraPositionType (ModelPrs_CMT_Default);
        myViewPort.FitAll();
    }
    //! Shows a closed red box beside the scene's box (x from 20 to 40, y and
    //! z from -10 to 10) and frames both.
    void ShowRedSolid()
    {
        // Goes into the OCCT context directly and not through a scene node, so it is a plain
        // closed solid with a known colour and place.
        Handle(AIS_Shape) aSolid = new AIS_Shape (BRepPrimAPI_MakeBox (gp_Pnt (20, -10, -10), gp_Pnt (40, 10, 10)).Shape());
        aSolid->SetColor (Quantity_NOC_RED);
        {
            std::lock_guard<std::recursive_mutex> aLock (scene()->Mutex());
            // The arguments after the shape ask for shaded display, no active selection mode (-1)
            // and no redraw of the viewer at this point.
            scene()->Context()->Display (aSolid, AIS_Shaded, -1, Standard_False);
        }
        myViewPort.FitAll();
    }
    std::shared_ptr<ModelPrs_OCCClippingManagerBackend> myBackend;
};

TEST_F (ClippingGl, SectionExtentOfPlanesThroughACube)
{
    const ModelData_Box aCube (ModelData_Point (0, 0, 0), ModelData_Point (1, 1, 1));
    double u0, u1, v0, v1;
    ModelPrs_OCCClippingManagerBackend::SectionExtent (gp_Pln (gp_Pnt (0.5, 0.5, 0.5), gp::DZ()), aCube, u0, u1, v0, v1);
    EXPECT_NEAR (u1 - u0, 1.0, 1e-12);
    EXPECT_NEAR (v1 - v0, 1.0, 1e-12);
    // Extents are measured in the plane's own u and v from its origin. That origin is the cube's
    // centre here, so u runs from -0.5 to 0.5.
    EXPECT_NEAR (u0, -0.5, 1e-12);
    // The plane at z = 5 misses the cube, and all four values have to be set to 0 and not left
    // over from the call before.
    ModelPrs_OCCClippingManagerBackend::SectionExtent (gp_Pln (gp_Pnt (0, 0, 5), gp::DZ()), aCube, u0, u1, v0, v1);
    EXPECT_EQ ((std::vector<double> { u0, u1, v0, v1 }), (std::vector<double> { 0, 0, 0, 0 }));
    // A plane containing a face: both ends of in-plane edges, duplicates dropped.
    ModelPrs_OCCClippingManagerBackend::SectionExtent (gp_Pln (gp_Pnt (0, 0, 1), gp::DZ()), aCube, u0, u1, v0, v1);
    EXPECT_NEAR (u1 - u0, 1.0, 1e-12);
    EXPECT_NEAR (v1 - v0, 1.0, 1e-12);
    // A default-constructed box has nothing to cut, so the extent must have no width.
    ModelPrs_OCCClippingManagerBackend::SectionExtent (gp_Pln (gp_Pnt (0, 0, 0), gp::DZ()), ModelData_Box(), u0, u1, v0, v1);
    EXPECT_EQ (u1 - u0, 0.0);
}

TEST_F (ClippingGl, PlaneCutsCapsAndOutlinesTheSection)
{
    // A closed solid shown beside the scene's box: its cut is capped.
    ShowRedSolid();
    const ModelData_PixMap aWhole = grab();
    EXPECT_EQ (CountLightGreen (aWhole), 0);

    // The normal points down, and OCCT keeps the side the normal points to: material below z = 0
    // stays and everything above it is cut away.
    ModelPrs_ClippingPlane aPlane (ModelData_Plane (ModelData_Axis3Placement (ModelData_Point (0, 0, 0), ModelData_Direction (0, 0, -1),
                                                                             ModelData_Direction (1, 0, 0))));
    myBackend->AddPlane (aPlane);
    // These bounds cover the scene's own box only; the red solid from x 20 to 40 lies outside
    // them.
    myBackend->SetBoundingBox (ModelData_Box (ModelData_Point (-10, -10, -10), ModelData_Point (10, 10, 10)));
    const Handle(Graphic3d_ClipPlane) aClip = myBackend->ClipPlane (aPlane);
    ASSERT_FALSE (aClip.IsNull());
    EXPECT_TRUE (aClip->IsOn() && aClip->IsCapping() && aClip->ToUseObjectMaterial());
    EXPECT_FALSE (aClip->CappingTexture().IsNull());
    EXPECT_EQ (myBackend->Planes().size(), 1u);

    const ModelData_PixMap aCut = grab();
    ASSERT_FALSE (myBackend->Outline (aPlane).IsNull());
    EXPECT_TRUE (scene()->Context()->IsDisplayed (myBackend->Outline (aPlane)));
    // The outline is drawn in its light green.
    EXPECT_GT (CountLightGreen (aCut), 40);
    // The upper half is gone: the model's silhouette starts lower in the image.
    EXPECT_GT (test::ForegroundExtent (aCut).YMin, test::ForegroundExtent (aWhole).YMin + 5);
    // The cap closes the cut solid: at the centre of its section the picture
    // differs from the same cut without capping (which shows the inside).
    Standard_Integer aXp = 0, aYp = 0;
    // Projects the centre of the red solid's section at z = 0 to picture coordinates, so the test
    // does not rely on where the camera happens to place it.
    occ()->View()->Convert (30.0, 0.0, 0.0, aXp, aYp);
    // The sample square reaches 3 pixels to each side and has to fit into the 200 x 150 picture.
    ASSERT_TRUE (aXp > 3 && aXp < 196 && aYp > 3 && aYp < 146);
    aClip->SetCapping (Standard_False);
    const ModelData_PixMap anUncapped = grab();
    // Turned on again before the later steps, which go on using the same clip plane.
    aClip->SetCapping (Standard_True);
    int aDiffering = 0;
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            const test::Pixel a = PixelAt (aCut, aXp + dx, aYp + dy), b = PixelAt (anUncapped, aXp + dx, aYp + dy);
            aDiffering += (std::abs (a[0] - b[0]) + std::abs (a[1] - b[1]) + std::abs (a[2] - b[2]) > 30) ? 1 : 0;
        }
    }
    // The square has 7 * 7 = 49 pixels, so more than half of them must differ.
    EXPECT_GT (aDiffering, 25);

    // The same box again (to within OCCT's tolerance) keeps the outline's face.
    const TopoDS_Shape aFace = myBackend->Outline (aPlane)->Shape();
    // The upper corner moves by 1e-9, far below the tolerance of 1e-7, so the box counts as
    // unchanged.
    myBackend->SetBoundingBox (ModelData_Box (ModelData_Point (-10, -10, -10), ModelData_Point (10, 10, 10 + 1e-9)));
    // IsEqual compares the underlying shape object, its location and orientation, not the
    // geometry. A rebuilt face of the same size would fail here.
    EXPECT_TRUE (myBackend->Outline (aPlane)->Shape().IsEqual (aFace));

    // Moving the plane keeps the clip plane object and its equation follows;
    // the outline gets a new face.
    aPlane.SetPlane (ModelData_Plane (ModelData_Axis3Placement (ModelData_Point (0, 0, 5), ModelData_Direction (0, 0, -1),
                                                                ModelData_Direction (1, 0, 0))));
    myBackend->UpdatePlane (aPlane);
    EXPECT_EQ (myBackend->ClipPlane (aPlane), aClip);
    // The plane equation for normal (0, 0, -1) through z = 5 is -z + 5 = 0, which makes the
    // constant term 5.
    EXPECT_NEAR (aClip->GetEquation().w(), 5.0, 1e-12);
    EXPECT_FALSE (myBackend->Outline (aPlane)->Shape().IsEqual (aFace));

    myBackend->RemoveAll();
    EXPECT_TRUE (myBackend->Planes().empty());
    const ModelData_PixMap aRestored = grab();
    EXPECT_EQ (CountLightGreen (aRestored), 0);
    // The top row of the silhouette must return to its exact place, which shows that no clip plane
    // is left on the view.
    EXPECT_EQ (test::ForegroundExtent (aRestored).YMin, test::ForegroundExtent (aWhole).YMin);
}

TEST_F (ClippingGl, PlaneWithoutOutlineIsCutButShowsNoOutline)
{
    ModelPrs_ClippingPlane aPlane (ModelData_Plane (ModelData_Axis3Placement (ModelData_Point (0, 0, 0), ModelData_Direction (0, 0, -1),
                                                                             ModelData_Direction (1, 0, 0))));
    // Set before AddPlane, so the backend meets the plane with its outline already off. The cut
    // itself must not depend on this switch.
    aPlane.SetDrawOutline (false);
    const ModelData_PixMap aWhole = grab();
    myBackend->AddPlane (aPlane);
    myBackend->SetBoundingBox (ModelData_Box (ModelData_Point (-10, -10, -10), ModelData_Point (10, 10, 10)));
    const ModelData_PixMap aCut = grab();
    EXPECT_EQ (CountLightGreen (aCut), 0);
    EXPECT_GT (test::ForegroundExtent (aCut).YMin, test::ForegroundExtent (aWhole).YMin + 5);
}

}

namespace {

TEST_F (InteractGl, ClippingManagerOfTheViewPortCutsAndOutlinesEndToEnd)
{
    myViewPort.SetCameraPositionType (ModelPrs_CMT_Default);
    myViewPort.FitAll();
    const ModelData_PixMap aWhole = grab();
    ModelPrs_ClippingManager aManager = myViewPort.ClippingManager();
    ModelPrs_ClippingPlane aPlane (ModelData_Plane (ModelData_Axis3Placement (ModelData_Point (0, 0, 0), ModelData_Direction (0, 0, -1),
                                                                             ModelData_Direction (1, 0, 0))));
    // Nothing here passes bounds to the manager, unlike the backend tests. For an outline to
    // appear, the view port has to supply them on its own.
    aManager.AddPlane (aPlane);
    const ModelData_PixMap aCut = grab();
    EXPECT_GT (CountLightGreen (aCut), 40);
    EXPECT_GT (test::ForegroundExtent (aCut).YMin, test::ForegroundExtent (aWhole).YMin + 5);
    aManager.RemovePlane (aPlane);
    EXPECT_EQ (CountLightGreen (grab()), 0);
}

}

namespace {

TEST_F (ClippingGl, SceneNodeSolidsAreCapped)
{
    ModelPrs_ClippingPlane aPlane (ModelData_Plane (ModelData_Axis3Placement (ModelData_Point (0, 0, 0), ModelData_Direction (0, 0, -1),
                                                                             ModelData_Direction (1, 0, 0))));
    aPlane.SetDrawOutline (false);
    myBackend->AddPlane (aPlane);
    myBackend->SetBoundingBox (ModelData_Box (ModelData_Point (-10, -10, -10), ModelData_Point (10, 10, 10)));
    const ModelData_PixMap aCapped = grab();
    myBackend->ClipPlane (aPlane)->SetCapping (Standard_False);
    const ModelData_PixMap anUncapped = grab();
    Standard_Integer aXp = 0, aYp = 0;
    // The origin lies in the cutting plane and in the middle of the box's section, so the pixels
    // around it show the cap when capping is on and the inside of the box when it is off.
    occ()->View()->Convert (0.0, 0.0, 0.0, aXp, aYp);
    int aDiffering = 0;
    for (int dy = -3; dy <= 3; ++dy) {
        for (int dx = -3; dx <= 3; ++dx) {
            const test::Pixel a = PixelAt (aCapped, aXp + dx, aYp + dy), b = PixelAt (anUncapped, aXp + dx, aYp + dy);
            aDiffering += (std::abs (a[0] - b[0]) + std::abs (a[1] - b[1]) + std::abs (a[2] - b[2]) > 30) ? 1 : 0;
        }
    }
    EXPECT_GT (aDiffering, 25);
}

}

namespace {

//! The strongest red and the count of reddish pixels in the 9 x 9 square
//! around a pixel.
std::pair<int, int> RedAround (const ModelData_PixMap& thePixMap, int theX, int theY)
{
    // The two results answer different questions: the maximum tells whether the colour is bright
    // anywhere, the count whether it covers an area. A single bright pixel would satisfy only the
    // first.
    int aMaxRed = 0, aReddish = 0;
    for (int dy = -4; dy <= 4; ++dy) {
        for (int dx = -4; dx <= 4; ++dx) {
            const test::Pixel p = PixelAt (thePixMap, theX + dx, theY + dy);
            aMaxRed = std::max (aMaxRed, p[0]);
            // Red must be above 90 and lead both other channels by more than 60. A pixel of 200,
            // 40, 40 counts, while a grey one of 120, 120, 120 does not.
            aReddish += (p[0] > 90 && p[0] > p[1] + 60 && p[0] > p[2] + 60) ? 1 : 0;
        }
    }
    return { aMaxRed, aReddish };
}

// The hatch texture modulates the cap's material: between its strokes the cut
// face must show the body's own colour, not black.
TEST_F (ClippingGl, CapShowsTheCutBodysColourBetweenTheHatchStrokes)
{
    ShowRedSolid();
    ModelPrs_ClippingPlane aPlane (ModelData_Plane (ModelData_Axis3Placement (ModelData_Point (0, 0, 0), ModelData_Direction (0, 0, -1),
                                                                             ModelData_Direction (1, 0, 0))));
    aPlane.SetDrawOutline (false);
    myBackend->AddPlane (aPlane);
    // Without a hatch texture the plain cap would be red anyway, and the colour checks below would
    // prove nothing about the texture.
    ASSERT_FALSE (myBackend->ClipPlane (aPlane)->CappingTexture().IsNull());
    const ModelData_PixMap aCut = grab();
    Standard_Integer aXp = 0, aYp = 0;
    occ()->View()->Convert (30.0, 0.0, 0.0, aXp, aYp);
    // RedAround reads 4 pixels to each side, so the centre is kept at least 6 pixels away from the
    // picture's edges.
    ASSERT_TRUE (aXp > 5 && aXp < 194 && aYp > 5 && aYp < 144);
    const std::pair<int, int> aRed = RedAround (aCut, aXp, aYp);
    EXPECT_GT (aRed.first, 150) << "the cap is dark at (" << aXp << ", " << aYp << ")";
    // Asks for more than 30 of the 81 pixels in the square, which leaves the rest to the darker
    // hatch strokes.
    EXPECT_GT (aRed.second, 30) << "few pixels of the cap show the body's colour";
}

}
