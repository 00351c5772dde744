// PMI drawn off screen: a text's glyphs where the element places them, in the
// node's colour, and selected in the label objects' highlight colour on the
// displayed instance.

#include "LabelTestTools.hxx"
#include "RenderTestScene.hxx"
#include "common/PMITestShapes.hxx"

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_OffscreenViewPort.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneNodeFactory.hxx>
#include <movri/ModelPrs_Selection.hxx>
#include <movri/ModelPrs_SelectionManager.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Axis3Placement.hxx>
#include <movri/core/ModelData_PMIGraphicalElement.hxx>
#include <movri/core/ModelData_PMIPlane.hxx>
#include <movri/core/ModelData_PMITextComponent.hxx>
#include <movri/core/ModelData_Plane.hxx>

#include <Quantity_Color.hxx>

#include <gtest/gtest.h>

#include <functional>

using namespace movri;
using movri::test::PixelAt;

namespace {

// The plate spans (0, 0)-(100, 50) at z = 0; seen from the top in an image of
// 4 pixels per unit. The note lies just above it.
constexpr int    THE_WIDTH = 400, THE_HEIGHT = 200;
constexpr double THE_TEXT_X = 10., THE_TEXT_Y = 10., THE_TEXT_SIZE = 10.;

//! Pixels for which the test holds, as a pixel rectangle.
test::Extent ExtentOf (const ModelData_PixMap& thePixMap, const std::function<bool (const test::Pixel&)>& theTest, int& theCount)
{
    test::Extent anExtent;
    theCount = 0;
    for (std::size_t y = 0; y < thePixMap.Height(); ++y) {
        for (std::size_t x = 0; x < thePixMap.Width(); ++x) {
            if (!theTest (PixelAt (thePixMap, x, y))) {
                continue;
            }
            ++theCount;
            const int ix = static_cast<int> (x), iy = static_cast<int> (y);
            anExtent.XMin = anExtent.XMin < 0 ? ix : std::min (anExtent.XMin, ix);
            anExtent.YMin = anExtent.YMin < 0 ? iy : std::min (anExtent.YMin, iy);
            anExtent.XMax = std::max (anExtent.XMax, ix);
            anExtent.YMax = std::max (anExtent.YMax, iy);
        }
    }
    return anExtent;
}

bool IsRed (const test::Pixel& thePixel)
{
    return thePixel[0] > 100 && thePixel[1] < thePixel[0] / 2 && thePixel[2] < thePixel[0] / 2;
}

class ModelPrs_PMIDrawGLTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::RegisterLabelFonts();
        myViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (ModelData_Color (0.f, 0.f, 0.f, 1.f)));
        ModelPrs_SceneNode aRoot (Base_PublicObject::initialized{});
        ModelPrs_SceneNode aPlate = test::MakeBoxNode (0, 0, -1, 100, 50, 0, ModelData_Color (1.f, 1.f, 1.f, 1.f));
        aRoot.AddChildNode (aPlate);

        ModelData_PMIGraphicalElement aNote (Base_PublicObject::initialized{});
        aNote.SetPlane (ModelData_PMIPlane (ModelData_Plane (ModelData_Axis3Placement (
            ModelData_Point (0., 0., 0.05), ModelData_Direction (0., 0., 1.), ModelData_Direction (1., 0., 0.)))));
        aNote.AddComponent (ModelData_PMITextComponent (Base_UTF16String ("HHHHHH"), ModelData_Point2d (THE_TEXT_X, THE_TEXT_Y),
                                                        ModelData_Direction2d (1., 0.), static_cast<float> (THE_TEXT_SIZE)));
        myNote = ModelPrs_SceneNodeFactory().CreateNode (aNote);
        myNote.SetAppearance (ModelData_Appearance (ModelData_Color (1.f, 0.f, 0.f, 1.f)));
        myNote.SetSelectionMode (ModelPrs_SM_Node);
        aRoot.AddChildNode (myNote);

        myScene.AddRoot (aRoot);
        ASSERT_TRUE (myViewPort.AttachToScene (myScene));
        myScene.Update();
        myScene.Wait();
        myViewPort.Resize (THE_WIDTH, THE_HEIGHT);
        myViewPort.SetCameraPositionType (ModelPrs_CMT_Top);
        myViewPort.FitAll();
    }

    //! Plate coordinates of a pixel, from the plate's own extent in the image.
    gp_Pnt2d ToPlate (const test::Extent& thePlate, double thePixelX, double thePixelY) const
    {
        const double aScaleX = 100. / (thePlate.XMax - thePlate.XMin + 1), aScaleY = 50. / (thePlate.YMax - thePlate.YMin + 1);
        return gp_Pnt2d ((thePixelX - thePlate.XMin) * aScaleX, (thePlate.YMax + 1 - thePixelY) * aScaleY);
    }

    ModelPrs_Scene             myScene;
    ModelPrs_OffscreenViewPort myViewPort;
    ModelPrs_SceneNode         myNote;
};

}

