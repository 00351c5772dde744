// One drag step of the view port's transform gizmo on a 10,000-part scene
// (the part under the pointer read, the drag step, the frame that moves the
// part and redraws the gizmo), against a frame of the same scene without the
// gizmo.

#include "HiddenWindowViewPort.hxx"

#include <movri/ModelPrs_GeometryFactory.hxx>
#include <movri/ModelPrs_Manipulator.hxx>
#include <movri/ModelPrs_ManipulatorImpl.hxx>
#include <movri/ModelPrs_OCCManipulatorBackend.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_ViewPortNotifyer.hxx>
#include <movri/core/ModelAlgo_BRepMesherParameters.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_Point2d.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>
#include <movri/core/ModelData_Vector.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

#include <benchmark/benchmark.h>

using namespace movri;
using namespace movri::internal;

namespace {

constexpr int THE_SIDE = 100;  // 100 x 100 parts

class QuietNotifyer : public ModelPrs_ViewPortNotifyer
{
public:
    void RequestUpdate() override {}
    void SetCursor (const ModelPrs_Cursor&) override {}
    void ShowContextMenu (const ModelData_Point2d&) override {}
};

//! theState.range (0): 1 a drag step of the gizmo, 2 one with the pointer
//! 2^31 pixels off screen (a ruler of some 1e10 units), 0 a frame without it.
void BM_DragStep (benchmark::State& theState)
{
    QuietNotifyer aNotifyer;
    ModelPrs_Scene aScene;
    const ModelPrs_Geometry aGeometry = ModelPrs_GeometryFactory::Instance()->Create (
        ModelData_BRepRepresentation (ModelData_ShapeFactory::Create (BRepPrimAPI_MakeBox (8., 8., 8.).Shape())),
        ModelAlgo_BRepMesherParameters());
    ModelPrs_SceneNode aRoot (Base_PublicObject::initialized {});
    ModelPrs_SceneNode aDragged;
    for (int i = 0; i < THE_SIDE * THE_SIDE; ++i) {
        ModelPrs_SceneNode aNode (Base_PublicObject::initialized {});
        aNode.SetGeometry (aGeometry);
        aNode.SetAppearance (ModelData_Appearance (ModelData_Color (0.2f, 0.6f, 0.9f, 1.f)));
        aNode.SetTransformation (ModelData_Transformation (ModelData_Vector (10.0 * (i % THE_SIDE), 10.0 * (i / THE_SIDE), 0.0)));
        aRoot.AddChildNode (aNode);
        if (i == THE_SIDE * THE_SIDE / 2 + THE_SIDE / 2) {
            aDragged = aNode;
        }
    }
    aScene.AddRoot (aRoot);
    test::HiddenWindowViewPort aViewPort (aNotifyer);
    if (!aViewPort.AttachToScene (aScene) || !aViewPort.Initialize()) {
        theState.SkipWithError ("view port initialisation failed (no X display?)");
        return;
    }
    aScene.Update();
    aScene.Wait();
    aViewPort.Resize (ModelPrs_Size (800, 600));
    aViewPort.SetCameraPositionType (ModelPrs_CMT_Top, false);
    aViewPort.FitAll (false);
    aViewPort.ForceUpdate();
    aViewPort.Render();

    const bool isDragging = theState.range (0) != 0;
    const double aPointerX = theState.range (0) == 2 ? 2147483648.0 : 400.0;
    ModelPrs_Manipulator aManipulator = aViewPort.Manipulator();
    auto& aBackend = dynamic_cast<ModelPrs_OCCManipulatorBackend&> (*aManipulator.Impl()->Backend());
    if (isDragging) {
        aManipulator.AttachTo (aDragged);
        aViewPort.Render();
        // The arrow along X is the hovered part.
        aBackend.Gizmo()->SetActivePart (ModelPrs_MM_Translation, 2);
        aBackend.Detect (ModelData_Point2d());
        aBackend.StartTransformation (ModelData_Point2d());
        aBackend.Transform (ModelData_Point2d (400, 300));
    }
    long aStep = 0;
    for (auto _ : theState) {
        if (isDragging) {
            const ModelData_Point2d aPointer (aPointerX + double (aStep++ % 40), 300.0);
            benchmark::DoNotOptimize (aBackend.Detect (aPointer));
            aBackend.Transform (aPointer);
        }
        aViewPort.ForceUpdate();
        aViewPort.Render();
        // Reading the frame back waits until it is drawn.
        benchmark::DoNotOptimize (aViewPort.GrabToPixMap());
    }
    if (isDragging) {
        aBackend.StopTransformation (ModelData_Point2d());
    }
}
BENCHMARK (BM_DragStep)->Arg (0)->Arg (1)->Arg (2)->Unit (benchmark::kMillisecond);

}

BENCHMARK_MAIN();
