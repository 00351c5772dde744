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
#include <movri/ModelPrs_Geometry.hxx>
#include <movri/ModelPrs_GeometryVoidVisitor.hxx>
#include <movri/ModelPrs_OffscreenViewPort.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_SceneNodeFactory.hxx>
#include <movri/ModelPrs_SceneNodeVisitor.hxx>
#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_ProgressStatus.hxx>
#include <movri/core/ModelData_BRepReader.hxx>
#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_Direction.hxx>
#include <movri/core/ModelData_PixMap.hxx>
#include <movri/core/ModelData_Point.hxx>
#include <movri/core/ModelData_RepresentationMask.hxx>
#include <movri/core/ModelData_STLReader.hxx>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdint>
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
                 "  --mode        display mode (default edges: shaded with the boundary edges of\n"
                 "                B-rep faces and the feature edges of meshes)\n"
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

//! True for geometry drawn as polygonal face sets (STL content, poly representations).
class PolygonalGeometryCheck : public ModelPrs_GeometryVoidVisitor
{
public:
    void Visit (const ModelData_PolyRepresentation&) override { myIsPolygonal = true; }
    void Visit (const ModelData_PolyVertexSet&) override { myIsPolygonal = true; }
    using ModelPrs_GeometryVoidVisitor::Visit;

    bool IsPolygonal() const { return myIsPolygonal; }

private:
    bool myIsPolygonal = false;
};

//! Sets a display mode on every node whose geometry is polygonal. The mode is
//! inherited, so these nodes override the root's mode for their own geometry.
class PolygonalModeSetter : public ModelPrs_SceneNodeVisitor
{
public:
    explicit PolygonalModeSetter (ModelPrs_DisplayMode theMode) : myMode (theMode) {}

    bool VisitEnter (const ModelPrs_SceneNode& theNode) override
    {
        const ModelPrs_Geometry aGeometry = theNode.Geometry();
        if (!aGeometry.IsNull()) {
            PolygonalGeometryCheck aCheck;
            aGeometry.Accept (aCheck);
            if (aCheck.IsPolygonal()) {
                ModelPrs_SceneNode aNode = theNode;
                aNode.SetDisplayMode (myMode);
            }
        }
        return true;
    }

    void VisitLeave (const ModelPrs_SceneNode&) override {}

private:
    ModelPrs_DisplayMode myMode;
};

//! Display mode of polygonal nodes for the mode asked for: mode 2 would draw
//! every triangle edge of a mesh, so "edges" shows a mesh's feature edges
//! (borders and creases) like the face boundaries of B-rep content.
ModelPrs_DisplayMode PolygonalMode (ModelPrs_DisplayMode theMode)
{
    return theMode == ModelPrs_DM_ShadedWithBoundaries ? ModelPrs_DM_ShadedWithFeatureEdges : theMode;
}

//! Pixel rectangle of everything that is not the solid background colour.
struct Silhouette
{
    int XMin = -1, YMin = -1, XMax = -1, YMax = -1;

    bool IsEmpty() const { return XMin < 0; }
    double CentreX() const { return 0.5 * (XMin + XMax + 1); }
    double CentreY() const { return 0.5 * (YMin + YMax + 1); }
};

Silhouette FindSilhouette (const ModelData_PixMap& thePixMap, const std::uint8_t theBackground[3])
{
    Silhouette aResult;
    if (thePixMap.IsNull()) {
        return aResult;
    }
    for (std::size_t y = 0; y < thePixMap.Height(); ++y) {
        const std::uint8_t* aRow = thePixMap.Data() + y * thePixMap.RowSize();
        for (std::size_t x = 0; x < thePixMap.Width(); ++x) {
            const std::uint8_t* aPixel = aRow + 4 * x;
            const bool isBackground = std::abs (aPixel[0] - theBackground[0]) <= 8
                                   && std::abs (aPixel[1] - theBackground[1]) <= 8
                                   && std::abs (aPixel[2] - theBackground[2]) <= 8;
            if (isBackground) {
                continue;
            }
            const int ix = static_cast<int> (x), iy = static_cast<int> (y);
            if (aResult.XMin < 0 || ix < aResult.XMin) { aResult.XMin = ix; }
            if (aResult.YMin < 0 || iy < aResult.YMin) { aResult.YMin = iy; }
            aResult.XMax = std::max (aResult.XMax, ix);
            aResult.YMax = std::max (aResult.YMax, iy);
        }
    }
    return aResult;
}

ModelData_Box CubeAt (const ModelData_Point& theCentre, double theSide)
{
    const double aHalf = 0.5 * theSide;
    return ModelData_Box (ModelData_Point (theCentre.X() - aHalf, theCentre.Y() - aHalf, theCentre.Z() - aHalf),
                          ModelData_Point (theCentre.X() + aHalf, theCentre.Y() + aHalf, theCentre.Z() + aHalf));
}

