/*
 * Stores a font's size, name, aspect and strict level, and lets an aspect or level in only after a
 * range check. The constructor and the two setters share the same two checks, which throw
 * Base_Exception for a number outside the enumeration, while size and name are stored as given.
 * The enumerators are tied at compile time to OCCT's own, so a value that has passed can be cast
 * straight to the OCCT type.
 */
#include <movri/Font_FontProperties.hxx>

#include <movri/core/Base_Exception.hxx>

#include <Font_FontAspect.hxx>
#include <Font_StrictLevel.hxx>

#include <string>

namespace movri {
namespace internal {

// A renumbering on either side stops the build here instead of silently selecting another aspect
// or level at run time.
static_assert (Font_FontProperties::Font_FA_Regular    == static_cast<int> (Font_FontAspect_Regular),    "aspect value");
static_assert (Font_FontProperties::Font_FA_Bold       == static_cast<int> (Font_FontAspect_Bold),       "aspect value");
static_assert (Font_FontProperties::Font_FA_Italic     == static_cast<int> (Font_FontAspect_Italic),     "aspect value");
static_assert (Font_FontProperties::Font_FA_BoldItalic == static_cast<int> (Font_FontAspect_BoldItalic), "aspect value");
static_assert (Font_FontProperties::Font_FSL_Strict  == static_cast<int> (Font_StrictLevel_Strict),  "strict level value");
static_assert (Font_FontProperties::Font_FSL_Aliases == static_cast<int> (Font_StrictLevel_Aliases), "strict level value");
static_assert (Font_FontProperties::Font_FSL_Any     == static_cast<int> (Font_StrictLevel_Any),     "strict level value");

namespace {

void CheckAspect (Font_FontProperties::FontAspect theAspect)
{
    // A cast can put any integer into the enumeration. The test accepts everything between the two
    // ends, so the enumerators must stay contiguous, with Regular lowest and BoldItalic highest.
    if (theAspect < Font_FontProperties::Font_FA_Regular || theAspect > Font_FontProperties::Font_FA_BoldItalic) {
        throw Base_Exception ("Font_FontProperties: unknown font aspect " + std::to_string (static_cast<int> (theAspect)));
    }
}

void CheckStrictLevel (Font_FontProperties::FontStrictLevel theLevel)
{
    if (theLevel < Font_FontProperties::Font_FSL_Strict || theLevel > Font_FontProperties::Font_FSL_Any) {
        throw Base_Exception ("Font_FontProperties: unknown strict level " + std::to_string (static_cast<int> (theLevel)));
    }
}

}

Font_FontProperties::Font_FontProperties (double theSize, const Base_UTF16String& theName,
                                          FontAspect theAspect, FontStrictLevel theStrictLevel)
    : mySize (theSize), myName (theName), myAspect (theAspect), myStrictLevel (theStrictLevel)
{
    CheckAspect (theAspect);
    CheckStrictLevel (theStrictLevel);
}

Base_UTF16String Font_FontProperties::DefaultFontName()
{
    return Base_UTF16String (u"Inconsolata LGC");
}

void Font_FontProperties::SetAspect (FontAspect theAspect)
{
    // Checked before the assignment, so a throw leaves the old aspect in place.
    CheckAspect (theAspect);
    myAspect = theAspect;
}

void Font_FontProperties::SetStrictLevel (FontStrictLevel theStrictLevel)
{
    CheckStrictLevel (theStrictLevel);
    myStrictLevel = theStrictLevel;
}

}
}
