/*
 * Turns the command line into a RenderOptions and tells the caller whether to run, to stop after
 * the help text or to stop on a bad argument. ParseRenderArguments walks argv once, hands sizes,
 * colours and model names to the small parsers above it, and checks what depends on several
 * options only after the walk. Everything is gathered in a local RenderOptions that is copied to
 * the caller's on success alone, so a refused command line or a help request leaves the caller's
 * options as they were. The text parsers hold to the same rule and write their results only for
 * good input.
 */
#include "RenderOptions.hxx"

#include "RenderImageWriter.hxx"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <ostream>

using namespace movri;

namespace {

const char* const THE_NAME = "render";

// Takes exactly six hexadecimal digits and yields an opaque colour: "FF8000" becomes 255/255,
// 128/255 and 0/255, about (1, 0.502, 0). theColor stays unchanged when false is returned.
bool ParseColor (const std::string& theText, ModelData_Color& theColor)
{
    // The digits are checked first because strtoul alone would also accept leading blanks, a sign
    // or an "0x" prefix. The cast is needed since isxdigit is undefined for negative char values.
    if (theText.size() != 6
        || !std::all_of (theText.begin(), theText.end(), [] (char c) { return std::isxdigit (static_cast<unsigned char> (c)) != 0; })) {
        return false;
    }
    const unsigned long aValue = std::strtoul (theText.c_str(), nullptr, 16);
    theColor = ModelData_Color (((aValue >> 16) & 0xFF) / 255.f, ((aValue >> 8) & 0xFF) / 255.f, (aValue & 0xFF) / 255.f, 1.f);
    return true;
}

//! Decimal digits a side may have; whether it fits is told once the view
//! knows the OpenGL implementation's limit (see RenderSizeError).
constexpr std::size_t THE_SIDE_DIGITS = 6;

// A side of 0 counts as Good here, as only the form of the text is judged. theSide is written for
// Good alone.
ImageSizeText ParseSide (const std::string& theText, unsigned int& theSide)
{
    if (!IsDecimalDigits (theText)) {
        return ImageSizeText::Malformed;
    }
    // The length is tested before converting, so the value is at most 999999 and the cast loses
    // nothing. Leading zeros count as digits: "0000640" has seven and is TooLarge.
    if (theText.size() > THE_SIDE_DIGITS) {
        return ImageSizeText::TooLarge;
    }
    theSide = static_cast<unsigned int> (std::strtoul (theText.c_str(), nullptr, 10));
    return ImageSizeText::Good;
}

}

bool IsDecimalDigits (const std::string& theText)
{
    // The emptiness test is needed because all_of is true for an empty range.
    return !theText.empty() && std::all_of (theText.begin(), theText.end(), [] (char c) { return c >= '0' && c <= '9'; });
}

// Splits at the first lowercase 'x', so "640x480" gives 640 and 480, while in "1x2x3" the height
// text is "2x3" and the whole is Malformed.
ImageSizeText ParseImageSize (const std::string& theText, unsigned int& theWidth, unsigned int& theHeight)
{
    const std::size_t anX = theText.find ('x');
    if (anX == std::string::npos) {
        return ImageSizeText::Malformed;
    }
    unsigned int aWidth = 0, aHeight = 0;
    const ImageSizeText aSides[2] = { ParseSide (theText.substr (0, anX), aWidth), ParseSide (theText.substr (anX + 1), aHeight) };
    // Malformed is looked for on both sides before TooLarge, so "1234567xabc" is reported as
    // Malformed although its width is too long.
    for (const ImageSizeText aSide : { ImageSizeText::Malformed, ImageSizeText::TooLarge }) {
        if (aSides[0] == aSide || aSides[1] == aSide) {
            return aSide;
        }
    }
    theWidth = aWidth;
    theHeight = aHeight;
    return ImageSizeText::Good;
}

