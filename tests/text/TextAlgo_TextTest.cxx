// Text to B-rep shapes: the factory cache and its keys, justification,
// placement, glyph reuse and meshing, spaces, line feeds and characters
// outside the BMP.

#include "TextTestFonts.hxx"

#include <movri/Font_BRepGlyphMaker.hxx>
#include <movri/TextAlgo_BRepTextBuilder.hxx>
#include <movri/TextAlgo_Text.hxx>
#include <movri/TextAlgo_TextShapeFactory.hxx>
#include <movri/TextAlgo_TextShapeFactoryCache.hxx>
#include <movri/VisAlgo_TextUtils.hxx>

#include <movri/core/Algo_Shape.hxx>

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace movri;
using namespace movri::internal;

namespace {

// Builds B-rep text through the factory cache, the shared text factories and the text builder,
// then inspects the resulting compounds. Glyphs are read back as the compound's direct children
// and measured by their bounding boxes, so the checks compare counts, positions and shared
// geometry instead of outlines. Several tests fetch the same default factory from the process-wide
// instance, so glyphs built and meshed by one test may already be cached in the next. The cache
// test uses a local cache for its size counts, which keeps them independent of other tests.
struct Box3
{
    double XMin, YMin, ZMin, XMax, YMax, ZMax;
};

// Measures a shape without the margin that OCCT adds for tolerance and mesh deflection. The gap
// must be cleared after Add, which sets it, and before Get, which widens the corners by it;
// otherwise the tight position checks would fail. The shape must have geometry, because Get raises
// an exception on a void box.
Box3 BoxOf (const TopoDS_Shape& theShape)
{
    Bnd_Box aBox;
    BRepBndLib::Add (theShape, aBox);
    aBox.SetGap (0.);
    Box3 aResult;
    aBox.Get (aResult.XMin, aResult.YMin, aResult.ZMin, aResult.XMax, aResult.YMax, aResult.ZMax);
    return aResult;
}

// Lists the direct children only, without descending into faces. The iterator applies the parent's
// location to each child by default, so a glyph taken from here can be measured where it stands in
// the text.
std::vector<TopoDS_Shape> Children (const TopoDS_Shape& theShape)
{
    std::vector<TopoDS_Shape> aChildren;
    for (TopoDS_Iterator anIt (theShape); anIt.More(); anIt.Next()) {
        aChildren.push_back (anIt.Value());
    }
    return aChildren;
}

// A function that returns a value cannot use ASSERT, so a missing factory is only recorded here
// and the caller must assert again before using the pointer.
std::shared_ptr<TextAlgo_TextShapeFactory> DefaultFactory()
{
    const std::shared_ptr<TextAlgo_TextShapeFactory> aFactory =
        TextAlgo_Text::Instance().TextShapeFactory (Font_FontProperties());
    EXPECT_TRUE (aFactory);
    return aFactory;
}

}

