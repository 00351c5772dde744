/*
 * Converts text between UTF-8, UTF-16 and OCCT's string types, holding it as UTF-16 units. Byte
 * input goes through a strict decoder that puts U+FFFD in place of malformed parts. UTF-16 input
 * is copied as it is, lone surrogates included; they become U+FFFD only when written out as UTF-8.
 * A null pointer leaves the string empty.
 */
#include <movri/core/Base_UTF16String.hxx>

#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>

#include <functional>

namespace movri {

namespace {

const char32_t THE_REPLACEMENT = 0xFFFD;

void AppendUTF16 (std::u16string& theTarget, char32_t theCode)
{
    if (theCode < 0x10000) {
        theTarget.push_back (static_cast<char16_t> (theCode));
    } else {
        // U+1F600 leaves 0xF600: the top ten bits, 0x3D, give 0xD83D and the low ten, 0x200, give
        // 0xDE00.
        theCode -= 0x10000;
        theTarget.push_back (static_cast<char16_t> (0xD800 + (theCode >> 10)));
        theTarget.push_back (static_cast<char16_t> (0xDC00 + (theCode & 0x3FF)));
    }
}

// Strict UTF-8 decoding: overlong forms, surrogates, values above U+10FFFF
// and truncated sequences each become one U+FFFD per maximal bad subpart.
std::u16string DecodeUTF8 (const char* theText, std::size_t theSize)
{
    std::u16string aResult;
    // One unit per byte is the upper bound: even a four-byte sequence makes only two units.
    aResult.reserve (theSize);
    const unsigned char* aByte = reinterpret_cast<const unsigned char*> (theText);
    std::size_t i = 0;
    while (i < theSize) {
        const unsigned char aLead = aByte[i];
        if (aLead < 0x80) {
            aResult.push_back (aLead);
            ++i;
            continue;
        }
        int aCount = 0;
        char32_t aCode = 0;
        // Range allowed for the next continuation byte; some leads narrow it, for the first one
        // only.
        unsigned char aLow = 0x80, aHigh = 0xBF;
        if (aLead >= 0xC2 && aLead <= 0xDF) {
            aCount = 1; aCode = aLead & 0x1F;
        } else if (aLead >= 0xE0 && aLead <= 0xEF) {
            aCount = 2; aCode = aLead & 0x0F;
            if (aLead == 0xE0) { aLow = 0xA0; }
            // After E0, a byte below A0 would be an overlong form; after ED, one above 9F would
            // make a surrogate.
            if (aLead == 0xED) { aHigh = 0x9F; }
        } else if (aLead >= 0xF0 && aLead <= 0xF4) {
            aCount = 3; aCode = aLead & 0x07;
            if (aLead == 0xF0) { aLow = 0x90; }
            // After F0, a byte below 90 would be overlong; after F4, one above 8F would pass
            // U+10FFFF.
            if (aLead == 0xF4) { aHigh = 0x8F; }
        } else {
            // Continuation bytes, C0, C1 and F5 upwards cannot start a sequence, so each is
            // replaced alone.
            AppendUTF16 (aResult, THE_REPLACEMENT);
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool isValid = true;
        for (int k = 0; k < aCount; ++k, ++j) {
            if (j >= theSize || aByte[j] < aLow || aByte[j] > aHigh) {
                isValid = false;
                break;
            }
            // Each byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            aCode = (aCode << 6) | (aByte[j] & 0x3F);
            aLow = 0x80;
            aHigh = 0xBF;
        }
        AppendUTF16 (aResult, isValid ? aCode : THE_REPLACEMENT);
        // A byte that broke the sequence is not consumed: E2 82 41 gives one U+FFFD, then 41 is
        // read again as a letter.
        i = j;
    }
    return aResult;
}

// Picks the shortest form for the code. Surrogates are not checked here; ToUTF8 replaces them
// before calling.
void AppendUTF8 (std::string& theTarget, char32_t theCode)
{
    if (theCode < 0x80) {
        theTarget.push_back (static_cast<char> (theCode));
    } else if (theCode < 0x800) {
        theTarget.push_back (static_cast<char> (0xC0 | (theCode >> 6)));
        theTarget.push_back (static_cast<char> (0x80 | (theCode & 0x3F)));
    } else if (theCode < 0x10000) {
        theTarget.push_back (static_cast<char> (0xE0 | (theCode >> 12)));
        theTarget.push_back (static_cast<char> (0x80 | ((theCode >> 6) & 0x3F)));
        theTarget.push_back (static_cast<char> (0x80 | (theCode & 0x3F)));
    } else {
        theTarget.push_back (static_cast<char> (0xF0 | (theCode >> 18)));
        theTarget.push_back (static_cast<char> (0x80 | ((theCode >> 12) & 0x3F)));
        theTarget.push_back (static_cast<char> (0x80 | ((theCode >> 6) & 0x3F)));
        theTarget.push_back (static_cast<char> (0x80 | (theCode & 0x3F)));
    }
}

std::size_t Length16 (const char16_t* theString)
{
    std::size_t aLength = 0;
    while (theString[aLength] != 0) {
        ++aLength;
    }
    return aLength;
}

}

Base_UTF16String::Base_UTF16String (const char* theUTF8)
{
    if (theUTF8) {
        myData = DecodeUTF8 (theUTF8, std::char_traits<char>::length (theUTF8));
    }
}

// The size comes from the string, so zeros inside the text are kept.
Base_UTF16String::Base_UTF16String (const std::string& theUTF8)
    : myData (DecodeUTF8 (theUTF8.data(), theUTF8.size()))
{}

Base_UTF16String::Base_UTF16String (const char16_t* theString)
{
    if (theString) {
        myData.assign (theString, Length16 (theString));
    }
}

Base_UTF16String::Base_UTF16String (const char16_t* theString, std::size_t theLength)
{
    // No terminator is looked for: theLength units must be readable, and zeros among them are
    // kept.
    if (theString) {
        myData.assign (theString, theLength);
    }
}

Base_UTF16String::Base_UTF16String (const TCollection_ExtendedString& theString)
{
    const Standard_ExtString aData = theString.ToExtString();
    if (aData) {
        myData.assign (aData, static_cast<std::size_t> (theString.Length()));
    }
}

Base_UTF16String::Base_UTF16String (const TCollection_AsciiString& theString)
{
    const Standard_CString aData = theString.ToCString();
    if (aData) {
        myData = DecodeUTF8 (aData, static_cast<std::size_t> (theString.Length()));
    }
}

std::string Base_UTF16String::ToUTF8() const
{
    std::string aResult;
    aResult.reserve (myData.size());
    const std::size_t aSize = myData.size();
    for (std::size_t i = 0; i < aSize; ++i) {
        const char32_t aUnit = myData[i];
        if (aUnit >= 0xD800 && aUnit <= 0xDBFF) {
            if (i + 1 < aSize && myData[i + 1] >= 0xDC00 && myData[i + 1] <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600.
                const char32_t aCode = 0x10000 + ((aUnit - 0xD800) << 10) + (myData[i + 1] - 0xDC00);
                AppendUTF8 (aResult, aCode);
                ++i;
            } else {
                AppendUTF8 (aResult, THE_REPLACEMENT);
            }
        } else if (aUnit >= 0xDC00 && aUnit <= 0xDFFF) {
            AppendUTF8 (aResult, THE_REPLACEMENT);
        } else {
            AppendUTF8 (aResult, aUnit);
        }
    }
    return aResult;
}

TCollection_ExtendedString Base_UTF16String::ToExtendedString() const
{
    if (myData.empty()) {
        return TCollection_ExtendedString();
    }
    // Filled unit by unit so that the length is exactly ours.
    TCollection_ExtendedString aResult (static_cast<Standard_Integer> (myData.size()), u' ');
    for (std::size_t i = 0; i < myData.size(); ++i) {
        // OCCT strings count their characters from 1.
        aResult.SetValue (static_cast<Standard_Integer> (i + 1), myData[i]);
    }
    return aResult;
}

TCollection_AsciiString Base_UTF16String::ToAsciiString() const
{
    const std::string anUTF8 = ToUTF8();
    // Passed as a C string, so the result ends at the first zero in the text.
    return TCollection_AsciiString (anUTF8.c_str());
}

std::size_t Base_UTF16StringHash::operator() (const Base_UTF16String& theString) const noexcept
{
    return std::hash<std::u16string>() (theString.Str());
}

}
