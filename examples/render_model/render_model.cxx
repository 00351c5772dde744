// render_model: renders a model to a PNG file off screen.
//
//   render_model [--size WxH] [--view iso|front|back|top|bottom|left|right]
//                [--mode shaded|edges|wireframe] [--background RRGGBB[,RRGGBB]]
//                [--out out.png] [model.brep|model.stl]
//
// Without a model file it renders a demo assembly built in code. Needs an X
// server (run under xvfb-run on a machine without one). Progress goes to stderr.

#include "DemoAssembly.hxx"

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_DisplayMode.hxx>
#include <movri/ModelPrs_OffscreenViewPort.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_BRepReader.hxx>
#include <movri/core/ModelData_RepresentationMask.hxx>
#include <movri/core/ModelData_STLReader.hxx>

#if __has_include(<movri/ModelPrs_SceneNodeFactory.hxx>)
#include <movri/ModelPrs_SceneNodeFactory.hxx>
// Main compiles its scene and image part only with this macro. Without the header the program
// still builds, reads the model, says that the factory is missing and returns 1.
#define RENDER_MODEL_HAS_NODE_FACTORY 1
#endif

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

using namespace movri;

namespace {

// Filled by ParseArguments and read by main. The initial values are the defaults for options that
// are not given.
struct Options
{
    unsigned int Width = 1280, Height = 960;
    ModelPrs_CameraPositionType View = ModelPrs_CMT_Default;
    ModelPrs_DisplayMode Mode = ModelPrs_DM_ShadedWithBoundaries;
    std::string Out = "render_model.png";
    // Empty means the demo assembly. ParseArguments also tells by it whether a model file was
    // already given.
    std::string Model;
    // Top and Bottom count only when this is true; otherwise main leaves the view port's
    // background as it is.
    bool HasBackground = false;
    ModelData_Color Top, Bottom;
};

// The stream is a parameter because --help prints to the standard output, while main prints to the
// error stream after a bad argument.
void Usage (std::ostream& theStream)
{
    theStream << "usage: render_model [--size WxH] [--view iso|front|back|top|bottom|left|right]\n"
                 "                    [--mode shaded|edges|wireframe] [--background RRGGBB[,RRGGBB]]\n"
                 "                    [--out out.png] [model.brep|model.stl]\n"
                 "Renders the model (or a built-in demo assembly) to a PNG file.\n";
}

// Takes exactly six hex digits, with alpha fixed at 1. "FF8000" becomes 0xFF8000, so red is
// 255/255 = 1, green 128/255 = about 0.5 and blue 0. On failure theColor is left untouched.
bool ParseColor (const std::string& theText, ModelData_Color& theColor)
{
    // The check comes before strtoul, which would itself accept a sign, leading spaces or a "0x"
    // prefix. The cast is needed because isxdigit is undefined for negative char values.
    if (theText.size() != 6 || !std::all_of (theText.begin(), theText.end(), [] (char c) { return std::isxdigit (static_cast<unsigned char> (c)) != 0; })) {
        return false;
    }
    const unsigned long aValue = std::strtoul (theText.c_str(), nullptr, 16);
    theColor = ModelData_Color (((aValue >> 16) & 0xFF) / 255.f, ((aValue >> 8) & 0xFF) / 255.f, (aValue & 0xFF) / 255.f, 1.f);
    return true;
}

// Walks the arguments once and stores each value as it is read, so a repeated option overrides the
// earlier one. On false a message has been printed, theOptions may be partly filled and main adds
// the usage.
bool ParseArguments (int argc, char** argv, Options& theOptions)
{
    static const std::map<std::string, ModelPrs_CameraPositionType> THE_VIEWS = {
        { "iso", ModelPrs_CMT_Default }, { "front", ModelPrs_CMT_Front }, { "back", ModelPrs_CMT_Back },
        { "top", ModelPrs_CMT_Top }, { "bottom", ModelPrs_CMT_Bottom }, { "left", ModelPrs_CMT_Left },
        { "right", ModelPrs_CMT_Right } };
    static const std::map<std::string, ModelPrs_DisplayMode> THE_MODES = {
        { "shaded", ModelPrs_DM_Shaded }, { "edges", ModelPrs_DM_ShadedWithBoundaries },
        { "wireframe", ModelPrs_DM_Wireframe } };
    for (int i = 1; i < argc; ++i) {
        const std::string anArg = argv[i];
        // False for the last argument. An option that needs a value then matches none of the
        // branches below and ends at the "unknown or incomplete" message.
        const bool hasValue = i + 1 < argc;
        if (anArg == "--help" || anArg == "-h") {
            Usage (std::cout);
            // Ends the program at once, so arguments after --help are not looked at, while a bad
            // one before it has already been refused.
            std::exit (0);
        } else if (anArg == "--size" && hasValue) {
            unsigned int aWidth = 0, aHeight = 0;
            char aTail = 0;
            // The %c catches trailing text: "800x600" converts two items and passes, "800x600a"
            // converts three and "800" only one, and both fail. The ++i steps onto the value, so
            // argv[i] in the message is the refused text.
            if (std::sscanf (argv[++i], "%ux%u%c", &aWidth, &aHeight, &aTail) != 2
                || aWidth == 0 || aHeight == 0 || aWidth > 16384 || aHeight > 16384) {
                std::cerr << "render_model: --size wants WxH with 1..16384 pixels per side, got \"" << argv[i] << "\"\n";
                return false;
            }
            theOptions.Width = aWidth;
            theOptions.Height = aHeight;
        } else if (anArg == "--view" && hasValue) {
            const auto anIt = THE_VIEWS.find (argv[++i]);
            if (anIt == THE_VIEWS.end()) {
                std::cerr << "render_model: unknown view \"" << argv[i] << "\"\n";
                return false;
            }
            theOptions.View = anIt->second;
        } else if (anArg == "--mode" && hasValue) {
            const auto anIt = THE_MODES.find (argv[++i]);
            if (anIt == THE_MODES.end()) {
                std::cerr << "render_model: unknown display mode \"" << argv[i] << "\"\n";
                return false;
            }
            theOptions.Mode = anIt->second;
        } else if (anArg == "--background" && hasValue) {
            const std::string aValue = argv[++i];
            // Without a comma find gives npos, so the top is the whole value and the bottom
            // repeats it. "FF0000,0000FF" splits at index 6. A second comma stays in the bottom
            // part, which ParseColor then refuses for its length.
            const std::size_t aComma = aValue.find (',');
            const std::string aTop = aValue.substr (0, aComma);
            const std::string aBottom = aComma == std::string::npos ? aTop : aValue.substr (aComma + 1);
            if (!ParseColor (aTop, theOptions.Top) || !ParseColor (aBottom, theOptions.Bottom)) {
                std::cerr << "render_model: --background wants RRGGBB or RRGGBB,RRGGBB, got \"" << aValue << "\"\n";
                return false;
            }
            theOptions.HasBackground = true;
        } else if (anArg == "--out" && hasValue) {
            theOptions.Out = argv[++i];
        } else if (!anArg.empty() && anArg[0] == '-') {
            std::cerr << "render_model: unknown or incomplete option \"" << anArg << "\"\n";
            return false;
        } else if (theOptions.Model.empty()) {
            theOptions.Model = anArg;
        } else {
            std::cerr << "render_model: more than one model file given\n";
            return false;
        }
    }
    // The loop accepts an empty value after --out, so it is refused here, before any model is
    // read.
    if (theOptions.Out.empty()) {
        std::cerr << "render_model: --out wants a file name\n";
        return false;
    }
    return true;
}

// Works on its own copy of the text. The lambda takes unsigned char because tolower is undefined
// for negative values.
std::string Lower (std::string theText)
{
    std::transform (theText.begin(), theText.end(), theText.begin(), [] (unsigned char c) { return static_cast<char> (std::tolower (c)); });
    return theText;
}

// Picks the reader by the extension alone, ignoring case: "Part.STL" gives ".stl".
ModelData_Model ReadModel (const std::string& thePath)
{
    // Without a dot the start is the text's length, for which substr returns an empty string; npos
    // itself would make it throw std::out_of_range. The empty extension then ends at the throw
    // below.
    const std::string anExt = Lower (thePath.substr (thePath.find_last_of ('.') == std::string::npos ? thePath.size() : thePath.find_last_of ('.')));
    if (anExt == ".stl") {
        return ModelData_STLReader::Read (thePath);
    }
    if (anExt == ".brep" || anExt == ".rle") {
        return ModelData_BRepReader::Read (thePath);
    }
    // Caught at the end of main, which prints the text and returns 1.
    throw Base_Exception ("unsupported file type \"" + anExt + "\" (expected .brep or .stl)");
}

// Uses the steady clock, so a change of the system time during the run does not distort the
// progress times.
double Seconds (std::chrono::steady_clock::time_point theStart)
{
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - theStart).count();
}

}