TEST (TextShapeFactoryCacheTest, KeysAndFactories)
{
    TextAlgo_TextShapeFactoryCache aCache;
    const Font_FontProperties aDefault;
    const std::shared_ptr<TextAlgo_TextShapeFactory> aFirst = aCache.FindOrCreateFactory (aDefault);
    ASSERT_TRUE (aFirst);
    ASSERT_FALSE (aFirst->GlyphMaker().IsNull());
    EXPECT_EQ (aCache.FindOrCreateFactory (aDefault), aFirst);

    const Font_FontProperties anOtherLevel (12., Font_FontProperties::DefaultFontName(),
                                            Font_FontProperties::Font_FA_Regular, Font_FontProperties::Font_FSL_Aliases);
    EXPECT_EQ (aCache.FindOrCreateFactory (anOtherLevel), aFirst) << "the strict level is not part of the key";
    // A size difference of 1e-6 is enough for a separate factory. The cache then holds two
    // entries, 12 and 12.000001, as the lookup with the other strict level added none.
    EXPECT_NE (aCache.FindOrCreateFactory (Font_FontProperties (12.000001)), aFirst);
    EXPECT_EQ (aCache.Size(), 2u);

    // A font that is not found is not stored.
    const Font_FontProperties aMissing (12., "No Such Font Family", Font_FontProperties::Font_FA_Regular,
                                        Font_FontProperties::Font_FSL_Strict);
    EXPECT_FALSE (aCache.FindOrCreateFactory (aMissing));
    // A size too small to give a font is treated like a missing family: no factory comes back and
    // the count stays at two.
    EXPECT_FALSE (aCache.FindOrCreateFactory (Font_FontProperties (1e-6)));
    EXPECT_EQ (aCache.Size(), 2u);

    // Keys that compare equal hash alike.
    struct Case { Font_FontProperties A, B; bool Equal; };
    // Sizes compare exactly. Doubles just above 0.5 are about 1.11e-16 apart, so 0.5 + 1e-16
    // rounds to the next double and is a different key. Zero and minus zero compare equal though
    // their bits differ, so the hash cannot simply take the raw bits.
    const Case aCases[] = {
        { Font_FontProperties (0.), Font_FontProperties (-0.), true },
        { Font_FontProperties (12.), Font_FontProperties (12.), true },
        { aDefault, anOtherLevel, true },
        { Font_FontProperties (0.5), Font_FontProperties (0.5 + 1e-16), false },
        { Font_FontProperties (12.), Font_FontProperties (12., "Other"), false },
        { Font_FontProperties (12.), Font_FontProperties (12., Font_FontProperties::DefaultFontName(),
                                                          Font_FontProperties::Font_FA_Bold), false },
    };
    const TextAlgo_TextShapeFactoryCache::KeyHash aHash;
    const TextAlgo_TextShapeFactoryCache::KeyEqual anEqual;
    for (const Case& aCase : aCases) {
        EXPECT_EQ (anEqual (aCase.A, aCase.B), aCase.Equal) << aCase.A.Size() << " " << aCase.B.Size();
        // Only equal keys must share a hash; unequal ones may collide, so nothing is required of
        // them.
        if (anEqual (aCase.A, aCase.B)) {
            EXPECT_EQ (aHash (aCase.A), aHash (aCase.B)) << aCase.A.Size() << " " << aCase.B.Size();
        }
    }

    // The strict level only guides the first search: at level 1 the missing
    // family is not found, but the factory found at level 2 is handed out.
    const std::shared_ptr<TextAlgo_TextShapeFactory> aShared = TextAlgo_Text::Instance().TextShapeFactory (aDefault);
    ASSERT_TRUE (aShared);
    EXPECT_EQ (TextAlgo_Text::Instance().TextShapeFactory (anOtherLevel), aShared);
}

TEST (TextAlgoTest, AlignmentTable)
{
    struct Case { int Justification; Graphic3d_HorizontalTextAlignment H; Graphic3d_VerticalTextAlignment V; };
    const Case aCases[] = {
        { 0, Graphic3d_HTA_LEFT, Graphic3d_VTA_TOP },      { 1, Graphic3d_HTA_CENTER, Graphic3d_VTA_TOP },
        { 2, Graphic3d_HTA_RIGHT, Graphic3d_VTA_TOP },     { 3, Graphic3d_HTA_LEFT, Graphic3d_VTA_CENTER },
        { 4, Graphic3d_HTA_CENTER, Graphic3d_VTA_CENTER }, { 5, Graphic3d_HTA_RIGHT, Graphic3d_VTA_CENTER },
        { 6, Graphic3d_HTA_LEFT, Graphic3d_VTA_BOTTOM },   { 7, Graphic3d_HTA_CENTER, Graphic3d_VTA_BOTTOM },
        { 8, Graphic3d_HTA_RIGHT, Graphic3d_VTA_BOTTOM },  { 9, Graphic3d_HTA_LEFT, Graphic3d_VTA_TOP },
        { -1, Graphic3d_HTA_LEFT, Graphic3d_VTA_TOP },
    };
    // From 0 to 8 the remainder by 3 selects the column and the quotient the row: 5 gives
    // remainder 2, right, and quotient 1, centre. Values outside that range, here 9 and -1, fall
    // back to left and top.
    for (const Case& aCase : aCases) {
        const TextAlgo_Text::Alignment anAlignment = TextAlgo_Text::ConvertAlignment (
            static_cast<ModelData_TextProperties::JustificationType> (aCase.Justification));
        EXPECT_EQ (anAlignment.first, aCase.H) << aCase.Justification;
        EXPECT_EQ (anAlignment.second, aCase.V) << aCase.Justification;
    }
}

