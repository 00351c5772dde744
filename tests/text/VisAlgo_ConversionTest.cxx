// Conversion utilities: text boxes and meshed text, drawing boxes, and
// pixmaps between OCCT images and the core's pixmaps.

#include <movri/Font_BRepGlyphMaker.hxx>
#include <movri/Font_FontProperties.hxx>
#include <movri/TextAlgo_Text.hxx>
#include <movri/TextAlgo_TextShapeFactory.hxx>
#include <movri/VisAlgo_DrawingBoundingBox.hxx>
#include <movri/VisAlgo_PixMap.hxx>
#include <movri/VisAlgo_TextUtils.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Curve2d.hxx>
#include <movri/core/ModelData_DrawingHatch.hxx>
#include <movri/core/ModelData_DrawingLinearDimension.hxx>
#include <movri/core/ModelData_DrawingPiecewiseContour.hxx>
#include <movri/core/ModelData_DrawingText.hxx>
#include <movri/core/ModelData_IndexedTriangleSet.hxx>
#include <movri/core/ModelData_Line2d.hxx>
#include <movri/core/ModelData_TrimmedCurve2d.hxx>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace movri;
using namespace movri::internal;

namespace {

// Checks the conversions between text, drawings and images on one side and boxes, triangle sets
// and pixel buffers on the other. Expected values come from small figures worked out by hand, from
// a second conversion of the same input, or from a byte pattern that shows up misplaced channels.
// An infinite box stands for "nothing to measure" throughout, whether the font, the contour or the
// whole object is absent. Text conversions go through the process-wide shared factories, so a test
// that releases a font must load it again before it ends.
const Font_FontProperties THE_MISSING_FONT (12., "No Such Font Family", Font_FontProperties::Font_FA_Regular,
                                            Font_FontProperties::Font_FSL_Strict);

// The order is both minimums first, then both maximums. The checks do not stop at the first
// failure, so one call reports every side that is off.
void ExpectBox (const ModelData_Box2d& theBox, double theXMin, double theYMin, double theXMax, double theYMax,
                double theTolerance = 1e-9)
{
    EXPECT_NEAR (theBox.XMin(), theXMin, theTolerance);
    EXPECT_NEAR (theBox.YMin(), theYMin, theTolerance);
    EXPECT_NEAR (theBox.XMax(), theXMax, theTolerance);
    EXPECT_NEAR (theBox.YMax(), theYMax, theTolerance);
}

// The direction has unit length, so the line's parameter is a distance and trimming from 0 to the
// points' distance ends at the second point. From (2, -4) to (2, 1) the length is 5 and the
// direction (0, 1), which leads to (2, 1). The two points must differ, as a zero vector has no
// direction.
ModelData_DrawingPiecewiseContour Segment (double theX0, double theY0, double theX1, double theY1)
{
    const ModelData_Point2d aStart (theX0, theY0), anEnd (theX1, theY1);
    const ModelData_Line2d aLine (aStart, ModelData_Direction2d (theX1 - theX0, theY1 - theY0));
    ModelData_DrawingPiecewiseContour aContour (Base_PublicObject::initialized{});
    aContour.AddCurve (ModelData_TrimmedCurve2d (aLine, 0., aStart.Distance (anEnd)));
    return aContour;
}

// Starts 11, 48, 85, 122. Since 251 is prime and does not divide 37, any 251 consecutive bytes all
// differ. The largest image built from it needs 7 * 5 * 4 = 140 bytes, so a swapped channel or a
// shifted row cannot match by chance.
std::vector<std::uint8_t> Pattern (std::size_t theSize)
{
    std::vector<std::uint8_t> aBytes (theSize);
    for (std::size_t i = 0; i < theSize; ++i) {
        aBytes[i] = static_cast<std::uint8_t> ((i * 37 + 11) % 251);
    }
    return aBytes;
}

}

