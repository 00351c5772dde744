#ifndef _ContentTestBackends_HeaderFile
#define _ContentTestBackends_HeaderFile

// Recording stand-ins for the backends the content classes talk to, and the
// backend factory that hands them out (installed before the first use of the
// process-wide factory).

#include <movri/ModelPrs_ClippingManagerBackend.hxx>
#include <movri/ModelPrs_ClippingPlane.hxx>
#include <movri/ModelPrs_Renderer.hxx>
#include <movri/ModelPrs_Selection.hxx>
#include <movri/ModelPrs_SelectionManagerBackend.hxx>
#include <movri/ModelPrs_ViewPortImplBackend.hxx>

#include <movri/core/ModelData_PixMap.hxx>

#include "common/StubViewPortBackend.hxx"

#include <memory>
#include <string>
#include <vector>

namespace contenttest {

using namespace movri;
using namespace movri::internal;

//! Records each request by name; Selection() returns what the test put in Current.
class RecordingSelectionBackend : public ModelPrs_SelectionManagerBackend
{
public:
    void Select (const ModelPrs_Selection& theSelection) override       { record ("Select", theSelection); }
    void Deselect (const ModelPrs_Selection& theSelection) override     { record ("Deselect", theSelection); }
    void SetSelection (const ModelPrs_Selection& theSelection) override { record ("SetSelection", theSelection); }
    void DeselectAll() override                                         { Calls.push_back ("DeselectAll"); }
    void SetFilter (int theMask) override                               { Calls.push_back ("SetFilter " + std::to_string (theMask)); }
    ModelPrs_Selection Selection() override                             { return Current; }

    std::vector<std::string>        Calls;
    std::vector<ModelPrs_Selection> Arguments;
    ModelPrs_Selection              Current;

private:
    void record (const char* theName, const ModelPrs_Selection& theSelection)
    {
        Calls.push_back (theName);
        Arguments.push_back (theSelection);
    }
};

//! Holds the planes it is given, as the clipping backend does, and records calls.
class RecordingClippingBackend : public ModelPrs_ClippingManagerBackend
{
public:
    void AddPlane (const ModelPrs_ClippingPlane& thePlane) override
    {
        Calls.push_back ("AddPlane");
        Held.push_back (thePlane);
    }
    void UpdatePlane (const ModelPrs_ClippingPlane&) override { Calls.push_back ("UpdatePlane"); }
    void RemovePlane (const ModelPrs_ClippingPlane& thePlane) override
    {
        Calls.push_back ("RemovePlane");
        for (auto anIt = Held.begin(); anIt != Held.end(); ++anIt) {
            if (anIt->IsSame (thePlane)) {
                Held.erase (anIt);
                break;
            }
        }
    }
    void RemoveAll() override
    {
        Calls.push_back ("RemoveAll");
        Held.clear();
    }
    std::vector<ModelPrs_ClippingPlane> Planes() const override { return Held; }
    void SetBoundingBox (const ModelData_Box&) override { Calls.push_back ("SetBoundingBox"); }

    std::vector<std::string>            Calls;
    std::vector<ModelPrs_ClippingPlane> Held;
};

//! The backends the test factory made last (empty before the first request).
std::shared_ptr<RecordingSelectionBackend> LastSelectionBackend();
std::shared_ptr<RecordingClippingBackend>  LastClippingBackend();
//! True when the test factory became the process-wide one.
bool IsTestFactoryInstalled();

}

#endif
