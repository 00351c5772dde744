/*
 * Writes the resources embedded in the program to files in a temporary folder and gives out their
 * paths by name. The single instance does this in its constructor, so the first call of Instance
 * bears the cost. For each resource the folder is checked, an equal file is kept, a different one
 * is replaced, and the name is registered if a regular file is then in place. Failures do not stop
 * the program: the name stays unregistered and Path returns an empty string.
 */
#include <movri/ModelPrs_ResourceManager.hxx>

#include "ModelPrs_EmbeddedResource.hxx"

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_FileSystemHelper.hxx>
#include <movri/core/Base_Helper.hxx>
#include <movri/core/Base_Logger.hxx>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace movri {
namespace internal {

namespace {

//! True when the path names a regular file (not a link) with exactly these bytes.
bool HasSameContent (const std::string& thePath, const unsigned char* theData, std::size_t theSize)
{
    // The size is compared first, so a file of another length is rejected without being read.
    struct stat aStat;
    if (::lstat (thePath.c_str(), &aStat) != 0 || !S_ISREG (aStat.st_mode)
        || static_cast<std::size_t> (aStat.st_size) != theSize) {
        return false;
    }
    // O_NOFOLLOW repeats the link test at the moment of opening, since the path may have changed
    // after lstat.
    const int aFd = ::open (thePath.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (aFd < 0) {
        return false;
    }
    std::vector<unsigned char> aBuffer (64 * 1024);
    std::size_t anOffset = 0;
    bool isSame = true;
    while (isSame && anOffset < theSize) {
        const ssize_t aRead = ::read (aFd, aBuffer.data(), aBuffer.size());
        // An early end of file or a read error counts as different content, which costs no more
        // than a rewrite.
        if (aRead <= 0) {
            isSame = false;
            break;
        }
        const std::size_t aCount = static_cast<std::size_t> (aRead);
        // The length test must come first: if the file grew after lstat, the comparison would run
        // past the end of theData.
        if (anOffset + aCount > theSize
            || !std::equal (aBuffer.begin(), aBuffer.begin() + aRead, theData + anOffset)) {
            isSame = false;
        }
        anOffset += aCount;
    }
    ::close (aFd);
    return isSame && anOffset == theSize;
}

//! True when the folder holding the path is a real folder (not a link) of this user.
bool IsPrivateFolder (const std::string& thePath)
{
    // For "/tmp/a/x" the folder is "/tmp/a". For "/x" it is an empty string, on which lstat fails,
    // so the answer is false.
    const std::size_t aSlash = thePath.find_last_of ('/');
    if (aSlash == std::string::npos) {
        return false;
    }
    struct stat aStat;
    const std::string aFolder = thePath.substr (0, aSlash);
    return ::lstat (aFolder.c_str(), &aStat) == 0 && S_ISDIR (aStat.st_mode) && aStat.st_uid == ::geteuid();
}

//! Writes the bytes under a fresh temporary name beside the path and renames
//! it into place; rename replaces a link or an older file without following
//! or truncating it.
bool WriteReplacing (const std::string& thePath, const unsigned char* theData, std::size_t theSize)
{
    static std::atomic<unsigned> aCounter (0);
    // The process id separates processes and the counter separates calls within one, giving for
    // example "x.tmp-1234-0" and then "x.tmp-1234-1".
    const std::string aTmp = thePath + ".tmp-" + std::to_string (::getpid()) + "-" + std::to_string (aCounter++);
    // With O_EXCL the open fails if the name already exists, so the bytes go only into a file made
    // by this call.
    const int aFd = ::open (aTmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (aFd < 0) {
        return false;
    }
    std::size_t aWritten = 0;
    while (aWritten < theSize) {
        // A short write goes on where it stopped: after 100 of 250 bytes, the next call asks for
        // 150 from offset 100.
        const ssize_t aCount = ::write (aFd, theData + aWritten, theSize - aWritten);
        if (aCount < 0 && errno == EINTR) {
            continue;
        }
        if (aCount <= 0) {
            break;
        }
        aWritten += static_cast<std::size_t> (aCount);
    }
    const bool isClosed = ::close (aFd) == 0;
    // The rename is reached only after a full write and a successful close, so readers of the path
    // see the old file or the complete new one.
    if (aWritten != theSize || !isClosed || ::rename (aTmp.c_str(), thePath.c_str()) != 0) {
        ::unlink (aTmp.c_str());
        return false;
    }
    return true;
}

}

const ModelPrs_ResourceManager& ModelPrs_ResourceManager::Instance()
{
    static const ModelPrs_ResourceManager anInstance;
    return anInstance;
}

ModelPrs_ResourceManager::ModelPrs_ResourceManager()
{
    RegisterEmbeddedResources();
}

void ModelPrs_ResourceManager::RegisterEmbeddedResources()
{
    Base_UTF16String aFolder;
    // The exception stops here, so the instance is still constructed, with an empty table.
    try {
        aFolder = Base_Helper::MOVRITempPath();
    } catch (const Base_Exception& anException) {
        MOVRI_LOG (4, "Unable to create temp directory. " << anException.What());
        return;
    }
    std::size_t aCount = 0;
    const ModelPrs_EmbeddedResource* aTable = ModelPrs_EmbeddedResource::Table (aCount);
    for (std::size_t i = 0; i < aCount; ++i) {
        UploadResource (aFolder, aTable[i].Data, aTable[i].Size, aTable[i].Name);
    }
}

void ModelPrs_ResourceManager::UploadResource (const Base_UTF16String& theFolder, const unsigned char* theData,
                                               std::size_t theSize, const char* theName)
{
    // No separator is added, so the folder string has to end with one.
    const Base_UTF16String aPath = theFolder + Base_UTF16String (theName);
    if (!Base_Helper::PrepareWritingLocation (aPath)) {
        MOVRI_LOG (4, "Unable to create temp directory.");
        return;
    }
    const std::string aPathUtf8 = aPath.ToUTF8();
    if (!IsPrivateFolder (aPathUtf8)) {
        MOVRI_LOG (4, "Unable to create temp directory.");
        return;
    }
    if (!HasSameContent (aPathUtf8, theData, theSize)) {
        // A failed write keeps an older copy, which is then used.
        WriteReplacing (aPathUtf8, theData, theSize);
    }
    struct stat aStat;
    if (::lstat (aPathUtf8.c_str(), &aStat) == 0 && S_ISREG (aStat.st_mode)
        && Base_FileSystemHelper::FileExists (aPath)) {
        // Reached after a failed write too, if an older regular file is still there. For a
        // repeated name, emplace keeps the first entry.
        myPaths.emplace (Base_UTF16String (theName), Base_UTF16String (aPathUtf8));
    }
}

Base_UTF16String ModelPrs_ResourceManager::Path (const Base_UTF16String& theName) const noexcept
{
    try {
        if (theName.IsEmpty()) {
            return Base_UTF16String();
        }
        const auto anIt = myPaths.find (theName);
        // The file is looked up again at each call, because it may have been deleted since it was
        // registered.
        if (anIt == myPaths.end() || !Base_FileSystemHelper::FileExists (anIt->second)) {
            return Base_UTF16String();
        }
        return anIt->second;
    } catch (...) {
        return Base_UTF16String();
    }
}

}
}
