#ifndef _StubViewPortBackend_HeaderFile
#define _StubViewPortBackend_HeaderFile

#include <movri/ModelPrs_Renderer.hxx>
#include <movri/ModelPrs_ViewPortImplBackend.hxx>
#include <movri/core/ModelData_PixMap.hxx>

#include <memory>
#include <vector>

namespace movri {
namespace test {

//! A view-port backend without scene, renderer or view: every backend
//! operation does nothing and reports failure. Tests derive from it and
//! override what they record.
class StubViewPortBackend : public internal::ModelPrs_ViewPortImplBackend
{
public:
    bool AttachToScene (const ModelPrs_Scene&) override { return false; }
    bool IsAttachedToScene() const override { return false; }
    void DetachFromScene() override {}
    bool Initialize() override { return false; }
    bool IsInitialized() const override { return false; }
    bool GrabToImage (const Base_UTF16String&) override { return false; }
    ModelData_PixMap GrabToPixMap() override { return ModelData_PixMap(); }
    const internal::ModelPrs_Renderer& Renderer() const override { return myRenderer; }
    internal::ModelPrs_Renderer& Renderer() override { return myRenderer; }
    std::shared_ptr<internal::ModelPrs_ViewCube> ViewCube() const override { return nullptr; }
    bool HasAnimation() const override { return false; }
    CameraValue Camera() const override { return CameraValue(); }
    bool ProcessEvent (const internal::ModelPrs_ViewPortEvent&) override { return false; }
    void Invalidate() override {}

    internal::ModelPrs_Renderer myRenderer;
};

//! A stub that counts the redraw requests it receives.
class CountingViewPortBackend : public StubViewPortBackend
{
public:
    void Invalidate() override { ++myInvalidations; }

    int myInvalidations = 0;
};

//! A counting stub that also records the events its queue hands on, each
//! applied as it comes.
class RecordingViewPortBackend : public CountingViewPortBackend
{
public:
    bool ProcessEvent (const internal::ModelPrs_ViewPortEvent& theEvent) override
    {
        myEvents.push_back (theEvent);
        return true;
    }

    //! The codes of the recorded events, in order.
    std::vector<int> Codes() const
    {
        std::vector<int> aCodes;
        for (const internal::ModelPrs_ViewPortEvent& anEvent : myEvents) {
            aCodes.push_back (anEvent.Code);
        }
        return aCodes;
    }

    std::vector<internal::ModelPrs_ViewPortEvent> myEvents;
};

}
}

#endif
