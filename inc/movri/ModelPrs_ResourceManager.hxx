#ifndef _ModelPrs_ResourceManager_HeaderFile
#define _ModelPrs_ResourceManager_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/core/Base_UTF16String.hxx>

#include <unordered_map>

namespace movri {
namespace internal {

//! Owner of the library's 42 embedded files: 3 cursors ("cursors/..."),
//! 3 fonts ("fonts/font.ttf", "fonts/font_bold.ttf", "fonts/font_PMI.ttf")
//! and 36 hatch images ("hatch/<name>.png", 120 x 120 RGBA). The first
//! Instance() call in a process writes each file into the user's private
//! temporary folder (Base_Helper::MOVRITempPath): to a temporary name first and
//! then renamed into place, so a file another process has open or mapped is
//! never truncated; an existing identical file is left as it is, and nothing
//! is written through a symbolic link. Thread-safe: concurrent first callers
//! wait until all files are written; Path may be called from any thread.
class ModelPrs_ResourceManager
{
public:
    //! The process-wide manager, created (and the files written) on first use.
    MOVRIVIEW_EXPORT static const ModelPrs_ResourceManager& Instance();

    //! The full path of the written file of a resource, or an empty string
    //! when the name is empty or unknown, the file was not written or no
    //! longer exists. Never throws.
    MOVRIVIEW_EXPORT Base_UTF16String Path (const Base_UTF16String& theName) const noexcept;

    ModelPrs_ResourceManager (const ModelPrs_ResourceManager&) = delete;
    ModelPrs_ResourceManager& operator= (const ModelPrs_ResourceManager&) = delete;

private:
    ModelPrs_ResourceManager();

    void RegisterEmbeddedResources();
    void UploadResource (const Base_UTF16String& theFolder, const unsigned char* theData,
                         std::size_t theSize, const char* theName);

private:
    std::unordered_map<Base_UTF16String, Base_UTF16String, Base_UTF16StringHash> myPaths;
};

}
}

#endif
