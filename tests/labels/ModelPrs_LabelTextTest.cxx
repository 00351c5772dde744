// Text boxes of labels and their meshed, placed texts.

#include "BRepFontCache.hxx"
#include "LabelTestTools.hxx"
#include "LabelTextBoxCache.hxx"
#include "ModelPrs_FontRegistration.hxx"

#include <movri/ModelPrs_OCCTextInteractiveObjectBuilder.hxx>
#include <movri/TextAlgo_Text.hxx>
#include <movri/core/Algo_Shape.hxx>
#include <movri/core/ModelAlgo_BoundingBox.hxx>
#include <movri/core/ModelData_Axis3Placement.hxx>
#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_Line2d.hxx>

#include <Font_FontMgr.hxx>
#include <Font_Rect.hxx>
#include <Font_SystemFont.hxx>
#include <Geom2d_Line.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace movri;
using namespace movri::internal;

namespace {

using test::MakeLabel;

// The cache does not keep the label alive. Callers must hold the label in a variable of their own
// for as long as they measure, otherwise the boxes come back infinite.
LabelTextBoxCache CacheOf (const std::shared_ptr<ModelPrs_LabelData>& theLabel)
{
    LabelTextBoxCache aCache;
    aCache.label = theLabel;
    return aCache;
}

void ExpectBox (const ModelData_Box2d& theBox, double theXMin, double theYMin, double theXMax, double theYMax)
{
    EXPECT_NEAR (theXMin, theBox.XMin(), 1e-9);
    EXPECT_NEAR (theYMin, theBox.YMin(), 1e-9);
    EXPECT_NEAR (theXMax, theBox.XMax(), 1e-9);
    EXPECT_NEAR (theYMax, theBox.YMax(), 1e-9);
}

class ModelPrs_LabelTextTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { test::RegisterLabelFonts(); }
};

}

TEST_F (ModelPrs_LabelTextTest, TextBoxIsTheScaledLayoutBox)
{
    const auto aLabel = MakeLabel ("Abc 12", 10., ModelData_TextProperties::MiddleCenter);
    LabelTextBoxCache aCache = CacheOf (aLabel);
    const ModelData_Box2d aBox = LabelTextBox (aCache);
    // The ranges and the centre mean nothing for an infinite box, so the test stops here if the
    // text was not measured.
    ASSERT_FALSE (aBox.IsInfinite());

    // Measures the same text again directly with the font at the label's size of 10, to get an
    // expected value that does not pass through the cache.
    const Handle(StdPrs_BRepFont) aFont = BRepFontCache::Instance().FindOrCreate (Base_String(), 10.);
    const Font_Rect aRect = aFont->FTFont()->BoundingBox ("Abc 12", Graphic3d_HTA_CENTER, Graphic3d_VTA_CENTER);
    // The FreeType font measures in its own units; this factor turns them into model units.
    const double aScale = aFont->Scale();
    const ModelData_Box2d aLayout (ModelData_Point2d (aRect.Left * aScale, aRect.Bottom * aScale),
                                   ModelData_Point2d (aRect.Right * aScale, aRect.Top * aScale));
    // 0.975 of the layout box about its centre; six monospaced half-em glyphs wide.
    EXPECT_NEAR (0.975 * aLayout.XRange(), aBox.XRange(), 1e-9);
    EXPECT_NEAR (0.975 * aLayout.YRange(), aBox.YRange(), 1e-9);
    EXPECT_NEAR (aLayout.Center().X(), aBox.Center().X(), 1e-9);
    // At size 10 a glyph is 5 wide, so six of them take 30 and the reduced box is 29.25 wide. This
    // number is independent of the font calls above.
    EXPECT_NEAR (0.975 * 6 * 5., aBox.XRange(), 1e-6);
    EXPECT_NEAR (0., aBox.Center().X(), 1e-6);
}