TEST (TextAlgoTest, JustificationPlacesTheBlock)
{
    const std::shared_ptr<TextAlgo_TextShapeFactory> aFactory = DefaultFactory();
    ASSERT_TRUE (aFactory);
    const Base_UTF16String aText ("HXH");
    const Box3 aCentred = BoxOf (aFactory->TextShape (aText, ModelData_TextProperties::MiddleCenter).ToOCC());
    EXPECT_NEAR ((aCentred.XMin + aCentred.XMax) * 0.5, 0., 0.1);
    // The vertical tolerance is wider because the layout centres a text box that reaches below the
    // baseline, while these capitals have no descenders and so sit off its middle.
    EXPECT_NEAR ((aCentred.YMin + aCentred.YMax) * 0.5, 0., 1.5);
    EXPECT_GT (aCentred.XMax - aCentred.XMin, 10.);

    const Box3 aBottomLeft = BoxOf (aFactory->TextShape (aText, ModelData_TextProperties::BottomLeft).ToOCC());
    // Justification only moves the block, so the width must not change. At bottom left the letters
    // stand on the baseline at Y = 0 and start within a small side bearing of X = 0.
    EXPECT_NEAR (aBottomLeft.XMax - aBottomLeft.XMin, aCentred.XMax - aCentred.XMin, 1e-9);
    EXPECT_GE (aBottomLeft.XMin, -1e-6);
    EXPECT_GE (aBottomLeft.YMin, -1e-6);
    EXPECT_LT (aBottomLeft.XMin, 1.5);

    const Box3 aTopLeft = BoxOf (aFactory->TextShape (aText, ModelData_TextProperties::TopLeft).ToOCC());
    const Box3 aNine = BoxOf (aFactory->TextShape (aText, static_cast<ModelData_TextProperties::JustificationType> (9)).ToOCC());
    EXPECT_LE (aTopLeft.YMax, 1e-6);
    EXPECT_DOUBLE_EQ (aNine.YMax, aTopLeft.YMax) << "justification 9 acts as 0";
    EXPECT_DOUBLE_EQ (aNine.XMin, aTopLeft.XMin);

    // The glyphs lie inside the text box of the same justification.
    for (int aJustification = 0; aJustification <= 8; ++aJustification) {
        const auto aJust = static_cast<ModelData_TextProperties::JustificationType> (aJustification);
        const Box3 aGlyphs = BoxOf (aFactory->TextShape (aText, aJust).ToOCC());
        const ModelData_Box2d aBox = VisAlgo_TextUtils::ComputeBox (aText, Font_FontProperties(), aJust);
        EXPECT_GE (aGlyphs.XMin, aBox.XMin() - 1e-3) << aJustification;
        EXPECT_LE (aGlyphs.XMax, aBox.XMax() + 1e-3) << aJustification;
        EXPECT_GE (aGlyphs.YMin, aBox.YMin() - 1e-3) << aJustification;
        EXPECT_LE (aGlyphs.YMax, aBox.YMax() + 1e-3) << aJustification;
    }
}