TEST (TextUtilsTest, BoxFollowsTheJustification)
{
    const Base_UTF16String aText ("Text 12");
    const ModelData_Box2d aCentred = VisAlgo_TextUtils::ComputeBox (aText, Font_FontProperties(),
                                                                    ModelData_TextProperties::MiddleCenter);
    ASSERT_FALSE (aCentred.IsInfinite());
    EXPECT_NEAR (aCentred.Center().X(), 0., 1e-3);
    EXPECT_NEAR (aCentred.Center().Y(), 0., 1e-3);
    // Lower bounds only, which catch a collapsed or unscaled box without fixing the exact metrics
    // of the font.
    EXPECT_GT (aCentred.XRange(), 20.);
    EXPECT_GT (aCentred.YRange(), 10.);

    const ModelData_Box2d aBottomLeft = VisAlgo_TextUtils::ComputeBox (aText, Font_FontProperties(),
                                                                       ModelData_TextProperties::BottomLeft);
    // Same size; the left side on the Y axis, the bottom line's baseline on the X axis.
    EXPECT_NEAR (aBottomLeft.XRange(), aCentred.XRange(), 1e-3);
    EXPECT_NEAR (aBottomLeft.YRange(), aCentred.YRange(), 1e-3);
    EXPECT_NEAR (aBottomLeft.XMin(), 0., 1e-3);
    EXPECT_LT (aBottomLeft.YMin(), 0.);
    // At the default size of 12 the limit is -3.6.
    EXPECT_GT (aBottomLeft.YMin(), -0.3 * 12.) << "no more than a descent below the baseline";

    const ModelData_Box2d aDouble = VisAlgo_TextUtils::ComputeBox (aText, Font_FontProperties (24.),
                                                                   ModelData_TextProperties::BottomLeft);
    // Layout scales linearly with the size, so twice the size gives twice the width.
    EXPECT_NEAR (aDouble.XRange(), 2. * aBottomLeft.XRange(), 1e-3);

    // The strict search does not settle for a substitute, so there is no font to measure with.
    EXPECT_TRUE (VisAlgo_TextUtils::ComputeBox (aText, THE_MISSING_FONT, ModelData_TextProperties::BottomLeft).IsInfinite());
}

TEST (TextUtilsTest, MeshedTextHasOneSetPerGlyphFace)
{
    const ModelData_PolyShapeList aList = VisAlgo_TextUtils::ConvertTextToITS ("A:", Font_FontProperties(),
                                                                               ModelData_TextProperties::BottomLeft);
    ASSERT_EQ (aList.Size(), 3u) << "A is one face, the colon two";
    const ModelData_Box2d aBox = VisAlgo_TextUtils::ComputeBox ("A:", Font_FontProperties(),
                                                               ModelData_TextProperties::BottomLeft);
    // The vertices are already in text coordinates, with each glyph's offset applied. That is why
    // they can be compared directly with the box computed for the whole string, and why Z must
    // stay at zero.
    for (const ModelData_PolyVertexSet& aSet : aList) {
        const ModelData_IndexedTriangleSet aTriangles = ModelData_IndexedTriangleSet::Cast (aSet);
        ASSERT_FALSE (aTriangles.IsNull());
        ASSERT_GT (aTriangles.NumberOfFaces(), 0u);
        for (std::size_t i = 0; i < aTriangles.NumberOfVertices(); ++i) {
            const ModelData_Point aPoint = aTriangles.Coordinate (i);
            EXPECT_TRUE (aBox.Contains (ModelData_Point2d (aPoint.X(), aPoint.Y())));
            EXPECT_NEAR (aPoint.Z(), 0., 1e-9);
        }
    }
    const ModelData_PolyShapeList aNone = VisAlgo_TextUtils::ConvertTextToITS ("A", THE_MISSING_FONT,
                                                                               ModelData_TextProperties::BottomLeft);
    // Without a font the list is valid but empty, so callers can iterate over it without a null
    // check.
    EXPECT_FALSE (aNone.IsNull());
    EXPECT_EQ (aNone.Size(), 0u);
}

