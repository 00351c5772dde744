/*
 * Checks the conversions between UTF-8, UTF-16 and OCCT strings, and the comparison and hashing
 * built on them. One table of matching UTF-8 and UTF-16 texts drives both the plain round trip and
 * the OCCT round trip, so a new row is tested in both. Malformed input in either encoding must
 * turn into U+FFFD instead of failing, and null pointers must give empty strings.
 */
#include <movri/core/Base_String.hxx>
#include <movri/core/Base_UTF16String.hxx>

#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

using namespace movri;

namespace {

struct RoundTripCase
{
    const char*    UTF8;
    std::u16string UTF16;
};

// The rows cover every UTF-8 sequence length and the borders between them. Literals such as "\x80"
// "b" must stay split, since a hex escape swallows all hex digits that follow and b is one.
const RoundTripCase THE_ROUND_TRIPS[] = {
    { "",                                   u"" },
    { "ModelPrs_StandardFont",              u"ModelPrs_StandardFont" },
    { "\xC3\xA9t\xC3\xA9",                  u"\u00e9t\u00e9" },             // two-byte
    { "\xE2\x82\xAC 5",                     u"\u20ac 5" },                  // three-byte
    { "\xEF\xBF\xBF",                       u"\uffff" },                    // last BMP value
    { "\xF0\x9F\x98\x80",                   u"\U0001F600" },                // surrogate pair
    { "\xF0\x90\x80\x80",                   u"\U00010000" },                // first supplementary
    { "\xF4\x8F\xBF\xBF",                   u"\U0010FFFF" },                // last code point
    { "a\xF0\x9F\x98\x80" "b\xE2\x82\xAC",  u"a\U0001F600b\u20ac" },
};

}

TEST (Base_UTF16String, RoundTripsThroughUTF8)
{
    for (const RoundTripCase& aCase : THE_ROUND_TRIPS) {
        const Base_UTF16String aFromUTF8 (aCase.UTF8);
        EXPECT_EQ (aFromUTF8.Str(), aCase.UTF16) << aCase.UTF8;
        // Length counts UTF-16 units and not characters, so U+1F600 has length 2.
        EXPECT_EQ (aFromUTF8.Length(), aCase.UTF16.size());
        EXPECT_EQ (aFromUTF8.IsEmpty(), aCase.UTF16.empty());
        // Starts from the table's UTF-16 and not from aFromUTF8, so a decoding error cannot be
        // cancelled by a matching encoding error.
        EXPECT_EQ (Base_UTF16String (aCase.UTF16.c_str()).ToUTF8(), aCase.UTF8);
    }
}

TEST (Base_UTF16String, SupplementaryCharacterIsOneSurrogatePair)
{
    const Base_UTF16String aString ("\xF0\x9F\x98\x80");
    ASSERT_EQ (aString.Length(), 2u);
    // 0x1F600 - 0x10000 = 0xF600. Its upper ten bits, 0x3D, give 0xD800 + 0x3D = 0xD83D, and its
    // lower ten, 0x200, give 0xDC00 + 0x200 = 0xDE00.
    EXPECT_EQ (aString.Data()[0], 0xD83D);
    EXPECT_EQ (aString.Data()[1], 0xDE00);
}

TEST (Base_UTF16String, MalformedUTF8BecomesReplacementCharacters)
{
    // Holds std::string and not a bare pointer, because the row with the embedded NUL needs an
    // explicit length of 3.
    struct BadCase { std::string UTF8; std::u16string Expected; };
    // A truncated but so far valid sequence gives one U+FFFD for all its bytes: E2 82 becomes one.
    // Where the second byte is already impossible, each byte gives its own: E0 must be followed by
    // A0 to BF, so E0 80 AF becomes three.
    const BadCase aCases[] = {
        { "\xFF",                     u"\ufffd" },                 // never valid
        { "a\x80" "b",                u"a\ufffdb" },               // lone continuation
        { "\xC0\xAF",                 u"\ufffd\ufffd" },           // overlong '/'
        { "\xE0\x80\xAF",             u"\ufffd\ufffd\ufffd" },     // overlong three-byte
        { "\xED\xA0\x80",             u"\ufffd\ufffd\ufffd" },     // encoded surrogate
        { "\xF4\x90\x80\x80",         u"\ufffd\ufffd\ufffd\ufffd" }, // above U+10FFFF
        { "\xE2\x82",                 u"\ufffd" },                 // truncated at end
        { "\xE2\x82x",                u"\ufffdx" },                // truncated in the middle
        { "\xF0\x9F\x98",             u"\ufffd" },
        { std::string ("a\0b", 3),    std::u16string (u"a\0b", 3) }, // embedded NUL kept
    };
    for (const BadCase& aCase : aCases) {
        const Base_UTF16String aString (aCase.UTF8);
        EXPECT_EQ (aString.Str(), aCase.Expected) << "input of " << aCase.UTF8.size() << " bytes";
    }
}

