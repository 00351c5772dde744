/*
 * Exercises the per-user temporary folder, the preparation of output paths and the unit tables.
 * The fixture points TMPDIR at a new folder before each body runs, so a test can plant a link, a
 * file or a directory at the exact path the helper will pick. TearDown puts the environment back
 * and deletes the tree. The test for a relative TMPDIR is the one that ends up in the real /tmp,
 * and the unit test needs no fixture.
 */
#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_FileSystemHelper.hxx>
#include <movri/core/Base_Helper.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace movri;

namespace {

//! Points TMPDIR at a fresh folder of its own for each test.
class Base_HelperTempTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* anOld = std::getenv ("TMPDIR");
        myHadTmpDir = anOld != nullptr;
        if (anOld) {
            // Copied at once, because the pointer from getenv may no longer be valid after the
            // setenv below.
            myOldTmpDir = anOld;
        }
        char aTemplate[] = "/tmp/movri-helper-test-XXXXXX";
        // mkdtemp overwrites the X characters in place, so the template must be a writable array
        // and not a string literal.
        ASSERT_NE (::mkdtemp (aTemplate), nullptr);
        myRoot = aTemplate;
        ::setenv ("TMPDIR", myRoot.c_str(), 1);
        // For effective user 1000 this ends in "/movri-1000". It has no trailing slash, since
        // lstat on a path with one would follow a symlink instead of reporting it.
        myExpected = myRoot + "/movri-" + std::to_string (::geteuid());
    }
    void TearDown() override
    {
        // The flag keeps an unset TMPDIR apart from one that was set but empty; the first has to
        // be removed again, not set to an empty value.
        if (myHadTmpDir) {
            ::setenv ("TMPDIR", myOldTmpDir.c_str(), 1);
        } else {
            ::unsetenv ("TMPDIR");
        }
        const std::string aCommand = "rm -rf '" + myRoot + "'";
        EXPECT_EQ (std::system (aCommand.c_str()), 0);
    }

    // Permission bits of the entry itself, without following a link. A failed lstat gives 0xFFFF,
    // which is larger than 07777 and so never equals a real mode.
    static unsigned Mode (const std::string& thePath)
    {
        struct stat aStat;
        return ::lstat (thePath.c_str(), &aStat) == 0 ? (aStat.st_mode & 07777) : 0xFFFFu;
    }

    bool        myHadTmpDir = false;
    std::string myOldTmpDir;
    std::string myRoot;
    std::string myExpected;
};

}

TEST_F (Base_HelperTempTest, CreatesPrivateFolderWithTrailingSeparator)
{
    const std::string aPath = Base_Helper::MOVRITempPath().ToUTF8();
    EXPECT_EQ (aPath, myExpected + "/");
    struct stat aStat;
    ASSERT_EQ (::lstat (myExpected.c_str(), &aStat), 0);
    EXPECT_TRUE (S_ISDIR (aStat.st_mode));
    EXPECT_EQ (aStat.st_mode & 07777, 0700u);
    // The owner is compared with the effective user id, the same id that forms the folder name.
    EXPECT_EQ (aStat.st_uid, ::geteuid());
    // A second call finds the same folder.
    EXPECT_EQ (Base_Helper::MOVRITempPath().ToUTF8(), aPath);
}

TEST_F (Base_HelperTempTest, ExistingOpenFolderIsMadePrivate)
{
    ASSERT_EQ (::mkdir (myExpected.c_str(), 0777), 0);
    // mkdir's mode is cut down by the umask, for example 0777 to 0755 under 022. chmod is not, so
    // the folder really starts out open to everyone.
    ASSERT_EQ (::chmod (myExpected.c_str(), 0777), 0);
    EXPECT_EQ (Base_Helper::MOVRITempPath().ToUTF8(), myExpected + "/");
    EXPECT_EQ (Mode (myExpected), 0700u);
}

TEST_F (Base_HelperTempTest, RefusesSymlinkFileAndForeignFolder)
{
    // A symlink planted under the name, even to a folder of ours, is refused.
    const std::string aTarget = myRoot + "/elsewhere";
    // Mode 0700 and our own ownership make the target acceptable in itself, so the throw below can
    // only come from the link.
    ASSERT_EQ (::mkdir (aTarget.c_str(), 0700), 0);
    ASSERT_EQ (::symlink (aTarget.c_str(), myExpected.c_str()), 0);
    EXPECT_THROW (Base_Helper::MOVRITempPath(), Base_Exception);
    // The three obstacles share one path, so each must be gone before the next can be put there;
    // hence ASSERT and not EXPECT.
    ASSERT_EQ (::unlink (myExpected.c_str()), 0);

    // A plain file under the name.
    { std::ofstream aFile (myExpected); aFile << "x"; }
    EXPECT_THROW (Base_Helper::MOVRITempPath(), Base_Exception);
    ASSERT_EQ (::unlink (myExpected.c_str()), 0);

    // A folder owned by someone else (needs the right to give it away).
    ASSERT_EQ (::mkdir (myExpected.c_str(), 0700), 0);
    // Giving a folder away normally needs root. Without that right the test ends as skipped, after
    // the link and the plain file have been checked.
    if (::chown (myExpected.c_str(), 65534, 65534) != 0) {
        GTEST_SKIP() << "cannot change the folder's owner here";
    }
    // EXPECT_THROW would not show the message, and the message proves that ownership was the
    // reason for the refusal.
    try {
        Base_Helper::MOVRITempPath();
        ADD_FAILURE() << "a foreign folder was accepted";
    } catch (const Base_Exception& anException) {
        EXPECT_NE (std::string (anException.What()).find ("another user"), std::string::npos) << anException.What();
    }
}

