#ifndef _Base_String_HeaderFile
#define _Base_String_HeaderFile

#include <movri/core/Base_UTF16String.hxx>

#include <cstddef>
#include <string>

namespace movri {

//! UTF-8 text. A value type; any thread may use its own copies.
class MOVRICORE_EXPORT Base_String
{
public:
    Base_String() = default;
    //! From UTF-8 text; null gives an empty string.
    Base_String (const char* theUTF8) : myData (theUTF8 ? theUTF8 : "") {}
    Base_String (const std::string& theUTF8) : myData (theUTF8) {}
    Base_String (std::string&& theUTF8) noexcept : myData (std::move (theUTF8)) {}
    explicit Base_String (const Base_UTF16String& theString) : myData (theString.ToUTF8()) {}

    Base_UTF16String ToUTF16() const { return Base_UTF16String (myData); }

    //! Null-terminated UTF-8; never null.
    const char* Data() const noexcept { return myData.c_str(); }
    const std::string& Str() const noexcept { return myData; }

    //! Number of bytes.
    std::size_t Length() const noexcept { return myData.size(); }
    bool IsEmpty() const noexcept { return myData.empty(); }

    bool operator== (const Base_String& theOther) const noexcept { return myData == theOther.myData; }
    bool operator!= (const Base_String& theOther) const noexcept { return myData != theOther.myData; }
    bool operator<  (const Base_String& theOther) const noexcept { return myData < theOther.myData; }

private:
    std::string myData;
};

//! Hash agreeing with Base_String::operator==.
struct Base_StringHash
{
    std::size_t operator() (const Base_String& theString) const noexcept
    {
        return std::hash<std::string>() (theString.Str());
    }
};

}

#endif
