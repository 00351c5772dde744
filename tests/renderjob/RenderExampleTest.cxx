// The render example: its arguments, its exit codes for good, empty and bad
// models, the framing from geometry and the line colour of wireframe pictures.
// Draws off screen; the exit codes come from the built executable.

#include "RenderFraming.hxx"
#include "RenderJob.hxx"
#include "RenderOptions.hxx"
#include "RenderTestFolder.hxx"

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_OCCRendererBackend.hxx>
#include <movri/ModelPrs_OffscreenViewPort.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/core/Base_Logger.hxx>
#include <movri/core/ModelAlgo_BRepMesher.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_Part.hxx>
#include <movri/core/ModelData_PixMap.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace movri;

namespace {

//! The example's runs, with the files of one test in a private folder.
class RenderExample : public RenderTestFolder
{
protected:
    //! Runs the example with the arguments; returns its exit status and what it printed.
    int Run (const std::string& theArguments, std::string& theOutput) const
    {
        return RunCommand (std::string (MOVRI_RENDER_EXE) + " " + theArguments, theOutput);
    }

    //! Runs a shell command; returns its exit status and what it printed.
    static int RunCommand (const std::string& theCommand, std::string& theOutput)
    {
        const std::string aCommand = theCommand + " 2>&1";
        std::FILE* aPipe = ::popen (aCommand.c_str(), "r");
        if (aPipe == nullptr) {
            return -1;
        }
        char aBuffer[512];
        theOutput.clear();
        while (std::fgets (aBuffer, sizeof (aBuffer), aPipe) != nullptr) {
            theOutput += aBuffer;
        }
        const int aStatus = ::pclose (aPipe);
        return WIFEXITED (aStatus) ? WEXITSTATUS (aStatus) : -1;
    }
};

TopoDS_Shape LShapedPair()
{
    BRep_Builder aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    aBuilder.Add (aCompound, BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 0.), gp_Pnt (100., 20., 20.)).Shape());
    aBuilder.Add (aCompound, BRepPrimAPI_MakeBox (gp_Pnt (0., 20., 0.), gp_Pnt (20., 100., 20.)).Shape());
    return aCompound;
}

ModelData_Model ModelOf (const TopoDS_Shape& theShape)
{
    ModelData_Model aModel ("test");
    aModel.AddRoot (ModelData_Part (ModelData_BRepRepresentation (ModelData_ShapeFactory::Create (theShape)), "part"));
    return aModel;
}

typedef std::array<int, 3> Rgb;

Rgb PixelAt (const ModelData_PixMap& thePixMap, std::size_t theX, std::size_t theY)
{
    const std::uint8_t* aPixel = thePixMap.Data() + theY * thePixMap.RowSize() + theX * thePixMap.PixelSize();
    return { aPixel[0], aPixel[1], aPixel[2] };
}

//! A scene of the model as the example builds it, in an attached view port.
struct ExampleScene
{
    ModelPrs_Scene             Scene;
    ModelPrs_OffscreenViewPort ViewPort;

    ExampleScene (const ModelData_Model& theModel, ModelPrs_DisplayMode theMode, unsigned int theWidth, unsigned int theHeight)
    {
        ModelPrs_SceneNode aRoot = BuildRenderRoot (theModel, theMode);
        EXPECT_FALSE (aRoot.IsNull());
        Scene.AddRoot (aRoot);
        ViewPort.Resize (theWidth, theHeight);
        EXPECT_TRUE (ViewPort.AttachToScene (Scene));
        Scene.Update();
        Scene.Wait();
    }
};

}

// ---- arguments ---------------------------------------------------------------