TEST (DrawingBoundingBoxTest, LinearDimensions)
{
    const ModelData_Box2d aNoText;
    struct Case { int Rotation; ModelData_Box2d Expected; };
    // The reference points are (0, 0) and (10, 0), and p is (5, 3). Only the height of p counts: a
    // dimension line at Y = 3 stretches the box to 10 by 3, while a line joining the reference
    // points leaves it flat.
    const Case aCases[] = {
        // Parallel: r1 and r2 swap; the dimension line runs at the height of p.
        { 2, ModelData_Box2d (ModelData_Point2d (0., 0.), ModelData_Point2d (10., 3.)) },
        { 0, ModelData_Box2d (ModelData_Point2d (0., 0.), ModelData_Point2d (10., 3.)) },
        { 1, ModelData_Box2d (ModelData_Point2d (0., 0.), ModelData_Point2d (10., 3.)) },
        // Any other type joins the reference points, as the dimension draws its line.
        { 7, ModelData_Box2d (ModelData_Point2d (0., 0.), ModelData_Point2d (10., 0.)) },
    };
    for (const Case& aCase : aCases) {
        ModelData_DrawingLinearDimension aDimension (ModelData_Point2d (0., 0.), ModelData_Point2d (10., 0.),
                                                     ModelData_Point2d (5., 3.));
        aDimension.SetRotation (aCase.Rotation);
        // The checks are made inside a helper, so the trace is what tells which rotation failed.
        SCOPED_TRACE (aCase.Rotation);
        const ModelData_Box2d aBox = VisAlgo_DrawingBoundingBox::Compute (aDimension);
        ExpectBox (aBox, aCase.Expected.XMin(), aCase.Expected.YMin(), aCase.Expected.XMax(), aCase.Expected.YMax());
    }

    // A slanted parallel dimension: the line is offset from r1 r2 towards p.
    ModelData_DrawingLinearDimension aSlanted (ModelData_Point2d (0., 0.), ModelData_Point2d (4., 4.),
                                               ModelData_Point2d (0., 4.));
    // Relative to the line along (1, 1), the point (0, 4) splits into (2, 2) along it and (-2, 2)
    // across it. Shifting both reference points by (-2, 2) gives (-2, 2) and (2, 6), which
    // together with (0, 0) and (4, 4) span -2 to 4 and 0 to 6.
    ExpectBox (VisAlgo_DrawingBoundingBox::Compute (aSlanted), -2., 0., 4., 6.);
    // Coinciding reference points give no direction to offset along, so the box simply spans that
    // point and p.
    ModelData_DrawingLinearDimension aPoint (ModelData_Point2d (1., 1.), ModelData_Point2d (1., 1.),
                                             ModelData_Point2d (2., 3.));
    ExpectBox (VisAlgo_DrawingBoundingBox::Compute (aPoint), 1., 1., 2., 3.);

    // The text's box is added.
    ModelData_DrawingLinearDimension aWithText (ModelData_Point2d (0., 0.), ModelData_Point2d (10., 0.),
                                                ModelData_Point2d (5., 3.));
    // The text sits at Y = 40, far above the dimension line at Y = 3, so the upper side of the
    // joint box can only come from the text. Its X range may or may not pass 10, hence the maximum
    // below.
    const ModelData_DrawingText aText ("10", ModelData_Point2d (5., 40.),
                                       ModelData_TextProperties (5.f, ModelData_TextProperties::BottomLeft));
    aWithText.SetText (aText);
    const ModelData_Box2d aTextBox = VisAlgo_DrawingBoundingBox::Compute (aText);
    ExpectBox (VisAlgo_DrawingBoundingBox::Compute (aWithText), 0., 0., std::max (10., aTextBox.XMax()), aTextBox.YMax());
    EXPECT_TRUE (VisAlgo_DrawingBoundingBox::Compute (ModelData_DrawingLinearDimension()).IsInfinite());
}

