#ifndef _Base_UTF16String_HeaderFile
#define _Base_UTF16String_HeaderFile

#include <movri/core/Base_Macro.hxx>

#include <cstddef>
#include <string>

class TCollection_AsciiString;
class TCollection_ExtendedString;

namespace movri {

//! The text type of the interface: UTF-16 code units on char16_t (OCCT's
//! Standard_ExtCharacter). Conversions from UTF-8 replace malformed input with
//! U+FFFD; conversions to UTF-8 join surrogate pairs and replace lone
//! surrogates with U+FFFD. A value type; any thread may use its own copies.
class MOVRICORE_EXPORT Base_UTF16String
{
public:
    typedef char16_t value_type;

    Base_UTF16String() = default;

    //! From UTF-8 text; null gives an empty string.
    Base_UTF16String (const char* theUTF8);
    Base_UTF16String (const std::string& theUTF8);

    //! From null-terminated UTF-16 text; null gives an empty string.
    Base_UTF16String (const char16_t* theString);
    Base_UTF16String (const char16_t* theString, std::size_t theLength);
    Base_UTF16String (const std::u16string& theString) : myData (theString) {}
    Base_UTF16String (std::u16string&& theString) noexcept : myData (std::move (theString)) {}

    explicit Base_UTF16String (const TCollection_ExtendedString& theString);
    //! The OCCT ASCII string is read as UTF-8.
    explicit Base_UTF16String (const TCollection_AsciiString& theString);

    //! The text as UTF-8.
    std::string ToUTF8() const;
    //! The text as OCCT's extended (UTF-16) string.
    TCollection_ExtendedString ToExtendedString() const;
    //! The text as OCCT's ASCII string holding UTF-8.
    TCollection_AsciiString ToAsciiString() const;

    //! Null-terminated code units; never null.
    const char16_t* Data() const noexcept { return myData.c_str(); }
    const std::u16string& Str() const noexcept { return myData; }

    //! Number of UTF-16 code units.
    std::size_t Length() const noexcept { return myData.size(); }
    bool IsEmpty() const noexcept { return myData.empty(); }
    void Clear() noexcept { myData.clear(); }

    Base_UTF16String& operator+= (const Base_UTF16String& theOther) { myData += theOther.myData; return *this; }

    bool operator== (const Base_UTF16String& theOther) const noexcept { return myData == theOther.myData; }
    bool operator!= (const Base_UTF16String& theOther) const noexcept { return myData != theOther.myData; }
    //! Code-unit order.
    bool operator<  (const Base_UTF16String& theOther) const noexcept { return myData < theOther.myData; }

private:
    std::u16string myData;
};

inline Base_UTF16String operator+ (Base_UTF16String theLeft, const Base_UTF16String& theRight)
{
    theLeft += theRight;
    return theLeft;
}

//! Hash agreeing with Base_UTF16String::operator==.
struct MOVRICORE_EXPORT Base_UTF16StringHash
{
    std::size_t operator() (const Base_UTF16String& theString) const noexcept;
};

}

#endif
