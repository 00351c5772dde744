/*
 * Offers one shared cache of text shape factories and turns the model's text justification into
 * the pair of horizontal and vertical alignments that OCCT's text formatter takes. Instance()
 * creates the shared object, and with it the cache, on first use; font requests go straight to
 * that cache. The alignment conversion is a plain table lookup that uses no object state.
 */
#include <movri/TextAlgo_Text.hxx>

#include <movri/TextAlgo_TextShapeFactoryCache.hxx>

namespace movri {
namespace internal {

namespace {

static_assert (Graphic3d_HTA_LEFT == 0 && Graphic3d_HTA_CENTER == 1 && Graphic3d_HTA_RIGHT == 2,
               "horizontal alignment values");
static_assert (Graphic3d_VTA_BOTTOM == 0 && Graphic3d_VTA_CENTER == 1 && Graphic3d_VTA_TOP == 2,
               "vertical alignment values");

//! Alignment of each justification, row by row from the top of the 3 x 3 grid.
constexpr TextAlgo_Text::Alignment Alignments[] = {
    { Graphic3d_HTA_LEFT,   Graphic3d_VTA_TOP },    // 0 top left
    { Graphic3d_HTA_CENTER, Graphic3d_VTA_TOP },    // 1 top centre
    { Graphic3d_HTA_RIGHT,  Graphic3d_VTA_TOP },    // 2 top right
    { Graphic3d_HTA_LEFT,   Graphic3d_VTA_CENTER }, // 3 middle left
    { Graphic3d_HTA_CENTER, Graphic3d_VTA_CENTER }, // 4 middle centre
    { Graphic3d_HTA_RIGHT,  Graphic3d_VTA_CENTER }, // 5 middle right
    { Graphic3d_HTA_LEFT,   Graphic3d_VTA_BOTTOM }, // 6 bottom left
    { Graphic3d_HTA_CENTER, Graphic3d_VTA_BOTTOM }, // 7 bottom centre
    { Graphic3d_HTA_RIGHT,  Graphic3d_VTA_BOTTOM }  // 8 bottom right
};

}

TextAlgo_Text::TextAlgo_Text()
    : myCache (std::make_shared<TextAlgo_TextShapeFactoryCache>())
{
}

TextAlgo_Text& TextAlgo_Text::Instance()
{
    static TextAlgo_Text anInstance;
    return anInstance;
}

std::shared_ptr<TextAlgo_TextShapeFactory> TextAlgo_Text::TextShapeFactory (const Font_FontProperties& theProperties)
{
    // The result is null when the cache can get no glyph maker for these properties.
    return myCache->FindOrCreateFactory (theProperties);
}

TextAlgo_Text::Alignment TextAlgo_Text::ConvertAlignment (ModelData_TextProperties::JustificationType theJustification) noexcept
{
    const int anIndex = static_cast<int> (theJustification);
    // The range check keeps the index inside the nine entries: 4 gives centre and centre, while -1
    // or 9 gives the TopLeft entry.
    if (anIndex < 0 || anIndex >= static_cast<int> (sizeof (Alignments) / sizeof (Alignments[0]))) {
        return Alignments[ModelData_TextProperties::TopLeft];
    }
    return Alignments[anIndex];
}

}
}
