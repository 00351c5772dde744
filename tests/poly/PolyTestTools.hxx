/*
 * Records the global logger's output, makes interactive contexts that draw nothing, and builds
 * face sets from plain vectors. Install puts a recorder in the logger's place, Write gathers what
 * is logged under a mutex, and Uninstall, which the test has to call itself, gives the logger its
 * former sink and level back. The records belong to the recorder, so they can still be read after
 * Uninstall.
 */
#ifndef _PolyTestTools_HeaderFile
#define _PolyTestTools_HeaderFile

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_Logger.hxx>
#include <movri/core/Base_LoggerSink.hxx>
#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/X3DGeometry3D_IndexedFaceSet.hxx>
#include <movri/core/X3DRendering_Coordinate.hxx>

#include <AIS_InteractiveContext.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <V3d_Viewer.hxx>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace polytest {

//! Collects the records of the global logger while alive.
class LogCapture : public movri::Base_LoggerSink
{
public:
    struct Record { int Level; std::string Text; std::string File; std::string Function; int Line; };

    // The former level and sink are read before SetSink. Read afterwards, the recorder would store
    // itself as the previous sink, and Uninstall would leave it in place.
    static std::shared_ptr<LogCapture> Install()
    {
        auto aSink = std::make_shared<LogCapture>();
        aSink->myPreviousLevel = movri::Base_Logger::GlobalInstance().Level();
        aSink->myPrevious = movri::Base_Logger::GlobalInstance().Sink();
        movri::Base_Logger::GlobalInstance().SetSink (aSink);
        movri::Base_Logger::GlobalInstance().SetLevel (0);
        return aSink;
    }
    void Uninstall()
    {
        movri::Base_Logger::GlobalInstance().SetSink (myPrevious);
        movri::Base_Logger::GlobalInstance().SetLevel (myPreviousLevel);
    }
    void Write (int theLevel, const movri::Base_UTF16String& theText, const movri::Base_LoggerLocationInfo& theLocation) override
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        myRecords.push_back (Record { theLevel, theText.ToUTF8(), theLocation.File(), theLocation.Function(), theLocation.Line() });
    }
    std::vector<Record> Records()
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        return myRecords;
    }
    // A match has to start at position 0: "Loading" finds "Loading texture" but not "Now Loading".
    // The loop runs over the copy from Records, so the mutex is free while filtering.
    std::vector<Record> WithPrefix (const std::string& thePrefix)
    {
        std::vector<Record> aResult;
        for (const Record& aRecord : Records()) {
            if (aRecord.Text.rfind (thePrefix, 0) == 0) { aResult.push_back (aRecord); }
        }
        return aResult;
    }

private:
    std::mutex                               myMutex;
    std::vector<Record>                      myRecords;
    std::shared_ptr<movri::Base_LoggerSink>  myPrevious;
    int                                      myPreviousLevel = 3;
};

//! A context over a graphic driver without display connection: presentations
//! and selections work, nothing is drawn.
inline Handle(AIS_InteractiveContext) MakeContext()
{
    // One driver serves the whole process, while each call gets a viewer and a context of its own.
    // The false argument puts off the driver's initialization.
    static Handle(OpenGl_GraphicDriver) aDriver = new OpenGl_GraphicDriver (Handle(Aspect_DisplayConnection)(), false);
    Handle(V3d_Viewer) aViewer = new V3d_Viewer (aDriver);
    return new AIS_InteractiveContext (aViewer);
}

//! A face set over the given points and faces.
inline Handle(movri::X3DGeometry3D_IndexedFaceSet) MakeFaceSet (const std::vector<gp_XYZ>& thePoints,
                                                                const std::vector<std::vector<int>>& theFaces)
{
    Handle(movri::X3DRendering_Coordinate) aCoord = new movri::X3DRendering_Coordinate();
    for (const gp_XYZ& aP : thePoints) { aCoord->Append (aP); }
    Handle(movri::X3DGeometry3D_IndexedFaceSet) aSet = new movri::X3DGeometry3D_IndexedFaceSet();
    aSet->SetCoord (aCoord);
    // Faces hold zero-based indices into thePoints, so { 0, 1, 2 } is a triangle of the first
    // three points.
    for (const auto& aFace : theFaces) { aSet->AddFace (aFace); }
    return aSet;
}

}

#endif