TEST (DrawingBoundingBoxTest, TextsAndHatches)
{
    const ModelData_TextProperties aProperties (12.f, ModelData_TextProperties::BottomLeft, 90.f);
    const ModelData_DrawingText aText ("Text", ModelData_Point2d (100., 50.), aProperties);
    // Measured unrotated at the origin as the reference. A quarter turn maps (x, y) to (-y, x), so
    // the upper side becomes the left one. A local box from 0 to 30 and -3 to 11 would end up from
    // 89 to 103 in X and 50 to 80 in Y.
    const ModelData_Box2d aLocal = VisAlgo_TextUtils::ComputeBox ("Text", Font_FontProperties (12.),
                                                                  ModelData_TextProperties::BottomLeft);
    // Turned a quarter turn: the text runs up from its origin.
    ExpectBox (VisAlgo_DrawingBoundingBox::Compute (aText), 100. - aLocal.YMax(), 50. + aLocal.XMin(),
               100. - aLocal.YMin(), 50. + aLocal.XMax(), 1e-6);
    EXPECT_TRUE (VisAlgo_DrawingBoundingBox::Compute (ModelData_DrawingText()).IsInfinite());

    ModelData_DrawingHatch aHatch (0, 0);
    EXPECT_TRUE (VisAlgo_DrawingBoundingBox::Compute (aHatch).IsInfinite()) << "no contour: an empty box";
    aHatch.AddContour (Segment (0., 0., 10., 0.), 1);
    aHatch.AddContour (Segment (2., -4., 2., 1.), 0);
    // The segments span 0 to 10 in X and -4 to 1 in Y, and the box is 1e-7 larger on each side.
    // The tolerance of 1e-12 is far below that margin, so the margin itself is checked too. Both
    // contours count, although they were added with different second arguments.
    ExpectBox (VisAlgo_DrawingBoundingBox::Compute (aHatch), -1e-7, -4. - 1e-7, 10. + 1e-7, 1. + 1e-7, 1e-12);
}

TEST (TextUtilsTest, TextOfAReleasedSharedFontIsNotMeasuredUntilTheFontIsBack)
{
    const Font_FontProperties aProperties (12.);
    const std::shared_ptr<TextAlgo_TextShapeFactory> aFactory = TextAlgo_Text::Instance().TextShapeFactory (aProperties);
    ASSERT_TRUE (aFactory);
    const Handle(Font_BRepGlyphMaker) aMaker = aFactory->GlyphMaker();
    const Base_UTF16String aString ("Text");
    const ModelData_DrawingText aText (aString, ModelData_Point2d (100., 50.),
                                       ModelData_TextProperties (12.f, ModelData_TextProperties::BottomLeft));
    // Both boxes must be taken before the release, as they are the reference for the comparison
    // once the font is loaded again.
    const ModelData_Box2d aLoaded = VisAlgo_TextUtils::ComputeBox (aString, aProperties, ModelData_TextProperties::BottomLeft);
    const ModelData_Box2d aLoadedText = VisAlgo_DrawingBoundingBox::Compute (aText);
    ASSERT_FALSE (aLoaded.IsInfinite());

    // A host releases the face of the maker that the library shares.
    aMaker->ReleaseAndClearCache();
    // A failed ASSERT returns from the test at once, so the font is reloaded in a destructor.
    // Without it, later tests that use this shared maker would find no face and measure nothing.
    // The members are in the order in which the initializer lists their values.
    struct Reload
    {
        ~Reload() { myMaker->FindAndInit (myProperties); }
        Handle(Font_BRepGlyphMaker) myMaker;
        Font_FontProperties         myProperties;
    } aReload { aMaker, aProperties };
    // The shared factory still exists and hands out the same maker, but that maker has no face.
    // The result must match that of a missing font, not a box remembered from before.
    EXPECT_TRUE (VisAlgo_TextUtils::ComputeBox (aString, aProperties, ModelData_TextProperties::BottomLeft).IsInfinite());
    EXPECT_TRUE (VisAlgo_DrawingBoundingBox::Compute (aText).IsInfinite());
    EXPECT_EQ (VisAlgo_TextUtils::ConvertTextToITS (aString, aProperties, ModelData_TextProperties::BottomLeft).Size(), 0u);

    // Once the font is back, the text is measured as before.
    ASSERT_TRUE (aMaker->FindAndInit (aProperties));
    ExpectBox (VisAlgo_TextUtils::ComputeBox (aString, aProperties, ModelData_TextProperties::BottomLeft),
               aLoaded.XMin(), aLoaded.YMin(), aLoaded.XMax(), aLoaded.YMax());
    ExpectBox (VisAlgo_DrawingBoundingBox::Compute (aText), aLoadedText.XMin(), aLoadedText.YMin(), aLoadedText.XMax(),
               aLoadedText.YMax());
    EXPECT_GT (VisAlgo_TextUtils::ConvertTextToITS (aString, aProperties, ModelData_TextProperties::BottomLeft).Size(), 0u);
}

