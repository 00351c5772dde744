// Models rendered end to end off screen: colours at the expected pixels,
// the frame that fit all gives, transparency, grid values and image files.

#include "RenderTestScene.hxx"
#include "../backend/BackendTestLog.hxx"

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_OCCOpenGlViewPortImplBackend.hxx>
#include <movri/ModelPrs_OCCSceneBackend.hxx>
#include <movri/ModelPrs_OCCSceneNodeData.hxx>
#include <movri/ModelPrs_OCCSceneNodeDataManager.hxx>
#include <movri/ModelPrs_OCCViewPortImplBackend.hxx>
#include <movri/ModelPrs_ViewPortImpl.hxx>
#include <movri/ModelPrs_OffscreenViewPort.hxx>
#include <movri/ModelPrs_ResourceManager.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneImpl.hxx>
#include <movri/ModelPrs_SceneNodeImpl.hxx>

#include <Font_FontMgr.hxx>
#include <Font_SystemFont.hxx>
#include <V3d_Viewer.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <utility>
#include <unistd.h>

using namespace movri;
using namespace movri::internal;
using movri::test::IsNear;
using movri::test::PixelAt;

namespace {

// FindFont may adjust the aspect it is given.
Handle(Font_SystemFont) FindAlias (const char* theName, Font_FontAspect theAspect)
{
    return Font_FontMgr::GetInstance()->FindFont (theName, theAspect);
}

class OffscreenRenderingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A solid dark background makes the model's pixels easy to tell apart.
        myViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (0.f, 0.f, 0.f, 0.f)));
    }

    void Show (ModelPrs_SceneNode& theNode)
    {
        myScene.AddRoot (theNode);
        ASSERT_TRUE (myViewPort.AttachToScene (myScene));
        myScene.Update();
        myScene.Wait();
    }

    //! The picture at this size, the scene fitted and seen from the top.
    ModelData_PixMap GrabFromTop (unsigned int theWidth, unsigned int theHeight)
    {
        myViewPort.Resize (theWidth, theHeight);
        myViewPort.SetCameraPositionType (ModelPrs_CMT_Top);
        myViewPort.FitAll();
        return myViewPort.GrabToPixMap();
    }

    ModelPrs_Scene             myScene;
    ModelPrs_OffscreenViewPort myViewPort;
};

}

TEST_F (OffscreenRenderingTest, BoxShowsItsColourAtTheCentre)
{
    ModelPrs_SceneNode aBox = test::MakeBoxNode (-10, -10, -10, 10, 10, 10, ModelData_Color (0.f, 1.f, 0.f, 1.f));
    Show (aBox);
    const ModelData_PixMap aPixMap = GrabFromTop (200, 150);
    ASSERT_FALSE (aPixMap.IsNull());
    const test::Pixel aCentre = PixelAt (aPixMap, 100, 75);
    // Lit green: green clearly dominates, red and blue stay low.
    EXPECT_GT (aCentre[1], 80);
    EXPECT_LT (aCentre[0], aCentre[1] / 2);
    EXPECT_LT (aCentre[2], aCentre[1] / 2);
    EXPECT_TRUE (IsNear (PixelAt (aPixMap, 0, 0), 0, 0, 0, 4));
}

TEST_F (OffscreenRenderingTest, FitAllFramesTheModelWithASmallMargin)
{
    // A flat square seen from the top fills the shorter side of the image
    // up to the 0.01 margin.
    ModelPrs_SceneNode aBox = test::MakeBoxNode (0, 0, 0, 100, 100, 1, ModelData_Color (1.f, 1.f, 1.f, 1.f));
    Show (aBox);
    const int aSizes[][2] = { { 300, 200 }, { 200, 300 } };
    for (const auto& aSize : aSizes) {
        const ModelData_PixMap aPixMap = GrabFromTop (aSize[0], aSize[1]);
        ASSERT_FALSE (aPixMap.IsNull());
        const test::Extent anExtent = test::ForegroundExtent (aPixMap);
        ASSERT_GE (anExtent.XMin, 0);
        const int aShort = std::min (aSize[0], aSize[1]);
        const int aWidth = anExtent.XMax - anExtent.XMin + 1, aHeight = anExtent.YMax - anExtent.YMin + 1;
        EXPECT_NEAR (aWidth, aHeight, 3);
        EXPECT_GE (std::max (aWidth, aHeight), aShort * 0.94) << aSize[0] << "x" << aSize[1];
        EXPECT_LE (std::max (aWidth, aHeight), aShort);
        // Centred.
        EXPECT_NEAR ((anExtent.XMin + anExtent.XMax) / 2.0, aSize[0] / 2.0, 3.0);
        EXPECT_NEAR ((anExtent.YMin + anExtent.YMax) / 2.0, aSize[1] / 2.0, 3.0);
    }
}