TEST (RenderArguments, AreCheckedWhole)
{
    struct Case { std::vector<const char*> Args; RenderArguments Result; unsigned int Width, Height; };
    const Case aCases[] = {
        { { "--size", "640x480" }, RenderArguments::Run, 640, 480 },
        { { "--size", "65536x1" }, RenderArguments::Run, 65536, 1 },
        { { "--size", "4294967297x2" }, RenderArguments::Bad, 0, 0 },  // once wrapped to 1 x 2
        // Sides are checked against the OpenGL limit once the view knows it.
        { { "--size", "65537x2" }, RenderArguments::Run, 65537, 2 },
        { { "--size", "0x5" }, RenderArguments::Run, 0, 5 },
        { { "--size", "1234567x5" }, RenderArguments::Bad, 0, 0 },
        { { "--size", "-5x5" }, RenderArguments::Bad, 0, 0 },
        { { "--size", "+5x5" }, RenderArguments::Bad, 0, 0 },
        { { "--size", " 5x5" }, RenderArguments::Bad, 0, 0 },
        { { "--size", "5x5x5" }, RenderArguments::Bad, 0, 0 },
        { { "--size", "5x" }, RenderArguments::Bad, 0, 0 },
        { { "--size" }, RenderArguments::Bad, 0, 0 },
        { { "--view", "sideways" }, RenderArguments::Bad, 0, 0 },
        { { "--mode", "edges", "--background", "12345G" }, RenderArguments::Bad, 0, 0 },
        { { "--out", "" }, RenderArguments::Bad, 0, 0 },
        { { "a.stl", "b.stl" }, RenderArguments::Bad, 0, 0 },
        { { "" }, RenderArguments::Bad, 0, 0 },
        { { "--help", "--size", "0x" }, RenderArguments::Bad, 0, 0 },  // every argument is checked first
        { { "--size", "8x9", "--help" }, RenderArguments::Help, 0, 0 },
        { { "--size", "8x9", "--demo", "drawing" }, RenderArguments::Run, 8, 9 },
        { { "--demo", "plan" }, RenderArguments::Bad, 0, 0 },
        { { "--demo", "drawing", "a.stl" }, RenderArguments::Bad, 0, 0 },
    };
    for (const Case& aCase : aCases) {
        std::vector<const char*> anArgv = { "render" };
        anArgv.insert (anArgv.end(), aCase.Args.begin(), aCase.Args.end());
        std::string aText;
        for (const char* anArg : aCase.Args) {
            aText += std::string (" '") + anArg + "'";
        }
        RenderOptions anOptions;
        std::ostringstream anOutput, anErrors;
        EXPECT_EQ (ParseRenderArguments (static_cast<int> (anArgv.size()), anArgv.data(), anOptions, anOutput, anErrors), aCase.Result)
            << aText;
        if (aCase.Result == RenderArguments::Run) {
            EXPECT_EQ (anOptions.Width, aCase.Width) << aText;
            EXPECT_EQ (anOptions.Height, aCase.Height) << aText;
        }
        EXPECT_EQ (anErrors.str().empty(), aCase.Result != RenderArguments::Bad) << aText;
    }
}

TEST (RenderArguments, DrawingDemoIsSeenFromTheTopUnlessAViewIsGiven)
{
    const char* aDefault[] = { "render", "--demo", "drawing" };
    const char* aFront[] = { "render", "--view", "front", "--demo", "drawing" };
    RenderOptions anOptions;
    std::ostringstream anOutput, anErrors;
    ASSERT_EQ (ParseRenderArguments (3, aDefault, anOptions, anOutput, anErrors), RenderArguments::Run);
    EXPECT_EQ (anOptions.Demo, RenderDemo::Drawing);
    EXPECT_EQ (anOptions.View, ModelPrs_CMT_Top);
    ASSERT_EQ (ParseRenderArguments (5, aFront, anOptions, anOutput, anErrors), RenderArguments::Run);
    EXPECT_EQ (anOptions.View, ModelPrs_CMT_Front);
}

TEST (RenderArguments, DrawableBoxes)
{
    const double aHuge = std::numeric_limits<float>::max();
    EXPECT_TRUE (IsDrawableBox (ModelData_Box (ModelData_Point (-1., 0., 0.), ModelData_Point (1., 2., 3.))));
    EXPECT_TRUE (IsDrawableBox (ModelData_Box (ModelData_Point (5., 5., 5.), ModelData_Point (5., 5., 5.))));
    EXPECT_FALSE (IsDrawableBox (ModelData_Box()));
    EXPECT_FALSE (IsDrawableBox (ModelData_Box (ModelData_Point (0., 0., 0.), ModelData_Point (aHuge, 1., 1.))));
    EXPECT_FALSE (IsDrawableBox (ModelData_Box (ModelData_Point (0., 0., -std::numeric_limits<double>::infinity()),
                                                ModelData_Point (1., 1., 1.))));
}

namespace {

class CountingSink : public Base_LoggerSink
{
public:
    void Write (int, const Base_UTF16String&, const Base_LoggerLocationInfo&) override { ++Count; }
    int Count = 0;
};

}

