/*
 * Checks that random identifiers have the version 4 text form and do not repeat, and that a
 * default one is nil.
 */
#include <movri/core/Base_Uuid.hxx>

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace movri;

namespace {

//! 8-4-4-4-12 lower-case hex digits, version 4, RFC 4122 variant.
bool IsVersion4Form (const std::string& theText)
{
    // Must come first, as the fixed positions used below need all 36 characters.
    if (theText.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < theText.size(); ++i) {
        const char aChar = theText[i];
        const bool isDash = i == 8 || i == 13 || i == 18 || i == 23;
        // Fails both for a dash that is missing from its place and for one anywhere else.
        if (isDash != (aChar == '-')) {
            return false;
        }
        if (!isDash && !((aChar >= '0' && aChar <= '9') || (aChar >= 'a' && aChar <= 'f'))) {
            return false;
        }
    }
    // Position 14 holds the version digit. Position 19 starts the fourth group, where the variant
    // bits 10xx allow only 8, 9, a and b.
    return theText[14] == '4' && std::string ("89ab").find (theText[19]) != std::string::npos;
}

}

TEST (Base_Uuid, RandomUuidsAreVersion4AndDistinct)
{
    std::set<std::string> aSeen;
    for (int i = 0; i < 1000; ++i) {
        const Base_Uuid aUuid = Base_Uuid::CreateRandom();
        EXPECT_FALSE (aUuid.IsNull());
        const std::string aText = aUuid.ToString().ToUTF8();
        EXPECT_TRUE (IsVersion4Form (aText)) << aText;
        aSeen.insert (aText);
    }
    // The set drops duplicates, so a full 1000 means that no text came twice.
    EXPECT_EQ (aSeen.size(), 1000u);
}

TEST (Base_Uuid, DefaultIsNil)
{
    const Base_Uuid aNil;
    EXPECT_TRUE (aNil.IsNull());
    EXPECT_EQ (aNil.ToString().ToUTF8(), "00000000-0000-0000-0000-000000000000");
    EXPECT_NE (aNil, Base_Uuid::CreateRandom());
}