TEST_F (OffscreenRenderingTest, TransparentPartLetsThePartBehindShowThrough)
{
    ModelPrs_SceneNode aRoot (Base_PublicObject::initialized{});
    // Seen from the top: a translucent blue plate above an opaque red one,
    // covering only its left half.
    ModelPrs_SceneNode aRed = test::MakeBoxNode (0, 0, 0, 100, 50, 1, ModelData_Color (1.f, 0.f, 0.f, 1.f));
    ModelPrs_SceneNode aBlue = test::MakeBoxNode (0, 0, 10, 50, 50, 11, ModelData_Color (0.f, 0.f, 1.f, 0.4f));
    aRoot.AddChildNode (aRed);
    aRoot.AddChildNode (aBlue);
    Show (aRoot);
    const ModelData_PixMap aPixMap = GrabFromTop (200, 100);
    ASSERT_FALSE (aPixMap.IsNull());
    const test::Extent anExtent = test::ForegroundExtent (aPixMap);
    ASSERT_GE (anExtent.XMin, 0);
    const std::size_t aQuarter = (anExtent.XMax - anExtent.XMin) / 4;
    const std::size_t aMidY = (anExtent.YMin + anExtent.YMax) / 2;
    const test::Pixel aRedOnly = PixelAt (aPixMap, anExtent.XMax - aQuarter, aMidY);
    const test::Pixel aBoth = PixelAt (aPixMap, anExtent.XMin + aQuarter, aMidY);
    // Lit red: red well above blue.
    EXPECT_GT (aRedOnly[0], aRedOnly[2] + 80);
    // Behind the translucent plate the red still shows, mixed with blue.
    EXPECT_GT (aBoth[0], 60);
    EXPECT_GT (aBoth[2], aRedOnly[2] + 30);
    EXPECT_LT (aBoth[0], aRedOnly[0]);
}

TEST_F (OffscreenRenderingTest, AGhostIsDrawnBlackAtAQuarterOverWhatIsBehindIt)
{
    // Seen from the top on white: an opaque red plate on the right, and a
    // ghost plate above it that covers the plate's left half and as much of
    // the background beside it. Ghosts are black at alpha 0.25, whatever
    // their colour, drawn over everything else.
    myViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (1.f, 1.f, 1.f, 1.f)));
    ModelPrs_SceneNode aRoot (Base_PublicObject::initialized{});
    ModelPrs_SceneNode aRed = test::MakeBoxNode (50, 0, 0, 150, 50, 1, ModelData_Color (1.f, 0.f, 0.f, 1.f));
    ModelPrs_SceneNode aGhost = test::MakeBoxNode (0, 0, 10, 100, 50, 11, ModelData_Color (0.f, 1.f, 0.f, 1.f));
    aGhost.SetVisibilityMode (ModelPrs_VM_Ghost);
    aRoot.AddChildNode (aRed);
    aRoot.AddChildNode (aGhost);
    Show (aRoot);
    const ModelData_PixMap aPixMap = GrabFromTop (300, 100);
    ASSERT_FALSE (aPixMap.IsNull());
    const test::Extent anExtent = test::ForegroundExtent (aPixMap);
    ASSERT_GE (anExtent.XMin, 0);
    const int aSixth = (anExtent.XMax - anExtent.XMin) / 6;
    const std::size_t aMidY = (anExtent.YMin + anExtent.YMax) / 2;
    const test::Pixel aGhostOnly = PixelAt (aPixMap, anExtent.XMin + aSixth, aMidY);
    const test::Pixel aBoth = PixelAt (aPixMap, anExtent.XMin + 3 * aSixth, aMidY);
    const test::Pixel aRedOnly = PixelAt (aPixMap, anExtent.XMax - aSixth, aMidY);
    // A quarter black over white and over the lit red; the red beside it as it is.
    EXPECT_GT (aRedOnly[0], 150);
    EXPECT_TRUE (IsNear (aGhostOnly, 191, 191, 191, 8)) << aGhostOnly[0] << " " << aGhostOnly[1] << " " << aGhostOnly[2];
    EXPECT_TRUE (IsNear (aBoth, aRedOnly[0] * 3 / 4, 0, 0, 8)) << aBoth[0] << " " << aBoth[1] << " " << aBoth[2];
}

