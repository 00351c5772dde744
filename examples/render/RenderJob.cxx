#include "RenderJob.hxx"

#include "DemoAssembly.hxx"
#include "DemoDrawing.hxx"
#include "RenderContentVisitor.hxx"
#include "RenderFraming.hxx"
#include "RenderImageWriter.hxx"

#include <movri/ModelPrs_AntialiasingMode.hxx>
#include <movri/ModelPrs_BRepGeometry.hxx>
#include <movri/ModelPrs_OCCRendererBackend.hxx>
#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_Geometry.hxx>
#include <movri/ModelPrs_GeometryVoidVisitor.hxx>
#include <movri/ModelPrs_OffscreenViewPort.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneBackend.hxx>
#include <movri/ModelPrs_SceneImpl.hxx>
#include <movri/ModelPrs_SceneNodeFactory.hxx>
#include <movri/ModelPrs_SceneNodeVisitor.hxx>
#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_Logger.hxx>
#include <movri/core/Base_LoggerSink.hxx>
#include <movri/core/Base_ProgressStatus.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelAlgo_BRepMesher.hxx>
#include <movri/core/ModelAlgo_BRepMesherParameters.hxx>
#include <movri/core/ModelData_BRepReader.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_BodyList.hxx>
#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_PixMap.hxx>
#include <movri/core/ModelData_PolyRepresentation.hxx>
#include <movri/core/ModelData_PolyShapeList.hxx>
#include <movri/core/ModelData_PolyVertexSet.hxx>
#include <movri/core/ModelData_RepresentationMask.hxx>
#include <movri/core/ModelData_STLReader.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>
#include <movri/core/ModelData_IndexedTriangleSet.hxx>

#include <OSD_Parallel.hxx>
#include <Standard_OutOfMemory.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Shape.hxx>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <future>
#include <iomanip>
#include <memory>
#include <mutex>
#include <new>
#include <ostream>
#include <thread>
#include <unordered_set>
#include <vector>

using namespace movri;

namespace {

const char* const THE_NAME = "render";

//! Coordinates beyond this cannot be projected in single precision, which the
//! renderer works in: their squares overflow.
constexpr double THE_LARGEST_COORDINATE = 1e18;

//! Line colour of content without a colour of its own in wireframe pictures
//! and of wire-only content: dark slate, which stands out on both the dark
//! blue top and the light bottom of the default gradient.
const ModelData_Color THE_LINE_COLOR (0.12f, 0.14f, 0.18f, 1.f);

//! How often the progress is polled while the presentations build.
constexpr std::chrono::milliseconds THE_POLL_PERIOD (100);
//! How often a progress line is printed.
constexpr int THE_POLLS_PER_LINE = 5;

using Clock = std::chrono::steady_clock;

double SecondsSince (Clock::time_point theStart)
{
    return std::chrono::duration<double> (Clock::now() - theStart).count();
}

//! Progress lines on the host's stream, stamped with the time since the start.
class Progress
{
public:
    explicit Progress (std::ostream* theLog) : myLog (theLog) {}

    //! May be called from several threads: each line is written whole.
    void Step (const std::string& theText) const
    {
        if (myLog != nullptr) {
            const std::lock_guard<std::mutex> aGuard (myMutex);
            *myLog << THE_NAME << ": [" << std::fixed << std::setprecision (2) << SecondsSince (myStart) << " s] " << theText << "\n";
        }
    }

private:
    std::ostream*      myLog;
    Clock::time_point  myStart = Clock::now();
    mutable std::mutex myMutex;
};

std::string Lower (std::string theText)
{
    std::transform (theText.begin(), theText.end(), theText.begin(),
                    [] (unsigned char c) { return static_cast<char> (std::tolower (c)); });
    return theText;
}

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

//! Display mode of polygonal nodes for the mode asked for: mode 2 would draw
//! every triangle edge of a mesh, so "edges" shows a mesh's feature edges
//! (borders and creases) like the face boundaries of B-rep content.
ModelPrs_DisplayMode PolygonalMode (ModelPrs_DisplayMode theMode)
{
    return theMode == ModelPrs_DM_ShadedWithBoundaries ? ModelPrs_DM_ShadedWithFeatureEdges : theMode;
}

//! True for geometry that draws lines only: B-rep content without faces, line and point sets.
class WireOnlyCheck : public RenderContentVisitor
{
public:
    bool IsWireOnly() const { return myHasLines && !myHasFaces; }

private:
    void VisitShape (const TopoDS_Shape& theShape) override
    {
        if (theShape.IsNull()) {
            return;
        }
        myHasFaces = myHasFaces || TopExp_Explorer (theShape, TopAbs_FACE).More();
        myHasLines = myHasLines || TopExp_Explorer (theShape, TopAbs_EDGE).More() || TopExp_Explorer (theShape, TopAbs_VERTEX).More();
    }

