#ifndef _Base_FileSystemHelper_HeaderFile
#define _Base_FileSystemHelper_HeaderFile

#include <movri/core/Base_Macro.hxx>
#include <movri/core/Base_UTF16String.hxx>

namespace movri {

//! File-system queries.
class MOVRICORE_EXPORT Base_FileSystemHelper
{
public:
    //! True when the path names an existing file that is not a folder.
    static bool FileExists (const Base_UTF16String& thePath) noexcept;
};

}

#endif