TEST_F (OffscreenRenderingTest, GridValuesFollowTheSceneBox)
{
    ModelPrs_SceneNode aBox = test::MakeBoxNode (-50, -20, 0, 150, 80, 10, ModelData_Color (1.f, 1.f, 1.f, 1.f));
    Show (aBox);
    myViewPort.SetGridPlaneEnabled (true);
    myViewPort.Resize (64, 64);
    myViewPort.GrabToPixMap();
    const auto aBackend = std::dynamic_pointer_cast<ModelPrs_OCCSceneBackend> (myScene.Impl()->Backend());
    ASSERT_TRUE (aBackend);
    const Handle(V3d_Viewer)& aViewer = aBackend->Viewer();
    ASSERT_FALSE (aViewer.IsNull());
    EXPECT_TRUE (aViewer->IsGridActive());
    // End to end: about 8 cells across the larger extent of the scene's box.
    Standard_Real anX = 0, anY = 0, aStepX = 0, aStepY = 0, anAngle = 0;
    aViewer->RectangularGridValues (anX, anY, aStepX, aStepY, anAngle);
    EXPECT_NEAR (aStepX, 25., 1.);
    EXPECT_NEAR (anX, -50., 1e-3);

    // The exact values of the table, box by box.
    auto* aFront = dynamic_cast<ModelPrs_ViewPortImpl*> (myViewPort.Impl());
    auto& aViewPortBackend = dynamic_cast<ModelPrs_OCCOpenGlViewPortImplBackend&> (*aFront->Backend());
    struct Case { ModelData_Box Box; double X, Y, Step, Size; };
    const Case aCases[] = {
        { ModelData_Box (ModelData_Point (-50, -20, 0), ModelData_Point (150, 80, 10)), -50., -30., 25., 200.002 },
        { ModelData_Box(), 0., 0., 100., 800.01 },  // empty (infinite) box
        { ModelData_Box (ModelData_Point (0, 0, 0), ModelData_Point (0, 0, 5)), 0., 0., 100., 800.01 },  // flat in X and Y
    };
    for (const Case& aCase : aCases) {
        aViewPortBackend.OCCViewPort()->ApplyBoundingBox (aCase.Box);
        aViewer->RectangularGridValues (anX, anY, aStepX, aStepY, anAngle);
        EXPECT_DOUBLE_EQ (aStepX, aCase.Step);
        EXPECT_DOUBLE_EQ (aStepY, aCase.Step);
        EXPECT_DOUBLE_EQ (anX, aCase.X);
        EXPECT_DOUBLE_EQ (anY, aCase.Y);
        Standard_Real aSizeX = 0, aSizeY = 0, anOffset = 0;
        aViewer->RectangularGridGraphicValues (aSizeX, aSizeY, anOffset);
        EXPECT_NEAR (aSizeX, aCase.Size, 1e-9);
        EXPECT_NEAR (aSizeY, aCase.Size, 1e-9);
    }
}

TEST_F (OffscreenRenderingTest, GrabToImageWritesAPngOfTheRequestedSize)
{
    ModelPrs_SceneNode aBox = test::MakeBoxNode (0, 0, 0, 10, 10, 10, ModelData_Color (1.f, 0.5f, 0.f, 1.f));
    Show (aBox);
    myViewPort.Resize (123, 77);
    myViewPort.FitAll();
    const std::string aPath = "render_test_" + std::to_string (::getpid()) + ".png";
    ASSERT_TRUE (myViewPort.GrabToImage (aPath));
    std::ifstream aFile (aPath, std::ios::binary);
    unsigned char aHeader[24] = {};
    aFile.read (reinterpret_cast<char*> (aHeader), sizeof (aHeader));
    ASSERT_TRUE (aFile.good());
    EXPECT_EQ (aHeader[1], 'P');
    EXPECT_EQ (aHeader[2], 'N');
    const unsigned aWidth = (aHeader[16] << 24) | (aHeader[17] << 16) | (aHeader[18] << 8) | aHeader[19];
    const unsigned aHeight = (aHeader[20] << 24) | (aHeader[21] << 16) | (aHeader[22] << 8) | aHeader[23];
    EXPECT_EQ (aWidth, 123u);
    EXPECT_EQ (aHeight, 77u);
    aFile.close();
    std::remove (aPath.c_str());
}

