// The embedded resources: all 42 written once, valid, found by Path, and
// written without following links or truncating files in place.

#include <common/PrivateTempDir.hxx>
#include <movri/ModelPrs_ResourceManager.hxx>
#include <movri/core/Base_Helper.hxx>

#include <Image_AlienPixMap.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

using namespace movri;
using namespace movri::internal;

namespace {

// Before the resource manager's first use in this process.
const movri::test::PrivateTempDir THE_TEMP_DIR;

// Bare names, to which the tests add "hatch/" and ".png". These 36 with three cursors and three
// fonts make up the 42 files counted in the folder test.
const char* const THE_HATCHES[] = {
    "clipping_ansi31", "ansi31", "ansi31_mirrored", "ansi32", "ansi32_double", "ansi32_mirrored",
    "ansi33", "ansi33_double", "ansi33_mirrored", "ansi34", "ansi34_double", "ansi34_mirrored",
    "ansi35", "ansi35_double", "ansi35_mirrored", "ansi36", "ansi36_double", "ansi36_mirrored",
    "ansi37", "ansi38", "ansi38_mirrored", "metal", "nonmetal", "stone", "keramic", "concrete",
    "glass", "liquid", "natural_ground", "bulk_ground", "synthetic_stone", "reinforced_concrete",
    "stressed_reinforced_concrete", "longitudinal_wood", "wood", "sand" };

// A file that cannot be opened yields an empty vector and no error, so it shows up in the callers'
// size checks.
std::vector<unsigned char> ReadAll (const std::string& thePath)
{
    std::ifstream aStream (thePath, std::ios::binary);
    return std::vector<unsigned char> ((std::istreambuf_iterator<char> (aStream)), std::istreambuf_iterator<char>());
}

// Each byte becomes unsigned before the shift; as a promoted int, a first byte of 0x80 or more
// would be shifted into the sign bit. The bytes 00 00 00 78 give 120. The caller must make sure
// that theOffset + 3 lies inside the data.
unsigned BigEndian32 (const std::vector<unsigned char>& theData, std::size_t theOffset)
{
    return (unsigned (theData[theOffset]) << 24) | (unsigned (theData[theOffset + 1]) << 16)
         | (unsigned (theData[theOffset + 2]) << 8) | unsigned (theData[theOffset + 3]);
}

// An empty result means that the manager found no such file.
std::string PathOf (const char* theName)
{
    return ModelPrs_ResourceManager::Instance().Path (theName).ToUTF8();
}

}

TEST (ModelPrs_ResourceManager, HatchImagesAre120SquareRgbaPngs)
{
    // Pins the length of the table, so a name dropped from it by mistake does not quietly go
    // untested.
    ASSERT_EQ (sizeof (THE_HATCHES) / sizeof (THE_HATCHES[0]), 36u);
    for (const char* aHatch : THE_HATCHES) {
        const std::string aName = std::string ("hatch/") + aHatch + ".png";
        const std::string aPath = PathOf (aName.c_str());
        ASSERT_FALSE (aPath.empty()) << aName;
        const std::vector<unsigned char> aData = ReadAll (aPath);
        // A PNG starts with an 8-byte signature and a 25-byte IHDR chunk, 33 bytes together.
        // Having more than that covers every offset read below, the highest being 28.
        ASSERT_GT (aData.size(), 33u) << aName;
        EXPECT_EQ (aData[0], 0x89);
        EXPECT_EQ (std::string (aData.begin() + 1, aData.begin() + 4), "PNG");
        EXPECT_EQ (std::string (aData.begin() + 12, aData.begin() + 16), "IHDR");
        // The IHDR data begins at 8 + 4 (length) + 4 (type) = 16, with the width there and the
        // height at 20, both big-endian.
        EXPECT_EQ (BigEndian32 (aData, 16), 120u) << aName;
        EXPECT_EQ (BigEndian32 (aData, 20), 120u) << aName;
        EXPECT_EQ (aData[24], 8) << aName;  // bit depth
        EXPECT_EQ (aData[25], 6) << aName;  // RGBA
        EXPECT_EQ (aData[28], 0) << aName;  // not interlaced
    }
}

