// The render example: its arguments, its exit codes for good, empty and bad
// models, the framing from geometry and the line colour of wireframe pictures.
// Draws off screen; the exit codes come from the built executable.

#include "RenderFraming.hxx"
#include "RenderJob.hxx"
#include "RenderOptions.hxx"
#include "RenderTestFolder.hxx"

#include "../core/TestLoggerSink.hxx"

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_OCCOpenGlPrimitiveArray.hxx>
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
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS_Compound.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Xlib defines Status, None, Bool and friends: keep it last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#undef Status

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
    struct Case { std::vector<const char*> Args; RenderArguments Result; unsigned int Width, Height; std::string Message = ""; };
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
        // Digits beyond what any implementation renders are not malformed.
        { { "--size", "99999999999x2" }, RenderArguments::Bad, 0, 0, "\"99999999999x2\" is beyond the limit of 65536 pixels per side" },
        { { "--size", "2x1234567" }, RenderArguments::Bad, 0, 0, "is beyond the limit" },
        { { "--size", "2x12345678x" }, RenderArguments::Bad, 0, 0, "wants WxH in whole pixels" },
        // The image format is known from the extension before any work.
        { { "--out", "picture.xyz" }, RenderArguments::Bad, 0, 0, "--out wants an image file ending in .png, .jpg, .jpeg, .bmp" },
        { { "--out", "picture" }, RenderArguments::Bad, 0, 0, "got \"picture\"" },
        { { "--out", "dir.png/picture" }, RenderArguments::Bad, 0, 0, "got \"dir.png/picture\"" },
        { { "--out", "Picture.JPG" }, RenderArguments::Run, 1280, 960 },
        // After "--" every argument is the model file.
        { { "--size", "8x9", "--", "-model.stl" }, RenderArguments::Run, 8, 9 },
        { { "--", "-a.stl", "-b.stl" }, RenderArguments::Bad, 0, 0, "more than one model file given" },
        { { "-model.stl" }, RenderArguments::Bad, 0, 0, "unknown or incomplete option \"-model.stl\"" },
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
        EXPECT_NE (anErrors.str().find (aCase.Message), std::string::npos) << aText << ": " << anErrors.str();
    }

    const char* aDashed[] = { "render", "--", "--help" };
    RenderOptions anOptions;
    std::ostringstream anOutput, anErrors;
    ASSERT_EQ (ParseRenderArguments (3, aDashed, anOptions, anOutput, anErrors), RenderArguments::Run);
    EXPECT_EQ (anOptions.Model, "--help");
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
        EXPECT_FALSE (aWatch.HasRunOutOfMemory());
    }
    EXPECT_EQ (Base_Logger::GlobalInstance().Sink(), aHostSink) << "the host's sink is back";
    Base_Logger::GlobalInstance().SetSink (nullptr);
    EXPECT_EQ (aHostSink->Count, 3);
}