// A failure that the scene logged while it applied its events makes the job
// fail; other records do not, and all of them still reach the host's sink.
TEST (RenderFailureWatch, NotesSceneEventFailuresOnly)
{
    const auto aHostSink = std::make_shared<CountingSink>();
    Base_Logger::GlobalInstance().SetSink (aHostSink);
    {
        const RenderFailureWatch aWatch;
        MOVRI_LOG (4, "PresentationBuilder failure [one part]");
        MOVRI_LOG (3, "Scene events processing is only a warning here");
        EXPECT_FALSE (aWatch.HasFailed());
        MOVRI_LOG (4, "Scene events processing failure [Bnd_Box is void]");
        EXPECT_TRUE (aWatch.HasFailed());
    }
    EXPECT_EQ (Base_Logger::GlobalInstance().Sink(), aHostSink) << "the host's sink is back";
    Base_Logger::GlobalInstance().SetSink (nullptr);
    EXPECT_EQ (aHostSink->Count, 3);
}

// While the view opens its records are kept quiet; those of the thread that
// reads the model meanwhile still reach the host's sink, and so does
// everything once the quiet log is gone.
TEST (RenderQuietLog, DropsOnlyTheRecordsOfItsOwnThread)
{
    const auto aHostSink = std::make_shared<CountingSink>();
    Base_Logger::GlobalInstance().SetSink (aHostSink);
    {
        const RenderQuietLog aQuiet;
        MOVRI_LOG (3, "the view's own record");
        std::thread ([]() { MOVRI_LOG (3, "the reader's warning"); }).join();
        EXPECT_EQ (aHostSink->Count, 1);
    }
    EXPECT_EQ (Base_Logger::GlobalInstance().Sink(), aHostSink) << "the host's sink is back";
    MOVRI_LOG (3, "after the view");
    Base_Logger::GlobalInstance().SetSink (nullptr);
    EXPECT_EQ (aHostSink->Count, 2);
}

// The bodies meshed while the view opens: those that need it, each once, side
// by side only when they share no face or edge.
TEST (RenderMeshing, BodiesToMeshAreThoseWithoutAFineMeshAndShareNothingToMeshSideBySide)
{
    const TopoDS_Shape aSphere = BRepPrimAPI_MakeSphere (gp_Pnt (0., 0., 0.), 20.).Shape();
    gp_Trsf aShift;
    aShift.SetTranslation (gp_Vec (100., 0., 0.));
    auto aPair = [] (const TopoDS_Shape& theFirst, const TopoDS_Shape& theSecond) {
        BRep_Builder aBuilder;
        TopoDS_Compound aCompound;
        aBuilder.MakeCompound (aCompound);
        aBuilder.Add (aCompound, theFirst);
        aBuilder.Add (aCompound, theSecond);
        return aCompound;
    };
    auto aBodiesOf = [] (const TopoDS_Shape& theShape) {
        return RenderBodiesToMesh (BuildRenderRoot (ModelOf (theShape), ModelPrs_DM_ShadedWithBoundaries));
    };

    // One sphere placed twice is one body to mesh.
    EXPECT_EQ (aBodiesOf (aPair (aSphere, aSphere.Moved (TopLoc_Location (aShift)))).size(), 1u);

    // A sphere and a sheet of one of its faces share that face.
    TopExp_Explorer aFace (aSphere, TopAbs_FACE);
    ASSERT_TRUE (aFace.More());
    const std::vector<RenderBodyToMesh> aFaceShared = aBodiesOf (aPair (aSphere, aFace.Current()));
    ASSERT_EQ (aFaceShared.size(), 2u);
    EXPECT_FALSE (AreMeshableSideBySide (aFaceShared));

    // Two spheres of their own share nothing.
    const TopoDS_Shape anOther = BRepPrimAPI_MakeSphere (gp_Pnt (100., 0., 0.), 20.).Shape();
    const std::vector<RenderBodyToMesh> aSeparate = aBodiesOf (aPair (aSphere, anOther));
    ASSERT_EQ (aSeparate.size(), 2u);
    EXPECT_TRUE (AreMeshableSideBySide (aSeparate));

    // A body sharing only an edge with one of them (the sphere's seam) may not be meshed beside it either.
    TopExp_Explorer anEdge (aSphere, TopAbs_EDGE);
    ASSERT_TRUE (anEdge.More());
    std::vector<RenderBodyToMesh> aWithEdge = aSeparate;
    aWithEdge.push_back ({ ModelData_Body::Cast (ModelData_ShapeFactory::Create (anEdge.Current())), aSeparate[0].Parameters });
    EXPECT_FALSE (AreMeshableSideBySide (aWithEdge));

    // Once meshed with their parameters, they need no meshing any more.
    for (const RenderBodyToMesh& aBody : aSeparate) {
        ASSERT_TRUE (ModelAlgo_BRepMesher (aBody.Parameters).BuildTriangulation (aBody.Body));
    }
    EXPECT_TRUE (aBodiesOf (aPair (aSphere, anOther)).empty());
}