// The hatches modulate the material under them: the background between the
// strokes must be white, or every hatched face (clipping caps, drawings)
// turns black; the strokes themselves are opaque black.
TEST (ModelPrs_ResourceManager, HatchImagesAreBlackStrokesOnTransparentWhite)
{
    for (const char* aHatch : THE_HATCHES) {
        const std::string aName = std::string ("hatch/") + aHatch + ".png";
        Image_AlienPixMap anImage;
        ASSERT_TRUE (anImage.Load (PathOf (aName.c_str()).c_str())) << aName;
        // The loader may swap red and blue; alpha stays last and the colours checked are grey.
        ASSERT_TRUE (anImage.Format() == Image_Format_RGBA || anImage.Format() == Image_Format_BGRA) << aName;
        std::size_t aClear = 0, anInk = 0, aStray = 0;
        for (std::size_t y = 0; y < anImage.SizeY(); ++y) {
            for (std::size_t x = 0; x < anImage.SizeX(); ++x) {
                // Value() takes the row first and the column second.
                const Image_ColorRGBA& aPixel = anImage.Value<Image_ColorRGBA> (y, x);
                const bool isWhite = aPixel.r() == 255 && aPixel.g() == 255 && aPixel.b() == 255;
                const bool isBlack = aPixel.r() == 0 && aPixel.g() == 0 && aPixel.b() == 0;
                if (aPixel.a() == 0 && isWhite) {
                    ++aClear;
                } else if (aPixel.a() == 255 && isBlack) {
                    ++anInk;
                } else {
                    // Anything between the two kinds lands here, such as a half-transparent edge
                    // pixel (0, 0, 0, 128) or transparent black, so smoothed strokes fail too.
                    ++aStray;
                }
            }
        }
        EXPECT_EQ (aStray, 0u) << aName;
        // With no stray pixels the two counts add up to 120 * 120 = 14400, so at least 7201 must
        // be clear.
        EXPECT_GT (aClear, anInk) << aName;
        EXPECT_GT (anInk, 0u) << aName;
    }
}

TEST (ModelPrs_ResourceManager, CursorsHaveTheirFileLayouts)
{
    struct Case { const char* Name; unsigned Type; std::size_t Size; };
    const Case aCases[] = {
        { "cursors/cursor_rotate.cur", 1, 4286 },
        { "cursors/cursor_zoom.cur", 1, 4286 },
        { "cursors/cursor_closed_hand.cur", 2, 326 } };
    for (const Case& aCase : aCases) {
        const std::vector<unsigned char> aData = ReadAll (PathOf (aCase.Name));
        ASSERT_EQ (aData.size(), aCase.Size) << aCase.Name;
        // Type 1 marks an icon and type 2 a cursor. The field has two bytes, low byte first, and
        // only the low one is read.
        EXPECT_EQ (aData[2], aCase.Type) << aCase.Name;
        EXPECT_EQ (aData[4], 1) << aCase.Name;  // one image
        EXPECT_EQ (aData[6], 32) << aCase.Name;
        EXPECT_EQ (aData[7], 32) << aCase.Name;
    }
    // Only this file is of the cursor type, where bytes 10 to 13 hold the hot spot; in an icon the
    // same bytes describe planes and bit depth. Its length was already asserted in the loop above.
    const std::vector<unsigned char> aHand = ReadAll (PathOf ("cursors/cursor_closed_hand.cur"));
    EXPECT_EQ (aHand[10] | (aHand[11] << 8), 7);  // hot spot
    EXPECT_EQ (aHand[12] | (aHand[13] << 8), 5);
}