// Memory that ran out where the library or OCCT caught it (a presentation
// that could not be built), however it is told, fails the job as such.
TEST (RenderFailureWatch, NotesMemoryThatRanOut)
{
    for (const char* aRecord : { "PresentationBuilder exception [std::bad_alloc]", "ModelPrs_Scene::Update: out of memory",
                                 "Display failure [Standard_MMgrRaw::Allocate(): malloc failed]" }) {
        const RenderFailureWatch aWatch;
        MOVRI_LOG (3, aRecord);
        EXPECT_FALSE (aWatch.HasRunOutOfMemory()) << "a warning: " << aRecord;
        MOVRI_LOG (4, aRecord);
        EXPECT_TRUE (aWatch.HasRunOutOfMemory()) << aRecord;
        EXPECT_FALSE (aWatch.HasFailed()) << aRecord;
    }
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
    const std::string aFarPoint = WriteBRep ("point.brep", BRepBuilderAPI_MakeVertex (gp_Pnt (1000., 0., 0.)).Vertex());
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
    // Upper-case keywords are ASCII all the same; text of another kind is not an STL file.
    const std::string anUpperMesh = Write ("upper.stl", "SOLID U\nFACET NORMAL 0 0 1\nOUTER LOOP\nVERTEX 0 0 0\n"
                                                        "VERTEX 1 0 0\nVERTEX 0 1 0\nENDLOOP\nENDFACET\nENDSOLID U\n");
    const std::string aNotMesh = Write ("notes.stl", "notes\n" + std::string (100, '-') + "\nsolid s\nendsolid s\n");
    const std::string aDashed = WriteBRep ("-dashed.brep", LShapedPair());

    struct Case { std::string Args; int Status; std::string Message; };
    const Case aCases[] = {
        { "--size 64x48 " + aGood, 0, "" },
        { "--size 64x48 --demo drawing", 0, "" },
        { "--size 64x48 " + aFarPoint, 0, "" },
        { anEmptyMesh, 1, "nothing to draw in " + anEmptyMesh },
        { anEmptyBRep, 1, "nothing to draw in " + anEmptyBRep },
        { aHugeMesh, 1, "nothing to draw in " + aHugeMesh },
        { aDenormal, 1, "nothing to draw in " + aDenormal },
        { "--mode shaded " + aDenormal, 1, "nothing to draw in " + aDenormal },
        { aFlat, 1, "nothing to draw in " + aFlat },
        { "--size 64x48 " + anUpperMesh, 0, "" },
        { aNotMesh, 1, "not an STL file" },
        { Path ("missing.stl"), 1, "no such file" },
        { "--size 4294967297x2 " + aGood, 2, "--size \"4294967297x2\" is beyond the limit" },
        // Too small to show the model is not empty: the picture is written.
        { "--size 1x1 " + aGood, 0, "" },
        { "--size 3x2 " + aGood, 0, "" },
        { "--size 64x48 -- " + aDashed, 0, "" },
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
    ASSERT_EQ (::mkfifo (Path ("pipe.stl").c_str(), 0600), 0);
    std::filesystem::create_symlink ("/dev/null", Path ("device.brep"));
    std::filesystem::create_symlink (Path ("loop2.stl"), Path ("loop1.stl"));
    std::filesystem::create_symlink (Path ("loop1.stl"), Path ("loop2.stl"));
    struct Case { std::string Model; std::string Message; };
    const Case aCases[] = {
        { Path ("pipe.stl"), Path ("pipe.stl") + " is a named pipe, not a model file" },
        { Path ("device.brep"), Path ("device.brep") + " is a link to a device, not a model file" },
        { Path ("loop1.stl"), Path ("loop1.stl") + " is a link that leads round in a loop, not a model file" },
        { Write ("nothing.stl", ""), Path ("nothing.stl") + " is empty" },
        { Write ("nothing.brep", ""), Path ("nothing.brep") + " is empty" },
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

//! Address space that either program is given, in KiB for the shell's
//! ulimit: more than a render through Mesa reserves, less than the file below.
constexpr unsigned long long THE_ADDRESS_SPACE_KIB = 8ull << 20;
//! A file far larger than that address space (sparse: it takes no disk room).
constexpr std::uintmax_t THE_HUGE_FILE_BYTES = 64ull << 30;

// Memory that runs out, here for a file larger than the address space, ends
// both programs with one line that says so for the file, and exit status 1.
TEST_F (RenderExample, MemoryThatRunsOutIsToldInOneLineForTheFile)
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers reserve more address space than this test leaves";
#endif
    const std::string aHuge = Write ("huge.stl", "");
    std::filesystem::resize_file (aHuge, THE_HUGE_FILE_BYTES);
    const std::string aLimit = "ulimit -v " + std::to_string (THE_ADDRESS_SPACE_KIB) + " && ";
    struct Case { std::string Program, Command; };
    const Case aCases[] = { { "render", std::string (MOVRI_RENDER_EXE) + " --out " + Path ("out.png") },
                            { "movri_viewer", std::string (MOVRI_VIEWER_EXE) + " --frames 1" } };
    for (const Case& aCase : aCases) {
        std::string anOutput;
        EXPECT_EQ (RunCommand (aLimit + aCase.Command + " " + aHuge, anOutput), 1) << anOutput;
        // One line besides the progress lines.
        std::istringstream aLines (anOutput);
        int aMessages = 0;
        for (std::string aLine; std::getline (aLines, aLine);) {
            aMessages += aLine.find (aCase.Program + ": [") == 0 ? 0 : 1;
        }
        EXPECT_EQ (aMessages, 1) << anOutput;
        EXPECT_EQ (LastMessage (anOutput, aCase.Program), "memory ran out for " + aHuge) << anOutput;
    }
}

// Memory that runs out while the presentations are built, where the library
// catches it and shows the rest, fails the job as such: the picture would
// lack what could not be built.
TEST_F (RenderExample, MemoryThatRunsOutInThePresentationsFailsTheJob)
{
    ::setenv ("MOVRI_VANTIL_NEW_RENDERER", "true", 1);
    RenderOptions anOptions;
    anOptions.Model = WriteBRep ("good.brep", LShapedPair());
    anOptions.Out = Path ("job.png");
    anOptions.Width = 64;
    anOptions.Height = 48;
    std::ostringstream anErrors;
    internal::ModelPrs_OCCOpenGlPrimitiveArray::SetFailingAllocations (true);
    const int aStatus = RunRender (anOptions, anErrors);
    internal::ModelPrs_OCCOpenGlPrimitiveArray::SetFailingAllocations (false);
    ::unsetenv ("MOVRI_VANTIL_NEW_RENDERER");
    EXPECT_EQ (aStatus, RenderExit_Failed);
    EXPECT_EQ (anErrors.str(), "render: memory ran out for " + anOptions.Model + "\n");
    EXPECT_FALSE (std::filesystem::exists (anOptions.Out));
}

TEST_F (RenderExample, OutputFolderSizeAndDisplayAreToldInOneLineBeforeAnyWork)
{
    // The output folder is checked before the model is read.
    const std::string aNowhere = Path ("no/such/folder/out.png");
    std::string anOutput;
    EXPECT_EQ (Run ("--out " + aNowhere + " " + Path ("missing.stl"), anOutput), RenderExit_Failed);
    EXPECT_EQ (anOutput, "render: cannot write " + aNowhere + ": the folder " + Path ("no/such/folder") + " does not exist\n");

    // So is the image format: before the model is read, with the usage.
    EXPECT_EQ (Run ("--out " + Path ("out.xyz") + " " + Path ("missing.stl"), anOutput), RenderExit_BadArgument);
    EXPECT_EQ (anOutput.find ("render: --out wants an image file ending in .png, .jpg, .jpeg, .bmp"), 0u) << anOutput;
    EXPECT_NE (anOutput.find ("\nusage: render"), std::string::npos) << anOutput;
    EXPECT_EQ (anOutput.find ("no such file"), std::string::npos) << anOutput;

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

TEST_F (RenderExample, TheViewersArgumentsAreCheckedBeforeAnyWork)
{
    const std::string aCube = Write ("cube.stl", CubeStl());
    const std::string aDashed = Write ("-cube.stl", CubeStl());
    const std::string aNowhere = Path ("no/such/folder/shot.png");
    struct Case { std::string Args; int Status; std::string Message; };
    const Case aCases[] = {
        { "--help", 0, "usage: movri_viewer" },
        { "--glx -h " + aCube, 0, "usage: movri_viewer" },
        { "--frobnicate " + aCube, 2, "movri_viewer: unknown or incomplete option \"--frobnicate\"\nusage: movri_viewer" },
        { aCube + " --frames", 2, "unknown or incomplete option \"--frames\"" },
        { "--frames abc " + aCube, 2, "movri_viewer: --frames wants a whole number from 1, got \"abc\"\nusage: movri_viewer" },
        { "--frames 0 " + aCube, 2, "got \"0\"" },
        { "--frames -3 " + aCube, 2, "got \"-3\"" },
        { aCube + " " + aCube, 2, "more than one model file given" },
        { "--screenshot " + Path ("shot.xyz") + " " + aCube, 2, "--screenshot wants an image file ending in .png" },
        { "--frames 1 --screenshot " + aNowhere + " " + aCube, 1,
          "movri_viewer: cannot write " + aNowhere + ": the folder " + Path ("no/such/folder") + " does not exist" },
        { "--frames 1 -- " + aDashed, 0, "" },
    };
    for (const Case& aCase : aCases) {
        std::string anOutput;
        EXPECT_EQ (RunCommand (std::string (MOVRI_VIEWER_EXE) + " " + aCase.Args, anOutput), aCase.Status) << aCase.Args << "\n" << anOutput;
        EXPECT_NE (anOutput.find (aCase.Message), std::string::npos) << aCase.Args << "\n" << anOutput;
    }
}

namespace {

//! Waits for theCondition, polling an outside process or the X server, for
//! at most theBound (a bound against hanging, not a measure of speed).
template <typename Condition>
bool WaitFor (const Condition& theCondition, std::chrono::seconds theBound)
{
    const auto anEnd = std::chrono::steady_clock::now() + theBound;
    while (!theCondition()) {
        if (std::chrono::steady_clock::now() > anEnd) {
            return false;
        }
        std::this_thread::sleep_for (std::chrono::milliseconds (20));
    }
    return true;
}

//! How long a viewer may take to show its first frame, and to end after a key.
constexpr std::chrono::seconds THE_VIEWER_BOUND (60);

//! Takes an X error as the failure of the request alone.
int IgnoreXError (Display*, XErrorEvent*)
{
    return 0;
}

//! The windows of other tests' programs may go while they are looked at:
//! the errors that brings fail the look at that window, not the test.
class XErrorsIgnored
{
public:
    explicit XErrorsIgnored (Display* theDisplay) : myDisplay (theDisplay)
    {
        XSync (myDisplay, False);
        myPrevious = XSetErrorHandler (IgnoreXError);
    }
    ~XErrorsIgnored()
    {
        XSync (myDisplay, False);
        XSetErrorHandler (myPrevious);
    }
    XErrorsIgnored (const XErrorsIgnored&) = delete;
    XErrorsIgnored& operator= (const XErrorsIgnored&) = delete;

private:
    Display*      myDisplay;
    XErrorHandler myPrevious = nullptr;
};

//! The viewer's window, found by the process that made it (_NET_WM_PID), once
//! it is shown; 0 before.
::Window ViewerWindow (Display* theDisplay, pid_t theProcess)
{
    const Atom aPidAtom = XInternAtom (theDisplay, "_NET_WM_PID", True);
    ::Window aRoot = 0, aParent = 0, *aChildren = nullptr;
    unsigned int aCount = 0;
    const XErrorsIgnored anIgnored (theDisplay);
    if (aPidAtom == 0 || !XQueryTree (theDisplay, DefaultRootWindow (theDisplay), &aRoot, &aParent, &aChildren, &aCount)) {
        return 0;
    }
    ::Window aFound = 0;
    for (unsigned int i = 0; i < aCount && aFound == 0; ++i) {
        Atom aType = 0;
        int aFormat = 0;
        unsigned long anItems = 0, aRest = 0;
        unsigned char* aData = nullptr;
        if (XGetWindowProperty (theDisplay, aChildren[i], aPidAtom, 0, 1, False, XA_CARDINAL, &aType, &aFormat, &anItems, &aRest, &aData) == Success
            && aData != nullptr && anItems == 1 && *reinterpret_cast<unsigned long*> (aData) == static_cast<unsigned long> (theProcess)) {
            XWindowAttributes anAttributes;
            if (XGetWindowAttributes (theDisplay, aChildren[i], &anAttributes) && anAttributes.map_state == IsViewable) {
                aFound = aChildren[i];
            }
        }
        if (aData != nullptr) {
            XFree (aData);
        }
    }
    XFree (aChildren);
    return aFound;
}

//! True once something other than black shows in the middle of the window.
bool HasDrawn (Display* theDisplay, ::Window theWindow)
{
    const XErrorsIgnored anIgnored (theDisplay);
    XWindowAttributes anAttributes;
    if (!XGetWindowAttributes (theDisplay, theWindow, &anAttributes)) {
        return false;
    }
    XImage* anImage = XGetImage (theDisplay, theWindow, anAttributes.width / 2, anAttributes.height / 2, 1, 1, AllPlanes, ZPixmap);
    if (anImage == nullptr) {
        return false;
    }
    const bool isDrawn = XGetPixel (anImage, 0, 0) != 0;
    XDestroyImage (anImage);
    return isDrawn;
}

//! Sends a press and a release of theKey to the window, as a keyboard would.
void SendKey (Display* theDisplay, ::Window theWindow, KeySym theKey)
{
    for (const int aType : { KeyPress, KeyRelease }) {
        XEvent anEvent {};
        anEvent.xkey.type = aType;
        anEvent.xkey.display = theDisplay;
        anEvent.xkey.window = theWindow;
        anEvent.xkey.root = DefaultRootWindow (theDisplay);
        anEvent.xkey.time = CurrentTime;
        anEvent.xkey.x = anEvent.xkey.y = 1;
        anEvent.xkey.same_screen = True;
        anEvent.xkey.keycode = XKeysymToKeycode (theDisplay, theKey);
        XSendEvent (theDisplay, theWindow, True, aType == KeyPress ? KeyPressMask : KeyReleaseMask, &anEvent);
    }
    XFlush (theDisplay);
}

}

// Once the viewer has drawn and waits for events, q or Escape ends it at
// once, without another event after the key.
TEST_F (RenderExample, TheViewerEndsOnQOrEscapeAtOnce)
{
    const std::string aCube = Write ("cube.stl", CubeStl());
    const std::string aLog = Path ("viewer.log");
    Display* aDisplay = XOpenDisplay (nullptr);
    ASSERT_NE (aDisplay, nullptr) << "needs an X server";
    for (const KeySym aKey : { KeySym (XK_q), KeySym (XK_Escape) }) {
        const std::string aName = XKeysymToString (aKey);
        // What the viewer prints goes to its log, told when it fails.
        posix_spawn_file_actions_t anActions;
        posix_spawn_file_actions_init (&anActions);
        posix_spawn_file_actions_addopen (&anActions, STDOUT_FILENO, aLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2 (&anActions, STDOUT_FILENO, STDERR_FILENO);
        std::string aProgram = MOVRI_VIEWER_EXE, aModel = aCube;
        char* anArgv[] = { &aProgram[0], &aModel[0], nullptr };
        pid_t aViewer = 0;
        const int aSpawned = ::posix_spawn (&aViewer, aProgram.c_str(), &anActions, nullptr, anArgv, environ);
        posix_spawn_file_actions_destroy (&anActions);
        ASSERT_EQ (aSpawned, 0);
        ::Window aWindow = 0;
        const bool isShown = WaitFor ([&]() {
            aWindow = aWindow != 0 ? aWindow : ViewerWindow (aDisplay, aViewer);
            return aWindow != 0 && HasDrawn (aDisplay, aWindow);
        }, THE_VIEWER_BOUND);
        int aStatus = 0;
        if (isShown) {
            SendKey (aDisplay, aWindow, aKey);
            if (WaitFor ([&]() { return ::waitpid (aViewer, &aStatus, WNOHANG) == aViewer; }, THE_VIEWER_BOUND)) {
                EXPECT_TRUE (WIFEXITED (aStatus) && WEXITSTATUS (aStatus) == 0) << aName << ": status " << aStatus;
                continue;
            }
        }
        ::kill (aViewer, SIGKILL);
        ::waitpid (aViewer, &aStatus, 0);
        std::ifstream aStream (aLog);
        ADD_FAILURE() << aName << ": " << (isShown ? "the viewer went on after the key" : "the viewer did not draw") << "\n"
                      << std::string ((std::istreambuf_iterator<char> (aStream)), std::istreambuf_iterator<char>());
    }
    XCloseDisplay (aDisplay);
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

namespace {

//! The magenta background of the framing pictures.
const ModelData_Color THE_KEY_COLOR (1.f, 0.f, 1.f, 1.f);

//! The pixel box of what a picture on the key background shows; -1 when it shows nothing.
struct DrawnBox
{
    int XMin = -1, XMax = -1, YMin = -1, YMax = -1;

    explicit DrawnBox (const ModelData_PixMap& thePicture)
    {
        for (std::size_t y = 0; y < thePicture.Height(); ++y) {
            for (std::size_t x = 0; x < thePicture.Width(); ++x) {
                const Rgb aPixel = PixelAt (thePicture, x, y);
                if (std::abs (aPixel[0] - 255) + aPixel[1] + std::abs (aPixel[2] - 255) <= 24) {
                    continue;
                }
                XMin = XMin < 0 ? int (x) : std::min (XMin, int (x));
                YMin = YMin < 0 ? int (y) : std::min (YMin, int (y));
                XMax = std::max (XMax, int (x));
                YMax = std::max (YMax, int (y));
            }
        }
    }
};

}

// An L-shaped pair of boxes seen from a corner does not fill its bounding box:
// framed from geometry its silhouette is centred and fills the image along the
// tighter side, without a render before the picture.
TEST (RenderFraming, LShapedPairIsCentredAndFillsTheImage)
{
    struct Case { ModelPrs_CameraPositionType View; unsigned int Width, Height; };
    const Case aCases[] = { { ModelPrs_CMT_Default, 320, 200 }, { ModelPrs_CMT_Default, 200, 320 },
                            { ModelPrs_CMT_Top, 300, 300 }, { ModelPrs_CMT_Front, 320, 240 } };
    for (const Case& aCase : aCases) {
        ExampleScene aScene (ModelOf (LShapedPair()), ModelPrs_DM_Shaded, aCase.Width, aCase.Height);
        aScene.ViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (THE_KEY_COLOR, THE_KEY_COLOR));
        RenderCamera aCamera;
        ASSERT_TRUE (FrameFromGeometry (aScene.Scene, aCase.View, aCase.Width, aCase.Height, aCamera));
        aScene.ViewPort.SetCameraView (aCamera.Eye, aCamera.Target, aCamera.Up);
        const ModelData_PixMap aPicture = aScene.ViewPort.GrabToPixMap();
        ASSERT_FALSE (aPicture.IsNull());

        const DrawnBox aDrawn (aPicture);
        const int aXMin = aDrawn.XMin, aXMax = aDrawn.XMax, aYMin = aDrawn.YMin, aYMax = aDrawn.YMax;
        const std::string aWhat = "view " + std::to_string (aCase.View) + " " + std::to_string (aCase.Width) + "x"
                                + std::to_string (aCase.Height);
        ASSERT_GE (aXMin, 0) << aWhat;
        EXPECT_NEAR (0.5 * (aXMin + aXMax + 1), 0.5 * aCase.Width, 1.5) << aWhat;
        EXPECT_NEAR (0.5 * (aYMin + aYMax + 1), 0.5 * aCase.Height, 1.5) << aWhat;
        const double aFill = std::max ((aXMax - aXMin + 1) / double (aCase.Width), (aYMax - aYMin + 1) / double (aCase.Height));
        EXPECT_NEAR (aFill, THE_FRAMING_FILL, 0.015) << aWhat;
    }
}

// A free edge whose range runs backwards (which the B-rep reader refuses, but
// a host may build), drawn from the polygon it holds: OCCT's curve adaptor
// throws on it, so the framing leaves it out, in one line of the log, and
// frames the rest as if it were not there.
TEST (RenderFraming, AnEdgeOCCTCannotEvaluateIsLeftOutWithALogLine)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (10., 10., 10.).Shape();
    const TopoDS_Edge aBackwards = BRepBuilderAPI_MakeEdge (gp_Pnt (20., 0., 0.), gp_Pnt (30., 5., 0.)).Edge();
    BRep_Builder aBuilder;
    TopoDS_Compound aPair;
    aBuilder.MakeCompound (aPair);
    aBuilder.Add (aPair, aBox);
    aBuilder.Add (aPair, aBackwards);
    BRepMesh_IncrementalMesh (aPair, 0.01);
    aBuilder.Range (aBackwards, 10., 0.);

    RenderCamera aBoxCamera, aPairCamera;
    ExampleScene aBoxScene (ModelOf (aBox), ModelPrs_DM_Shaded, 100, 100);
    ASSERT_TRUE (FrameFromGeometry (aBoxScene.Scene, ModelPrs_CMT_Default, 100, 100, aBoxCamera));
    ExampleScene aPairScene (ModelOf (aPair), ModelPrs_DM_Shaded, 100, 100);
    const std::shared_ptr<Base_LoggerSink> aPrevious = Base_Logger::GlobalInstance().Sink();
    const auto aSink = std::make_shared<movri_test::RecordingSink>();
    Base_Logger::GlobalInstance().SetSink (aSink);
    bool isFramed = false;
    EXPECT_NO_THROW (isFramed = FrameFromGeometry (aPairScene.Scene, ModelPrs_CMT_Default, 100, 100, aPairCamera));
    Base_Logger::GlobalInstance().SetSink (aPrevious);
    ASSERT_TRUE (isFramed);
    EXPECT_LT (aPairCamera.Target.Distance (aBoxCamera.Target), 1e-6);
    EXPECT_LT (aPairCamera.Eye.Distance (aBoxCamera.Eye), 1e-6);
    const std::vector<movri_test::LogRecord> aRecords = aSink->Records();
    ASSERT_EQ (aRecords.size(), 1u);
    EXPECT_EQ (aRecords[0].Text, "render: 1 face or edge is left out of the framing: OCCT cannot evaluate its geometry");
}

// A lone vertex has no extent to fill the image with: it is centred, near
// the origin or far from it, and drawn.
TEST (RenderFraming, ALonePointIsCentredWhereverItLies)
{
    const unsigned int aSide = 48;
    for (const gp_Pnt& aPoint : { gp_Pnt (5., 5., 5.), gp_Pnt (1000., 0., 0.), gp_Pnt (-3e5, 2e6, 7e4) }) {
        for (const ModelPrs_CameraPositionType aView : { ModelPrs_CMT_Default, ModelPrs_CMT_Top }) {
            const std::string aWhat = "point " + std::to_string (aPoint.X()) + " " + std::to_string (aPoint.Y()) + " "
                                    + std::to_string (aPoint.Z()) + " view " + std::to_string (aView);
            ExampleScene aScene (ModelOf (BRepBuilderAPI_MakeVertex (aPoint).Vertex()), ModelPrs_DM_ShadedWithBoundaries, aSide, aSide);
            aScene.ViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (THE_KEY_COLOR, THE_KEY_COLOR));
            RenderCamera aCamera;
            ASSERT_TRUE (FrameFromGeometry (aScene.Scene, aView, aSide, aSide, aCamera)) << aWhat;
            aScene.ViewPort.SetCameraView (aCamera.Eye, aCamera.Target, aCamera.Up);
            const DrawnBox aDrawn (aScene.ViewPort.GrabToPixMap());
            ASSERT_GE (aDrawn.XMin, 0) << aWhat;
            EXPECT_NEAR (0.5 * (aDrawn.XMin + aDrawn.XMax + 1), 0.5 * aSide, 1.5) << aWhat;
            EXPECT_NEAR (0.5 * (aDrawn.YMin + aDrawn.YMax + 1), 0.5 * aSide, 1.5) << aWhat;
            EXPECT_LT (aDrawn.XMax - aDrawn.XMin, 16) << aWhat << ": a point marker";
        }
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
