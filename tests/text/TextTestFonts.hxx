#ifndef _movri_test_TextTestFonts_HeaderFile
#define _movri_test_TextTestFonts_HeaderFile

// The font files the text tests load: the library's embedded fonts (written
// out by the resource manager) and one system font with characters outside
// the Basic Multilingual Plane.

#include <movri/ModelPrs_ResourceManager.hxx>

#include <movri/core/Base_UTF16String.hxx>

namespace movri {
namespace test {

//! Bitstream Vera Sans: TrueType, quadratic outlines.
inline Base_UTF16String RegularFontPath()
{
    return internal::ModelPrs_ResourceManager::Instance().Path ("fonts/font.ttf");
}

//! Inconsolata: CFF, cubic outlines.
inline Base_UTF16String PMIFontPath()
{
    return internal::ModelPrs_ResourceManager::Instance().Path ("fonts/font_PMI.ttf");
}

//! DejaVu Sans (fonts-dejavu-core) has U+1D538, MATHEMATICAL DOUBLE-STRUCK CAPITAL A.
inline Base_UTF16String AstralFontPath()
{
    return Base_UTF16String ("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
}

}
}

#endif
