#ifndef _Base_Uuid_HeaderFile
#define _Base_Uuid_HeaderFile

#include <movri/core/Base_Macro.hxx>
#include <movri/core/Base_UTF16String.hxx>

#include <array>
#include <cstdint>

namespace movri {

//! A 128-bit identifier. The default value is the nil UUID (all zero).
class MOVRICORE_EXPORT Base_Uuid
{
public:
    Base_Uuid() noexcept : myBytes() {}

    //! A new random (version 4) UUID.
    static Base_Uuid CreateRandom();

    //! Lower-case 8-4-4-4-12 hexadecimal form.
    Base_UTF16String ToString() const;

    bool IsNull() const noexcept;
    const std::array<std::uint8_t, 16>& Bytes() const noexcept { return myBytes; }

    bool operator== (const Base_Uuid& theOther) const noexcept { return myBytes == theOther.myBytes; }
    bool operator!= (const Base_Uuid& theOther) const noexcept { return myBytes != theOther.myBytes; }
    bool operator<  (const Base_Uuid& theOther) const noexcept { return myBytes < theOther.myBytes; }

private:
    std::array<std::uint8_t, 16> myBytes;
};

}

#endif