TEST_F (ModelPrs_LabelTextTest, JustificationOutsideTheGridActsAsTopLeft)
{
    const auto aTopLeftLabel = MakeLabel ("Abc", 4., ModelData_TextProperties::TopLeft);
    const auto anOutsideLabel = MakeLabel ("Abc", 4., static_cast<ModelData_TextProperties::JustificationType> (9));
    const auto aBottomRightLabel = MakeLabel ("Abc", 4., ModelData_TextProperties::BottomRight);
    LabelTextBoxCache aTopLeft = CacheOf (aTopLeftLabel);
    LabelTextBoxCache anOutside = CacheOf (anOutsideLabel);
    LabelTextBoxCache aBottomRight = CacheOf (aBottomRightLabel);
    // Two infinite boxes could also compare equal, so the comparison below needs a measured one.
    ASSERT_FALSE (LabelTextBox (aTopLeft).IsInfinite());
    EXPECT_EQ (LabelTextBox (aTopLeft), LabelTextBox (anOutside));
    // Shows that the justification does move the box; otherwise the equality above would prove
    // nothing.
    EXPECT_NE (LabelTextBox (aTopLeft), LabelTextBox (aBottomRight));
    // Top left: the text lies right of and below the anchor.
    EXPECT_LT (LabelTextBox (aTopLeft).YMax(), 0.5);
    EXPECT_GT (LabelTextBox (aTopLeft).XMin(), -0.5);
}

TEST_F (ModelPrs_LabelTextTest, LabelBoxFollowsTheTextDirection)
{
    const auto aLabel = MakeLabel ("Abc");
    aLabel->position = ModelData_Point (10., 20., 0.);
    LabelTextBoxCache aCache = CacheOf (aLabel);
    // This box is in the text's own frame, with the anchor at the origin. CachedLabelTextBox gives
    // the placed box, which for an unturned label is the same box shifted by the position.
    const ModelData_Box2d aText = LabelTextBox (aCache);
    ExpectBox (CachedLabelTextBox (aCache), aText.XMin() + 10., aText.YMin() + 20., aText.XMax() + 10., aText.YMax() + 20.);

    const auto aTurned = MakeLabel ("Abc");
    aTurned->position = ModelData_Point (10., 20., 0.);
    aTurned->textDirection = ModelData_Direction (0., 1., 0.);
    LabelTextBoxCache aTurnedCache = CacheOf (aTurned);
    // Turned by +90 degrees: (x, y) goes to (-y, x).
    ExpectBox (CachedLabelTextBox (aTurnedCache), 10. - aText.YMax(), 20. + aText.XMin(), 10. - aText.YMin(), 20. + aText.XMax());

    // The turn takes (1, 2) to (-2, 1), and adding the position (10, 20) gives (8, 21).
    const ModelData_Point2d aPoint = ToLabelFrame (aTurnedCache, ModelData_Point2d (1., 2.));
    EXPECT_NEAR (8., aPoint.X(), 1e-12);
    EXPECT_NEAR (21., aPoint.Y(), 1e-12);
    // The X axis becomes a vertical line through (10, 20), so the parameter 3 lies at (10, 23).
    const ModelData_Curve2d aLine = ToLabelFrame (aTurnedCache, ModelData_Curve2d (new Geom2d_Line (gp_Pnt2d (0., 0.), gp_Dir2d (1., 0.))));
    ASSERT_FALSE (aLine.IsNull());
    EXPECT_NEAR (10., aLine.Value (0.).X(), 1e-12);
    EXPECT_NEAR (23., aLine.Value (3.).Y(), 1e-12);
}

TEST_F (ModelPrs_LabelTextTest, BoxesAreMeasuredOnce)
{
    const auto aLabel = MakeLabel ("Abc");
    LabelTextBoxCache aCache = CacheOf (aLabel);
    // Both boxes must be requested before the label is edited below, since each is stored at its
    // first request.
    const ModelData_Box2d aText = LabelTextBox (aCache);
    const ModelData_Box2d aPlaced = CachedLabelTextBox (aCache);
    // Once measured, the boxes no longer look at the label's font or text.
    aLabel->fontName = Base_UTF16String ("MovriTest_NoSuchFontAnywhere");
    aLabel->text = Base_UTF16String ("a much longer text");
    EXPECT_EQ (aText, LabelTextBox (aCache));
    EXPECT_EQ (aPlaced, CachedLabelTextBox (aCache));
}