TEST_F (OffscreenRenderingTest, SceneCreationRegistersTheEmbeddedFonts)
{
    const Handle(Font_FontMgr)& aMgr = Font_FontMgr::GetInstance();
    const Handle(Font_SystemFont) aFont = FindAlias ("ModelPrs_StandardFont", Font_FontAspect_Bold);
    ASSERT_FALSE (aFont.IsNull());
    EXPECT_EQ (std::string (aFont->FontPath (Font_FontAspect_Bold).ToCString()),
               ModelPrs_ResourceManager::Instance().Path ("fonts/font_bold.ttf").ToUTF8());
    EXPECT_EQ (std::string (aFont->FontPath (Font_FontAspect_Regular).ToCString()),
               ModelPrs_ResourceManager::Instance().Path ("fonts/font.ttf").ToUTF8());
}

namespace {

//! The hue of a pixel in degrees (0 for a grey).
double HueOf (const test::Pixel& thePixel)
{
    const double r = thePixel[0] / 255., g = thePixel[1] / 255., b = thePixel[2] / 255.;
    const double aMax = std::max ({ r, g, b }), aMin = std::min ({ r, g, b }), aRange = aMax - aMin;
    if (aRange <= 0.) {
        return 0.;
    }
    double aHue = aMax == r ? (g - b) / aRange : (aMax == g ? 2. + (b - r) / aRange : 4. + (r - g) / aRange);
    aHue *= 60.;
    return aHue < 0. ? aHue + 360. : aHue;
}

}

// The viewer's own lights (three headlights and an ambient light) pinned by
// the colours they give an orange box: a light that changes, or OCCT's
// default lights in their place, moves these shades.
TEST_F (OffscreenRenderingTest, ViewerLightsShadeTheFacesOfABoxInItsOwnHue)
{
    const ModelData_Color anOrange (0.9f, 0.45f, 0.1f, 1.f);
    const test::Pixel anOrangePixel { 230, 115, 26, 255 };
    ModelPrs_SceneNode aBox = test::MakeBoxNode (-10, -10, -10, 10, 10, 10, anOrange);
    Show (aBox);
    myViewPort.Resize (300, 300);
    myViewPort.SetCameraPositionType (ModelPrs_CMT_Default);
    myViewPort.FitAll();
    const ModelData_PixMap anIso = myViewPort.GrabToPixMap();
    ASSERT_FALSE (anIso.IsNull());
    const test::Extent anExtent = test::ForegroundExtent (anIso);
    const int cx = (anExtent.XMin + anExtent.XMax) / 2, cy = (anExtent.YMin + anExtent.YMax) / 2;
    const int w = anExtent.XMax - anExtent.XMin, h = anExtent.YMax - anExtent.YMin;
    const test::Pixel aTop   = PixelAt (anIso, cx, cy - h / 4);
    const test::Pixel aLeft  = PixelAt (anIso, cx - w / 4, cy + h / 6);
    const test::Pixel aRight = PixelAt (anIso, cx + w / 4, cy + h / 6);
    for (const test::Pixel& aFace : { aTop, aLeft, aRight }) {
        EXPECT_NEAR (HueOf (aFace), HueOf (anOrangePixel), 3.);
    }
    // The top face takes the most light; the two bright headlights mirror
    // each other across the line of sight, so the side faces are lit alike.
    EXPECT_TRUE (IsNear (aTop, 210, 105, 23, 8));
    EXPECT_TRUE (IsNear (aLeft, 118, 59, 13, 8));
    EXPECT_TRUE (IsNear (aRight, 118, 59, 13, 8));

    // The face towards the camera keeps its colour instead of washing out.
    myViewPort.SetCameraPositionType (ModelPrs_CMT_Front);
    myViewPort.FitAll();
    const test::Pixel aFront = PixelAt (myViewPort.GrabToPixMap(), 150, 150);
    EXPECT_NEAR (HueOf (aFront), HueOf (anOrangePixel), 3.);
    EXPECT_TRUE (IsNear (aFront, 201, 101, 22, 8));
}