TEST (TextAlgoTest, RepeatedCharacterIsBuiltOnceAndPlacedTwice)
{
    const std::shared_ptr<TextAlgo_TextShapeFactory> aFactory = DefaultFactory();
    ASSERT_TRUE (aFactory);
    const ModelData_Shape aText = aFactory->TextShape ("WW", ModelData_TextProperties::BottomLeft);
    const std::vector<TopoDS_Shape> aGlyphs = Children (aText.ToOCC());
    ASSERT_EQ (aGlyphs.size(), 2u);
    // Partners share the same underlying shape and may differ in location. The mesh belongs to
    // that shared shape, so meshing one placed glyph serves every other placement of it.
    EXPECT_TRUE (aGlyphs[0].IsPartner (aGlyphs[1])) << "one glyph, shared";
    EXPECT_FALSE (aGlyphs[0].Location().IsEqual (aGlyphs[1].Location()));
    EXPECT_TRUE (Algo_Shape::ContainsTriangulation (aGlyphs[0], 3)) << "meshed once, for both";

    const ModelData_Shape aCached = aFactory->GlyphMaker()->MakeGlyph (U'W');
    EXPECT_TRUE (aCached.ToOCC().IsPartner (aGlyphs[0])) << "the cached glyph carries the mesh";
}

TEST (TextAlgoTest, SpacesLineFeedsAndPlacement)
{
    const std::shared_ptr<TextAlgo_TextShapeFactory> aFactory = DefaultFactory();
    ASSERT_TRUE (aFactory);
    const Box3 aTwo = BoxOf (aFactory->TextShape ("II", ModelData_TextProperties::BottomLeft).ToOCC());
    const ModelData_Shape aSpaced = aFactory->TextShape ("I I", ModelData_TextProperties::BottomLeft);
    const std::vector<TopoDS_Shape> aGlyphs = Children (aSpaced.ToOCC());
    ASSERT_EQ (aGlyphs.size(), 2u) << "the space makes no glyph";
    // The width of "II" less the width of one "I" is the advance from one letter to the next. If
    // "II" were 5 wide and "I" 1 wide, the advance would be 4, and the letters of "I I" would have
    // to start more than 5 apart.
    EXPECT_GT (BoxOf (aGlyphs[1]).XMin - BoxOf (aGlyphs[0]).XMin, aTwo.XMax - aTwo.XMin - (BoxOf (aGlyphs[0]).XMax - BoxOf (aGlyphs[0]).XMin) + 1.);

    const std::vector<TopoDS_Shape> aLines = Children (aFactory->TextShape ("I\nI", ModelData_TextProperties::BottomLeft).ToOCC());
    ASSERT_EQ (aLines.size(), 2u);
    EXPECT_NEAR (BoxOf (aLines[0]).XMin, BoxOf (aLines[1]).XMin, 1e-9);
    EXPECT_GT (BoxOf (aLines[0]).YMin - BoxOf (aLines[1]).YMin, 10.) << "the second line lies a line below";

    const Handle(Font_BRepGlyphMaker)& aMaker = aFactory->GlyphMaker();
    TextAlgo_BRepTextBuilder aBuilder;
    // The first direction is the normal and the second the text's X axis; their cross product,
    // world Z, becomes the text's Y axis. A text point (u, v) therefore lands at (10, 20 + u, 30 +
    // v).
    const ModelData_Axis3Placement aPlacement (ModelData_Point (10., 20., 30.), ModelData_Direction (1., 0., 0.),
                                               ModelData_Direction (0., 1., 0.));
    const Box3 aPlaced = BoxOf (aBuilder.Perform (aMaker, "II", ModelData_TextProperties::BottomLeft, aPlacement).ToOCC());
    // The text's X runs along the placement's X (world Y), its Y along world Z.
    EXPECT_NEAR (aPlaced.XMin, 10., 1e-6);
    EXPECT_NEAR (aPlaced.XMax, 10., 1e-6);
    EXPECT_NEAR (aPlaced.YMin - 20., aTwo.XMin, 1e-6);
    EXPECT_NEAR (aPlaced.ZMin - 30., aTwo.YMin, 1e-6);

    // Text without visible characters gives a valid compound with no children, whereas a null
    // maker, or a factory that has none, gives a null shape. Callers can tell the two apart.
    const ModelData_Shape anEmpty = aBuilder.Perform (aMaker, "  \n", ModelData_TextProperties::BottomLeft, aPlacement);
    ASSERT_FALSE (anEmpty.IsNull());
    EXPECT_TRUE (Children (anEmpty.ToOCC()).empty());
    EXPECT_TRUE (aBuilder.Perform (Handle(Font_BRepGlyphMaker)(), "II", ModelData_TextProperties::BottomLeft,
                                   aPlacement).IsNull());
    EXPECT_TRUE (TextAlgo_TextShapeFactory().TextShape ("II", ModelData_TextProperties::BottomLeft).IsNull());

    const Handle(Font_BRepGlyphMaker) anUnloaded = new Font_BRepGlyphMaker();
    const ModelData_Shape aNothing = aBuilder.Perform (anUnloaded, "II", ModelData_TextProperties::BottomLeft, aPlacement);
    EXPECT_TRUE (Children (aNothing.ToOCC()).empty()) << "a maker without a face lays out nothing";
}