// ---- exit codes ----------------------------------------------------------------

TEST_F (RenderExample, ExitCodesOfGoodEmptyAndBadInput)
{
    const std::string aGood = WriteBRep ("good.brep", LShapedPair());
    const std::string anEmptyMesh = Write ("empty.stl", "solid e\nendsolid e\n");
    const std::string aHugeMesh = Write ("huge.stl", "solid h\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\n"
                                                     "vertex 3e38 0 0\nvertex 0 3e38 0\nendloop\nendfacet\nendsolid h\n");
    // Drawn as nothing: one triangle too small to show, and triangles of no area.
    auto aBinary = [] (const std::vector<float>& theCoords) {
        std::string aData (80, '\0');
        const std::uint32_t aCount = static_cast<std::uint32_t> (theCoords.size() / 9);
        aData.append (reinterpret_cast<const char*> (&aCount), 4);
        for (std::uint32_t i = 0; i < aCount; ++i) {
            aData.append (12, '\0');
            aData.append (reinterpret_cast<const char*> (&theCoords[9 * i]), 36);
            aData.append (2, '\0');
        }
        return aData;
    };
    const std::string aDenormal = Write ("denormal.stl", aBinary ({ 0, 0, 0,  1e-40f, 0, 0,  0, 1e-40f, 0 }));
    const std::string aFlat = Write ("flat.stl", aBinary ({ 0, 0, 0,  1, 0, 0,  2, 0, 0,   0, 0, 0,  0, 1, 1,  0, 2, 2 }));
    BRep_Builder aBuilder;
    TopoDS_Compound anEmptyCompound;
    aBuilder.MakeCompound (anEmptyCompound);
    const std::string anEmptyBRep = WriteBRep ("empty.brep", anEmptyCompound);
    const std::string anImage = Path ("out.png");

    struct Case { std::string Args; int Status; std::string Message; };
    const Case aCases[] = {
        { "--size 64x48 " + aGood, 0, "" },
        { "--size 64x48 --demo drawing", 0, "" },
        { anEmptyMesh, 1, "nothing to draw in " + anEmptyMesh },
        { anEmptyBRep, 1, "nothing to draw in " + anEmptyBRep },
        { aHugeMesh, 1, "nothing to draw in " + aHugeMesh },
        { aDenormal, 1, "nothing to draw in " + aDenormal },
        { "--mode shaded " + aDenormal, 1, "nothing to draw in " + aDenormal },
        { aFlat, 1, "nothing to draw in " + aFlat },
        { Path ("missing.stl"), 1, "no such file" },
        { "--size 4294967297x2 " + aGood, 2, "--size wants WxH" },
        { "--size 60000x60000 " + aGood, 2, "larger than the OpenGL implementation renders (at most" },
        { "--frobnicate " + aGood, 2, "unknown or incomplete option" },
    };
    for (const Case& aCase : aCases) {
        std::filesystem::remove (anImage);
        std::string anOutput;
        EXPECT_EQ (Run ("--out " + anImage + " " + aCase.Args, anOutput), aCase.Status) << aCase.Args << "\n" << anOutput;
        EXPECT_NE (anOutput.find (aCase.Message), std::string::npos) << aCase.Args << "\n" << anOutput;
        EXPECT_EQ (std::filesystem::exists (anImage), aCase.Status == 0) << aCase.Args;
        if (aCase.Status == 0 && std::filesystem::exists (anImage)) {
            EXPECT_GT (std::filesystem::file_size (anImage), 0u) << aCase.Args;
        }
    }
}

//! The last line a run printed, without the program's name before the colon.
std::string LastMessage (const std::string& theOutput, const std::string& theProgram)
{
    std::string aLast;
    std::istringstream aLines (theOutput);
    for (std::string aLine; std::getline (aLines, aLine);) {
        aLast = aLine;
    }
    const std::string aPrefix = theProgram + ": ";
    return aLast.compare (0, aPrefix.size(), aPrefix) == 0 ? aLast.substr (aPrefix.size()) : "(unprefixed) " + aLast;
}

