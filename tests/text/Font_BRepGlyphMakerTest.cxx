// Glyph maker: font properties, loading, scale and size limit, the glyph
// cache, glyph outlines to planar faces with holes, composite curves, the
// default family's fallback and characters outside the BMP.

#include "TextTestFonts.hxx"

#include <movri/Font_BRepGlyphMaker.hxx>
#include <movri/Font_FontProperties.hxx>

#include <movri/core/Base_Exception.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Font_FontMgr.hxx>
#include <Font_SystemFont.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace movri;
using namespace movri::internal;

namespace {

int Count (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theType)
{
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes (theShape, theType, aMap);
    return aMap.Extent();
}

//! Number of wires of each face, in face order.
std::vector<int> WiresPerFace (const TopoDS_Shape& theShape)
{
    std::vector<int> aCounts;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        int aNb = 0;
        for (TopoDS_Iterator anIt (anExp.Current()); anIt.More(); anIt.Next()) {
            ++aNb;
        }
        aCounts.push_back (aNb);
    }
    return aCounts;
}

double Area (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::SurfaceProperties (theShape, aProps);
    return aProps.Mass();
}

class GlyphMakerTest : public ::testing::Test
{
protected:
    Handle(Font_BRepGlyphMaker) LoadRegular (double theSize = 12.)
    {
        Handle(Font_BRepGlyphMaker) aMaker = new Font_BRepGlyphMaker();
        EXPECT_TRUE (aMaker->Init (test::RegularFontPath(), theSize, 0));
        return aMaker;
    }
};

}

TEST (FontPropertiesTest, DefaultsAndBadValues)
{
    const Font_FontProperties aDefault;
    EXPECT_EQ (aDefault.Size(), 12.0);
    EXPECT_EQ (aDefault.Name(), Base_UTF16String ("Inconsolata LGC"));
    EXPECT_EQ (aDefault.Name(), Font_FontProperties::DefaultFontName());
    EXPECT_EQ (aDefault.Aspect(), Font_FontProperties::Font_FA_Regular);
    EXPECT_EQ (aDefault.StrictLevel(), Font_FontProperties::Font_FSL_Any);

    EXPECT_THROW (Font_FontProperties (12., "A", static_cast<Font_FontProperties::FontAspect> (4)), Base_Exception);
    EXPECT_THROW (Font_FontProperties (12., "A", Font_FontProperties::Font_FA_Regular,
                                       static_cast<Font_FontProperties::FontStrictLevel> (-1)), Base_Exception);
    Font_FontProperties aProperties;
    EXPECT_THROW (aProperties.SetAspect (static_cast<Font_FontProperties::FontAspect> (-1)), Base_Exception);
    EXPECT_EQ (aProperties.Aspect(), Font_FontProperties::Font_FA_Regular);
}

TEST_F (GlyphMakerTest, ScaleFollowsTheSize)
{
    struct Case { double Size; double Scale; };
    for (const Case& aCase : { Case { 12., 0.0025 }, Case { 72., 0.015 } }) {
        EXPECT_DOUBLE_EQ (LoadRegular (aCase.Size)->Scale(), aCase.Scale) << aCase.Size;
    }
    const Handle(Font_BRepGlyphMaker) aFresh = new Font_BRepGlyphMaker();
    EXPECT_EQ (aFresh->Scale(), 1.0);
    EXPECT_TRUE (aFresh->MakeGlyph (U'A').IsNull()) << "no face loaded";
}

TEST_F (GlyphMakerTest, SizeLimitRefusesWithoutSideEffects)
{
    const Handle(Font_BRepGlyphMaker) aMaker = LoadRegular();
    ASSERT_FALSE (aMaker->MakeGlyph (U'O').IsNull());
    ASSERT_EQ (aMaker->NumberOfCachedGlyphs(), 1u);

    for (const double aSize : { 9.999999999999999e-06, 0., -5., std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity() }) {
        EXPECT_FALSE (aMaker->FindAndInit (Font_FontProperties (aSize))) << aSize;
        EXPECT_FALSE (aMaker->Init (test::RegularFontPath(), aSize, 0)) << aSize;
        EXPECT_DOUBLE_EQ (aMaker->Scale(), 0.0025) << aSize;
        EXPECT_EQ (aMaker->NumberOfCachedGlyphs(), 1u) << aSize;
    }
    EXPECT_FALSE (aMaker->Init (test::RegularFontPath(), 12., -1)) << "negative face index";
    EXPECT_EQ (aMaker->NumberOfCachedGlyphs(), 1u);

    // 1e-5 passes the size test: the scale is set and the cache emptied even
    // though no font of that name exists.
    const Font_FontProperties aMissing (1e-5, "No Such Font Family", Font_FontProperties::Font_FA_Regular,
                                        Font_FontProperties::Font_FSL_Strict);
    EXPECT_FALSE (aMaker->FindAndInit (aMissing));
    EXPECT_DOUBLE_EQ (aMaker->Scale(), 1e-5 / 4800.);
    EXPECT_EQ (aMaker->NumberOfCachedGlyphs(), 0u);
    EXPECT_TRUE (Font_BRepGlyphMaker::FindAndCreate (aMissing).IsNull());
}

