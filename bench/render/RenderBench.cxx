// A 1,000-part scene rendered off screen to a 1920 x 1080 image, end to end
// (scene, Update, Wait, GrabToImage) and per redraw, against plain OCCT on
// the same shapes (one AIS_Shape per part, FitAll, Dump). Run under xvfb-run.

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_GeometryFactory.hxx>
#include <movri/ModelPrs_OffscreenViewPort.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_ViewPortImpl.hxx>
#include <movri/core/ModelAlgo_BRepMesherParameters.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <Xw_Window.hxx>

#include <GL/gl.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

using namespace movri;

namespace {

// THE_SIDE counts the parts along each axis, so the scene has 10 * 10 * 10 = 1,000 of them.
const int THE_WIDTH = 1920, THE_HEIGHT = 1080, THE_SIDE = 10;

// Holds the same colour twice, once in each library's own type, so that both scenes look alike.
struct Part { TopoDS_Shape Shape; Quantity_Color Color; ModelData_Color CoreColor; };

//! Fresh shapes on every call, so that no run meets another run's triangulation.
std::vector<Part> Parts()
{
    std::vector<Part> aList;
    {
        for (int i = 0; i < THE_SIDE; ++i) {
            for (int j = 0; j < THE_SIDE; ++j) {
                for (int k = 0; k < THE_SIDE; ++k) {
                    // Boxes of side 10 stand 15 apart, which leaves gaps of 5. For i = 2, j = 0, k
                    // = 9 the box runs from (30, 0, 135) to (40, 10, 145) with colour (0.2, 0,
                    // 0.9); no channel goes above 0.9.
                    const gp_Pnt aMin (i * 15., j * 15., k * 15.);
                    const float r = i / float (THE_SIDE), g = j / float (THE_SIDE), b = k / float (THE_SIDE);
                    aList.push_back ({ BRepPrimAPI_MakeBox (aMin, gp_Pnt (aMin.X() + 10., aMin.Y() + 10., aMin.Z() + 10.)).Shape(),
                                       Quantity_Color (r, g, b, Quantity_TOC_sRGB), ModelData_Color (r, g, b, 1.f) });
                }
            }
        }
    }
    return aList;
}

// The process id keeps benchmarks running at the same time from writing to one file; the tag
// separates the two within a process.
std::string ImagePath (const char* theTag)
{
    return std::string ("/tmp/movri_bench_") + theTag + "_" + std::to_string (::getpid()) + ".png";
}

// ---- the library -----------------------------------------------------------

struct MovriScene
{
    // Declared before the view port, so that the view port attached to it is destroyed first.
    ModelPrs_Scene             Scene;
    ModelPrs_OffscreenViewPort ViewPort;

    MovriScene()
    {
        for (const Part& aPart : Parts()) {
            const ModelData_BRepRepresentation aRep (ModelData_ShapeFactory::Create (aPart.Shape));
            ModelPrs_SceneNode aNode (Base_PublicObject::initialized{});
            aNode.SetGeometry (internal::ModelPrs_GeometryFactory::Instance()->Create (aRep, ModelAlgo_BRepMesherParameters()));
            aNode.SetAppearance (ModelData_Appearance (aPart.CoreColor));
            Scene.AddRoot (aNode);
        }
        ViewPort.Resize (THE_WIDTH, THE_HEIGHT);
        // Throwing here keeps a scene without a working view port from being timed.
        if (!ViewPort.AttachToScene (Scene)) {
            throw std::runtime_error ("cannot attach the off-screen view port (no X server?)");
        }
        Scene.Update();
        // The camera is placed after Wait, so that the fit does not run ahead of work that Update
        // may have left going.
        Scene.Wait();
        ViewPort.SetCameraPositionType (ModelPrs_CMT_Default);
        ViewPort.FitAll();
    }
};

// ---- plain OCCT ------------------------------------------------------------

struct PlainScene
{
    Handle(Aspect_DisplayConnection) Display;
    Handle(OpenGl_GraphicDriver)     Driver;
    Handle(V3d_Viewer)               Viewer;
    Handle(AIS_InteractiveContext)   Context;
    Handle(Xw_Window)                Window;
    Handle(V3d_View)                 View;