TEST_F (RenderExample, BadModelPathsGetTheSameClearMessageFromTheViewerAndTheRenderExample)
{
    std::filesystem::create_directory (Path ("folder.brep"));
    std::filesystem::create_directory (Path ("folder"));
    const std::string aStep = Write ("part.step", "ISO-10303-21;\n");
    const std::string anEmptyMesh = Write ("empty.stl", "solid e\nendsolid e\n");
    struct Case { std::string Model; std::string Message; };
    const Case aCases[] = {
        { Path ("folder.brep"), Path ("folder.brep") + " is a directory, not a model file" },
        { Path ("folder"), Path ("folder") + " is a directory, not a model file" },
        { aStep, "unsupported file type \".step\" of " + aStep },
        { anEmptyMesh, "nothing to draw in " + anEmptyMesh },
        { Path ("missing.stl"), "no such file" },
    };
    for (const Case& aCase : aCases) {
        std::string aRendered, aViewed;
        EXPECT_EQ (Run ("--out " + Path ("out.png") + " " + aCase.Model, aRendered), RenderExit_Failed) << aRendered;
        EXPECT_EQ (RunCommand (std::string (MOVRI_VIEWER_EXE) + " --frames 1 " + aCase.Model, aViewed), 1) << aViewed;
        const std::string aMessage = LastMessage (aRendered, "render");
        EXPECT_NE (aMessage.find (aCase.Message), std::string::npos) << aRendered;
        EXPECT_EQ (LastMessage (aViewed, "movri_viewer"), aMessage) << aViewed;
    }
}

TEST_F (RenderExample, OutputFolderSizeAndDisplayAreToldInOneLineBeforeAnyWork)
{
    // The output folder is checked before the model is read.
    const std::string aNowhere = Path ("no/such/folder/out.png");
    std::string anOutput;
    EXPECT_EQ (Run ("--out " + aNowhere + " " + Path ("missing.stl"), anOutput), RenderExit_Failed);
    EXPECT_EQ (anOutput, "render: cannot write " + aNowhere + ": the folder " + Path ("no/such/folder") + " does not exist\n");

    // An empty side names the limit of this OpenGL implementation.
    ModelPrs_Scene aScene;
    ModelPrs_OffscreenViewPort aViewPort;
    ASSERT_TRUE (aViewPort.AttachToScene (aScene));
    const unsigned int aLimit = internal::ModelPrs_OCCRendererBackend::MaxFrameSize().Width();
    ASSERT_GT (aLimit, 0u);
    EXPECT_EQ (Run ("--size 0x0 --out " + Path ("out.png"), anOutput), RenderExit_BadArgument);
    EXPECT_EQ (LastMessage (anOutput, "render"),
               "--size wants WxH with 1.." + std::to_string (aLimit) + " pixels per side, got \"0x0\"") << anOutput;

    // Without a display: one line, and no record of the library's before it.
    EXPECT_EQ (RunCommand ("env -u DISPLAY " + std::string (MOVRI_RENDER_EXE) + " --out " + Path ("out.png") + " 2>&1 | grep -v ' s\\] '",
                           anOutput), 0);
    EXPECT_EQ (anOutput, "render: cannot create the off-screen view (is an X server running? try xvfb-run -a)\n");
    EXPECT_EQ (RunCommand ("env -u DISPLAY " + std::string (MOVRI_VIEWER_EXE), anOutput), 1);
    EXPECT_EQ (anOutput, "movri_viewer: cannot open the X display (is an X server running? try xvfb-run -a)\n");
}

//! An ASCII STL of the cube [0, 10]^3, two triangles a side.
std::string CubeStl()
{
    const int aQuads[6][4][3] = {
        { { 0, 0, 0 }, { 0, 1, 0 }, { 1, 1, 0 }, { 1, 0, 0 } }, { { 0, 0, 1 }, { 1, 0, 1 }, { 1, 1, 1 }, { 0, 1, 1 } },
        { { 0, 0, 0 }, { 1, 0, 0 }, { 1, 0, 1 }, { 0, 0, 1 } }, { { 0, 1, 0 }, { 0, 1, 1 }, { 1, 1, 1 }, { 1, 1, 0 } },
        { { 0, 0, 0 }, { 0, 0, 1 }, { 0, 1, 1 }, { 0, 1, 0 } }, { { 1, 0, 0 }, { 1, 1, 0 }, { 1, 1, 1 }, { 1, 0, 1 } },
    };
    std::ostringstream aText;
    aText << "solid cube\n";
    for (const auto& aQuad : aQuads) {
        const int anOrder[2][3] = { { 0, 1, 2 }, { 0, 2, 3 } };
        for (const auto& aTriangle : anOrder) {
            aText << "facet normal 0 0 0\nouter loop\n";
            for (int aCorner : aTriangle) {
                aText << "vertex " << 10 * aQuad[aCorner][0] << " " << 10 * aQuad[aCorner][1] << " " << 10 * aQuad[aCorner][2] << "\n";
            }
            aText << "endloop\nendfacet\n";
        }
    }
    aText << "endsolid cube\n";
    return aText.str();
}