//! Centres the model's silhouette and sizes it to the image after FitAll.
//!
//! FitAll frames the model's bounding box: its centre goes to the image centre
//! and its projected corners to the borders. For a model that does not fill
//! its box (an L-shaped assembly seen from a corner) the silhouette then sits
//! off-centre with empty space on one side. The silhouette is measured against
//! a solid key colour in the FitAll frame and in one probe frame fitted to a
//! cube about a shifted point (FitBox centres the cube, at a scale proportional
//! to its side); the two give the silhouette's centre in space and its size,
//! and a last fit to a cube about that centre frames it. Orthographic views
//! only; without a measurable silhouette the FitAll framing stays.
void FrameSilhouette (ModelPrs_OffscreenViewPort& theViewPort, const Options& theOptions)
{
    if (theViewPort.CameraProjectionType() != ModelPrs_CPT_Orthographic) {
        return;
    }
    const ModelPrs_BackgroundStyle aStyle = theViewPort.BackgroundStyle();
    // A key colour that plain CAD content seldom shows.
    const std::uint8_t aKey[3] = { 255, 0, 255 };
    const ModelData_Color aKeyColor (1.f, 0.f, 1.f, 1.f);
    theViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (aKeyColor, aKeyColor));
    const Silhouette aFitAll = FindSilhouette (theViewPort.GrabToPixMap(), aKey);
    // Only now, after a frame, does the camera show the FitAll result.
    ModelData_Point anEye, aTarget;
    ModelData_Direction anUp;
    theViewPort.Camera (anEye, aTarget, anUp);

    const double aWidth = theOptions.Width, aHeight = theOptions.Height;
    const double aDir[3] = { aTarget.X() - anEye.X(), aTarget.Y() - anEye.Y(), aTarget.Z() - anEye.Z() };
    const double aDistance = std::sqrt (aDir[0] * aDir[0] + aDir[1] * aDir[1] + aDir[2] * aDir[2]);
    const double anU[3] = { anUp.X(), anUp.Y(), anUp.Z() };
    // Screen right = view direction x up.
    double aRight[3] = { aDir[1] * anU[2] - aDir[2] * anU[1], aDir[2] * anU[0] - aDir[0] * anU[2],
                         aDir[0] * anU[1] - aDir[1] * anU[0] };
    const double aRightLength = std::sqrt (aRight[0] * aRight[0] + aRight[1] * aRight[1] + aRight[2] * aRight[2]);
    if (aFitAll.IsEmpty() || !(aDistance > 0.) || !(aRightLength > 0.)) {
        theViewPort.SetBackgroundStyle (aStyle);
        return;
    }
    for (double& aValue : aRight) {
        aValue /= aRightLength;
    }
    auto touchesBorder = [&] (const Silhouette& theSilhouette) {
        return theSilhouette.XMin <= 0 || theSilhouette.YMin <= 0
            || theSilhouette.XMax + 1 >= static_cast<int> (aWidth) || theSilhouette.YMax + 1 >= static_cast<int> (aHeight);
    };
    auto pointAt = [&] (double theAlongRight, double theAlongUp) {
        return ModelData_Point (aTarget.X() + theAlongRight * aRight[0] + theAlongUp * anU[0],
                                aTarget.Y() + theAlongRight * aRight[1] + theAlongUp * anU[1],
                                aTarget.Z() + theAlongRight * aRight[2] + theAlongUp * anU[2]);
    };

    // The probe: a cube about a point shifted to the right of the target. Its
    // side is retried larger while the silhouette is cut, smaller while it is tiny.
    double aSide = aDistance;
    Silhouette aProbe;
    bool isMeasured = false;
    for (int aTry = 0; aTry < 8 && !isMeasured; ++aTry) {
        theViewPort.FitBox (CubeAt (pointAt (0.05 * aSide, 0.), aSide));
        aProbe = FindSilhouette (theViewPort.GrabToPixMap(), aKey);
        if (aProbe.IsEmpty() || touchesBorder (aProbe)) {
            aSide *= 2.;
        } else if (aProbe.XMax - aProbe.XMin < 0.2 * aWidth && aProbe.YMax - aProbe.YMin < 0.2 * aHeight) {
            aSide *= 0.3;
        } else {
            isMeasured = true;
        }
    }
    theViewPort.SetBackgroundStyle (aStyle);
    const double aShift = 0.05 * aSide;
    // Both frames show the same silhouette centre; the probe at a larger scale
    // (ratio of the sizes) and moved left by the shift.
    const double aRatio = double (aProbe.XMax - aProbe.XMin + aProbe.YMax - aProbe.YMin + 2)
                        / double (aFitAll.XMax - aFitAll.XMin + aFitAll.YMax - aFitAll.YMin + 2);
    const double aFitAllOffset = aFitAll.CentreX() - 0.5 * aWidth;
    const double aProbeOffset = aProbe.CentreX() - 0.5 * aWidth;
    const double aPixels = aRatio * aFitAllOffset - aProbeOffset;
    if (!isMeasured || std::abs (aPixels) < 2.) {
        theViewPort.FitAll();
        return;
    }
    // World units per pixel in the probe frame.
    const double aScale = aShift / aPixels;
    const ModelData_Point aCentre = pointAt (aShift + aProbeOffset * aScale,
                                             -(aProbe.CentreY() - 0.5 * aHeight) * std::abs (aScale));
    // The share of the image the silhouette fills scales inversely with the cube's side.
    const double aFill = std::max ((aProbe.XMax - aProbe.XMin + 1) / aWidth, (aProbe.YMax - aProbe.YMin + 1) / aHeight);
    const double aWantedFill = 0.94;
    theViewPort.FitBox (CubeAt (aCentre, aSide * aFill / aWantedFill));
}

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
        if (PolygonalMode (anOptions.Mode) != anOptions.Mode) {
            PolygonalModeSetter aSetter (PolygonalMode (anOptions.Mode));
            aRoot.Accept (aSetter);
        }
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
        FrameSilhouette (aViewPort, anOptions);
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
