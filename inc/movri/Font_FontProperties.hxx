#ifndef _Font_FontProperties_HeaderFile
#define _Font_FontProperties_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/Base_UTF16String.hxx>

namespace movri {
namespace internal {

//! A font request of the text toolkit: size in model units (the height a text
//! is laid out for), family name handed to OCCT's font lookup, aspect and
//! strict level (both passed to OCCT unchanged). A value type; the key of the
//! text-shape factory cache. Default: 12.0, "Inconsolata LGC", regular, any.
class MOVRIVIEW_EXPORT Font_FontProperties
{
public:
    //! OCCT's Font_FontAspect values.
    enum FontAspect : int
    {
        Font_FA_Regular    = 0,
        Font_FA_Bold       = 1,
        Font_FA_Italic     = 2,
        Font_FA_BoldItalic = 3
    };

    //! OCCT's Font_StrictLevel values: how far the lookup may stray from the name.
    enum FontStrictLevel : int
    {
        Font_FSL_Strict  = 0, //!< the family itself only
        Font_FSL_Aliases = 1, //!< the family or one of its aliases
        Font_FSL_Any     = 2  //!< any font, falling back to a default one
    };

    static constexpr double DefaultSize = 12.0;

    //! Throws Base_Exception for an aspect or strict level outside the enumerations
    //! (OCCT indexes tables with them).
    Font_FontProperties (double                  theSize        = DefaultSize,
                         const Base_UTF16String& theName        = DefaultFontName(),
                         FontAspect              theAspect      = Font_FA_Regular,
                         FontStrictLevel         theStrictLevel = Font_FSL_Any);

    //! "Inconsolata LGC".
    static Base_UTF16String DefaultFontName();

    double                  Size() const noexcept        { return mySize; }
    const Base_UTF16String& Name() const noexcept        { return myName; }
    FontAspect              Aspect() const noexcept      { return myAspect; }
    FontStrictLevel         StrictLevel() const noexcept { return myStrictLevel; }

    void SetSize (double theSize) noexcept                { mySize = theSize; }
    void SetName (const Base_UTF16String& theName)        { myName = theName; }
    //! Throws Base_Exception for a value outside the enumeration.
    void SetAspect (FontAspect theAspect);
    //! Throws Base_Exception for a value outside the enumeration.
    void SetStrictLevel (FontStrictLevel theStrictLevel);

private:
    double           mySize;
    Base_UTF16String myName;
    FontAspect       myAspect;
    FontStrictLevel  myStrictLevel;
};

}
}

#endif