    void VisitVertexSet (const ModelData_PolyVertexSet& theSet) override
    {
        if (theSet.IsEmpty()) {
            return;
        }
        if (theSet.TypeId() == ModelData_IndexedTriangleSet::GetTypeId()) {
            myHasFaces = true;
        } else {
            myHasLines = true;
        }
    }

    bool myHasFaces = false;
    bool myHasLines = false;
};

//! Sets, in one walk over the scene graph, the attributes the picture's mode
//! asks for: thePolygonalMode (unless undefined) on every node whose geometry
//! is polygonal, which overrides the root's mode for that geometry; and the
//! dark line colour on nodes whose inherited appearance is empty: every such
//! node with geometry in wireframe, only wire-only ones otherwise.
class ContentSetter : public ModelPrs_SceneNodeVisitor
{
public:
    ContentSetter (bool theIsWireframe, ModelPrs_DisplayMode thePolygonalMode)
        : myIsWireframe (theIsWireframe), myPolygonalMode (thePolygonalMode)
    {}

    bool VisitEnter (const ModelPrs_SceneNode& theNode) override
    {
        const bool isColored = (!myColored.empty() && myColored.back()) || !theNode.Appearance().IsNull();
        myColored.push_back (isColored);
        const ModelPrs_Geometry aGeometry = theNode.Geometry();
        if (aGeometry.IsNull()) {
            return true;
        }
        ModelPrs_SceneNode aNode = theNode;
        if (myPolygonalMode != ModelPrs_DM_Undefined) {
            PolygonalGeometryCheck aCheck;
            aGeometry.Accept (aCheck);
            if (aCheck.IsPolygonal()) {
                aNode.SetDisplayMode (myPolygonalMode);
            }
        }
        if (isColored) {
            return true;
        }
        bool isLineOnly = myIsWireframe;
        if (!isLineOnly) {
            WireOnlyCheck aCheck;
            aGeometry.Accept (aCheck);
            isLineOnly = aCheck.IsWireOnly();
        }
        if (isLineOnly) {
            // One appearance for every such node: thousands of wire parts
            // share it rather than each making its own.
            if (myLineAppearance.IsNull()) {
                myLineAppearance = ModelData_Appearance (THE_LINE_COLOR);
            }
            aNode.SetAppearance (myLineAppearance);
        }
        return true;
    }

    void VisitLeave (const ModelPrs_SceneNode&) override { myColored.pop_back(); }

private:
    bool                 myIsWireframe;
    ModelPrs_DisplayMode myPolygonalMode;
    std::vector<bool>    myColored;
    ModelData_Appearance myLineAppearance;
};

//! Cancels theStatus, once, when the host asks to stop.
void CancelIfInterrupted (const RenderHooks& theHooks, const Progress& theProgress, Base_ProgressStatus& theStatus)
{
    if (theHooks.IsInterrupted && theHooks.IsInterrupted() && !theStatus.WasCanceled()) {
        theProgress.Step ("cancelling");
        theStatus.Cancel();
    }
}

//! Runs theStep and gives the seconds it took in theSeconds; returns what it returned.
template <typename Step>
auto Timed (double& theSeconds, const Step& theStep)
{
    const Clock::time_point aStart = Clock::now();
    auto aResult = theStep();
    theSeconds = SecondsSince (aStart);
    return aResult;
}

//! Builds the presentations, reporting the share done every half second; a
//! host's interruption cancels the Update. False when it was cancelled.
bool UpdateWithProgress (ModelPrs_Scene& theScene, const Progress& theProgress, const RenderHooks& theHooks)
{
    Base_ProgressStatus aStatus;
    std::future<void> anUpdate = std::async (std::launch::async, [&theScene, aStatus]() { theScene.Update (aStatus); });
    int aPolls = 0;
    int aShown = -1;
    while (anUpdate.wait_for (THE_POLL_PERIOD) != std::future_status::ready) {
        CancelIfInterrupted (theHooks, theProgress, aStatus);
        const int aValue = static_cast<int> (aStatus.Value());
        if (++aPolls % THE_POLLS_PER_LINE == 0 && aValue != aShown && !aStatus.WasCanceled()) {
            theProgress.Step ("building presentations " + std::to_string (aValue) + " %");
            aShown = aValue;
        }
    }
    anUpdate.get();
    theScene.Wait();
    return !aStatus.WasCanceled();
}

}