TEST (PixMapTest, FormatTableAndChannelValues)
{
    // Core format, OCCT format, bytes per pixel; the image reads the same
    // channel values whatever order its back end stores them in.
    struct Case { ModelData_PixelFormat Core; Image_Format Image; std::size_t PixelSize; };
    const Case aCases[] = {
        { ModelData_PF_RGB,   Image_Format_RGB,   3 },
        { ModelData_PF_RGBA,  Image_Format_RGBA,  4 },
        { ModelData_PF_Gray,  Image_Format_Gray,  1 },
        { ModelData_PF_Alpha, Image_Format_Alpha, 1 },
    };
    for (const Case& aCase : aCases) {
        // Odd widths give RGB rows of 3, 9 and 15 bytes, none a multiple of four, so a back end
        // that aligns its rows has to pad them.
        for (const std::size_t aWidth : { std::size_t (1), std::size_t (3), std::size_t (5) }) {
            const std::size_t aHeight = 3;
            const std::vector<std::uint8_t> aBytes = Pattern (aWidth * aHeight * aCase.PixelSize);
            const ModelData_PixMap aPixMap (aBytes.data(), aWidth, aHeight, aCase.Core);
            Handle(Image_AlienPixMap) anImage;
            try {
                anImage = VisAlgo_PixMap::Convert (aPixMap);
            } catch (const Base_Exception& anError) {
                // An image back end that cannot hold the format says so.
                ADD_FAILURE() << int (aCase.Core) << ": " << anError.What();
                // Moves on to the next width, so one format that cannot be held does not hide the
                // results of the others.
                continue;
            }
            ASSERT_FALSE (anImage.IsNull());
            ASSERT_EQ (anImage->SizeX(), aWidth);
            ASSERT_EQ (anImage->SizeY(), aHeight);
            // A different format is taken to mean that red and blue have changed places. Channel 0
            // is then read at 2 and channel 2 at 0, while green and alpha stay where they are.
            const bool isSwapped = anImage->Format() != aCase.Image;
            for (std::size_t y = 0; y < aHeight; ++y) {
                const Standard_Byte* aRow = anImage->Row (y);
                for (std::size_t x = 0; x < aWidth; ++x) {
                    for (std::size_t c = 0; c < aCase.PixelSize; ++c) {
                        std::size_t aChannel = c;
                        if (isSwapped && c < 3) {
                            aChannel = 2 - c;
                        }
                        // The source bytes are tightly packed, so they are indexed by width,
                        // whereas the image is read through its row pointer because its rows may
                        // be padded. For RGB at width 3, pixel (1, 2) starts at source byte (2 * 3
                        // + 1) * 3 = 21.
                        EXPECT_EQ (aRow[x * aCase.PixelSize + aChannel], aBytes[(y * aWidth + x) * aCase.PixelSize + c])
                            << int (aCase.Core) << " at " << x << "," << y << " channel " << c;
                    }
                }
            }
        }
    }
    EXPECT_TRUE (VisAlgo_PixMap::Convert (ModelData_PixMap()).IsNull());
}

