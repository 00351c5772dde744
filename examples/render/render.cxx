// render: renders a model to a PNG file off screen.
//
//   render [--size WxH] [--view iso|front|back|top|bottom|left|right]
//          [--mode shaded|edges|wireframe] [--background RRGGBB[,RRGGBB]]
//          [--out out.png] [model.brep|model.stl]
//
// Without a model file it renders a demo assembly built in code. Needs an X
// server (run under xvfb-run on a machine without one). Progress goes to
// stderr; the exit status is 0 on success, 1 when rendering fails and 2 for
// bad arguments.

#include "DemoAssembly.hxx"

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_DisplayMode.hxx>
#include <movri/ModelPrs_OffscreenViewPort.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SceneNodeFactory.hxx>
#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_ProgressStatus.hxx>
#include <movri/core/ModelData_BRepReader.hxx>
#include <movri/core/ModelData_RepresentationMask.hxx>
#include <movri/core/ModelData_STLReader.hxx>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <iomanip>
#include <iostream>
#include <map>
#include <string>

using namespace movri;

namespace {

const char* const THE_NAME = "render";

struct Options
{
    unsigned int Width = 1280, Height = 960;
    ModelPrs_CameraPositionType View = ModelPrs_CMT_Default;
    ModelPrs_DisplayMode Mode = ModelPrs_DM_ShadedWithBoundaries;
    std::string Out = "render.png";
    std::string Model;
    bool HasBackground = false;
    ModelData_Color Top, Bottom;
};

void Usage (std::ostream& theStream)
{
    theStream << "usage: render [--size WxH] [--view iso|front|back|top|bottom|left|right]\n"
                 "              [--mode shaded|edges|wireframe] [--background RRGGBB[,RRGGBB]]\n"
                 "              [--out out.png] [model.brep|model.stl]\n"
                 "Renders the model file (or, without one, a built-in demo assembly) to a PNG file.\n"
                 "  --size        image size in pixels (default 1280x960)\n"
                 "  --view        standard view (default iso)\n"
                 "  --mode        display mode (default edges: shaded with boundary edges)\n"
                 "  --background  one colour, or top and bottom colours of a gradient\n"
                 "  --out         the image file (default render.png)\n";
}

bool ParseColor (const std::string& theText, ModelData_Color& theColor)
{
    if (theText.size() != 6
        || !std::all_of (theText.begin(), theText.end(), [] (char c) { return std::isxdigit (static_cast<unsigned char> (c)) != 0; })) {
        return false;
    }
    const unsigned long aValue = std::strtoul (theText.c_str(), nullptr, 16);
    theColor = ModelData_Color (((aValue >> 16) & 0xFF) / 255.f, ((aValue >> 8) & 0xFF) / 255.f, (aValue & 0xFF) / 255.f, 1.f);
    return true;
}

//! False (with a message on stderr) for bad arguments; exits after --help.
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
        const bool hasValue = i + 1 < argc;
        if (anArg == "--help" || anArg == "-h") {
            Usage (std::cout);
            std::exit (0);
        } else if (anArg == "--size" && hasValue) {
            unsigned int aWidth = 0, aHeight = 0;
            char aTail = 0;
            if (std::sscanf (argv[++i], "%ux%u%c", &aWidth, &aHeight, &aTail) != 2
                || aWidth == 0 || aHeight == 0 || aWidth > 16384 || aHeight > 16384) {
                std::cerr << THE_NAME << ": --size wants WxH with 1..16384 pixels per side, got \"" << argv[i] << "\"\n";
                return false;
            }
            theOptions.Width = aWidth;
            theOptions.Height = aHeight;
        } else if (anArg == "--view" && hasValue) {
            const auto anIt = THE_VIEWS.find (argv[++i]);
            if (anIt == THE_VIEWS.end()) {
                std::cerr << THE_NAME << ": unknown view \"" << argv[i] << "\"\n";
                return false;
            }
            theOptions.View = anIt->second;
        } else if (anArg == "--mode" && hasValue) {
            const auto anIt = THE_MODES.find (argv[++i]);
            if (anIt == THE_MODES.end()) {
                std::cerr << THE_NAME << ": unknown display mode \"" << argv[i] << "\"\n";
                return false;
            }
            theOptions.Mode = anIt->second;
        } else if (anArg == "--background" && hasValue) {
            const std::string aValue = argv[++i];
            const std::size_t aComma = aValue.find (',');
            const std::string aTop = aValue.substr (0, aComma);
            const std::string aBottom = aComma == std::string::npos ? aTop : aValue.substr (aComma + 1);
            if (!ParseColor (aTop, theOptions.Top) || !ParseColor (aBottom, theOptions.Bottom)) {
                std::cerr << THE_NAME << ": --background wants RRGGBB or RRGGBB,RRGGBB, got \"" << aValue << "\"\n";
                return false;
            }
            theOptions.HasBackground = true;
        } else if (anArg == "--out" && hasValue) {
            theOptions.Out = argv[++i];
        } else if (!anArg.empty() && anArg[0] == '-') {
            std::cerr << THE_NAME << ": unknown or incomplete option \"" << anArg << "\"\n";
            return false;
        } else if (theOptions.Model.empty()) {
            theOptions.Model = anArg;
        } else {
            std::cerr << THE_NAME << ": more than one model file given\n";
            return false;
        }
    }
    if (theOptions.Out.empty()) {
        std::cerr << THE_NAME << ": --out wants a file name\n";
        return false;
    }
    return true;
}