//! The sink of a RenderQuietLog.
class RenderQuietLog::Sink : public Base_LoggerSink
{
public:
    explicit Sink (const std::shared_ptr<Base_LoggerSink>& theOthers) : myOthers (theOthers) {}

    void Write (int theLevel, const Base_UTF16String& theText, const Base_LoggerLocationInfo& theLocation) override
    {
        if (std::this_thread::get_id() != myThread && myOthers) {
            myOthers->Write (theLevel, theText, theLocation);
        }
    }

private:
    std::shared_ptr<Base_LoggerSink> myOthers;
    std::thread::id                  myThread = std::this_thread::get_id();
};

RenderQuietLog::RenderQuietLog() : myPrevious (Base_Logger::GlobalInstance().Sink())
{
    Base_Logger::GlobalInstance().SetSink (std::make_shared<Sink> (myPrevious));
}

RenderQuietLog::~RenderQuietLog()
{
    Base_Logger::GlobalInstance().SetSink (myPrevious);
}

//! The sink of a RenderFailureWatch: notes failures, passes every record on.
class RenderFailureWatch::Sink : public Base_LoggerSink
{
public:
    explicit Sink (const std::shared_ptr<Base_LoggerSink>& theNext) : myNext (theNext) {}

    void Write (int theLevel, const Base_UTF16String& theText, const Base_LoggerLocationInfo& theLocation) override
    {
        static const std::string THE_OPERATION = "Scene events processing";
        // How the library and OCCT tell memory that ran out in what they caught.
        static const char* const THE_OUT_OF_MEMORY[] = { "[std::bad_alloc]", "out of memory", "malloc failed" };
        if (theLevel >= 4) {
            try {
                const std::string aText = theText.ToUTF8();
                if (aText.compare (0, THE_OPERATION.size(), THE_OPERATION) == 0) {
                    HasFailed = true;
                }
                for (const char* aSign : THE_OUT_OF_MEMORY) {
                    if (aText.find (aSign) != std::string::npos) {
                        HasRunOutOfMemory = true;
                    }
                }
            } catch (...) {
                HasFailed = true;  // a record that cannot even be read is no good sign either
            }
        }
        if (myNext) {
            myNext->Write (theLevel, theText, theLocation);
        }
    }

    std::atomic<bool> HasFailed { false };
    std::atomic<bool> HasRunOutOfMemory { false };

private:
    std::shared_ptr<Base_LoggerSink> myNext;
};

RenderFailureWatch::RenderFailureWatch()
    : myPrevious (Base_Logger::GlobalInstance().Sink()), mySink (std::make_shared<Sink> (myPrevious))
{
    Base_Logger::GlobalInstance().SetSink (mySink);
}

RenderFailureWatch::~RenderFailureWatch()
{
    Base_Logger::GlobalInstance().SetSink (myPrevious);
}

bool RenderFailureWatch::HasFailed() const
{
    return mySink->HasFailed.load();
}

bool RenderFailureWatch::HasRunOutOfMemory() const
{
    return mySink->HasRunOutOfMemory.load();
}