TEST (PixMapTest, RGBARoundTripThroughTheImageBackEnd)
{
    for (const std::size_t aWidth : { std::size_t (1), std::size_t (3), std::size_t (7) }) {
        const std::size_t aHeight = 5;
        const std::vector<std::uint8_t> aBytes = Pattern (aWidth * aHeight * 4);
        const ModelData_PixMap aPixMap (aBytes.data(), aWidth, aHeight, ModelData_PF_RGBA);
        const Handle(Image_AlienPixMap) anImage = VisAlgo_PixMap::Convert (aPixMap);
        ASSERT_FALSE (anImage.IsNull());
        const ModelData_PixMap aBack = VisAlgo_PixMap::Convert (Handle(Image_PixMap) (anImage));
        ASSERT_EQ (aBack.Width(), aWidth);
        ASSERT_EQ (aBack.Height(), aHeight);
        ASSERT_EQ (aBack.PixelFormat(), ModelData_PF_RGBA);
        // Comparing whole vectors also compares their lengths, so the returned buffer must have no
        // row padding, and its channels must be back in RGBA order whatever order the image used.
        EXPECT_EQ (std::vector<std::uint8_t> (aBack.Data(), aBack.Data() + aBack.DataSize()), aBytes) << aWidth;
        EXPECT_NE (aBack.Data(), anImage->Data()) << "copied, not shared";
    }
}

TEST (PixMapTest, ImagesOfOtherLayoutsBecomeRGBA)
{
    // An odd-width BGR image has padded rows; the copy reads each row's pixels only.
    Handle(Image_PixMap) aBGR = new Image_PixMap();
    // Three BGR pixels take 9 bytes, and the requested row size of 12 leaves 3 bytes of padding.
    ASSERT_TRUE (aBGR->InitZero (Image_Format_BGR, 3, 2, 12));
    // Rows are now stored from the bottom up, while ChangeRow still counts from the top. Copying
    // the memory in storage order would turn the picture upside down.
    aBGR->SetTopDown (false);
    for (std::size_t y = 0; y < 2; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            Standard_Byte* aPixel = aBGR->ChangeRow (y) + x * 3;
            aPixel[0] = Standard_Byte (10 * x + y);     // blue
            aPixel[1] = Standard_Byte (100 + x);        // green
            aPixel[2] = Standard_Byte (200 + y);        // red
        }
    }
    const ModelData_PixMap aPixMap = VisAlgo_PixMap::Convert (aBGR);
    // Three RGBA pixels fill 12 bytes exactly. It equals the padded source row by size only, since
    // nothing here is padding.
    ASSERT_EQ (aPixMap.RowSize(), 12u);
    for (std::size_t y = 0; y < 2; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            const std::uint8_t* aPixel = aPixMap.Data() + y * 12 + x * 4;
            // Pixel (2, 1) was written as blue 21, green 102, red 201 and must come back as 201,
            // 102, 21, 255. The source has no alpha, so it is filled in as opaque.
            EXPECT_EQ (aPixel[0], 200 + y);
            EXPECT_EQ (aPixel[1], 100 + x);
            EXPECT_EQ (aPixel[2], 10 * x + y);
            EXPECT_EQ (aPixel[3], 255);
        }
    }

    EXPECT_TRUE (VisAlgo_PixMap::Convert (Handle(Image_PixMap)()).IsNull());
    // An image object that was never initialised has no pixels and converts to a null pixmap, just
    // like a null handle.
    EXPECT_TRUE (VisAlgo_PixMap::Convert (Handle(Image_PixMap) (new Image_PixMap())).IsNull());
    Handle(Image_PixMap) aFloat = new Image_PixMap();
    ASSERT_TRUE (aFloat->InitZero (Image_Format_RGBF, 2, 2));
    // A float format does hold pixels but is not supported, so it is reported by an exception and
    // cannot be mistaken for an empty image.
    EXPECT_THROW (VisAlgo_PixMap::Convert (aFloat), Base_Exception);
}