TEST (ModelPrs_ResourceManager, FontsAreTheBundledFiles)
{
    const std::vector<unsigned char> aRegular = ReadAll (PathOf ("fonts/font.ttf"));
    const std::vector<unsigned char> aBold = ReadAll (PathOf ("fonts/font_bold.ttf"));
    const std::vector<unsigned char> aPmi = ReadAll (PathOf ("fonts/font_PMI.ttf"));
    EXPECT_EQ (aRegular.size(), 65932u);
    EXPECT_EQ (aBold.size(), 58716u);
    ASSERT_GT (aPmi.size(), 4u);
    // TrueType (0x00010000) or OpenType-CFF ("OTTO") outlines.
    EXPECT_EQ (BigEndian32 (aRegular, 0), 0x00010000u);
    EXPECT_EQ (BigEndian32 (aBold, 0), 0x00010000u);
    EXPECT_TRUE (BigEndian32 (aPmi, 0) == 0x00010000u || std::string (aPmi.begin(), aPmi.begin() + 4) == "OTTO");
}

TEST (ModelPrs_ResourceManager, FilesLieInThePrivateFolderWithoutLeftovers)
{
    const std::string aRoot = Base_Helper::MOVRITempPath().ToUTF8();
    // The root is joined without a separator, so it has to end with a slash itself.
    EXPECT_EQ (PathOf ("fonts/font.ttf"), aRoot + "fonts/font.ttf");
    struct stat aStat;
    ASSERT_EQ (::lstat (aRoot.c_str(), &aStat), 0);
    // The mask removes the file type bits and leaves the permissions: access for the owner and
    // nobody else.
    EXPECT_EQ (aStat.st_mode & 0777, 0700u);
    std::size_t aCount = 0;
    for (const char* aFolder : { "cursors", "fonts", "hatch" }) {
        const std::string aPath = aRoot + aFolder;
        // lstat does not follow links, so a symbolic link in place of a folder fails the S_ISDIR
        // check.
        ASSERT_EQ (::lstat (aPath.c_str(), &aStat), 0) << aPath;
        EXPECT_TRUE (S_ISDIR (aStat.st_mode)) << aPath;
        DIR* aDir = ::opendir (aPath.c_str());
        ASSERT_NE (aDir, nullptr);
        while (const dirent* anEntry = ::readdir (aDir)) {
            const std::string aName = anEntry->d_name;
            if (aName == "." || aName == "..") {
                continue;
            }
            EXPECT_EQ (aName.find (".tmp"), std::string::npos) << aName;
            // Counts whatever is there, not just known names, so an extra file breaks the total as
            // surely as a lost one.
            ++aCount;
        }
        ::closedir (aDir);
    }
    EXPECT_EQ (aCount, 42u);
}

TEST (ModelPrs_ResourceManager, PathOfUnknownOrEmptyNamesIsEmpty)
{
    const ModelPrs_ResourceManager& aManager = ModelPrs_ResourceManager::Instance();
    EXPECT_TRUE (aManager.Path (Base_UTF16String()).IsEmpty());
    EXPECT_TRUE (aManager.Path ("fonts/none.ttf").IsEmpty());
    // A near miss: the hatch exists, but only under its name with the extension. The next name
    // tries to leave the folder through "..".
    EXPECT_TRUE (aManager.Path ("hatch/ansi31").IsEmpty());
    EXPECT_TRUE (aManager.Path ("../fonts/font.ttf").IsEmpty());
}

TEST (ModelPrs_ResourceManager, DeletedFileIsNoLongerFound)
{
    const std::string aPath = PathOf ("hatch/sand.png");
    ASSERT_FALSE (aPath.empty());
    // Kept in memory so that the image can be put back afterwards; other tests in this process
    // expect the full set, whatever order they run in.
    const std::vector<unsigned char> aCopy = ReadAll (aPath);
    ASSERT_EQ (std::remove (aPath.c_str()), 0);
    // The same manager found this file a moment ago, so its answer has to follow what is on disk
    // now.
    EXPECT_TRUE (ModelPrs_ResourceManager::Instance().Path ("hatch/sand.png").IsEmpty());
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Path() looks for it again.
    std::ofstream (aPath, std::ios::binary).write (reinterpret_cast<const char*> (aCopy.data()),
                                                   static_cast<std::streamsize> (aCopy.size()));
    EXPECT_FALSE (ModelPrs_ResourceManager::Instance().Path ("hatch/sand.png").IsEmpty());
}