//! Pixels of a 24- or 32-bit BMP file that are grey (the shaded model), not the blue background.
int GreyPixels (const std::string& thePath, std::size_t theFromX = 0, std::size_t theToX = SIZE_MAX)
{
    std::ifstream aFile (thePath, std::ios::binary);
    const std::string aBytes ((std::istreambuf_iterator<char> (aFile)), std::istreambuf_iterator<char>());
    auto aWord = [&] (std::size_t theAt) {
        return std::uint32_t (std::uint8_t (aBytes[theAt])) | std::uint32_t (std::uint8_t (aBytes[theAt + 1])) << 8
             | std::uint32_t (std::uint8_t (aBytes[theAt + 2])) << 16 | std::uint32_t (std::uint8_t (aBytes[theAt + 3])) << 24;
    };
    if (aBytes.size() < 54 || aBytes.compare (0, 2, "BM") != 0) {
        return -1;
    }
    const std::size_t anOffset = aWord (10), aWidth = aWord (18), aHeight = aWord (22) & 0x7FFFFFFF;
    const std::size_t aPixelSize = (aWord (28) & 0xFFFF) / 8;
    const std::size_t aRow = (aWidth * aPixelSize + 3) / 4 * 4;
    if (aPixelSize < 3 || anOffset + aRow * aHeight > aBytes.size()) {
        return -1;
    }
    int aCount = 0;
    for (std::size_t y = 0; y < aHeight; ++y) {
        for (std::size_t x = theFromX; x < std::min (aWidth, theToX); ++x) {
            const unsigned char* aPixel = reinterpret_cast<const unsigned char*> (aBytes.data() + anOffset + y * aRow + x * aPixelSize);
            const int b = aPixel[0], g = aPixel[1], r = aPixel[2];
            aCount += std::abs (r - b) < 16 && std::abs (g - b) < 16 && r > 60 ? 1 : 0;
        }
    }
    return aCount;
}

TEST_F (RenderExample, TheViewerShowsAnStlMesh)
{
    const std::string aCube = Write ("cube.stl", CubeStl());
    const std::string aShot = Path ("shot.bmp");
    std::string anOutput;
    ASSERT_EQ (RunCommand (std::string (MOVRI_VIEWER_EXE) + " --frames 3 --screenshot " + aShot + " " + aCube, anOutput), 0) << anOutput;
    // The fitted cube covers a good part of the 800 x 600 window (the view cube alone is some 100 x 100).
    EXPECT_GT (GreyPixels (aShot), 40000) << anOutput;
}

// The bodies are meshed while the view opens: one solid placed twice is
// meshed once and drawn in both places.
TEST_F (RenderExample, ASolidPlacedTwiceIsMeshedOnceAndDrawnTwice)
{
    const TopoDS_Shape aSphere = BRepPrimAPI_MakeSphere (gp_Pnt (0., 0., 0.), 20.).Shape();
    gp_Trsf aShift;
    aShift.SetTranslation (gp_Vec (100., 0., 0.));
    BRep_Builder aBuilder;
    TopoDS_Compound aPair;
    aBuilder.MakeCompound (aPair);
    aBuilder.Add (aPair, aSphere);
    aBuilder.Add (aPair, aSphere.Moved (TopLoc_Location (aShift)));
    const std::string aModel = WriteBRep ("pair.brep", aPair);
    const std::string aShot = Path ("pair.bmp");
    std::string anOutput;
    ASSERT_EQ (Run ("--size 300x100 --view front --mode shaded --out " + aShot + " " + aModel, anOutput), RenderExit_Written) << anOutput;
    // Each sphere fills most of a disc some 70 pixels across in its third of the picture.
    EXPECT_GT (GreyPixels (aShot, 0, 100), 2500) << anOutput;
    EXPECT_GT (GreyPixels (aShot, 200, 300), 2500) << anOutput;
    EXPECT_LT (GreyPixels (aShot, 120, 180), 50) << anOutput;
}