// A host moves a shown part from one scene to another before either scene's
// next update: the part leaves the first picture and shows in the second,
// whichever scene updates first, also when the first scene is gone by then;
// taken out of the second scene again with its new group, it shows in neither.
// No update reports a failure.
TEST (OffscreenRenderingMoveTest, PartMovedToAnotherSceneLeavesTheFirstAndShowsInTheSecond)
{
    enum class Order { OldSceneFirst, NewSceneFirst, OldSceneGone, NewGroupRemoved };
    for (const Order anOrder : { Order::OldSceneFirst, Order::NewSceneFirst, Order::OldSceneGone, Order::NewGroupRemoved }) {
        SCOPED_TRACE (anOrder == Order::OldSceneFirst ? "old scene updated first"
                    : anOrder == Order::NewSceneFirst ? "new scene updated first"
                    : anOrder == Order::OldSceneGone  ? "old scene gone" : "new group removed");
        backendtest::LogCapture aLog;
        auto anOldScene    = std::make_unique<ModelPrs_Scene>();
        auto anOldViewPort = std::make_unique<ModelPrs_OffscreenViewPort>();
        ModelPrs_Scene             aNewScene;
        ModelPrs_OffscreenViewPort aNewViewPort;
        ModelPrs_SceneNode anOldGroup (Base_PublicObject::initialized {});
        ModelPrs_SceneNode aNewGroup (Base_PublicObject::initialized {});
        // Each scene also holds a blue box beside the part's place.
        ModelPrs_SceneNode aPart     = test::MakeBoxNode (-10, -10, -10, 10, 10, 10, ModelData_Color (0.f, 1.f, 0.f, 1.f));
        ModelPrs_SceneNode anOldBlue = test::MakeBoxNode (30, -10, -10, 50, 10, 10, ModelData_Color (0.f, 0.f, 1.f, 1.f));
        ModelPrs_SceneNode aNewBlue  = test::MakeBoxNode (30, -10, -10, 50, 10, 10, ModelData_Color (0.f, 0.f, 1.f, 1.f));
        anOldGroup.AddChildNode (aPart);
        anOldGroup.AddChildNode (anOldBlue);
        aNewGroup.AddChildNode (aNewBlue);
        const std::pair<ModelPrs_Scene*, ModelPrs_OffscreenViewPort*> aPairs[] = {
            { anOldScene.get(), anOldViewPort.get() }, { &aNewScene, &aNewViewPort } };
        ModelPrs_SceneNode* aGroups[] = { &anOldGroup, &aNewGroup };
        for (int i = 0; i < 2; ++i) {
            ModelPrs_OffscreenViewPort& aViewPort = *aPairs[i].second;
            aViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (0.f, 0.f, 0.f, 0.f)));
            aViewPort.Resize (200, 100);
            aViewPort.SetCameraPositionType (ModelPrs_CMT_Top);
            aPairs[i].first->AddRoot (*aGroups[i]);
            ASSERT_TRUE (aViewPort.AttachToScene (*aPairs[i].first));
            aPairs[i].first->Update();
            aPairs[i].first->Wait();
            aViewPort.FitAll();
        }
        // Pictures that frame x -10 .. 50 over 200 pixels show the part's middle
        // near x = 33 and the blue box's near x = 167.
        ASSERT_GT (PixelAt (anOldViewPort->GrabToPixMap(), 33, 50)[1], 80) << "the part shows at first";

        ASSERT_TRUE (aPart.Detach());
        aNewGroup.AddChildNode (aPart);
        if (anOrder == Order::NewGroupRemoved) {
            aNewScene.RemoveRoot (aNewGroup);
        }
        if (anOrder == Order::OldSceneFirst) {
            anOldScene->Update();
        } else if (anOrder == Order::OldSceneGone) {
            anOldViewPort.reset();
            anOldScene.reset();
        }
        aNewScene.Update();
        if (anOrder == Order::NewSceneFirst) {
            anOldScene->Update();
        }
        if (anOldScene) {
            anOldScene->Wait();
        }
        aNewScene.Wait();
        if (anOrder == Order::NewGroupRemoved) {
            aNewScene.AddRoot (aNewGroup);
            aNewScene.Update();
            aNewScene.Wait();
        }
        aNewViewPort.FitAll();

        if (anOldViewPort) {
            const ModelData_PixMap anOld = anOldViewPort->GrabToPixMap();
            ASSERT_FALSE (anOld.IsNull());
            EXPECT_TRUE (IsNear (PixelAt (anOld, 33, 50), 0, 0, 0, 4)) << "the part left the first scene";
            EXPECT_GT (PixelAt (anOld, 167, 50)[2], 80) << "what stays in the first scene still shows";
        }
        const ModelData_PixMap aNew = aNewViewPort.GrabToPixMap();
        ASSERT_FALSE (aNew.IsNull());
        EXPECT_GT (PixelAt (aNew, 33, 50)[1], 80) << "the part shows in the second scene";
        EXPECT_GT (PixelAt (aNew, 167, 50)[2], 80);
        for (const backendtest::LogRecord& aRecord : aLog.Records()) {
            EXPECT_LT (aRecord.Level, 4) << aRecord.Text;
        }
    }
}