void PrintRenderUsage (std::ostream& theStream)
{
    // The option words and defaults are spelled out by hand here, so a change to the parser's
    // tables or to the option defaults has to be repeated in this text.
    theStream << "usage: render [--size WxH] [--view iso|front|back|top|bottom|left|right]\n"
                 "              [--mode shaded|edges|wireframe] [--background RRGGBB[,RRGGBB]]\n"
                 "              [--out out.png] [--demo assembly|drawing] [--] [model.brep|model.rle|model.stl]\n"
                 "Renders the model file (or, without one, a built-in demo) to an image file.\n"
                 "  --size        image size in pixels (default 1280x960; each side 1 to the\n"
                 "                OpenGL implementation's limit)\n"
                 "  --view        standard view (default iso)\n"
                 "  --mode        display mode (default edges: shaded with the boundary edges of\n"
                 "                B-rep faces and the feature edges of meshes)\n"
                 "  --background  one colour, or top and bottom colours of a gradient\n"
                 "  --out         the image file (default render.png), by its extension PNG, JPEG,\n"
                 "                BMP, GIF, TIFF, PPM, PGM, TGA, WebP, EXR or JPEG 2000\n"
                 "  --demo        without a model file: the demo assembly (default) or a drawing\n"
                 "                sheet with curves, a hatched section, dimensions and a text,\n"
                 "                seen from the top unless --view is given\n"
                 "  --help, -h    this text\n"
                 "  --            the next argument is the model file, even one starting with \"-\"\n"
                 "Exit status: 0 when the image was written, 1 when the model cannot be read, has\n"
                 "nothing to draw, memory runs out or rendering fails, 2 for bad arguments.\n";
}

// Returns an empty string when the name is acceptable. An empty name is refused first, which lets
// callers use an empty Model to mean that none was given yet.
std::string ModelArgumentError (const std::string& thePath, bool theIsFirst)
{
    if (thePath.empty()) {
        return "the model file name is empty";
    }
    return theIsFirst ? std::string() : "more than one model file given";
}

