// A drawing sheet drawn off screen: the hatch shows its pattern, the
// dimension line is cut around its text, the text is drawn.

#include "DrawingGeometry2d.hxx"
#include "DrawingTestTools.hxx"
#include "RenderTestScene.hxx"
#include "labels/LabelTestTools.hxx"

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_OffscreenViewPort.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneNodeFactory.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_DrawingHatch.hxx>
#include <movri/core/ModelData_DrawingLinearDimension.hxx>
#include <movri/core/ModelData_DrawingPiecewiseContour.hxx>
#include <movri/core/ModelData_DrawingSheet.hxx>
#include <movri/core/ModelData_DrawingText.hxx>
#include <movri/core/ModelData_DrawingView.hxx>

#include <gtest/gtest.h>

#include <functional>

using namespace movri;
using namespace movri::internal;
using movri::test::PixelAt;

namespace {

using movri::test::Rectangle;

// The pattern repeats 20 times over the hatch's largest extent: wide enough
// an image shows its strokes rather than their average.
constexpr int THE_WIDTH = 1200, THE_HEIGHT = 1000;

bool IsRed (const test::Pixel& thePixel)
{
    return thePixel[0] > 120 && thePixel[1] < thePixel[0] / 2 && thePixel[2] < thePixel[0] / 2;
}
bool IsGreen (const test::Pixel& thePixel)
{
    return thePixel[1] > 100 && thePixel[0] < thePixel[1] / 2 && thePixel[2] < thePixel[1] / 2;
}
//! A pixel of the blue hatch, plain or on a stroke.
bool IsHatch (const test::Pixel& thePixel)
{
    return thePixel[2] > 40 && thePixel[0] < 50 && thePixel[1] < 50;
}

int Count (const ModelData_PixMap& thePixMap, const std::function<bool (const test::Pixel&)>& theTest,
           std::size_t theX0 = 0, std::size_t theY0 = 0, std::size_t theX1 = THE_WIDTH, std::size_t theY1 = THE_HEIGHT)
{
    int aCount = 0;
    for (std::size_t y = theY0; y < theY1; ++y) {
        for (std::size_t x = theX0; x < theX1; ++x) {
            aCount += theTest (PixelAt (thePixMap, x, y)) ? 1 : 0;
        }
    }
    return aCount;
}

class DrawingDrawGLTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::RegisterLabelFonts();
        myViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (1.f, 1.f, 1.f, 1.f)));

        ModelData_DrawingView aView (Base_UTF16String ("Section"));
        // A hatched section (0, 0)-(100, 40).
        ModelData_DrawingHatch aHatch (1, 0);
        aHatch.AddContour (Rectangle (0., 0., 100., 40.), 1);
        aView.AddElement (aHatch, ModelData_Appearance (ModelData_Color (0.f, 0.f, 1.f, 1.f)));
        // A dimension over it whose text sits on its line.
        ModelData_DrawingLinearDimension aDimension (ModelData_Point2d (0., 40.), ModelData_Point2d (100., 40.),
                                                     ModelData_Point2d (50., 60.));
        aDimension.SetRotation (0);
        aDimension.SetMeasurementValue (100.);
        aDimension.SetText (ModelData_DrawingText (Base_UTF16String (""), ModelData_Point2d (50., 60.),
                                                   ModelData_TextProperties (8.f, ModelData_TextProperties::MiddleCenter)));
        aView.AddElement (aDimension, ModelData_Appearance (ModelData_Color (1.f, 0.f, 0.f, 1.f)));
        // A note above.
        aView.AddElement (ModelData_DrawingText (Base_UTF16String ("SECTION A"), ModelData_Point2d (0., 80.),
                                                 ModelData_TextProperties (8.f, ModelData_TextProperties::BottomLeft)),
                          ModelData_Appearance (ModelData_Color (0.f, 0.8f, 0.f, 1.f)));
        ModelData_DrawingSheet aSheet (Base_UTF16String ("Sheet"));
        aSheet.AddView (aView);

        ModelPrs_SceneNode aRoot = ModelPrs_SceneNodeFactory().CreateGraph (aSheet);
        ASSERT_FALSE (aRoot.IsNull());
        myScene.AddRoot (aRoot);
        ASSERT_TRUE (myViewPort.AttachToScene (myScene));
        myScene.Update();
        myScene.Wait();
        myViewPort.Resize (THE_WIDTH, THE_HEIGHT);
        myViewPort.SetCameraPositionType (ModelPrs_CMT_Top);
        myViewPort.FitAll();
    }

    ModelPrs_Scene             myScene;
    ModelPrs_OffscreenViewPort myViewPort;
};

TEST_F (DrawingDrawGLTest, HatchPatternShowsAndTheDimensionLineIsCutAroundItsText)
{
    const ModelData_PixMap aPixMap = myViewPort.GrabToPixMap();
    ASSERT_FALSE (aPixMap.IsNull());
    // The hatch: its colour, darkened along the pattern's strokes; both the
    // plain colour and the strokes in good share.
    const int aHatch = Count (aPixMap, IsHatch);
    ASSERT_GT (aHatch, 100000) << "no hatch drawn";
    const int aStrokes = Count (aPixMap, [] (const test::Pixel& thePixel) { return IsHatch (thePixel) && thePixel[2] < 150; });
    const int aGround = Count (aPixMap, [] (const test::Pixel& thePixel) { return IsHatch (thePixel) && thePixel[2] > 200; });
    EXPECT_GT (aStrokes, aHatch / 20) << "the hatch shows no pattern";
    EXPECT_GT (aGround, aHatch / 3);
    EXPECT_GT (Count (aPixMap, IsGreen), 50) << "the note is drawn";

    // The dimension line: the row with the most red pixels.
    std::size_t aLineRow = 0;
    int aMostRed = 0;
    for (std::size_t y = 0; y < aPixMap.Height(); ++y) {
        const int aRed = Count (aPixMap, IsRed, 0, y, aPixMap.Width(), y + 1);
        if (aRed > aMostRed) {
            aMostRed = aRed;
            aLineRow = y;
        }
    }
    ASSERT_GT (aMostRed, 100) << "no dimension line";
    std::size_t aLeft = aPixMap.Width(), aRight = 0;
    for (std::size_t x = 0; x < aPixMap.Width(); ++x) {
        if (IsRed (PixelAt (aPixMap, x, aLineRow))) {
            aLeft = std::min (aLeft, x);
            aRight = std::max (aRight, x);
        }
    }
    const std::size_t aSpan = aRight - aLeft;
    ASSERT_GT (aSpan, 600u);
    // Whole in its outer parts ...
    const std::size_t anOuter = aSpan / 5;
    EXPECT_GE (Count (aPixMap, IsRed, aLeft + 10, aLineRow, aLeft + anOuter, aLineRow + 1), static_cast<int> (anOuter - 12));
    EXPECT_GE (Count (aPixMap, IsRed, aRight - anOuter, aLineRow, aRight - 10, aLineRow + 1), static_cast<int> (anOuter - 12));
    // ... and open in the middle, where only the text's strokes cross the row.
    const std::size_t aMiddle = (aLeft + aRight) / 2, aHalf = aSpan / 20;
    const int aMiddleRed = Count (aPixMap, IsRed, aMiddle - aHalf, aLineRow, aMiddle + aHalf, aLineRow + 1);
    EXPECT_LT (aMiddleRed, static_cast<int> (aHalf)) << "the line runs through the text";
}

}
