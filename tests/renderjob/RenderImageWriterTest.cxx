// The render example's image files: the colours and the orientation of the
// picture in every format, and the bitmap file byte for byte the one OCCT's
// writer makes of the same picture. Needs no X server.

#include "RenderImageWriter.hxx"
#include "RenderTestFolder.hxx"

#include <movri/core/ModelData_PixMap.hxx>

#include <Image_AlienPixMap.hxx>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

using namespace movri;

namespace {

typedef RenderTestFolder RenderImageFile;

typedef std::array<std::uint8_t, 3> Rgb;

//! An odd width, so that bitmap rows need padding.
constexpr std::size_t THE_WIDTH = 5, THE_HEIGHT = 3;
const Rgb THE_GREY = { 128, 128, 128 };

struct Corner
{
    std::size_t X, Y;   //!< from the top left
    Rgb         Color;
};
const Corner THE_CORNERS[] = {
    { 0, 0, { 250, 10, 20 } },                        // red at the top left
    { THE_WIDTH - 1, 0, { 15, 240, 30 } },            // green at the top right
    { 0, THE_HEIGHT - 1, { 5, 25, 245 } },            // blue at the bottom left
    { THE_WIDTH - 1, THE_HEIGHT - 1, { 200, 180, 40 } }
};

//! RGBA rows from the top, as a grab gives them: grey with coloured corners.
ModelData_PixMap CornersPicture()
{
    ModelData_PixMap aPicture (THE_WIDTH, THE_HEIGHT, ModelData_PF_RGBA);
    for (std::size_t y = 0; y < THE_HEIGHT; ++y) {
        for (std::size_t x = 0; x < THE_WIDTH; ++x) {
            Rgb aColor = THE_GREY;
            for (const Corner& aCorner : THE_CORNERS) {
                if (aCorner.X == x && aCorner.Y == y) {
                    aColor = aCorner.Color;
                }
            }
            std::uint8_t* aPixel = aPicture.ChangeData() + y * aPicture.RowSize() + x * aPicture.PixelSize();
            aPixel[0] = aColor[0];
            aPixel[1] = aColor[1];
            aPixel[2] = aColor[2];
            aPixel[3] = 255;
        }
    }
    return aPicture;
}

//! The colour of 8-bit R, G and B values as OCCT's images read and write them (no linearising).
Quantity_Color ColorOf (const std::uint8_t* theRgb)
{
    constexpr double THE_MAX = 255.;
    return Quantity_Color (theRgb[0] / THE_MAX, theRgb[1] / THE_MAX, theRgb[2] / THE_MAX, Quantity_TOC_RGB);
}

std::string Bytes (const std::string& thePath)
{
    std::ifstream aStream (thePath, std::ios::binary);
    return std::string ((std::istreambuf_iterator<char> (aStream)), std::istreambuf_iterator<char>());
}

}

TEST_F (RenderImageFile, KeepsColoursAndOrientationInEveryFormat)
{
    const ModelData_PixMap aPicture = CornersPicture();
    // The example's own PNG and bitmap writers, and OCCT's writer for the rest.
    for (const char* aName : { "picture.png", "picture.bmp", "picture.ppm" }) {
        SCOPED_TRACE (aName);
        std::string anError;
        ASSERT_TRUE (WriteRenderImage (aPicture, Path (aName), anError)) << anError;
        Image_AlienPixMap anImage;
        ASSERT_TRUE (anImage.Load (TCollection_AsciiString (Path (aName).c_str())));
        ASSERT_EQ (anImage.SizeX(), THE_WIDTH);
        ASSERT_EQ (anImage.SizeY(), THE_HEIGHT);
        for (const Corner& aCorner : THE_CORNERS) {
            const Quantity_Color aColor = anImage.PixelColor (int (aCorner.X), int (aCorner.Y)).GetRGB();
            const Quantity_Color anExpected = ColorOf (aCorner.Color.data());
            EXPECT_LT (aColor.Distance (anExpected), 0.01) << "at " << aCorner.X << ", " << aCorner.Y;
        }
    }
}

TEST_F (RenderImageFile, BitmapIsTheFileOfOcctsWriter)
{
    const ModelData_PixMap aPicture = CornersPicture();
    std::string anError;
    ASSERT_TRUE (WriteRenderImage (aPicture, Path ("ours.bmp"), anError)) << anError;

    Image_AlienPixMap anImage;
    ASSERT_TRUE (anImage.InitZero (Image_Format_RGB, THE_WIDTH, THE_HEIGHT));
    for (std::size_t y = 0; y < THE_HEIGHT; ++y) {
        for (std::size_t x = 0; x < THE_WIDTH; ++x) {
            const std::uint8_t* aPixel = aPicture.Data() + y * aPicture.RowSize() + x * aPicture.PixelSize();
            anImage.SetPixelColor (int (x), int (y), ColorOf (aPixel));
        }
    }
    ASSERT_TRUE (anImage.Save (TCollection_AsciiString (Path ("occt.bmp").c_str())));
    const std::string anOurs = Bytes (Path ("ours.bmp"));
    EXPECT_EQ (anOurs.size(), 54 + THE_HEIGHT * 16);   // headers and three rows of 15 bytes padded to 16
    EXPECT_TRUE (anOurs == Bytes (Path ("occt.bmp")));
}