RenderArguments ParseRenderArguments (int argc, const char* const* argv, RenderOptions& theOptions,
                                      std::ostream& theOutput, std::ostream& theErrors)
{
    static const std::map<std::string, ModelPrs_CameraPositionType> THE_VIEWS = {
        { "iso", ModelPrs_CMT_Default }, { "front", ModelPrs_CMT_Front }, { "back", ModelPrs_CMT_Back },
        { "top", ModelPrs_CMT_Top }, { "bottom", ModelPrs_CMT_Bottom }, { "left", ModelPrs_CMT_Left },
        { "right", ModelPrs_CMT_Right } };
    static const std::map<std::string, ModelPrs_DisplayMode> THE_MODES = {
        { "shaded", ModelPrs_DM_Shaded }, { "edges", ModelPrs_DM_ShadedWithBoundaries },
        { "wireframe", ModelPrs_DM_Wireframe } };
    RenderOptions anOptions;
    bool isHelp = false, isViewGiven = false, isDemoGiven = false, isModelOnly = false;
    auto AddModel = [&anOptions, &theErrors] (const std::string& thePath) {
        const std::string anError = ModelArgumentError (thePath, anOptions.Model.empty());
        if (!anError.empty()) {
            theErrors << THE_NAME << ": " << anError << "\n";
            return false;
        }
        anOptions.Model = thePath;
        return true;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string anArg = argv[i];
        // An option that is last on the line has no value, matches none of the value branches and
        // ends in the "unknown or incomplete option" message.
        const bool hasValue = i + 1 < argc;
        // Tested before the options, so after "--" even "--help" or a second "--" is taken as a
        // model name.
        if (isModelOnly) {
            if (!AddModel (anArg)) {
                return RenderArguments::Bad;
            }
        } else if (anArg == "--help" || anArg == "-h") {
            // Only noted, as parsing goes on: a bad argument elsewhere on the line still gives Bad
            // instead of the help text.
            isHelp = true;
        } else if (anArg == "--") {
            isModelOnly = true;
        } else if (anArg == "--size" && hasValue) {
            // The increment consumes the value, so argv[i] in the messages below is the value and
            // not the option.
            switch (ParseImageSize (argv[++i], anOptions.Width, anOptions.Height)) {
                case ImageSizeText::Good:
                    break;
                case ImageSizeText::Malformed:
                    theErrors << THE_NAME << ": --size wants WxH in whole pixels, got \"" << argv[i] << "\"\n";
                    return RenderArguments::Bad;
                case ImageSizeText::TooLarge:
                    theErrors << THE_NAME << ": --size \"" << argv[i] << "\" is beyond the limit of " << THE_MAX_IMAGE_SIDE
                              << " pixels per side\n";
                    return RenderArguments::Bad;
            }
        } else if (anArg == "--view" && hasValue) {
            const auto anIt = THE_VIEWS.find (argv[++i]);
            if (anIt == THE_VIEWS.end()) {
                theErrors << THE_NAME << ": unknown view \"" << argv[i] << "\"\n";
                return RenderArguments::Bad;
            }
            anOptions.View = anIt->second;
            isViewGiven = true;
        } else if (anArg == "--mode" && hasValue) {
            const auto anIt = THE_MODES.find (argv[++i]);
            if (anIt == THE_MODES.end()) {
                theErrors << THE_NAME << ": unknown display mode \"" << argv[i] << "\"\n";
                return RenderArguments::Bad;
            }
            anOptions.Mode = anIt->second;
        } else if (anArg == "--background" && hasValue) {
            const std::string aValue = argv[++i];
            const std::size_t aComma = aValue.find (',');
            // Without a comma aComma is npos and substr yields the whole text, which then serves
            // for both colours. "FF0000," leaves an empty bottom colour, which ParseColor refuses.
            const std::string aTop = aValue.substr (0, aComma);
            const std::string aBottom = aComma == std::string::npos ? aTop : aValue.substr (aComma + 1);
            if (!ParseColor (aTop, anOptions.Top) || !ParseColor (aBottom, anOptions.Bottom)) {
                theErrors << THE_NAME << ": --background wants RRGGBB or RRGGBB,RRGGBB, got \"" << aValue << "\"\n";
                return RenderArguments::Bad;
            }
            anOptions.HasBackground = true;
        } else if (anArg == "--out" && hasValue) {
            anOptions.Out = argv[++i];
        } else if (anArg == "--demo" && hasValue) {
            const std::string aDemo = argv[++i];
            if (aDemo != "assembly" && aDemo != "drawing") {
                theErrors << THE_NAME << ": unknown demo \"" << aDemo << "\"\n";
                return RenderArguments::Bad;
            }
            anOptions.Demo = aDemo == "drawing" ? RenderDemo::Drawing : RenderDemo::Assembly;
            isDemoGiven = true;
        } else if (!anArg.empty() && anArg[0] == '-') {
            theErrors << THE_NAME << ": unknown or incomplete option \"" << anArg << "\"\n";
            return RenderArguments::Bad;
        } else if (!AddModel (anArg)) {
            return RenderArguments::Bad;
        }
    }
    // Checked after the loop so that --demo and the model file may come in either order.
    if (isDemoGiven && !anOptions.Model.empty()) {
        theErrors << THE_NAME << ": --demo draws without a model file, got \"" << anOptions.Model << "\"\n";
        return RenderArguments::Bad;
    }
    // isViewGiven tells an explicit "--view iso" from the untouched default, so the drawing is
    // turned to the top view only when no view was asked for.
    if (anOptions.Demo == RenderDemo::Drawing && !isViewGiven) {
        anOptions.View = ModelPrs_CMT_Top;
    }
    if (anOptions.Out.empty()) {
        theErrors << THE_NAME << ": --out wants a file name\n";
        return RenderArguments::Bad;
    }
    const std::string aFormatError = ImageFormatError ("--out", anOptions.Out);
    if (!aFormatError.empty()) {
        theErrors << THE_NAME << ": " << aFormatError << "\n";
        return RenderArguments::Bad;
    }
    if (isHelp) {
        PrintRenderUsage (theOutput);
        return RenderArguments::Help;
    }
    theOptions = anOptions;
    return RenderArguments::Run;
}
