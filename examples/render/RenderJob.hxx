#ifndef _RenderJob_HeaderFile
#define _RenderJob_HeaderFile

#include "RenderOptions.hxx"

#include <movri/ModelPrs_DisplayMode.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/core/ModelAlgo_BRepMesherParameters.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_Model.hxx>

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace movri {
class Base_LoggerSink;
class ModelData_Box;
class ModelData_PixMap;
class ModelPrs_Scene;
}

//! Exit statuses of the render example.
enum RenderExitStatus
{
    RenderExit_Written     = 0,
    RenderExit_Failed      = 1,  //!< unreadable model, nothing to draw, no view, cancelled, not written
    RenderExit_BadArgument = 2
};

//! Seconds spent in each step of one render.
struct RenderTimes
{
    double Read = 0.;           //!< reading the file or building the demo assembly
    double Scene = 0.;          //!< the scene graph of the model
    double Mesh = 0.;           //!< meshing the bodies ahead of the presentations
    double View = 0.;           //!< the off-screen view and its OpenGL context
    double Presentations = 0.;  //!< Update and Wait: building the presentations
    double Framing = 0.;        //!< the camera
    double Render = 0.;         //!< the one picture and its read-back
    double Encode = 0.;         //!< compressing and writing the image file
    double Release = 0.;        //!< letting the scene and its view go once the image is written
};

//! What a host of the job may watch or steer; every member may be empty.
struct RenderHooks
{
    std::ostream*         Log = nullptr;       //!< progress lines
    RenderTimes*          Times = nullptr;     //!< filled as the steps end
    std::function<bool()> IsInterrupted;       //!< polled while the bodies mesh and the presentations build; true cancels
    //! True when the process ends as soon as the job returns, without running
    //! destructors (std::_Exit): the scene of a written image is then left for
    //! the process's end to let go in one sweep, not object by object.
    bool                  IsEndOfProcess = false;
};

//! Notes, while it lives, whether the scene logged a failure while it
//! processed its events ("Scene events processing" at level 4); every record
//! still goes on to the sink installed before, which is restored at the end.
class RenderFailureWatch
{
public:
    RenderFailureWatch();
    ~RenderFailureWatch();

    RenderFailureWatch (const RenderFailureWatch&) = delete;
    RenderFailureWatch& operator= (const RenderFailureWatch&) = delete;

    bool HasFailed() const;
    //! Whether a failure record (level 4) told that memory ran out, in what
    //! the library or OCCT caught (a presentation that could not be built).
    bool HasRunOutOfMemory() const;

private:
    class Sink;

    std::shared_ptr<movri::Base_LoggerSink> myPrevious;
    std::shared_ptr<Sink>                   mySink;
};

//! While it lives, the library's log records made on the thread that made it
//! are dropped (a view that cannot open is told in one line of the job's
//! own); records of other threads, such as the model read meanwhile, go on to
//! the sink installed before, which is restored at the end.
class RenderQuietLog
{
public:
    RenderQuietLog();
    ~RenderQuietLog();

    RenderQuietLog (const RenderQuietLog&) = delete;
    RenderQuietLog& operator= (const RenderQuietLog&) = delete;

private:
    class Sink;

    std::shared_ptr<movri::Base_LoggerSink> myPrevious;
};

//! A B-rep body the scene's Update would mesh, with the meshing parameters of
//! the first node that shows it.
struct RenderBodyToMesh
{
    movri::ModelData_Body                 Body;
    movri::ModelAlgo_BRepMesherParameters Parameters;
};

//! The B-rep bodies under theRoot that do not hold a triangulation fine enough
//! for their node's meshing parameters, each once.
std::vector<RenderBodyToMesh> RenderBodiesToMesh (const movri::ModelPrs_SceneNode& theRoot);

//! True when no face or edge is shared by two of the bodies: the mesher writes
//! the triangulations of faces and the polygons of edges, so only then may they
//! be meshed side by side.
bool AreMeshableSideBySide (const std::vector<RenderBodyToMesh>& theBodies);

//! Reads a .brep/.rle or .stl file, or builds the demo assembly for an empty path.
//! Throws Base_Exception for files that cannot be read, for an empty file, for
//! what is not a file (a directory, a named pipe, a socket or a device, also
//! through a link; a link loop) and for another file type (the viewer example
//! reads its files here too).
movri::ModelData_Model ReadRenderModel (const std::string& thePath);

//! The message for memory that ran out while theSource was read, built or drawn.
std::string MemoryRanOutMessage (const std::string& theSource);

//! The one-line message for the exception being handled (call it in a catch
//! block): a Base_Exception's own text; for memory that ran out, in the
//! library or in OCCT, that it ran out for theSource (the file or the demo);
//! that the work on theSource failed, with another exception's text where it
//! has one. Both example programs tell their failures with it.
std::string CurrentFailureMessage (const std::string& theSource);

//! The message for a side of 0, naming the limit that holds (the OpenGL
//! implementation's once a context exists); empty for other sizes, whose
//! upper limit the view's Resize checks.
std::string RenderSizeError (unsigned int theWidth, unsigned int theHeight);

//! Empty when the folder of theOut exists, else the message.
std::string OutputFolderError (const std::string& theOut);

//! The scene graph of the model with the display mode asked for: meshes show
//! their feature edges where B-rep content shows face boundaries, and lines of
//! content without a colour of its own are drawn dark, so that they stand out
//! on both ends of the default background gradient (every line in wireframe,
//! wire-only content otherwise; content with its own colour keeps it).
//! Null when the model has no content.
movri::ModelPrs_SceneNode BuildRenderRoot (const movri::ModelData_Model& theModel, movri::ModelPrs_DisplayMode theMode);

//! True for a box that a picture can show: not empty and finite within what
//! single-precision rendering can project.
bool IsDrawableBox (const movri::ModelData_Box& theBox);

//! True for a picture in which every row is one colour: the background runs
//! from top to bottom, and framed content leaves a margin on either side, so
//! nothing was drawn.
bool IsBlankPicture (const movri::ModelData_PixMap& thePicture);

//! True for a picture wide enough that framed content (see FrameFromGeometry)
//! leaves a background pixel on either side of every row: only then does a
//! blank picture say that nothing was drawn. A narrower picture may be filled
//! by the model; it is written as it is.
bool ShowsFramingMargin (unsigned int theWidth);

//! The box of what the scene shows (after Update and Wait).
movri::ModelData_Box VisibleSceneBox (const movri::ModelPrs_Scene& theScene);

//! The whole job: reads, builds, frames, renders once and writes the image.
//! Messages go to theErrors; returns a RenderExitStatus.
int RunRender (const RenderOptions& theOptions, std::ostream& theErrors, const RenderHooks& theHooks = RenderHooks());

#endif