TEST_F (ModelPrs_LabelTextTest, ExpiredLabelOrMissingFontGiveTheInfiniteBox)
{
    // The label is a temporary and is destroyed at the end of this statement, which leaves the
    // cache with an expired label.
    LabelTextBoxCache anExpired = CacheOf (MakeLabel ("Abc"));
    EXPECT_TRUE (LabelTextBox (anExpired).IsInfinite());
    EXPECT_TRUE (CachedLabelTextBox (anExpired).IsInfinite());
    // Without a label the result is the default point and not the unchanged input, so callers
    // cannot tell it from a real point at the origin. A curve comes back null instead.
    EXPECT_EQ (ModelData_Point2d(), ToLabelFrame (anExpired, ModelData_Point2d (3., 4.)));
    EXPECT_TRUE (ToLabelFrame (anExpired, ModelData_Curve2d (new Geom2d_Line (gp::OX2d()))).IsNull());

    // A text direction without (x, y) gives no 2D frame: the text box is
    // measured, the placed box stays infinite and nothing is placed.
    const auto aLabel = MakeLabel ("Abc");
    aLabel->textDirection = ModelData_Direction (0., 0., 1.);
    LabelTextBoxCache aCache = CacheOf (aLabel);
    EXPECT_TRUE (CachedLabelTextBox (aCache).IsInfinite());
    // The field is read directly because it was filled as a side effect of the call above, which
    // measures the text before it tries to place it.
    EXPECT_FALSE (aCache.textBox.IsInfinite());
    EXPECT_EQ (ModelData_Point2d(), ToLabelFrame (aCache, ModelData_Point2d (3., 4.)));
}

TEST_F (ModelPrs_LabelTextTest, PrecomputedTextIsMeshedPlacedAndSelectableByItsRectangle)
{
    const auto aLabel = MakeLabel ("Ab1");
    aLabel->position = ModelData_Point (10., 20., 5.);
    aLabel->textDirection = ModelData_Direction (0., 1., 0.);
    ModelPrs_OCCTextInteractiveObjectBuilder aBuilder;
    EXPECT_FALSE (aBuilder.IsComputed());
    ASSERT_TRUE (aBuilder.PrecomputeText (aLabel));
    EXPECT_TRUE (aBuilder.IsComputed());
    // Shapes and rectangles are filled in step: the same index belongs to the same text. Both
    // sizes are asserted because element 0 is read below.
    ASSERT_EQ (1u, aBuilder.Shapes().size());
    ASSERT_EQ (1u, aBuilder.Rectangles().size());
    EXPECT_TRUE (Algo_Shape::ContainsTriangulation (aBuilder.Shapes()[0], 3));

    // The rectangle: the text box enlarged by 1.1 about its centre, turned by
    // the text direction and moved to the position.
    LabelTextBoxCache aCache = CacheOf (aLabel);
    const ModelData_Box2d aBox = LabelTextBox (aCache) * 1.1;
    const NCollection_Array1<gp_Pnt>& aRectangle = aBuilder.Rectangles()[0];
    // The array is indexed from 1 to 4, hence the i + 1 in the loop below.
    EXPECT_EQ (1, aRectangle.Lower());
    EXPECT_EQ (4, aRectangle.Upper());
    // The corners run clockwise in the text's frame, starting at (XMin, YMin), then (XMin, YMax),
    // (XMax, YMax) and (XMax, YMin). With the turn, a corner (x, y) lands at (10 - y, 20 + x), at
    // the height 5 of the position.
    const gp_Pnt anExpected[4] = { gp_Pnt (10. - aBox.YMin(), 20. + aBox.XMin(), 5.), gp_Pnt (10. - aBox.YMax(), 20. + aBox.XMin(), 5.),
                                   gp_Pnt (10. - aBox.YMax(), 20. + aBox.XMax(), 5.), gp_Pnt (10. - aBox.YMin(), 20. + aBox.XMax(), 5.) };
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR (0., aRectangle (i + 1).Distance (anExpected[i]), 1e-9) << i;
    }

    // The glyphs lie in the plane z = 5 inside the rectangle.
    ModelData_Box aShapeBox;
    ModelAlgo_BoundingBox::Compute (aBuilder.Shapes()[0], aShapeBox);
    EXPECT_NEAR (5., aShapeBox.MinCorner().Z(), 1e-6);
    EXPECT_NEAR (5., aShapeBox.MaxCorner().Z(), 1e-6);
    // The turn swaps the axes and reverses one: the top of the text, YMax, becomes the lowest X.
    // The limits for Y below come from the text's X range without a reversal.
    EXPECT_GT (aShapeBox.MinCorner().X(), 10. - aBox.YMax() - 1e-6);
    EXPECT_LT (aShapeBox.MaxCorner().X(), 10. - aBox.YMin() + 1e-6);
    EXPECT_GT (aShapeBox.MinCorner().Y(), 20. + aBox.XMin() - 1e-6);
    EXPECT_LT (aShapeBox.MaxCorner().Y(), 20. + aBox.XMax() + 1e-6);
}