TEST_F (GlyphMakerTest, OHasOneFaceWithOneHole)
{
    for (const Base_UTF16String& aPath : { test::RegularFontPath(), test::PMIFontPath() }) {
        const Handle(Font_BRepGlyphMaker) aMaker = new Font_BRepGlyphMaker (aPath, 12., 0);
        const ModelData_Shape aGlyph = aMaker->MakeGlyph (U'O');
        ASSERT_FALSE (aGlyph.IsNull()) << aPath.ToUTF8();
        ASSERT_EQ (aGlyph.ToOCC().ShapeType(), TopAbs_FACE) << aPath.ToUTF8();
        EXPECT_EQ (WiresPerFace (aGlyph.ToOCC()), std::vector<int> ({ 2 })) << aPath.ToUTF8();

        // The hole is reversed: the face's area is the ring's, less than the outer disc's.
        const TopoDS_Face aFace = TopoDS::Face (aGlyph.ToOCC());
        const TopoDS_Wire anOuter = BRepTools::OuterWire (aFace);
        TopoDS_Face anOuterOnly = TopoDS::Face (aFace.EmptyCopied());
        BRep_Builder().Add (anOuterOnly, anOuter);
        const double aRing = Area (aFace), aDisc = Area (anOuterOnly);
        EXPECT_GT (aRing, 0.) << aPath.ToUTF8();
        EXPECT_LT (aRing, 0.8 * aDisc) << aPath.ToUTF8();

        // A glyph of a 12-unit font is about 12 units high at most, on the XOY plane.
        Bnd_Box aBox;
        BRepBndLib::Add (aGlyph.ToOCC(), aBox);
        double x0, y0, z0, x1, y1, z1;
        aBox.Get (x0, y0, z0, x1, y1, z1);
        EXPECT_GT (y1 - y0, 5.) << aPath.ToUTF8();
        EXPECT_LT (y1 - y0, 12.) << aPath.ToUTF8();
        EXPECT_NEAR (z0, 0., 1e-6);
        EXPECT_NEAR (z1, 0., 1e-6);
    }
}