namespace {

//! Empty when thePath is a file with content, is missing or cannot be looked
//! at (the readers tell those); else what the path is instead.
std::string ModelFileKindError (const std::string& thePath)
{
    namespace fs = std::filesystem;
    const fs::path aPath = fs::u8path (thePath);
    std::error_code anError;
    const fs::file_status aStatus = fs::status (aPath, anError);
    if (anError == std::errc::too_many_symbolic_link_levels) {
        return thePath + " is a link that leads round in a loop, not a model file";
    }
    const char* aKind = nullptr;
    switch (aStatus.type()) {
        case fs::file_type::directory: aKind = "a directory"; break;
        case fs::file_type::fifo:      aKind = "a named pipe"; break;
        case fs::file_type::socket:    aKind = "a socket"; break;
        case fs::file_type::character:
        case fs::file_type::block:     aKind = "a device"; break;
        case fs::file_type::regular:
            return fs::file_size (aPath, anError) == 0 && !anError ? thePath + " is empty" : std::string();
        default:
            // Missing or unreadable: the reader names it.
            return std::string();
    }
    const bool isLink = fs::is_symlink (fs::symlink_status (aPath, anError));
    return thePath + " is " + (isLink ? "a link to " : "") + aKind + ", not a model file (expected .brep, .rle or .stl)";
}

}

ModelData_Model ReadRenderModel (const std::string& thePath)
{
    if (thePath.empty()) {
        return MakeDemoAssembly();
    }
    const std::string aKindError = ModelFileKindError (thePath);
    if (!aKindError.empty()) {
        throw Base_Exception (aKindError);
    }
    const std::size_t aDot = thePath.find_last_of ('.');
    const std::string anExt = aDot == std::string::npos ? std::string() : Lower (thePath.substr (aDot));
    if (anExt == ".stl") {
        return ModelData_STLReader::Read (thePath);
    }
    if (anExt == ".brep" || anExt == ".rle") {
        return ModelData_BRepReader::Read (thePath);
    }
    throw Base_Exception ("unsupported file type \"" + anExt + "\" of " + thePath + " (expected .brep, .rle or .stl)");
}

std::string MemoryRanOutMessage (const std::string& theSource)
{
    return "memory ran out for " + theSource;
}

std::string CurrentFailureMessage (const std::string& theSource)
{
    try {
        throw;
    } catch (const Base_Exception& anException) {
        return anException.What();
    } catch (const std::bad_alloc&) {
        return MemoryRanOutMessage (theSource);
    } catch (const Standard_OutOfMemory&) {
        return MemoryRanOutMessage (theSource);
    } catch (const Standard_Failure& aFailure) {
        return "the work on " + theSource + " failed: " + aFailure.GetMessageString() + " (" + aFailure.DynamicType()->Name() + ")";
    } catch (const std::exception& anException) {
        return "the work on " + theSource + " failed: " + anException.what();
    } catch (...) {
        return "the work on " + theSource + " failed";
    }
}

std::string RenderSizeError (unsigned int theWidth, unsigned int theHeight)
{
    // A size too large is refused by the view's Resize, which names the limit.
    if (theWidth >= 1 && theHeight >= 1) {
        return std::string();
    }
    // Known once an OpenGL context exists in the process.
    const internal::ModelPrs_Size aLimit = internal::ModelPrs_OCCRendererBackend::MaxFrameSize();
    const unsigned int aMax = aLimit.Width() > 0 ? std::min (aLimit.Width(), aLimit.Height()) : THE_MAX_IMAGE_SIDE;
    return "--size wants WxH with 1.." + std::to_string (aMax) + " pixels per side, got \"" + std::to_string (theWidth)
         + "x" + std::to_string (theHeight) + "\"";
}

std::string OutputFolderError (const std::string& theOut)
{
    const std::filesystem::path aFolder = std::filesystem::u8path (theOut).parent_path();
    std::error_code anError;
    if (aFolder.empty() || std::filesystem::is_directory (aFolder, anError)) {
        return std::string();
    }
    return "cannot write " + theOut + ": the folder " + aFolder.u8string() + " does not exist";
}

