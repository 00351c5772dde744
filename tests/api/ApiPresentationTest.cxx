// Bad input to the scene-less presentation API: View3dObject handles, the
// interactive object factory and the displayer applier.

#include "ApiTestTools.hxx"

#include "common/DemoModel.hxx"

#include "ModelPrs/ModelPrs_MeshingGuard.hxx"

#include <movri/ModelPrs_DisplayerApplier.hxx>
#include <movri/ModelPrs_InteractiveObjectFactory.hxx>
#include <movri/ModelPrs_View3dObject.hxx>

#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_IndexedTriangleSet.hxx>
#include <movri/core/ModelData_PolyVertexSet.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <AIS_InteractiveObject.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <TopLoc_Location.hxx>

#include <atomic>

using namespace movri;
using apitest::ExpectAllThrow;
using apitest::ExpectNoThrow;

namespace {

// Runs the presentation calls that need no scene and checks how they treat null handles, empty
// geometry and unsupported display modes. The displayer defined here does no drawing; it counts
// the Display calls it receives. The applier tests put its address into DisplayParams, run Apply
// on a model and compare the count, which must stay at zero when the content is null or the mode
// is refused. The last test also watches the meshing guard's claim counter, sequentially and
// concurrently.
class CountingDisplayer : public ModelPrs_Displayer
{
public:
    void Display (const ViewList&, const ModelData_Representation&, const PathType&, int) override { ++myCount; }
    // Atomic because Apply can build parts side by side, and Display may then be called from
    // several threads at once.
    std::atomic<int> myCount { 0 };
};

}

TEST (ApiPresentation, NullView3dObjectThrowsNamingTheHandle)
{
    // A handle can be null in two ways, made by default or from a null OCCT handle, and both must
    // behave alike.
    ModelPrs_View3dObject aDefault;
    ModelPrs_View3dObject anEmpty { Handle(AIS_InteractiveObject)() };
    // The list holds pointers because an initializer list copies its elements; this way the calls
    // reach the two objects themselves.
    for (ModelPrs_View3dObject* aView : { &aDefault, &anEmpty }) {
        EXPECT_TRUE (aView->IsNull());
        ExpectAllThrow ({
            { "LocalTransformation",    [&] { aView->LocalTransformation(); },                                    "handle is null" },
            { "SetLocalTransformation", [&] { aView->SetLocalTransformation (ModelData_Transformation()); },      "handle is null" },
            { "SetAppearance",          [&] { aView->SetAppearance (ModelData_Appearance()); },                   "handle is null" },
        });
        // Nullify is the exception among these calls: on a handle that is already null it has
        // nothing to do and must not throw.
        EXPECT_NO_THROW (aView->Nullify());
    }
}

// The factory answers with a null object and does not throw, so a caller has to test IsNull before
// using the result.
TEST (ApiPresentation, FactoryGivesNullForNullOrEmptySets)
{
    EXPECT_TRUE (ModelPrs_InteractiveObjectFactory::Create (ModelData_PolyVertexSet()).IsNull());
    EXPECT_TRUE (ModelPrs_InteractiveObjectFactory::Create (ModelData_IndexedTriangleSet()).IsNull());
}

TEST (ApiPresentation, ApplierNeedsADisplayerAndIgnoresNullContent)
{
    const ModelData_Model aModel = test::MakeDemoModel();
    ModelPrs_DisplayerApplier::DisplayParams aParams;
    // The displayer is checked before the content. A null model without a displayer still throws,
    // while the same null model is ignored once a displayer is set.
    ExpectAllThrow ({
        { "model without displayer", [&] { ModelPrs_DisplayerApplier::Apply (aModel, aParams, false, false); },           "no displayer" },
        { "null model without one",  [&] { ModelPrs_DisplayerApplier::Apply (ModelData_Model(), aParams, true, false); }, "no displayer" },
    });
    CountingDisplayer aDisplayer;
    // The parameters take the address of a local object, so the displayer must outlive the Apply
    // calls that use them.
    aParams.Displayer = &aDisplayer;
    const ModelPrs_DisplayerApplier::PathType aPath;
    // The vector entry holds three null elements, so a loop over several elements must skip each
    // of them as the single-element calls do.
    ExpectNoThrow ({
        { "null model",        [&] { ModelPrs_DisplayerApplier::Apply (ModelData_Model(), aParams, true, true); } },
        { "null element",      [&] { ModelPrs_DisplayerApplier::Apply (ModelData_SceneGraphElement(), aParams, false, false); } },
        { "null element path", [&] { ModelPrs_DisplayerApplier::Apply (ModelData_SceneGraphElement(), aPath, aParams, false, false); } },
        { "null elements",     [&] { ModelPrs_DisplayerApplier::Apply (std::vector<ModelData_SceneGraphElement> (3), aPath, aParams, true, false); } },
        { "null part",         [&] { ModelPrs_DisplayerApplier::Apply (ModelData_Part(), ModelData_Transformation(), aParams, false, false); } },
    });
    EXPECT_EQ (aDisplayer.myCount.load(), 0);
    // The path is empty, and its hash is fixed at 0.
    EXPECT_EQ (ModelPrs_DisplayerApplier::RepresentationCache::HashValue (aPath), 0u);
}