int main (int argc, char** argv)
{
    Options anOptions;
    if (!ParseArguments (argc, argv, anOptions)) {
        Usage (std::cerr);
        return 2;
    }
    // Taken after the arguments are parsed, so every printed time is counted from here and
    // includes reading the model.
    const auto aStart = std::chrono::steady_clock::now();
    try {
        ModelData_Model aModel;
        if (anOptions.Model.empty()) {
            std::cerr << "render_model: building the demo assembly\n";
            aModel = MakeDemoAssembly();
        } else {
            std::cerr << "render_model: reading " << anOptions.Model << "\n";
            aModel = ReadModel (anOptions.Model);
        }
        // Checked for the demo as well as for a file, before a scene is built from the model.
        if (aModel.IsNull()) {
            std::cerr << "render_model: no model read from " << anOptions.Model << "\n";
            return 1;
        }

#ifdef RENDER_MODEL_HAS_NODE_FACTORY
        std::cerr << "render_model: building the scene (" << Seconds (aStart) << " s)\n";
        ModelPrs_Scene aScene;
        ModelPrs_SceneNode aRoot = ModelPrs_SceneNodeFactory().CreateGraph (aModel, ModelData_RM_Any);
        aRoot.SetDisplayMode (anOptions.Mode);
        aScene.AddRoot (aRoot);

        ModelPrs_OffscreenViewPort aViewPort;
        aViewPort.Resize (anOptions.Width, anOptions.Height);
        if (anOptions.HasBackground) {
            aViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (anOptions.Top, anOptions.Bottom));
        }
        aViewPort.SetAntialiasingMode (ModelPrs_AM_MSAA4);
        // The size, background and antialiasing are set before this call. Its failure ends the run
        // before any presentation is built.
        if (!aViewPort.AttachToScene (aScene)) {
            std::cerr << "render_model: cannot create the off-screen view (is an X server running? try xvfb-run)\n";
            return 1;
        }
        std::cerr << "render_model: building presentations (" << Seconds (aStart) << " s)\n";
        // The order matters: the presentations are updated and waited for first, then the view
        // direction is set, and only then is the camera fitted, since the fit depends on both the
        // built scene and the direction.
        aScene.Update();
        aScene.Wait();
        aViewPort.SetCameraPositionType (anOptions.View);
        aViewPort.FitAll();
        std::cerr << "render_model: rendering " << anOptions.Width << "x" << anOptions.Height
                  << " (" << Seconds (aStart) << " s)\n";
        // Comes last because the image shows the camera as fitted above. A failed write gives
        // status 1, like the other failures in this block.
        if (!aViewPort.GrabToImage (anOptions.Out)) {
            std::cerr << "render_model: cannot write " << anOptions.Out << "\n";
            return 1;
        }
        std::cerr << "render_model: wrote " << anOptions.Out << " (" << Seconds (aStart) << " s)\n";
        return 0;
#else
        std::cerr << "render_model: this build has no scene node factory yet\n";
        return 1;
#endif
    } catch (const Base_Exception& anException) {
        std::cerr << "render_model: " << anException.What() << "\n";
        return 1;
    }
}
