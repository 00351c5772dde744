// The picture of a big binary STL mesh: a generated height-field grid drawn by
// the render example's job in its default mode (shaded, with the mesh's
// feature edges) comes out as it always has, pixel for pixel. The grid is
// large enough that its triangles and its edges are built in several pieces.

#include "RenderJob.hxx"
#include "RenderOptions.hxx"
#include "RenderTestFolder.hxx"
#include "StlGrid.hxx"

#include <Image_AlienPixMap.hxx>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>

namespace {

//! FNV-1a over the colour bytes of every pixel, rows from the top.
std::uint64_t PictureDigest (const Image_PixMap& thePicture)
{
    std::uint64_t aHash = 0xcbf29ce484222325ULL;
    for (std::size_t y = 0; y < thePicture.SizeY(); ++y) {
        for (std::size_t x = 0; x < thePicture.SizeX(); ++x) {
            const Quantity_ColorRGBA aColor = thePicture.PixelColor (int (x), int (y));
            for (const float aChannel : { aColor.GetRGB().Red(), aColor.GetRGB().Green(), aColor.GetRGB().Blue() }) {
                aHash = (aHash ^ std::uint64_t (std::lround (aChannel * 255.f))) * 0x100000001b3ULL;
            }
        }
    }
    return aHash;
}

std::array<int, 3> PixelAt (const Image_PixMap& thePicture, int theX, int theY)
{
    const Quantity_ColorRGBA aColor = thePicture.PixelColor (theX, theY);
    return { int (std::lround (aColor.GetRGB().Red() * 255.f)), int (std::lround (aColor.GetRGB().Green() * 255.f)),
             int (std::lround (aColor.GetRGB().Blue() * 255.f)) };
}

}

typedef RenderTestFolder RenderStlGrid;

TEST_F (RenderStlGrid, PictureOfAGeneratedGridIsUnchanged)
{
    const std::string aModel = Path ("grid.stl");
    ASSERT_TRUE (WriteStlGrid (aModel, 200));

    RenderOptions anOptions;
    anOptions.Model = aModel;
    anOptions.Out = Path ("grid.png");
    anOptions.Width = 240;
    anOptions.Height = 160;
    std::ostringstream anErrors;
    ASSERT_EQ (RunRender (anOptions, anErrors), RenderExit_Written) << anErrors.str();
    Image_AlienPixMap aPicture;
    ASSERT_TRUE (aPicture.Load (TCollection_AsciiString (anOptions.Out.c_str())));

    ASSERT_EQ (aPicture.SizeX(), 240u);
    ASSERT_EQ (aPicture.SizeY(), 160u);
    // Recorded from the pictures the library drew before its big-mesh work:
    // the whole picture, and a few pixels that tell what changed when it does.
    // Since the grid's triangles are drawn flat from shared vertices, one
    // pixel, (78, 92), is 205 grey instead of 206: the shading takes each
    // triangle's plane from its corners on the graphics card.
    std::ostringstream aDigest;
    aDigest << std::hex << PictureDigest (aPicture);
    EXPECT_EQ (aDigest.str(), "2324ea8709331464");
    struct Point { int X, Y; std::array<int, 3> Rgb; const char* What; };
    const Point aPoints[] = { { 5, 5, { 38, 111, 172 }, "background" },
                              { 120, 80, { 191, 191, 191 }, "a face" },
                              { 60, 75, { 184, 184, 184 }, "a face" },
                              { 170, 110, { 201, 201, 201 }, "a face" },
                              { 125, 60, { 0, 0, 0 }, "the crease" },
                              { 231, 80, { 0, 0, 0 }, "the border" },
                              { 120, 15, { 0, 0, 0 }, "the border" } };
    for (const Point& aPoint : aPoints) {
        EXPECT_EQ (PixelAt (aPicture, aPoint.X, aPoint.Y), aPoint.Rgb) << aPoint.What << " at " << aPoint.X << "," << aPoint.Y;
    }
}