TEST (ApiPresentation, ApplierRefusesDisplayModesOutsideTheEnumeration)
{
    const ModelData_Model aModel = test::MakeDemoModel();
    CountingDisplayer aDisplayer;
    ModelPrs_DisplayerApplier::DisplayParams aParams;
    aParams.Displayer = &aDisplayer;
    // 5 is the first value past the modes 0 to 4. 100 is accepted by SetDisplayMode on a scene
    // node but refused here, so the two checks cannot be swapped for each other.
    for (int aMode : { -1, 5, 100, 1000 }) {
        aParams.DisplayMode = aMode;
        // Apply runs with its concurrent flag set, so the refusal must still arrive as an
        // exception in the calling thread.
        EXPECT_TRUE (apitest::ThrowsNaming ([&] { ModelPrs_DisplayerApplier::Apply (aModel, aParams, true, false); },
                                            "display mode"))
            << "mode " << aMode;
    }
    EXPECT_EQ (aDisplayer.myCount.load(), 0);
    aParams.DisplayMode = 1;
    // This is the control run: the same model and displayer with mode 1 give 4 calls, so the zero
    // above came from the refusals and not from an empty model.
    ModelPrs_DisplayerApplier::Apply (aModel, aParams, false, false);
    EXPECT_EQ (aDisplayer.myCount.load(), 4);
}

// Parts whose bodies are copies of one box at other places share every face:
// the applier meshes them under its meshing guard, also when it builds them
// side by side.
TEST (ApiPresentation, ApplierMeshesPartsSharingFacesUnderTheMeshingGuard)
{
    for (bool isConcurrent : { false, true }) {
        // A new box each time: a meshed one would be left alone.
        const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1.0, 1.0, 1.0).Shape();
        ModelData_Assembly aRoot (Base_UTF16String ("Copies"));
        for (int i = 0; i < 8; ++i) {
            // Moved changes only the location and keeps the underlying faces, so meshing one copy
            // meshes them all. Copy i starts at x = 2i, so copy 3 spans 6 to 7 and there is a gap
            // of 1 between neighbours.
            const TopoDS_Shape aCopy = aBox.Moved (TopLoc_Location (test::Translation (2.0 * i, 0., 0.).ToOCC()));
            aRoot.AddInstance (ModelData_Part (ModelData_BRepRepresentation (ModelData_ShapeFactory::Create (aCopy)),
                                               Base_UTF16String ("Copy")));
        }
        ModelData_Model aModel (Base_UTF16String ("Copies"));
        aModel.AddRoot (aRoot);

        CountingDisplayer aDisplayer;
        ModelPrs_DisplayerApplier::DisplayParams aParams;
        aParams.Displayer = &aDisplayer;
        aParams.DisplayMode = 1;
        // The claim counter is global and may already hold claims from earlier runs, so the test
        // compares it before and after and does not expect a fixed value.
        const std::uint64_t aClaimsBefore = internal::ModelPrs_MeshingGuard::ClaimsMade();
        ModelPrs_DisplayerApplier::Apply (aModel, aParams, isConcurrent, false);
        // Sharing faces must not merge the parts: each of the 8 instances still gets its own
        // Display call.
        EXPECT_EQ (aDisplayer.myCount.load(), 8) << isConcurrent;
        // The first copy is meshed under a claim; copies that find their faces
        // meshed before claiming take none.
        EXPECT_GE (internal::ModelPrs_MeshingGuard::ClaimsMade() - aClaimsBefore, 1u) << isConcurrent;
    }
}