TEST_F (Base_HelperTempTest, RelativeTmpDirFallsBackToTmp)
{
    ::setenv ("TMPDIR", "relative/dir", 1);
    // A relative value would make the folder depend on the working directory, so it is ignored.
    // The result lies outside myRoot, where TearDown does not clean up.
    const std::string aPath = Base_Helper::MOVRITempPath().ToUTF8();
    EXPECT_EQ (aPath, "/tmp/movri-" + std::to_string (::geteuid()) + "/");
}

TEST_F (Base_HelperTempTest, PrepareWritingLocationAndFileExists)
{
    const std::string aFile = myRoot + "/a/b/c/font.ttf";
    EXPECT_FALSE (Base_FileSystemHelper::FileExists (Base_UTF16String (aFile)));
    // Three levels are missing, and the last part must be taken as a file name. If font.ttf were
    // made as a folder too, the stream below could not create the file.
    EXPECT_TRUE (Base_Helper::PrepareWritingLocation (Base_UTF16String (aFile)));
    EXPECT_EQ (Mode (myRoot + "/a/b/c") & 0700u, 0700u);
    EXPECT_TRUE (Base_Helper::PrepareWritingLocation (Base_UTF16String (aFile))); // already there
    { std::ofstream aStream (aFile); aStream << "data"; }
    EXPECT_TRUE (Base_FileSystemHelper::FileExists (Base_UTF16String (aFile)));
    EXPECT_FALSE (Base_FileSystemHelper::FileExists (Base_UTF16String (myRoot + "/a/b")));  // a folder
    EXPECT_FALSE (Base_FileSystemHelper::FileExists (Base_UTF16String()));

    // A file where a folder must go, and an empty path, fail without throwing.
    EXPECT_FALSE (Base_Helper::PrepareWritingLocation (Base_UTF16String (aFile + "/below/x.png")));
    // By now aFile is a regular file, so no folder can be made beneath it.
    EXPECT_FALSE (Base_Helper::PrepareWritingLocation (Base_UTF16String()));
}

TEST (Base_Helper, UnitCoefficientsAndSymbols)
{
    // Coef is the number of millimetres in one unit, so a foot is 12 * 25.4 = 304.8 and a mile
    // 5280 * 304.8 = 1609344.
    struct LengthCase { Base_LengthUnit Unit; double Coef; const char* Symbol; };
    const LengthCase aLengths[] = {
        { Base_LU_Millimeters, 1.0, "mm" },  { Base_LU_Centimeters, 10.0, "cm" },
        { Base_LU_Meters, 1000.0, "m" },     { Base_LU_Kilometers, 1.0e6, "km" },
        { Base_LU_Inches, 25.4, "in" },      { Base_LU_Feet, 304.8, "ft" },
        { Base_LU_Yards, 914.4, "yd" },      { Base_LU_Miles, 1609344.0, "mi" },
    };
    for (const LengthCase& aCase : aLengths) {
        EXPECT_DOUBLE_EQ (Base_Helper::UnitCoef (aCase.Unit), aCase.Coef) << aCase.Symbol;
        EXPECT_EQ (Base_Helper::UnitSymbol (aCase.Unit).ToUTF8(), aCase.Symbol);
    }
    EXPECT_DOUBLE_EQ (Base_Helper::UnitCoef (Base_AU_Radians), 1.0);
    EXPECT_DOUBLE_EQ (Base_Helper::UnitCoef (Base_AU_Degrees), M_PI / 180.0);
    // Dividing by the coefficient goes from radians to the unit: (pi / 2) / (pi / 180) = 90.
    EXPECT_DOUBLE_EQ (M_PI / 2.0 / Base_Helper::UnitCoef (Base_AU_Degrees), 90.0);
    EXPECT_EQ (Base_Helper::UnitSymbol (Base_AU_Degrees).ToUTF8(), "deg");
    EXPECT_EQ (Base_Helper::UnitSymbol (Base_AU_Radians).ToUTF8(), "rad");

    // Values outside the enumeration have to throw; a default coefficient or symbol would silently
    // give wrong sizes.
    EXPECT_THROW (Base_Helper::UnitCoef (static_cast<Base_LengthUnit> (99)), Base_Exception);
    EXPECT_THROW (Base_Helper::UnitSymbol (static_cast<Base_LengthUnit> (-1)), Base_Exception);
    EXPECT_THROW (Base_Helper::UnitCoef (static_cast<Base_AngleUnit> (7)), Base_Exception);
    EXPECT_THROW (Base_Helper::UnitSymbol (static_cast<Base_AngleUnit> (7)), Base_Exception);
}