std::string Lower (std::string theText)
{
    std::transform (theText.begin(), theText.end(), theText.begin(),
                    [] (unsigned char c) { return static_cast<char> (std::tolower (c)); });
    return theText;
}

ModelData_Model ReadModel (const std::string& thePath)
{
    const std::size_t aDot = thePath.find_last_of ('.');
    const std::string anExt = aDot == std::string::npos ? std::string() : Lower (thePath.substr (aDot));
    if (anExt == ".stl") {
        return ModelData_STLReader::Read (thePath);
    }
    if (anExt == ".brep" || anExt == ".rle") {
        return ModelData_BRepReader::Read (thePath);
    }
    throw Base_Exception ("unsupported file type \"" + anExt + "\" of " + thePath + " (expected .brep or .stl)");
}

class Progress
{
public:
    void Step (const std::string& theText) const
    {
        std::cerr << THE_NAME << ": [" << std::fixed << std::setprecision (2) << Seconds() << " s] " << theText << "\n";
    }

    double Seconds() const
    {
        return std::chrono::duration<double> (std::chrono::steady_clock::now() - myStart).count();
    }

private:
    std::chrono::steady_clock::time_point myStart = std::chrono::steady_clock::now();
};

//! Builds the presentations, reporting the share done every half second.
void UpdateWithProgress (ModelPrs_Scene& theScene, const Progress& theProgress)
{
    const Base_ProgressStatus aStatus;
    std::future<void> anUpdate = std::async (std::launch::async, [&theScene, aStatus]() { theScene.Update (aStatus); });
    while (anUpdate.wait_for (std::chrono::milliseconds (500)) != std::future_status::ready) {
        theProgress.Step ("building presentations " + std::to_string (static_cast<int> (aStatus.Value())) + " %");
    }
    anUpdate.get();
    theScene.Wait();
}

}

int main (int argc, char** argv)
{
    Options anOptions;
    if (!ParseArguments (argc, argv, anOptions)) {
        Usage (std::cerr);
        return 2;
    }
    const Progress aProgress;
    try {
        ModelData_Model aModel;
        if (anOptions.Model.empty()) {
            aProgress.Step ("building the demo assembly");
            aModel = MakeDemoAssembly();
        } else {
            aProgress.Step ("reading " + anOptions.Model);
            aModel = ReadModel (anOptions.Model);
        }
        if (aModel.IsNull()) {
            std::cerr << THE_NAME << ": no model read from " << anOptions.Model << "\n";
            return 1;
        }

        aProgress.Step ("building the scene");
        ModelPrs_Scene aScene;
        ModelPrs_SceneNode aRoot = ModelPrs_SceneNodeFactory().CreateGraph (aModel, ModelData_RM_Any);
        if (aRoot.IsNull()) {
            std::cerr << THE_NAME << ": the model has nothing to show\n";
            return 1;
        }
        aRoot.SetDisplayMode (anOptions.Mode);
        aScene.AddRoot (aRoot);

        ModelPrs_OffscreenViewPort aViewPort;
        aViewPort.Resize (anOptions.Width, anOptions.Height);
        if (anOptions.HasBackground) {
            aViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (anOptions.Top, anOptions.Bottom));
        }
        aViewPort.SetAntialiasingMode (ModelPrs_AM_MSAA4);
        aProgress.Step ("opening the off-screen view");
        if (!aViewPort.AttachToScene (aScene)) {
            std::cerr << THE_NAME << ": cannot create the off-screen view (is an X server running? try xvfb-run -a)\n";
            return 1;
        }
        UpdateWithProgress (aScene, aProgress);
        aProgress.Step ("building presentations 100 %");

        aViewPort.SetCameraPositionType (anOptions.View);
        aViewPort.FitAll();
        aProgress.Step ("rendering " + std::to_string (anOptions.Width) + "x" + std::to_string (anOptions.Height));
        if (!aViewPort.GrabToImage (anOptions.Out)) {
            std::cerr << THE_NAME << ": cannot write " << anOptions.Out << "\n";
            return 1;
        }
        aProgress.Step ("wrote " + anOptions.Out);
        return 0;
    } catch (const Base_Exception& anException) {
        std::cerr << THE_NAME << ": " << anException.What() << "\n";
        return 1;
    }
}