ModelPrs_SceneNode BuildRenderRoot (const ModelData_Model& theModel, ModelPrs_DisplayMode theMode)
{
    if (theModel.IsNull()) {
        return ModelPrs_SceneNode();
    }
    ModelPrs_SceneNode aRoot = ModelPrs_SceneNodeFactory().CreateGraph (theModel, ModelData_RM_Any);
    if (aRoot.IsNull()) {
        return aRoot;
    }
    aRoot.SetDisplayMode (theMode);
    ContentSetter aSetter (theMode == ModelPrs_DM_Wireframe,
                           PolygonalMode (theMode) != theMode ? PolygonalMode (theMode) : ModelPrs_DM_Undefined);
    aRoot.Accept (aSetter);
    return aRoot;
}

bool IsDrawableBox (const ModelData_Box& theBox)
{
    if (theBox.IsInfinite()) {
        return false;
    }
    const double aValues[6] = { theBox.XMin(), theBox.YMin(), theBox.ZMin(), theBox.XMax(), theBox.YMax(), theBox.ZMax() };
    for (int i = 0; i < 3; ++i) {
        if (!(aValues[i] <= aValues[i + 3])) {
            return false;
        }
    }
    return std::all_of (std::begin (aValues), std::end (aValues),
                        [] (double theValue) { return std::abs (theValue) <= THE_LARGEST_COORDINATE; });
}

bool IsBlankPicture (const ModelData_PixMap& thePicture)
{
    if (thePicture.IsNull()) {
        return true;
    }
    // Colour channels only: the alpha of a grabbed picture says nothing drawn.
    const std::size_t aPixel = thePicture.PixelSize();
    const std::size_t aChannels = std::min<std::size_t> (aPixel, 3);
    for (std::size_t aY = 0; aY < thePicture.Height(); ++aY) {
        const std::uint8_t* aRow = thePicture.Data() + aY * thePicture.RowSize();
        for (std::size_t anX = 1; anX < thePicture.Width(); ++anX) {
            if (!std::equal (aRow, aRow + aChannels, aRow + anX * aPixel)) {
                return false;
            }
        }
    }
    return true;
}

bool ShowsFramingMargin (unsigned int theWidth)
{
    return theWidth * (1. - THE_FRAMING_FILL) / 2. >= 1.;
}

ModelData_Box VisibleSceneBox (const ModelPrs_Scene& theScene)
{
    const internal::ModelPrs_SceneImpl* aScene = theScene.IsNull() ? nullptr : theScene.Impl();
    return aScene != nullptr && aScene->Backend() ? aScene->Backend()->VisibleBox() : ModelData_Box();
}

namespace {

//! Collects the B-rep bodies of a scene graph that need meshing, each once.
class BodiesToMesh : public ModelPrs_SceneNodeVisitor
{
public:
    bool VisitEnter (const ModelPrs_SceneNode& theNode) override
    {
        const ModelPrs_Geometry aGeometry = theNode.Geometry();
        const ModelPrs_GeometryType aType = aGeometry.IsNull() ? ModelPrs_GT_Undefined : aGeometry.Type();
        if (aType == ModelPrs_GT_Body || aType == ModelPrs_GT_BRepRepresentation) {
            Collector aCollector (*this, internal::ModelPrs_BRepGeometry (aGeometry).BRepMesherParameters());
            aGeometry.Accept (aCollector);
        }
        return true;
    }

    void VisitLeave (const ModelPrs_SceneNode&) override {}

    std::vector<RenderBodyToMesh> Bodies;

private:
    class Collector : public ModelPrs_GeometryVoidVisitor
    {
    public:
        Collector (BodiesToMesh& theBodies, const ModelAlgo_BRepMesherParameters& theParameters)
            : myBodies (theBodies), myParameters (theParameters)
        {}

        void Visit (const ModelData_BRepRepresentation& theRepresentation) override
        {
            for (const ModelData_Body& aBody : ModelData_ShapeFactory::CreateBodyList (theRepresentation.Get())) {
                myBodies.add (aBody, myParameters);
            }
        }
        void Visit (const ModelData_Body& theBody, const ModelData_BRepRepresentation&) override { myBodies.add (theBody, myParameters); }
        using ModelPrs_GeometryVoidVisitor::Visit;

