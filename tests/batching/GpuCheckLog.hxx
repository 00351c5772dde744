/*
 * Captures what the global logger writes and prepares a view with an OpenGL context, for checks
 * that need a GPU. GpuCheckLog installs its own sink for its lifetime; the sink appends under a
 * mutex, and readers take a copy under the same mutex. GpuCheckScene builds its objects from the
 * display connection up to a view with a window, then a host structure that is left without a
 * graphic structure. The logger is global, so two GpuCheckLog objects should not live at the same
 * time.
 */
#ifndef _GpuCheckLog_HeaderFile
#define _GpuCheckLog_HeaderFile

#include <movri/ModelPrs_OCCBaseOpenGlGraphicDriver.hxx>
#include <movri/ModelPrs_OCCOpenGlGraphicDriver.hxx>
#include <movri/ModelPrs_OCCOpenGlStructure.hxx>
#include <movri/core/Base_Logger.hxx>
#include <movri/core/Base_LoggerSink.hxx>

#include <Aspect_DisplayConnection.hxx>
#include <Graphic3d_StructureManager.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <Xw_Window.hxx>

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace movri {
namespace internal {
namespace test {

//! Records what the global logger accepts from level 2 while it lives.
class GpuCheckLog
{
public:
    GpuCheckLog() : mySink (std::make_shared<Sink>())
    {
        Base_Logger::GlobalInstance().SetLevel (2);
        Base_Logger::GlobalInstance().SetSink (mySink);
    }
    ~GpuCheckLog()
    {
        // The sink is taken out before the level goes to 3; both are fixed values, not the ones
        // found at construction.
        Base_Logger::GlobalInstance().SetSink (std::shared_ptr<Base_LoggerSink>());
        Base_Logger::GlobalInstance().SetLevel (3);
    }

    std::vector<std::pair<int, std::string>> Records() const
    {
        // The copy for the caller is made before the lock is released, so records written
        // meanwhile cannot disturb it.
        std::lock_guard<std::mutex> aLock (mySink->Mutex);
        return mySink->Records;
    }

    //! Records of theLevel whose text starts with thePrefix.
    std::vector<std::string> Starting (int theLevel, const std::string& thePrefix) const
    {
        std::vector<std::string> aFound;
        for (const auto& aRecord : Records()) {
            // The level has to match exactly. A text shorter than the prefix does not match, and
            // an empty prefix matches each record of the level.
            if (aRecord.first == theLevel && aRecord.second.compare (0, thePrefix.size(), thePrefix) == 0) {
                aFound.push_back (aRecord.second);
            }
        }
        return aFound;
    }

private:
    struct Sink : public Base_LoggerSink
    {
        void Write (int theLevel, const Base_UTF16String& theText, const Base_LoggerLocationInfo&) override
        {
            std::lock_guard<std::mutex> aLock (Mutex);
            Records.emplace_back (theLevel, theText.ToUTF8());
        }
        mutable std::mutex Mutex;
        std::vector<std::pair<int, std::string>> Records;
    };
    std::shared_ptr<Sink> mySink;
};

//! A graphic driver whose shared OpenGL context is a view's, and a host structure.
struct GpuCheckScene
{
    Handle(Aspect_DisplayConnection)        Display;
    Handle(ModelPrs_OCCOpenGlGraphicDriver) Driver;
    Handle(V3d_Viewer)                      Viewer;
    Handle(V3d_View)                        View;
    Handle(Graphic3d_StructureManager)      Manager;
    Handle(ModelPrs_OCCOpenGlStructure)     Host;

    GpuCheckScene()
    {
        Display = new Aspect_DisplayConnection();
        Driver  = new ModelPrs_OCCOpenGlGraphicDriver (Display, false);
        Viewer  = new V3d_Viewer (Driver);
        View    = Viewer->CreateView();
        Handle(Xw_Window) aWindow = new Xw_Window (Display, "batching", 0, 0, 64, 64);
        // A virtual window is not mapped to the screen.
        aWindow->SetVirtual (Standard_True);
        // The view needs its window before there is an OpenGL context for the driver to share.
        View->SetWindow (aWindow);
        Manager = Viewer->StructureManager();
        Host    = new ModelPrs_OCCOpenGlStructure (Manager);
        Host->ReleaseCStructure();
    }
};

}
}
}

#endif