TEST (TextAlgoTest, CharacterOutsideTheBmpInAText)
{
    const Handle(Font_BRepGlyphMaker) aMaker = new Font_BRepGlyphMaker (test::AstralFontPath(), 12., 0);
    // With the fallback off, the glyph has to come from the loaded font file and not from a
    // substitute font.
    aMaker->Font()->SetUseUnicodeSubsetFallback (false);
    TextAlgo_BRepTextBuilder aBuilder;
    // The string holds three UTF-16 units, 0x0041, 0xD835 and 0xDD38, where the last two are a
    // surrogate pair for one character.
    const ModelData_Shape aText = aBuilder.Perform (aMaker, Base_UTF16String (u"A\U0001D538"),
                                                    ModelData_TextProperties::BottomLeft, ModelData_Axis3Placement());
    const std::vector<TopoDS_Shape> aGlyphs = Children (aText.ToOCC());
    ASSERT_EQ (aGlyphs.size(), 2u) << "one glyph per character, not per code unit";
    EXPECT_TRUE (aGlyphs[1].IsPartner (aMaker->MakeGlyph (U'\U0001D538').ToOCC()));
    // Still two after the lookup above, because MakeGlyph found the character in the cache under
    // its full code point.
    EXPECT_EQ (aMaker->NumberOfCachedGlyphs(), 2u);
}

TEST (TextAlgoTest, ThreadsShareOneFactory)
{
    // Every thread lays out and meshes texts on the one shared maker; the glyph
    // lock serialises them, so each gets the glyphs of a single-threaded run.
    const std::shared_ptr<TextAlgo_TextShapeFactory> aFactory =
        TextAlgo_Text::Instance().TextShapeFactory (Font_FontProperties (7.25));
    ASSERT_TRUE (aFactory);
    const Base_UTF16String aText ("Threads 0123456789 share glyphs");
    // No other test in this file uses size 7.25, so none of them has filled this maker's glyph
    // cache beforehand.
    constexpr int THE_THREADS = 6;
    std::vector<std::size_t> aCounts (THE_THREADS, 0), aSets (THE_THREADS, 0);
    std::vector<std::thread> aThreads;
    for (int i = 0; i < THE_THREADS; ++i) {
        // The index is captured by value because the loop variable keeps changing while the
        // threads run. Each thread writes only its own slot in vectors that are already at full
        // size, so the results need no lock.
        aThreads.emplace_back ([&, i] {
            for (int aRound = 0; aRound < 5; ++aRound) {
                aCounts[i] = Children (aFactory->TextShape (aText, ModelData_TextProperties::MiddleCenter).ToOCC()).size();
                aSets[i] = VisAlgo_TextUtils::ConvertTextToITS (aText, Font_FontProperties (7.25),
                                                                ModelData_TextProperties::BottomLeft).Size();
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    const std::size_t aGlyphs = Children (aFactory->TextShape (aText, ModelData_TextProperties::MiddleCenter).ToOCC()).size();
    // The words have 7, 10, 5 and 6 characters, 28 in total; the three spaces make no glyph.
    EXPECT_EQ (aGlyphs, 28u);
    for (int i = 0; i < THE_THREADS; ++i) {
        EXPECT_EQ (aCounts[i], aGlyphs) << i;
        EXPECT_EQ (aSets[i], aSets[0]) << i;
    }
    // Triangle sets are counted per glyph face, so there can be more sets than glyphs but not
    // fewer.
    EXPECT_GE (aSets[0], aGlyphs);
}