// A part that shares its prototype with a copy in its scene is moved into a
// group of another scene, which is taken out before that scene's update and
// added back after it. Once both scenes updated, the first scene's node data
// manager counts the copy alone: the part left it once, not twice. Both show.
TEST (OffscreenRenderingMoveTest, PartMovedOutAndBackLeavesItsOldManagerCountingTheCopyOnly)
{
    backendtest::LogCapture aLog;
    ModelPrs_Scene             anOldScene, aNewScene;
    ModelPrs_OffscreenViewPort anOldViewPort, aNewViewPort;
    ModelPrs_SceneNode anOldGroup (Base_PublicObject::initialized {});
    ModelPrs_SceneNode aNewGroup (Base_PublicObject::initialized {});
    ModelPrs_SceneNode aPart = test::MakeBoxNode (-10, -10, -10, 10, 10, 10, ModelData_Color (0.f, 1.f, 0.f, 1.f));
    ModelPrs_SceneNode aCopy (Base_PublicObject::initialized {});
    aCopy.SetGeometry (aPart.Geometry());
    aCopy.SetAppearance (aPart.Appearance());
    aCopy.SetTransformation (ModelData_Transformation (ModelData_Vector (40., 0., 0.)));
    anOldGroup.AddChildNode (aPart);
    anOldGroup.AddChildNode (aCopy);
    const std::pair<ModelPrs_Scene*, ModelPrs_OffscreenViewPort*> aPairs[] = { { &anOldScene, &anOldViewPort }, { &aNewScene, &aNewViewPort } };
    ModelPrs_SceneNode* aGroups[] = { &anOldGroup, &aNewGroup };
    for (int i = 0; i < 2; ++i) {
        aPairs[i].second->SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (0.f, 0.f, 0.f, 0.f)));
        aPairs[i].second->Resize (200, 100);
        aPairs[i].second->SetCameraPositionType (ModelPrs_CMT_Top);
        aPairs[i].first->AddRoot (*aGroups[i]);
        ASSERT_TRUE (aPairs[i].second->AttachToScene (*aPairs[i].first));
        aPairs[i].first->Update();
        aPairs[i].first->Wait();
    }
    // Users of the prototype a node shows, in the manager of theScene.
    auto aUsers = [] (ModelPrs_Scene& theScene, const ModelPrs_SceneNode& theNode) -> std::uint64_t {
        const auto aBackend = std::dynamic_pointer_cast<ModelPrs_OCCSceneBackend> (theScene.Impl()->Backend());
        const auto* aData = dynamic_cast<const ModelPrs_OCCSceneNodeData*> (theNode.Impl()->Data().get());
        return aBackend && aData ? aBackend->NodeDataManager()->Users (aData->Geometry(), aData->Appearance()) : 0u;
    };
    ASSERT_EQ (aUsers (anOldScene, aCopy), 2u) << "the part and its copy share one prototype";

    ASSERT_TRUE (aPart.Detach());
    aNewGroup.AddChildNode (aPart);
    aNewScene.RemoveRoot (aNewGroup);
    aNewScene.Update();
    aNewScene.Wait();
    anOldScene.Update();
    anOldScene.Wait();
    aNewScene.AddRoot (aNewGroup);
    aNewScene.Update();
    aNewScene.Wait();

    EXPECT_EQ (aUsers (anOldScene, aCopy), 1u);
    anOldViewPort.FitAll();
    aNewViewPort.FitAll();
    EXPECT_GT (test::ForegroundExtent (anOldViewPort.GrabToPixMap()).XMax, 0) << "the copy still shows";
    EXPECT_GT (test::ForegroundExtent (aNewViewPort.GrabToPixMap()).XMax, 0) << "the part shows in the second scene";
    for (const backendtest::LogRecord& aRecord : aLog.Records()) {
        EXPECT_LT (aRecord.Level, 4) << aRecord.Text;
    }
}