TEST_F (GlyphMakerTest, CffFontGivesCubicPieces)
{
    const Handle(Font_BRepGlyphMaker) aMaker = new Font_BRepGlyphMaker (test::PMIFontPath(), 12., 0);
    const ModelData_Shape aGlyph = aMaker->MakeGlyph (U'O');
    ASSERT_FALSE (aGlyph.IsNull());
    int aCubics = 0;
    for (TopExp_Explorer anExp (aGlyph.ToOCC(), TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const BRepAdaptor_Curve aCurve (TopoDS::Edge (anExp.Current()));
        if (aCurve.GetType() == GeomAbs_BezierCurve && aCurve.Degree() == 3) {
            ++aCubics;
        }
    }
    EXPECT_GE (aCubics, 8) << "each contour of the CFF O is made of cubic Bezier pieces";
}

TEST_F (GlyphMakerTest, EveryOutlineIsPlacedOnceWithNestedHoles)
{
    // Every outline ends up in exactly one face: as its outer boundary, or as
    // a hole of the face that directly encloses it.
    struct Case { char32_t Code; std::vector<int> Wires; };
    const Case aCases[] = {
        { U':',      { 1, 1 } }, // two disjoint dots: a compound of two faces
        { U'\u00A9', { 1, 2 } }, // copyright sign: the C first, then the ring with one hole
        { U'\u00AE', { 2, 2 } }, // registered sign: the R with its counter, then the ring
    };
    const Handle(Font_BRepGlyphMaker) aMaker = LoadRegular();
    for (const Case& aCase : aCases) {
        const ModelData_Shape aGlyph = aMaker->MakeGlyph (aCase.Code);
        ASSERT_FALSE (aGlyph.IsNull()) << int (aCase.Code);
        EXPECT_EQ (aGlyph.ToOCC().ShapeType(), TopAbs_COMPOUND) << int (aCase.Code);
        EXPECT_EQ (WiresPerFace (aGlyph.ToOCC()), aCase.Wires) << int (aCase.Code);
        int aTotal = 0;
        for (const int aNb : aCase.Wires) {
            aTotal += aNb;
        }
        EXPECT_EQ (Count (aGlyph.ToOCC(), TopAbs_WIRE), aTotal) << int (aCase.Code) << ": a wire placed twice";
    }
}

TEST_F (GlyphMakerTest, CacheKeepsGlyphsAndNotMissingOutlines)
{
    const Handle(Font_BRepGlyphMaker) aMaker = LoadRegular();
    const ModelData_Shape aFirst = aMaker->MakeGlyph (U'A');
    const ModelData_Shape aSecond = aMaker->MakeGlyph (static_cast<unsigned short> (u'A'));
    EXPECT_TRUE (aFirst.IsSame (aSecond)) << "the cached glyph is handed out again";
    EXPECT_EQ (aMaker->NumberOfCachedGlyphs(), 1u);

    // A space has an outline without contours: null, and nothing cached.
    EXPECT_TRUE (aMaker->MakeGlyph (U' ').IsNull());
    EXPECT_TRUE (aMaker->MakeGlyph (U' ').IsNull());
    EXPECT_EQ (aMaker->NumberOfCachedGlyphs(), 1u);

    ModelData_Shape anOut = aFirst;
    EXPECT_FALSE (aMaker->RenderGlyph (U' ', anOut));
    EXPECT_TRUE (anOut.IsNull()) << "the output is cleared first";
    EXPECT_TRUE (aMaker->RenderGlyph (U'A', anOut));
    EXPECT_TRUE (anOut.IsSame (aFirst));

    // Setting the current mode keeps the cache; the other mode rebuilds.
    aMaker->SetCompositeCurveMode (false);
    EXPECT_TRUE (aMaker->MakeGlyph (U'A').IsSame (aFirst));
    aMaker->SetCompositeCurveMode (true);
    EXPECT_EQ (aMaker->NumberOfCachedGlyphs(), 0u);
    EXPECT_FALSE (aMaker->MakeGlyph (U'A').IsSame (aFirst));

    aMaker->ReleaseAndClearCache();
    EXPECT_EQ (aMaker->NumberOfCachedGlyphs(), 0u);
    EXPECT_TRUE (aMaker->MakeGlyph (U'A').IsNull());
    EXPECT_TRUE (aMaker->MakeGlyph (U'O').IsNull());
    EXPECT_TRUE (aMaker->Init (test::RegularFontPath(), 12., 0));
    EXPECT_FALSE (aMaker->MakeGlyph (U'A').IsNull());
}

TEST_F (GlyphMakerTest, CompositeModeMakesOneEdgePerContour)
{
    const Handle(Font_BRepGlyphMaker) aSeparate = LoadRegular();
    const Handle(Font_BRepGlyphMaker) aComposite = LoadRegular();
    aComposite->SetCompositeCurveMode (true);
    for (const char32_t aCode : { U'O', U'B', U'8' }) {
        const ModelData_Shape aPieces = aSeparate->MakeGlyph (aCode);
        const ModelData_Shape aJoined = aComposite->MakeGlyph (aCode);
        ASSERT_FALSE (aJoined.IsNull()) << int (aCode);
        EXPECT_EQ (WiresPerFace (aJoined.ToOCC()), WiresPerFace (aPieces.ToOCC())) << int (aCode);
        EXPECT_EQ (Count (aJoined.ToOCC(), TopAbs_EDGE), Count (aJoined.ToOCC(), TopAbs_WIRE)) << int (aCode);
        EXPECT_GT (Count (aPieces.ToOCC(), TopAbs_EDGE), Count (aPieces.ToOCC(), TopAbs_WIRE)) << int (aCode);
        // Joining the pieces into one B-spline may remove knots at the joins.
        EXPECT_NEAR (Area (aJoined.ToOCC()), Area (aPieces.ToOCC()), 2e-2 * Area (aPieces.ToOCC())) << int (aCode);
    }
}

TEST_F (GlyphMakerTest, DefaultFamilyFallsBackUnlessStrict)
{
    // "Inconsolata LGC" is not installed: with strict level 2 the font manager
    // falls back to DejaVu Sans (fonts-dejavu-core, the first of its default
    // sans-serif fonts found here); with strict level 0 nothing is found.
    Font_FontAspect anAspect = Font_FontAspect_Regular;
    const Handle(Font_SystemFont) aFallback =
        Font_FontMgr::GetInstance()->FindFont ("Inconsolata LGC", Font_StrictLevel_Any, anAspect);
    ASSERT_FALSE (aFallback.IsNull());
    EXPECT_EQ (aFallback->FontName(), TCollection_AsciiString ("DejaVu Sans"));
    anAspect = Font_FontAspect_Regular;
    EXPECT_TRUE (Font_FontMgr::GetInstance()->FindFont ("Inconsolata LGC", Font_StrictLevel_Strict, anAspect).IsNull());
    RecordProperty ("fallback", aFallback->FontName().ToCString());

    // The maker's glyphs are those of the fallback font's file.
    const Handle(Font_BRepGlyphMaker) aMaker = Font_BRepGlyphMaker::FindAndCreate (Font_FontProperties());
    ASSERT_FALSE (aMaker.IsNull());
    const Handle(Font_BRepGlyphMaker) aFromFile = new Font_BRepGlyphMaker (
        Base_UTF16String (aFallback->FontPath (anAspect).ToCString()), 12., aFallback->FontFaceId (anAspect));
    const ModelData_Shape aGlyph = aMaker->MakeGlyph (U'g'), anExpected = aFromFile->MakeGlyph (U'g');
    ASSERT_FALSE (aGlyph.IsNull());
    ASSERT_FALSE (anExpected.IsNull());
    EXPECT_EQ (Count (aGlyph.ToOCC(), TopAbs_EDGE), Count (anExpected.ToOCC(), TopAbs_EDGE));
    EXPECT_NEAR (Area (aGlyph.ToOCC()), Area (anExpected.ToOCC()), 1e-9);

    const Font_FontProperties aStrict (12., Font_FontProperties::DefaultFontName(), Font_FontProperties::Font_FA_Regular,
                                       Font_FontProperties::Font_FSL_Strict);
    EXPECT_TRUE (Font_BRepGlyphMaker::FindAndCreate (aStrict).IsNull());
    const Handle(Font_BRepGlyphMaker) aLoaded = new Font_BRepGlyphMaker (aStrict);
    EXPECT_TRUE (aLoaded->MakeGlyph (U'O').IsNull()) << "the constructor's failed lookup leaves no face";
}

TEST_F (GlyphMakerTest, CharacterOutsideTheBmpIsOneGlyph)
{
    // U+1D538 is in DejaVu Sans; the code cut to 16 bits (U+D538) is not, and
    // gives the font's missing-character box.
    const Handle(Font_BRepGlyphMaker) aMaker = new Font_BRepGlyphMaker (test::AstralFontPath(), 12., 0);
    aMaker->Font()->SetUseUnicodeSubsetFallback (false);
    const ModelData_Shape aGlyph = aMaker->MakeGlyph (U'\U0001D538');
    const ModelData_Shape aMissing = aMaker->MakeGlyph (U'\uD538');
    ASSERT_FALSE (aGlyph.IsNull());
    ASSERT_FALSE (aMissing.IsNull());
    EXPECT_GT (std::abs (Area (aGlyph.ToOCC()) - Area (aMissing.ToOCC())), 1.);
    EXPECT_EQ (aMaker->NumberOfCachedGlyphs(), 2u);

    // Code units: each half of the surrogate pair is no character.
    const Base_UTF16String aText (u"\U0001D538");
    ASSERT_EQ (aText.Length(), 2u);
    for (const char16_t aUnit : aText.Str()) {
        EXPECT_TRUE (aMaker->MakeGlyph (static_cast<unsigned short> (aUnit)).IsNull());
    }
    ModelData_Shape anOut;
    EXPECT_FALSE (aMaker->RenderGlyph (U'\xD835', anOut)) << "a surrogate code point";
    EXPECT_TRUE (aMaker->MakeGlyph (U'\U0001D538').IsSame (aGlyph)) << "cached under its code point";
}
