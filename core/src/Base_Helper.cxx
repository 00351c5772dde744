/*
 * Provides a private temporary folder per user, prepares folders for output files and maps units
 * to factors and symbols. The temporary path is built from TempBase and the effective user id,
 * created if needed, then checked through one open descriptor before it is returned. Failures
 * there throw Base_Exception, while PrepareWritingLocation reports its own as false. Unit factors
 * lead to millimetres and radians.
 */
#include <movri/core/Base_Helper.hxx>

#include <movri/core/Base_Exception.hxx>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace movri {

namespace {

std::string TempBase()
{
    const char* aTmpDir = std::getenv ("TMPDIR");
    // A relative TMPDIR is ignored, since the folder would then depend on the current directory.
    std::string aBase = (aTmpDir && aTmpDir[0] == '/') ? std::string (aTmpDir) : std::string ("/tmp");
    while (aBase.size() > 1 && aBase.back() == '/') {
        aBase.pop_back();
    }
    // The caller appends "/movri-" and the user id, so "/var/tmp//" is cut to "/var/tmp", and "/"
    // becomes an empty string to give "/movri-1000" rather than "//movri-1000".
    return aBase == "/" ? std::string() : aBase;
}

[[noreturn]] void ThrowTemp (const std::string& thePath, const std::string& theReason)
{
    throw Base_Exception ("Base_Helper::MOVRITempPath: " + thePath + ": " + theReason);
}

}

Base_UTF16String Base_Helper::MOVRITempPath()
{
    const uid_t aUser = ::geteuid();
    const std::string aPath = TempBase() + "/movri-" + std::to_string (aUser);

    // EEXIST is normal, as the folder stays from one call to the next; what the name really refers
    // to is checked below.
    if (::mkdir (aPath.c_str(), 0700) != 0 && errno != EEXIST) {
        ThrowTemp (aPath, std::string ("cannot create the folder: ") + std::strerror (errno));
    }
    // Open without following a symlink and check what was opened, so that the
    // checks and the mode fix apply to the same folder.
    const int aFd = ::open (aPath.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (aFd < 0) {
        const int anError = errno;
        // With O_DIRECTORY and O_NOFOLLOW both set, a symlink may be reported with either code, so
        // they share one message.
        if (anError == ELOOP || anError == ENOTDIR) {
            ThrowTemp (aPath, "exists and is not a folder (or is a symlink)");
        }
        ThrowTemp (aPath, std::string ("cannot open the folder: ") + std::strerror (anError));
    }
    struct stat aStat;
    if (::fstat (aFd, &aStat) != 0) {
        // Saved before close, which may overwrite errno.
        const int anError = errno;
        ::close (aFd);
        ThrowTemp (aPath, std::string ("cannot read the folder: ") + std::strerror (anError));
    }
    // Checked before the mode is changed: another user may have created the name first, and an
    // owner keeps control of a folder whatever its mode.
    if (aStat.st_uid != aUser) {
        ::close (aFd);
        ThrowTemp (aPath, "the folder belongs to another user");
    }
    // The mask also covers the setuid, setgid and sticky bits, so a folder with mode 02700 is set
    // to 0700 too.
    if ((aStat.st_mode & 07777) != 0700 && ::fchmod (aFd, 0700) != 0) {
        const int anError = errno;
        ::close (aFd);
        ThrowTemp (aPath, std::string ("cannot make the folder private: ") + std::strerror (anError));
    }
    ::close (aFd);
    // Ends with a slash, so a file name can be appended directly.
    return Base_UTF16String (aPath + "/");
}

bool Base_Helper::PrepareWritingLocation (const Base_UTF16String& thePath) noexcept
{
    try {
        if (thePath.IsEmpty()) {
            return false;
        }
        // For "/a/b/c.txt" this is "/a/b". A bare "c.txt" has no parent and succeeds at once, as
        // it lies in the current directory.
        const std::filesystem::path aFolder = std::filesystem::path (thePath.ToUTF8()).parent_path();
        if (aFolder.empty()) {
            return true;
        }
        std::error_code anError;
        std::filesystem::create_directories (aFolder, anError);
        // True means that the folder exists, not that a file can be written in it.
        return !anError && std::filesystem::is_directory (aFolder, anError);
    } catch (...) {
        return false;
    }
}

// Multiply by the factor to get millimetres: 2 inches are 2 x 25.4 = 50.8. Dividing two factors
// converts between units: 304.8 / 25.4 = 12 inches per foot.
double Base_Helper::UnitCoef (Base_LengthUnit theUnit)
{
    switch (theUnit) {
        case Base_LU_Millimeters: return 1.0;
        case Base_LU_Centimeters: return 10.0;
        case Base_LU_Meters:      return 1000.0;
        case Base_LU_Kilometers:  return 1.0e6;
        case Base_LU_Inches:      return 25.4;
        case Base_LU_Feet:        return 304.8;
        case Base_LU_Yards:       return 914.4;
        case Base_LU_Miles:       return 1609344.0;
    }
    // Reached only by a number cast to the enum that matches no case; a new unit needs a case here
    // and in UnitSymbol.
    throw Base_Exception ("Base_Helper::UnitCoef: unknown length unit " + std::to_string (static_cast<int> (theUnit)));
}

// Multiply by the factor to get radians: 180 degrees give pi.
double Base_Helper::UnitCoef (Base_AngleUnit theUnit)
{
    switch (theUnit) {
        case Base_AU_Degrees: return 3.14159265358979323846 / 180.0;
        case Base_AU_Radians: return 1.0;
    }
    throw Base_Exception ("Base_Helper::UnitCoef: unknown angle unit " + std::to_string (static_cast<int> (theUnit)));
}

Base_UTF16String Base_Helper::UnitSymbol (Base_LengthUnit theUnit)
{
    switch (theUnit) {
        case Base_LU_Millimeters: return Base_UTF16String (u"mm");
        case Base_LU_Centimeters: return Base_UTF16String (u"cm");
        case Base_LU_Meters:      return Base_UTF16String (u"m");
        case Base_LU_Kilometers:  return Base_UTF16String (u"km");
        case Base_LU_Inches:      return Base_UTF16String (u"in");
        case Base_LU_Feet:        return Base_UTF16String (u"ft");
        case Base_LU_Yards:       return Base_UTF16String (u"yd");
        case Base_LU_Miles:       return Base_UTF16String (u"mi");
    }
    throw Base_Exception ("Base_Helper::UnitSymbol: unknown length unit " + std::to_string (static_cast<int> (theUnit)));
}

Base_UTF16String Base_Helper::UnitSymbol (Base_AngleUnit theUnit)
{
    switch (theUnit) {
        case Base_AU_Degrees: return Base_UTF16String (u"deg");
        case Base_AU_Radians: return Base_UTF16String (u"rad");
    }
    throw Base_Exception ("Base_Helper::UnitSymbol: unknown angle unit " + std::to_string (static_cast<int> (theUnit)));
}

}
