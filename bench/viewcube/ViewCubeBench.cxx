// The navigation cube's costs: one pick (26 mesh records made and up to 1,320
// triangles tested), one mesh record, and a forced frame of a small scene
// with and without the cube's overlay.

#include "HiddenWindowViewPort.hxx"
#include "ModelPrs_OCCViewCube.hxx"
#include "ModelPrs_OCCViewCubeHelper.hxx"

#include <movri/ModelPrs_GeometryFactory.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_ViewPortNotifyer.hxx>
#include <movri/core/ModelAlgo_BRepMesherParameters.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_Point2d.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

#include <benchmark/benchmark.h>

using namespace movri;
using namespace movri::internal;

namespace {

//! Picks over a grid of points across the cube's viewport, hits and misses alike.
void BM_Pick (benchmark::State& theState)
{
    ModelPrs_OCCViewCube aCube;
    aCube.CreateElements();
    aCube.SetCubeViewport ({ { 10, 390, 200, 200 } });
    long aStep = 0;
    for (auto _ : theState) {
        const double x = 10. + double ((aStep * 37) % 200), y = 390. + double ((aStep * 53) % 200);
        ++aStep;
        benchmark::DoNotOptimize (aCube.Pick (ModelData_Point2d (x, y)));
    }
}
BENCHMARK (BM_Pick);

//! theState.range (0): the element id (a face, an edge, a corner).
void BM_SideParams (benchmark::State& theState)
{
    const ViewCubeElement anId = static_cast<ViewCubeElement> (theState.range (0));
    for (auto _ : theState) {
        benchmark::DoNotOptimize (ModelPrs_OCCViewCubeHelper::SideParams (anId));
    }
}
BENCHMARK (BM_SideParams)->Arg (ModelPrs_VCE_Zpos)->Arg (ModelPrs_VCE_XposYpos)->Arg (ModelPrs_VCE_XposYposZpos);

class QuietNotifyer : public ModelPrs_ViewPortNotifyer
{
public:
    void RequestUpdate() override {}
    void SetCursor (const ModelPrs_Cursor&) override {}
    void ShowContextMenu (const ModelData_Point2d&) override {}
};

//! theState.range (0): 1 draws the cube over the scene, 0 the scene alone.
void BM_Frame (benchmark::State& theState)
{
    QuietNotifyer aNotifyer;
    ModelPrs_Scene aScene;
    ModelPrs_SceneNode aNode (Base_PublicObject::initialized {});
    aNode.SetGeometry (ModelPrs_GeometryFactory::Instance()->Create (
        ModelData_BRepRepresentation (ModelData_ShapeFactory::Create (BRepPrimAPI_MakeBox (10., 10., 10.).Shape())),
        ModelAlgo_BRepMesherParameters()));
    aNode.SetAppearance (ModelData_Appearance (ModelData_Color (0.2f, 0.6f, 0.9f, 1.f)));
    aScene.AddRoot (aNode);
    test::HiddenWindowViewPort aViewPort (aNotifyer);
    aViewPort.SetViewCubeEnabled (theState.range (0) != 0);
    if (!aViewPort.AttachToScene (aScene) || !aViewPort.Initialize()) {
        theState.SkipWithError ("view port initialisation failed (no X display?)");
        return;
    }
    aScene.Update();
    aScene.Wait();
    aViewPort.Resize (ModelPrs_Size (800, 600));
    aViewPort.SetCameraPositionType (ModelPrs_CMT_Default, false);
    aViewPort.FitAll (false);
    aViewPort.ForceUpdate();
    aViewPort.Render();
    for (auto _ : theState) {
        aViewPort.ForceUpdate();
        aViewPort.Render();
        // Reading the frame back waits until it is drawn.
        benchmark::DoNotOptimize (aViewPort.GrabToPixMap());
    }
}
BENCHMARK (BM_Frame)->Arg (0)->Arg (1)->Unit (benchmark::kMillisecond);

}

BENCHMARK_MAIN();
