/*
 * Tests whether a path names an existing entry other than a folder; any failure counts as not
 * existing.
 */
#include <movri/core/Base_FileSystemHelper.hxx>

#include <sys/stat.h>

namespace movri {

bool Base_FileSystemHelper::FileExists (const Base_UTF16String& thePath) noexcept
{
    try {
        if (thePath.IsEmpty()) {
            return false;
        }
        struct stat aStat;
        // stat follows symlinks, so a broken link gives false. Devices and pipes pass.
        return ::stat (thePath.ToUTF8().c_str(), &aStat) == 0 && !S_ISDIR (aStat.st_mode);
    } catch (...) {
        return false;
    }
}

}