TEST (Base_UTF16String, LoneSurrogatesBecomeReplacementInUTF8)
{
    const char16_t aHighAlone[] = { u'a', 0xD83D, u'b', 0 };
    const char16_t aLowAlone[]  = { 0xDE00, 0 };
    const char16_t aHighAtEnd[] = { u'x', 0xD83D, 0 };
    // EF BF BD is U+FFFD in UTF-8. The b after the lone high surrogate must survive and not be
    // consumed as its missing half.
    EXPECT_EQ (Base_UTF16String (aHighAlone).ToUTF8(), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ (Base_UTF16String (aLowAlone).ToUTF8(), "\xEF\xBF\xBD");
    EXPECT_EQ (Base_UTF16String (aHighAtEnd).ToUTF8(), "x\xEF\xBF\xBD");
}

TEST (Base_UTF16String, NullPointersGiveEmptyStrings)
{
    // The casts choose the overload, as a bare nullptr would fit more than one constructor.
    EXPECT_TRUE (Base_UTF16String (static_cast<const char*> (nullptr)).IsEmpty());
    EXPECT_TRUE (Base_UTF16String (static_cast<const char16_t*> (nullptr)).IsEmpty());
    // A length of 5 must not cause a read when the pointer is null.
    EXPECT_TRUE (Base_UTF16String (static_cast<const char16_t*> (nullptr), 5).IsEmpty());
    EXPECT_TRUE (Base_String (static_cast<const char*> (nullptr)).IsEmpty());
    EXPECT_STREQ (reinterpret_cast<const char*> (Base_String().Data()), "");
    // Data() of an empty string still points to a terminator, so callers can use it without a null
    // check.
    EXPECT_EQ (Base_UTF16String().Data()[0], 0);
}

TEST (Base_UTF16String, ConvertsToAndFromOCCTStrings)
{
    for (const RoundTripCase& aCase : THE_ROUND_TRIPS) {
        const Base_UTF16String aString (aCase.UTF8);

        const TCollection_ExtendedString anExtended = aString.ToExtendedString();
        // OCCT also counts UTF-16 units here. ASSERT stops the test on a mismatch, since the loop
        // below uses this length to index the table's text.
        ASSERT_EQ (anExtended.Length(), static_cast<int> (aCase.UTF16.size())) << aCase.UTF8;
        for (int i = 1; i <= anExtended.Length(); ++i) {
            // OCCT strings are indexed from 1 and the standard string from 0.
            EXPECT_EQ (anExtended.Value (i), aCase.UTF16[i - 1]);
        }
        EXPECT_EQ (Base_UTF16String (anExtended), aString);

        const TCollection_AsciiString anAscii = aString.ToAsciiString();
        // The OCCT ASCII string carries the UTF-8 bytes unchanged.
        EXPECT_STREQ (anAscii.ToCString(), aCase.UTF8);
        EXPECT_EQ (Base_UTF16String (anAscii), aString);
    }
    // OCCT's own UTF-8 decoding agrees with ours.
    const TCollection_ExtendedString anOCCT ("\xF0\x9F\x98\x80 \xE2\x82\xAC", Standard_True);
    // Standard_True makes OCCT decode the bytes as UTF-8 instead of widening each one to a
    // character.
    EXPECT_EQ (Base_UTF16String (anOCCT), Base_UTF16String ("\xF0\x9F\x98\x80 \xE2\x82\xAC"));
}

TEST (Base_UTF16String, EqualityOrderAndHashAgree)
{
    const Base_UTF16String anA ("abc");
    const Base_UTF16String anA2 (u"abc");
    const Base_UTF16String aB ("abd");
    EXPECT_EQ (anA, anA2);
    EXPECT_NE (anA, aB);
    EXPECT_TRUE (anA < aB);
    EXPECT_FALSE (aB < anA);
    // Equal strings must have equal hashes, or the set below would keep both copies of abc.
    EXPECT_EQ (Base_UTF16StringHash() (anA), Base_UTF16StringHash() (anA2));
    EXPECT_EQ (anA + Base_UTF16String (u"d"), Base_UTF16String ("abcd"));

    std::unordered_set<Base_UTF16String, Base_UTF16StringHash> aSet { anA, anA2, aB, Base_UTF16String() };
    // Four strings go in, but anA and anA2 are equal, so three remain.
    EXPECT_EQ (aSet.size(), 3u);
}

TEST (Base_String, ConvertsBetweenUTF8AndUTF16)
{
    const Base_String aString ("\xE2\x82\xAC \xF0\x9F\x98\x80");
    EXPECT_EQ (aString.ToUTF16(), Base_UTF16String (u"\u20ac \U0001F600"));
    EXPECT_EQ (Base_String (aString.ToUTF16()), aString);
    // Base_String counts bytes: 3 for the euro sign, 1 for the space and 4 for the emoji.
    EXPECT_EQ (aString.Length(), 8u);
    EXPECT_EQ (Base_StringHash() (aString), Base_StringHash() (Base_String (aString.Str())));
    EXPECT_TRUE (Base_String ("a") < Base_String ("b"));
}