// The model is read while the view opens, and the library's records of the
// view are kept quiet then: the reader's own records must still be told.
TEST_F (RenderExample, WhatTheReaderTellsWhileTheViewOpensIsShown)
{
    // A binary STL of one triangle whose header announces three.
    std::string aData (80, '\0');
    const std::uint32_t aCount = 3;
    aData.append (reinterpret_cast<const char*> (&aCount), 4);
    const float aCorners[9] = { 0, 0, 0,  10, 0, 0,  0, 10, 0 };
    aData.append (12, '\0');
    aData.append (reinterpret_cast<const char*> (aCorners), sizeof (aCorners));
    aData.append (2, '\0');
    const std::string aMesh = Write ("short.stl", aData);
    std::string anOutput;
    EXPECT_EQ (Run ("--size 64x48 --out " + Path ("out.png") + " " + aMesh, anOutput), RenderExit_Written) << anOutput;
    EXPECT_NE (anOutput.find ("the header announces 3 triangles, the file holds 1 triangle"), std::string::npos) << anOutput;

    // A reader that fails while the view is being refused: the view's failure is told, alone.
    EXPECT_EQ (Run ("--size 60000x60000 --out " + Path ("out.png") + " " + Path ("missing.stl"), anOutput), RenderExit_BadArgument);
    EXPECT_EQ (anOutput.find ("no such file"), std::string::npos) << anOutput;
}

TEST_F (RenderExample, TheWrittenPngIsTheGrabbedPicture)
{
    const std::string aGood = WriteBRep ("good.brep", LShapedPair());
    RenderOptions anOptions;
    anOptions.Model = aGood;
    anOptions.Out = Path ("job.png");
    anOptions.Width = 64;
    anOptions.Height = 40;
    std::ostringstream anErrors;
    ASSERT_EQ (RunRender (anOptions, anErrors), RenderExit_Written) << anErrors.str();
    std::ifstream aStream (anOptions.Out, std::ios::binary);
    std::string aBytes ((std::istreambuf_iterator<char> (aStream)), std::istreambuf_iterator<char>());
    ASSERT_GT (aBytes.size(), 33u);
    EXPECT_EQ (aBytes.substr (1, 3), "PNG");
    // IHDR: width and height, 8-bit RGB.
    auto aU32 = [&aBytes] (std::size_t theAt) {
        return (std::uint32_t (std::uint8_t (aBytes[theAt])) << 24) | (std::uint32_t (std::uint8_t (aBytes[theAt + 1])) << 16)
             | (std::uint32_t (std::uint8_t (aBytes[theAt + 2])) << 8) | std::uint32_t (std::uint8_t (aBytes[theAt + 3]));
    };
    EXPECT_EQ (aU32 (16), 64u);
    EXPECT_EQ (aU32 (20), 40u);
    EXPECT_EQ (aBytes[24], 8);
    EXPECT_EQ (aBytes[25], 2);
}

// A picture of nothing is the background alone: every row one colour.
TEST (RenderPicture, BlankIsEveryRowOneColour)
{
    ModelData_PixMap aPicture (5, 4, ModelData_PF_RGBA);
    for (std::size_t aY = 0; aY < 4; ++aY) {
        std::uint8_t* aRow = aPicture.ChangeData() + aY * aPicture.RowSize();
        for (std::size_t anX = 0; anX < 5 * aPicture.PixelSize(); ++anX) {
            aRow[anX] = static_cast<std::uint8_t> (40 * aY + anX % aPicture.PixelSize());
        }
    }
    EXPECT_TRUE (IsBlankPicture (aPicture)) << "a gradient from top to bottom";
    EXPECT_TRUE (IsBlankPicture (ModelData_PixMap()));
    aPicture.ChangeData()[2 * aPicture.RowSize() + 4 * aPicture.PixelSize() + 1] ^= 1;
    EXPECT_FALSE (IsBlankPicture (aPicture)) << "one pixel off in the last column";
}

// ---- framing -------------------------------------------------------------------