    private:
        BodiesToMesh&                         myBodies;
        const ModelAlgo_BRepMesherParameters& myParameters;
    };

    void add (const ModelData_Body& theBody, const ModelAlgo_BRepMesherParameters& theParameters)
    {
        if (!theBody.IsNull() && !theBody.ToOCC().IsNull() && mySeen.insert (theBody.ToOCC().TShape().get()).second
            && !ModelAlgo_BRepMesher (theParameters).HoldsTriangulation (theBody)) {
            Bodies.push_back ({ theBody, theParameters });
        }
    }

    std::unordered_set<const TopoDS_TShape*> mySeen;
};

}

std::vector<RenderBodyToMesh> RenderBodiesToMesh (const ModelPrs_SceneNode& theRoot)
{
    BodiesToMesh aBodies;
    if (!theRoot.IsNull()) {
        theRoot.Accept (aBodies);
    }
    return aBodies.Bodies;
}

bool AreMeshableSideBySide (const std::vector<RenderBodyToMesh>& theBodies)
{
    std::unordered_set<const TopoDS_TShape*> aSeen;
    for (const RenderBodyToMesh& anEntry : theBodies) {
        for (const TopAbs_ShapeEnum aType : { TopAbs_FACE, TopAbs_EDGE }) {
            TopTools_IndexedMapOfShape aParts;
            TopExp::MapShapes (anEntry.Body.ToOCC(), aType, aParts);
            for (int i = 1; i <= aParts.Extent(); ++i) {
                if (!aSeen.insert (aParts (i).TShape().get()).second) {
                    return false;
                }
            }
        }
    }
    return true;
}

namespace {

//! Meshes the B-rep bodies of the scene graph as the scene's Update would, with
//! each node's meshing parameters: the Update then finds their triangulations
//! fine enough and keeps them. Done here, it runs while the view opens; once
//! theIsViewOpen is set, the bodies left are the Update's.
void MeshAhead (const ModelPrs_SceneNode& theRoot, const Progress& theProgress, const Base_ProgressStatus& theStatus,
                const std::atomic<bool>& theIsViewOpen)
{
    std::vector<RenderBodyToMesh> aBodies;
    try {
        aBodies = RenderBodiesToMesh (theRoot);
    } catch (...) {
        return;  // the Update meshes what it must and tells what fails
    }
    if (aBodies.empty()) {
        return;
    }
    theProgress.Step ("meshing " + std::to_string (aBodies.size()) + (aBodies.size() == 1 ? " body" : " bodies"));
    auto aMeshOne = [&aBodies, &theStatus, &theIsViewOpen] (int theIndex) {
        const RenderBodyToMesh& anEntry = aBodies[static_cast<std::size_t> (theIndex)];
        // Past the opening of the view, meshing here would hold the Update
        // back; its parallel stage meshes what is left beside the display.
        if (theStatus.WasCanceled() || theIsViewOpen.load()) {
            return;
        }
        // A body that cannot be meshed here is left to the Update, which tries
        // again and reports it under the scene's rules, drawing the others.
        try {
            ModelAlgo_BRepMesher aMesher (anEntry.Parameters);
            aMesher.ProgressStatus() = theStatus;
            aMesher.BuildTriangulation (anEntry.Body);
        } catch (...) {
        }
    };
    const bool isSequential = aBodies.size() < 2 || !AreMeshableSideBySide (aBodies);
    OSD_Parallel::For (0, static_cast<int> (aBodies.size()), aMeshOne, isSequential);
}

//! Reads the model, or builds a demo, and makes its scene graph and, while the
//! view is still opening (theIsViewOpen false), the meshes of its bodies; times
//! the steps.
ModelPrs_SceneNode BuildRenderContent (const RenderOptions& theOptions, bool theIsDrawingDemo,
                                       const Progress& theProgress, RenderTimes& theTimes, const Base_ProgressStatus& theStatus,
                                       const std::atomic<bool>& theIsViewOpen)
{
    if (theIsDrawingDemo) {
        theProgress.Step ("building the demo drawing");
        return Timed (theTimes.Scene, []() { return BuildDemoDrawingRoot(); });
    }
    theProgress.Step (theOptions.Model.empty() ? "building the demo assembly" : "reading " + theOptions.Model);
    const ModelData_Model aModel = Timed (theTimes.Read, [&]() { return ReadRenderModel (theOptions.Model); });
    theProgress.Step ("building the scene");
    const ModelPrs_SceneNode aRoot = Timed (theTimes.Scene, [&]() { return BuildRenderRoot (aModel, theOptions.Mode); });
    // Meshing ahead pays while it runs beside the opening view. Once the view
    // is open, the Update meshes the bodies in its parallel stage instead,
    // beside the serial display of the parts built before them.
    if (!theIsViewOpen.load()) {
        Timed (theTimes.Mesh, [&]() { MeshAhead (aRoot, theProgress, theStatus, theIsViewOpen); return true; });
    }
    return aRoot;
}

}