TEST_F (ModelPrs_PMIDrawGLTest, TextGlyphsShowWhereTheElementPlacesThemInTheNodesColour)
{
    const ModelData_PixMap aPixMap = myViewPort.GrabToPixMap();
    ASSERT_FALSE (aPixMap.IsNull());
    const test::Extent aPlate = test::ForegroundExtent (aPixMap);
    ASSERT_GE (aPlate.XMin, 0);
    int aCount = 0;
    const test::Extent aText = ExtentOf (aPixMap, IsRed, aCount);
    ASSERT_GT (aCount, 200) << "no red text pixels";
    // Bottom-left justified at (10, 10): six half-em glyphs to the right,
    // about one cap height up, with the text box's descent below the baseline.
    const gp_Pnt2d aMin = ToPlate (aPlate, aText.XMin, aText.YMax + 1);
    const gp_Pnt2d aMax = ToPlate (aPlate, aText.XMax + 1, aText.YMin);
    EXPECT_NEAR (THE_TEXT_X + 1., aMin.X(), 1.5);
    EXPECT_NEAR (THE_TEXT_X + 6 * 0.5 * THE_TEXT_SIZE - 1., aMax.X(), 1.5);
    EXPECT_GT (aMin.Y(), THE_TEXT_Y);
    EXPECT_LT (aMin.Y(), THE_TEXT_Y + 0.4 * THE_TEXT_SIZE);
    EXPECT_NEAR (0.62 * THE_TEXT_SIZE, aMax.Y() - aMin.Y(), 1.5);
    // Glyphs, not a filled box: the gaps between the H's strokes show the plate.
    EXPECT_LT (aCount, 0.7 * (aText.XMax - aText.XMin + 1) * (aText.YMax - aText.YMin + 1));
}

TEST_F (ModelPrs_PMIDrawGLTest, SelectedNoteIsHighlightedInTheLabelColour)
{
    ModelPrs_Selection aSelection (Base_PublicObject::initialized{});
    aSelection.Append (myNote);
    myScene.SelectionManager().Select (aSelection);
    myScene.Wait();
    const ModelData_PixMap aPixMap = myViewPort.GrabToPixMap();
    ASSERT_FALSE (aPixMap.IsNull());
    int aRed = 0, aHighlighted = 0, aSelectionColour = 0;
    ExtentOf (aPixMap, IsRed, aRed);
    // The highlight colour is drawn lit, as the white plate is: OCCT colour 45
    // (chartreuse 4), not 44 (chartreuse 3), the selection colour of other objects.
    const test::Extent aPlate = test::ForegroundExtent (aPixMap);
    const double aLight = PixelAt (aPixMap, (aPlate.XMin + aPlate.XMax) / 2, (aPlate.YMin + aPlate.YMax) / 2)[0] / 255.;
    ASSERT_GT (aLight, 0.5);
    auto isLit = [aLight] (Quantity_NameOfColor theName) {
        const Quantity_Color aColor (theName);
        return [aLight, aColor] (const test::Pixel& thePixel) {
            return test::IsNear (thePixel, int (aColor.Red() * aLight * 255. + 0.5), int (aColor.Green() * aLight * 255. + 0.5),
                                 int (aColor.Blue() * aLight * 255. + 0.5), 6);
        };
    };
    const test::Extent aText = ExtentOf (aPixMap, isLit (Quantity_NOC_CHARTREUSE4), aHighlighted);
    ExtentOf (aPixMap, isLit (Quantity_NOC_CHARTREUSE3), aSelectionColour);
    EXPECT_EQ (0, aRed);
    EXPECT_EQ (0, aSelectionColour);
    EXPECT_NEAR (THE_TEXT_X + 1., ToPlate (aPlate, aText.XMin, 0.).X(), 1.5);

    myScene.SelectionManager().DeselectAll();
    myScene.Wait();
    int aRedAgain = 0;
    ExtentOf (myViewPort.GrabToPixMap(), IsRed, aRedAgain);
    EXPECT_GT (aRedAgain, 200);
}