TEST_F (ModelPrs_LabelTextTest, TextsAccumulateUntilCleared)
{
    ModelPrs_OCCTextInteractiveObjectBuilder aBuilder;
    // Each successful call appends one shape and one rectangle and leaves the earlier ones in
    // place.
    EXPECT_TRUE (aBuilder.PrecomputeText (MakeLabel ("one")));
    EXPECT_TRUE (aBuilder.PrecomputeText (MakeLabel ("two")));
    EXPECT_EQ (2u, aBuilder.Shapes().size());
    EXPECT_EQ (2u, aBuilder.Rectangles().size());
    // Drops the texts and also resets the computed state, after which the same builder can be used
    // again.
    aBuilder.Clear();
    EXPECT_FALSE (aBuilder.IsComputed());
    EXPECT_TRUE (aBuilder.Shapes().empty());
    EXPECT_TRUE (aBuilder.PrecomputeText (MakeLabel ("three")));
    EXPECT_EQ (1u, aBuilder.Shapes().size());
    EXPECT_EQ (1u, aBuilder.Rectangles().size());
}

TEST_F (ModelPrs_LabelTextTest, TextsThatCannotBeBuiltAppendNothing)
{
    const auto aBroken = MakeLabel ("Abc");
    aBroken->textDirection = ModelData_Direction (0., 0., 1.); // parallel to the plane's normal: no frame
    const auto aNoFont = MakeLabel ("Abc");
    aNoFont->fontName = Base_UTF16String ("MovriTest_UnloadableLabelFont");
    {
        // The font manager is one object for the whole process, so it is changed under the shared
        // lock. The block ends before the texts are built, which releases the lock.
        std::lock_guard<std::recursive_mutex> aLock (ModelPrs_FontRegistration::FontManagerMutex());
        Handle(Font_SystemFont) aFont = new Font_SystemFont ("MovriTest_UnloadableLabelFont");
        // The name is registered but its file does not exist, so finding the font works and
        // loading it fails. This is a different case from an unknown name.
        aFont->SetFontPath (Font_FontAspect_Regular, "/nonexistent/movri/label.ttf", 0);
        // The registration outlives this test, which is why the name is one that no other label
        // uses.
        Font_FontMgr::GetInstance()->RegisterFont (aFont, Standard_True);
    }
    const auto aNaN = MakeLabel ("Abc");
    // The text and font are usable here; only the placement fails, and even then no shape may be
    // left without its rectangle.
    aNaN->position = ModelData_Point (std::nan (""), 0., 0.);
    for (const std::shared_ptr<ModelPrs_LabelData>& aLabel :
         { MakeLabel ("   "), MakeLabel (""), aBroken, aNoFont, aNaN, std::shared_ptr<ModelPrs_LabelData>() }) {
        // A new builder for each label, so the empty lists checked below cannot be affected by the
        // label before.
        ModelPrs_OCCTextInteractiveObjectBuilder aBuilder;
        EXPECT_FALSE (aBuilder.PrecomputeText (aLabel));
        // The computed state means that a text was tried, not that it was built. Whether it
        // succeeded is told by the return value and the lists.
        EXPECT_TRUE (aBuilder.IsComputed());
        EXPECT_TRUE (aBuilder.Shapes().empty());
        EXPECT_TRUE (aBuilder.Rectangles().empty());
    }
    // A missing font: the label's boxes stay infinite and uncached.
    LabelTextBoxCache aCache = CacheOf (aNoFont);
    EXPECT_TRUE (LabelTextBox (aCache).IsInfinite());
    EXPECT_TRUE (CachedLabelTextBox (aCache).IsInfinite());
    // Reading the fields after both calls shows that the failure left nothing behind in the cache.
    EXPECT_TRUE (aCache.textBox.IsInfinite());
    EXPECT_TRUE (aCache.labelBox.IsInfinite());
}
