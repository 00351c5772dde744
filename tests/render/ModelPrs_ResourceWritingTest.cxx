// How the embedded resources are written over what a folder already holds:
// the resource folder is seeded before the manager's first use in this
// process with an identical file, a stale file that this process has mapped
// and a symbolic link to a file outside the folder.

#include <common/PrivateTempDir.hxx>
#include <movri/ModelPrs_ResourceManager.hxx>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace movri;
using namespace movri::internal;

namespace {

std::vector<char> ReadAll (const std::string& thePath)
{
    std::ifstream aStream (thePath, std::ios::binary);
    return std::vector<char> ((std::istreambuf_iterator<char> (aStream)), std::istreambuf_iterator<char>());
}

void WriteAll (const std::string& thePath, const std::vector<char>& theData)
{
    std::ofstream (thePath, std::ios::binary).write (theData.data(), static_cast<std::streamsize> (theData.size()));
}

ino_t InodeOf (const std::string& thePath)
{
    struct stat aStat;
    return ::lstat (thePath.c_str(), &aStat) == 0 ? aStat.st_ino : 0;
}

const std::string THE_STALE_TEXT = "an older font file that another program still maps";
const std::string THE_VICTIM_TEXT = "a file outside the resource folder";

//! The folder seeded before the first use of the resource manager.
struct SeededFolder
{
    SeededFolder()
    {
        const char* aBase = std::getenv ("TMPDIR");
        Root = std::string (aBase ? aBase : "/tmp") + "/movri-" + std::to_string (::geteuid()) + "/";
        ::mkdir (Root.c_str(), 0700);
        ::mkdir ((Root + "fonts").c_str(), 0700);
        ::mkdir ((Root + "hatch").c_str(), 0700);

        // The same bytes as the embedded regular font.
        WriteAll (Root + "fonts/font.ttf", ReadAll (MOVRI_TEST_FONT_REGULAR));
        IdenticalInode = InodeOf (Root + "fonts/font.ttf");

        // A stale bold font, mapped as a font renderer would map it.
        WriteAll (Root + "fonts/font_bold.ttf", std::vector<char> (THE_STALE_TEXT.begin(), THE_STALE_TEXT.end()));
        StaleInode = InodeOf (Root + "fonts/font_bold.ttf");
        const int aFd = ::open ((Root + "fonts/font_bold.ttf").c_str(), O_RDONLY);
        if (aFd >= 0) {
            void* aMap = ::mmap (nullptr, THE_STALE_TEXT.size(), PROT_READ, MAP_SHARED, aFd, 0);
            Mapped = aMap == MAP_FAILED ? nullptr : static_cast<const char*> (aMap);
            ::close (aFd);
        }

        // A link planted where a hatch image goes.
        Victim = std::string (aBase ? aBase : "/tmp") + "/victim.txt";
        WriteAll (Victim, std::vector<char> (THE_VICTIM_TEXT.begin(), THE_VICTIM_TEXT.end()));
        Linked = ::symlink (Victim.c_str(), (Root + "hatch/sand.png").c_str()) == 0;
    }

    std::string Root;
    std::string Victim;
    ino_t       IdenticalInode = 0;
    ino_t       StaleInode = 0;
    const char* Mapped = nullptr;
    bool        Linked = false;
};

const movri::test::PrivateTempDir THE_TEMP_DIR;
const SeededFolder THE_FOLDER;

std::string PathOf (const char* theName)
{
    return ModelPrs_ResourceManager::Instance().Path (theName).ToUTF8();
}

}

TEST (ModelPrs_ResourceWriting, IdenticalFileIsLeftAsItIs)
{
    const std::string aPath = PathOf ("fonts/font.ttf");
    ASSERT_EQ (aPath, THE_FOLDER.Root + "fonts/font.ttf");
    EXPECT_NE (THE_FOLDER.IdenticalInode, 0u);
    EXPECT_EQ (InodeOf (aPath), THE_FOLDER.IdenticalInode);
    EXPECT_EQ (ReadAll (aPath), ReadAll (MOVRI_TEST_FONT_REGULAR));
}

TEST (ModelPrs_ResourceWriting, MappedStaleFileIsReplacedWithoutTruncation)
{
    ASSERT_NE (THE_FOLDER.Mapped, nullptr);
    const std::string aPath = PathOf ("fonts/font_bold.ttf");
    ASSERT_FALSE (aPath.empty());
    // A new file took the name; the mapped one still holds every byte (a
    // truncated mapping would fault here).
    EXPECT_NE (InodeOf (aPath), THE_FOLDER.StaleInode);
    EXPECT_EQ (std::string (THE_FOLDER.Mapped, THE_STALE_TEXT.size()), THE_STALE_TEXT);
    const std::vector<char> aWritten = ReadAll (aPath);
    ASSERT_GT (aWritten.size(), 4u);
    EXPECT_EQ (std::memcmp (aWritten.data(), "\0\1\0\0", 4), 0);
}

TEST (ModelPrs_ResourceWriting, PlantedLinkIsReplacedNotFollowed)
{
    ASSERT_TRUE (THE_FOLDER.Linked);
    const std::string aPath = PathOf ("hatch/sand.png");
    ASSERT_EQ (aPath, THE_FOLDER.Root + "hatch/sand.png");
    struct stat aStat;
    ASSERT_EQ (::lstat (aPath.c_str(), &aStat), 0);
    EXPECT_TRUE (S_ISREG (aStat.st_mode));
    const std::vector<char> aVictim = ReadAll (THE_FOLDER.Victim);
    EXPECT_EQ (std::string (aVictim.begin(), aVictim.end()), THE_VICTIM_TEXT);
    const std::vector<char> anImage = ReadAll (aPath);
    ASSERT_GT (anImage.size(), 8u);
    EXPECT_EQ (std::string (anImage.begin() + 1, anImage.begin() + 4), "PNG");
}
