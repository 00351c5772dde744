#ifndef _ModelPrs_Cursor_HeaderFile
#define _ModelPrs_Cursor_HeaderFile

#include <movri/ModelPrs_CursorType.hxx>
#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/Base_UTF16String.hxx>

namespace movri {
namespace internal {

//! A cursor request to the host: a kind and the name of its embedded cursor
//! file (for ModelPrs_ResourceManager::Path), empty for kinds without a file.
class MOVRIVIEW_EXPORT ModelPrs_Cursor
{
public:
    //! A cursor without resource.
    explicit ModelPrs_Cursor (ModelPrs_CursorType theType) : myType (theType) {}
    ModelPrs_Cursor (ModelPrs_CursorType theType, const Base_UTF16String& theResource)
        : myType (theType), myResource (theResource) {}

    ModelPrs_CursorType Type() const noexcept { return myType; }
    const Base_UTF16String& Resource() const noexcept { return myResource; }
    void SetResource (const Base_UTF16String& theResource) { myResource = theResource; }

private:
    ModelPrs_CursorType myType;
    Base_UTF16String    myResource;
};

}
}

#endif