int RunRender (const RenderOptions& theOptions, std::ostream& theErrors, const RenderHooks& theHooks)
{
    RenderTimes aTimes;
    const Progress aProgress (theHooks.Log);
    const bool isDrawingDemo = theOptions.Model.empty() && theOptions.Demo == RenderDemo::Drawing;
    const std::string aSource = !theOptions.Model.empty() ? theOptions.Model
                                : isDrawingDemo           ? std::string ("the demo drawing")
                                                          : std::string ("the demo assembly");
    auto aDone = [&aTimes, &theHooks] (int theStatus) {
        if (theHooks.Times != nullptr) {
            *theHooks.Times = aTimes;
        }
        return theStatus;
    };
    // Before any work: where the picture goes.
    const std::string aFolderError = OutputFolderError (theOptions.Out);
    if (!aFolderError.empty()) {
        theErrors << THE_NAME << ": " << aFolderError << "\n";
        return aDone (RenderExit_Failed);
    }
    try {
        // The model is read, its scene graph built and its bodies meshed while
        // the view opens (as long as it does): each takes a good share of the
        // job and neither needs the other. The view's failures are told first, as its OpenGL context
        // tells how large a picture may be; the content's once the view is up.
        aProgress.Step ("opening the off-screen view");
        Base_ProgressStatus aMeshing;
        std::atomic<bool> anIsViewOpen (false);
        std::future<ModelPrs_SceneNode> aContent = std::async (std::launch::async, [&]() {
            return BuildRenderContent (theOptions, isDrawingDemo, aProgress, aTimes, aMeshing, anIsViewOpen);
        });
        // Held apart so that letting the scene go after the picture is timed.
        struct SceneAndView
        {
            ModelPrs_Scene             Scene;
            ModelPrs_OffscreenViewPort ViewPort;
        };
        auto aHeld = std::make_unique<SceneAndView>();
        ModelPrs_Scene& aScene = aHeld->Scene;
        ModelPrs_OffscreenViewPort& aViewPort = aHeld->ViewPort;
        const bool isAttached = Timed (aTimes.View, [&]() {
            // No multisampling: on the software renderer that Xvfb offers,
            // compiling the multisampled shader variants alone takes longer
            // than the rest of a picture.
            aViewPort.SetAntialiasingMode (ModelPrs_AM_None);
            if (theOptions.HasBackground) {
                aViewPort.SetBackgroundStyle (ModelPrs_BackgroundStyle (theOptions.Top, theOptions.Bottom));
            }
            // A failure is told below in one line, without the library's record.
            const RenderQuietLog aQuiet;
            return aViewPort.AttachToScene (aScene);
        });
        if (!isAttached) {
            aContent.wait();
            theErrors << THE_NAME << ": cannot create the off-screen view (is an X server running? try xvfb-run -a)\n";
            return aDone (RenderExit_Failed);
        }
        const std::string aSizeError = RenderSizeError (theOptions.Width, theOptions.Height);
        if (!aSizeError.empty()) {
            aContent.wait();
            theErrors << THE_NAME << ": " << aSizeError << "\n";
            return aDone (RenderExit_BadArgument);
        }
        try {
            aViewPort.Resize (theOptions.Width, theOptions.Height);
        } catch (const Base_Exception& anException) {
            aContent.wait();
            theErrors << THE_NAME << ": --size " << theOptions.Width << "x" << theOptions.Height << ": " << anException.What() << "\n";
            return aDone (RenderExit_BadArgument);
        }
        anIsViewOpen.store (true);

        // A host's interruption stops the meshing ahead as it stops the Update.
        while (aContent.wait_for (THE_POLL_PERIOD) != std::future_status::ready) {
            CancelIfInterrupted (theHooks, aProgress, aMeshing);
        }
        ModelPrs_SceneNode aRoot = aContent.get();
        if (aMeshing.WasCanceled()) {
            theErrors << THE_NAME << ": cancelled\n";
            return aDone (RenderExit_Failed);
        }
        if (aRoot.IsNull()) {
            theErrors << THE_NAME << ": nothing to draw in " << aSource << "\n";
            return aDone (RenderExit_Failed);
        }
        if (theOptions.Model.empty() && !isDrawingDemo) {
            ModelPrs_SceneNode aNote = MakeDemoNote();
            aRoot.AddChildNode (aNote);
        }
        aScene.AddRoot (aRoot);

        const RenderFailureWatch aWatch;
        const bool isBuilt = Timed (aTimes.Presentations, [&]() { return UpdateWithProgress (aScene, aProgress, theHooks); });
        if (!isBuilt) {
            theErrors << THE_NAME << ": cancelled\n";
            return aDone (RenderExit_Failed);
        }
        aProgress.Step ("building presentations 100 %");
        if (aWatch.HasRunOutOfMemory()) {
            // What is shown would lack what could not be built.
            theErrors << THE_NAME << ": " << MemoryRanOutMessage (aSource) << "\n";
            return aDone (RenderExit_Failed);
        }
        if (aWatch.HasFailed() || !IsDrawableBox (VisibleSceneBox (aScene))) {
            theErrors << THE_NAME << ": nothing to draw in " << aSource << "\n";
            return aDone (RenderExit_Failed);
        }

        Timed (aTimes.Framing, [&]() {
            RenderCamera aCamera;
            if (FrameFromGeometry (aScene, theOptions.View, theOptions.Width, theOptions.Height, aCamera)) {
                aViewPort.SetCameraView (aCamera.Eye, aCamera.Target, aCamera.Up);
            } else {
                aViewPort.SetCameraPositionType (theOptions.View);
                aViewPort.FitAll();
            }
            return true;
        });

        aProgress.Step ("rendering " + std::to_string (theOptions.Width) + "x" + std::to_string (theOptions.Height));
        const ModelData_PixMap aPicture = Timed (aTimes.Render, [&]() { return aViewPort.GrabToPixMap(); });
        if (aPicture.IsNull() || aWatch.HasFailed()) {
            theErrors << THE_NAME << ": rendering failed\n";
            return aDone (RenderExit_Failed);
        }
        if (ShowsFramingMargin (theOptions.Width) && IsBlankPicture (aPicture)) {
            // Content too small, flat or far to show, as the box cannot tell.
            theErrors << THE_NAME << ": nothing to draw in " << aSource << "\n";
            return aDone (RenderExit_Failed);
        }
        aProgress.Step ("writing " + theOptions.Out);
        std::string anError;
        if (!Timed (aTimes.Encode, [&]() { return WriteRenderImage (aPicture, theOptions.Out, anError); })) {
            theErrors << THE_NAME << ": cannot write " << theOptions.Out << ": " << anError << "\n";
            return aDone (RenderExit_Failed);
        }
        aProgress.Step ("wrote " + theOptions.Out);
        Timed (aTimes.Release, [&]() {
            aRoot = ModelPrs_SceneNode();
            if (theHooks.IsEndOfProcess) {
                // Thousands of parts cost a good share of the job to let go one
                // by one; the end of the process takes them all at once.
                static_cast<void> (aHeld.release());
            } else {
                aHeld.reset();
            }
            return true;
        });
        return aDone (RenderExit_Written);
    } catch (...) {
        theErrors << THE_NAME << ": " << CurrentFailureMessage (aSource) << "\n";
        return aDone (RenderExit_Failed);
    }
}