// An L-shaped pair of boxes seen from a corner does not fill its bounding box:
// framed from geometry its silhouette is centred and fills the image along the
// tighter side, without a render before the picture.
TEST (RenderFraming, LShapedPairIsCentredAndFillsTheImage)
{
    struct Case { ModelPrs_CameraPositionType View; unsigned int Width, Height; };
    const Case aCases[] = { { ModelPrs_CMT_Default, 320, 200 }, { ModelPrs_CMT_Default, 200, 320 },
                            { ModelPrs_CMT_Top, 300, 300 }, { ModelPrs_CMT_Front, 320, 240 } };
    const ModelData_Color aKey (1.f, 0.f, 1.f, 1.f);
    for (const Case& aCase : aCases) {
        ExampleScene aScene (ModelOf (LShapedPair()), ModelPrs_DM_Shaded, aCase.Width, aCase.Height);
        aScene.ViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (aKey, aKey));
        RenderCamera aCamera;
        ASSERT_TRUE (FrameFromGeometry (aScene.Scene, aCase.View, aCase.Width, aCase.Height, aCamera));
        aScene.ViewPort.SetCameraView (aCamera.Eye, aCamera.Target, aCamera.Up);
        const ModelData_PixMap aPicture = aScene.ViewPort.GrabToPixMap();
        ASSERT_FALSE (aPicture.IsNull());

        int aXMin = -1, aXMax = -1, aYMin = -1, aYMax = -1;
        for (std::size_t y = 0; y < aPicture.Height(); ++y) {
            for (std::size_t x = 0; x < aPicture.Width(); ++x) {
                const Rgb aPixel = PixelAt (aPicture, x, y);
                if (std::abs (aPixel[0] - 255) + aPixel[1] + std::abs (aPixel[2] - 255) <= 24) {
                    continue;
                }
                aXMin = aXMin < 0 ? int (x) : std::min (aXMin, int (x));
                aYMin = aYMin < 0 ? int (y) : std::min (aYMin, int (y));
                aXMax = std::max (aXMax, int (x));
                aYMax = std::max (aYMax, int (y));
            }
        }
        const std::string aWhat = "view " + std::to_string (aCase.View) + " " + std::to_string (aCase.Width) + "x"
                                + std::to_string (aCase.Height);
        ASSERT_GE (aXMin, 0) << aWhat;
        EXPECT_NEAR (0.5 * (aXMin + aXMax + 1), 0.5 * aCase.Width, 1.5) << aWhat;
        EXPECT_NEAR (0.5 * (aYMin + aYMax + 1), 0.5 * aCase.Height, 1.5) << aWhat;
        const double aFill = std::max ((aXMax - aXMin + 1) / double (aCase.Width), (aYMax - aYMin + 1) / double (aCase.Height));
        EXPECT_NEAR (aFill, THE_FRAMING_FILL, 0.015) << aWhat;
    }
}

TEST (RenderFraming, NothingWithAnExtentIsNotFramed)
{
    BRep_Builder aBuilder;
    TopoDS_Compound anEmpty;
    aBuilder.MakeCompound (anEmpty);
    ModelPrs_Scene aScene;
    RenderCamera aCamera;
    EXPECT_FALSE (FrameFromGeometry (aScene, ModelPrs_CMT_Default, 100, 100, aCamera));
    ExampleScene anEmptyScene (ModelOf (anEmpty), ModelPrs_DM_Shaded, 32, 32);
    EXPECT_FALSE (FrameFromGeometry (anEmptyScene.Scene, ModelPrs_CMT_Default, 32, 32, aCamera));
    EXPECT_FALSE (IsDrawableBox (VisibleSceneBox (anEmptyScene.Scene)));
}

// ---- lines -----------------------------------------------------------------------

// Lines of content without a colour of its own, in wireframe and for wire-only
// models, are dark on both ends of the default background gradient.
TEST (RenderLines, WireframeAndWireOnlyLinesStandOutOnTheDefaultBackground)
{
    const TopoDS_Shape anEdge = BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (0., 0., 100.)).Edge();
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (gp_Pnt (-5., -5., 0.), gp_Pnt (5., 5., 100.)).Shape();
    struct Case { TopoDS_Shape Shape; ModelPrs_DisplayMode Mode; const char* What; };
    const Case aCases[] = { { anEdge, ModelPrs_DM_ShadedWithBoundaries, "wire-only" }, { aBox, ModelPrs_DM_Wireframe, "wireframe" } };
    for (const Case& aCase : aCases) {
        ExampleScene aScene (ModelOf (aCase.Shape), aCase.Mode, 120, 200);
        RenderCamera aCamera;
        ASSERT_TRUE (FrameFromGeometry (aScene.Scene, ModelPrs_CMT_Front, 120, 200, aCamera));
        aScene.ViewPort.SetCameraView (aCamera.Eye, aCamera.Target, aCamera.Up);
        const ModelData_PixMap aPicture = aScene.ViewPort.GrabToPixMap();
        ASSERT_FALSE (aPicture.IsNull());
        // Rows near the top and the bottom of the drawn line; the darkest pixel of
        // each row is a line pixel, the first pixel is background.
        for (std::size_t y : { std::size_t (20), std::size_t (180) }) {
            auto aLuminance = [] (const Rgb& thePixel) { return (thePixel[0] * 3 + thePixel[1] * 6 + thePixel[2]) / 10; };
            int aDarkest = 255;
            for (std::size_t x = 0; x < aPicture.Width(); ++x) {
                aDarkest = std::min (aDarkest, aLuminance (PixelAt (aPicture, x, y)));
            }
            const int aBackground = aLuminance (PixelAt (aPicture, 0, y));
            EXPECT_LT (aDarkest, 70) << aCase.What << " row " << y;
            EXPECT_GT (aBackground - aDarkest, 25) << aCase.What << " row " << y;
        }
    }
}