    PlainScene()
    {
        // The X connection is opened once and shared by every PlainScene, so only the first one
        // pays for it. The driver and all else are built anew each time.
        static Handle(Aspect_DisplayConnection) aDisplay = new Aspect_DisplayConnection();
        Display = aDisplay;
        Driver = new OpenGl_GraphicDriver (Display, true);
        Viewer = new V3d_Viewer (Driver);
        Viewer->SetDefaultLights();
        Viewer->SetLightOn();
        Context = new AIS_InteractiveContext (Viewer);
        // The window has the size of the picture because Dump takes its size from the window.
        Window = new Xw_Window (Display, "bench", 0, 0, THE_WIDTH, THE_HEIGHT);
        Window->SetVirtual (true);
        View = Viewer->CreateView();
        View->SetWindow (Window);
        View->SetImmediateUpdate (false);
        View->SetBgGradientColors (Quantity_Color (0.13, 0.42, 0.67, Quantity_TOC_sRGB),
                                   Quantity_Color (0.73, 0.82, 0.9, Quantity_TOC_sRGB), Aspect_GradientFillMethod_Vertical, false);
        for (const Part& aPart : Parts()) {
            Handle(AIS_Shape) aShape = new AIS_Shape (aPart.Shape);
            aShape->SetColor (aPart.Color);
            aShape->SetDisplayMode (AIS_Shaded);
            // The shapes arrive without a mesh, so each AIS_Shape meshes itself while its shaded
            // presentation is computed here. With updates off, adding 1,000 shapes draws nothing.
            Context->Display (aShape, AIS_Shaded, 0, false);
        }
        View->SetProj (V3d_XposYnegZpos, false);
        // Fitted once all shapes are displayed, since the frame depends on their common box.
        View->FitAll (0.01, false);
    }
};

void BM_EndToEnd_Library (benchmark::State& theState)
{
    const std::string aPath = ImagePath ("lib");
    for (auto _ : theState) {
        // Built inside the loop, so shapes, meshing and view setup are all timed, as is the
        // teardown when the iteration ends.
        MovriScene aScene;
        if (!aScene.ViewPort.GrabToImage (aPath)) {
            theState.SkipWithError ("GrabToImage failed");
            // SkipWithError does not leave the loop by itself. After the break the file is still
            // removed.
            break;
        }
    }
    std::remove (aPath.c_str());
}

void BM_EndToEnd_PlainOCCT (benchmark::State& theState)
{
    const std::string aPath = ImagePath ("occt");
    for (auto _ : theState) {
        // Timed over the same span as the library's scene: from creating the shapes to destroying
        // the scene.
        PlainScene aScene;
        aScene.View->Redraw();
        if (!aScene.View->Dump (aPath.c_str(), Graphic3d_BT_RGBA)) {
            theState.SkipWithError ("Dump failed");
            break;
        }
    }
    std::remove (aPath.c_str());
}

void BM_Redraw_Library (benchmark::State& theState)
{
    MovriScene aScene;
    // One picture before the loop takes the one-off cost of the first draw out of the timing.
    aScene.ViewPort.GrabToPixMap();
    // ForceUpdate and Render are called on the implementation class, so the loop times a redraw
    // without grabbing an image.
    auto* aFront = dynamic_cast<internal::ModelPrs_ViewPortImpl*> (aScene.ViewPort.Impl());
    for (auto _ : theState) {
        aFront->ForceUpdate();
        // The glFinish that follows blocks until the graphics commands have been carried out;
        // without it the loop would time little more than their submission.
        aFront->Render();
        ::glFinish();
    }
}

void BM_Redraw_PlainOCCT (benchmark::State& theState)
{
    PlainScene aScene;
    // Prepares the graphics resources before timing starts, as the first grab does for the
    // library.
    aScene.View->Redraw();
    for (auto _ : theState) {
        // Marks the view's kept picture as outdated, so that each pass draws the scene again.
        aScene.View->Invalidate();
        aScene.View->Redraw();
        ::glFinish();
    }
}

}

// An end-to-end iteration builds a whole scene, so three are enough work; the much shorter redraws
// repeat for at least two seconds to give a steady mean.
BENCHMARK (BM_EndToEnd_Library)->Unit (benchmark::kMillisecond)->Iterations (3);
BENCHMARK (BM_EndToEnd_PlainOCCT)->Unit (benchmark::kMillisecond)->Iterations (3);
BENCHMARK (BM_Redraw_Library)->Unit (benchmark::kMillisecond)->MinTime (2.0);
BENCHMARK (BM_Redraw_PlainOCCT)->Unit (benchmark::kMillisecond)->MinTime (2.0);

BENCHMARK_MAIN();
