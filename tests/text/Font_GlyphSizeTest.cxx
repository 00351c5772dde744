// A glyph's size in model units follows the requested text size: the same
// character drawn by OCCT's own B-rep font at that size is as tall and as wide.

#include "TextTestFonts.hxx"

#include <movri/Font_BRepGlyphMaker.hxx>

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <StdPrs_BRepFont.hxx>

#include <gtest/gtest.h>

using namespace movri;
using namespace movri::internal;

namespace {

struct Extent
{
    double width = 0., height = 0.;
};

Extent ExtentOf (const TopoDS_Shape& theShape)
{
    Bnd_Box aBox;
    BRepBndLib::Add (theShape, aBox);
    double x0, y0, z0, x1, y1, z1;
    aBox.Get (x0, y0, z0, x1, y1, z1);
    return { x1 - x0, y1 - y0 };
}

}

TEST (GlyphSizeTest, GlyphsHaveTheSizeOfTheRequestedText)
{
    for (const Base_UTF16String& aPath : { test::RegularFontPath(), test::PMIFontPath() }) {
        for (const double aSize : { 2.5, 12., 40. }) {
            const Handle(Font_BRepGlyphMaker) aMaker = new Font_BRepGlyphMaker (aPath, aSize, 0);
            StdPrs_BRepFont aReference;
            ASSERT_TRUE (aReference.Init (aPath.ToUTF8().c_str(), aSize, 0)) << aPath.ToUTF8();
            for (const char16_t aChar : { u'H', u'g' }) {
                const ModelData_Shape aGlyph = aMaker->MakeGlyph (static_cast<unsigned short> (aChar));
                ASSERT_FALSE (aGlyph.IsNull());
                const Extent anExtent = ExtentOf (aGlyph.ToOCC());
                const Extent aReferenceExtent = ExtentOf (aReference.RenderGlyph (static_cast<Standard_Utf32Char> (aChar)));
                SCOPED_TRACE (aPath.ToUTF8() + " size " + std::to_string (aSize) + " char " + char (aChar));
                EXPECT_NEAR (anExtent.height, aReferenceExtent.height, 0.01 * aReferenceExtent.height);
                EXPECT_NEAR (anExtent.width, aReferenceExtent.width, 0.01 * aReferenceExtent.width);
                // A capital is well over half and under the whole of the size.
                if (aChar == u'H') {
                    EXPECT_GT (anExtent.height, 0.55 * aSize);
                    EXPECT_LT (anExtent.height, aSize);
                }
            }
        }
    }
}
