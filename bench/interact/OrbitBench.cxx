// Frame time while orbiting a 1,000-part scene in an on-screen X11 window
// (mouse drags through the view port's gesture input, one frame rendered and
// presented per move), against plain OCCT in the same run (one AIS_Shape per
// part drawn as the scene draws it: shaded with face boundaries, per-fragment
// lighting; V3d_View::Rotation and Redraw on its own window). Run under
// xvfb-run; the ratio of the two mean frame times is printed at the end.

#include <movri/ModelPrs_BackgroundStyle.hxx>
#include <movri/ModelPrs_GeometryFactory.hxx>
#include <movri/ModelPrs_MouseEvent.hxx>
#include <movri/ModelPrs_OpenGlRenderer.hxx>
#include <movri/ModelPrs_Scene.hxx>
#include <movri/ModelPrs_SceneNode.hxx>
#include <movri/ModelPrs_ViewPortImpl.hxx>
#include <movri/ModelPrs_ViewPortNotifyer.hxx>
#include <movri/ModelPrs_WindowContext.hxx>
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

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

// X11 defines None, Bool, Status: keep it last.
#include <GL/gl.h>
#include <X11/Xlib.h>

using namespace movri;
using namespace movri::internal;

namespace {

// Draws the same grid of boxes through two rendering paths and times one drag step per iteration.
// Both benchmarks take their shapes from Boxes, their pointer path from DragX and a mapped window
// from MakeWindow, so the scene and the motion match. Each sets up and draws a first frame before
// its timed loop, then repeats move, render and glFinish. RatioReporter collects the time per
// iteration while the library runs them, and main looks up two of those entries by name to print
// their quotient.
const int THE_WIDTH = 800, THE_HEIGHT = 600, THE_SIDE = 10;

// Boxes of edge 10 are set at a pitch of 15, which leaves gaps of 5; the last one spans 135 to 145
// on each axis. Each of the 10 x 10 x 10 entries is a shape built separately, not a moved copy of
// one box.
std::vector<TopoDS_Shape> Boxes()
{
    std::vector<TopoDS_Shape> aList;
    for (int i = 0; i < THE_SIDE; ++i) {
        for (int j = 0; j < THE_SIDE; ++j) {
            for (int k = 0; k < THE_SIDE; ++k) {
                const gp_Pnt aMin (i * 15., j * 15., k * 15.);
                aList.push_back (BRepPrimAPI_MakeBox (aMin, gp_Pnt (aMin.X() + 10., aMin.Y() + 10., aMin.Z() + 10.)).Shape());
            }
        }
    }
    return aList;
}

//! A mapped top-level window of the process's own display connection.
::Window MakeWindow (Display* theDisplay, int theX)
{
    ::Window aWindow = XCreateSimpleWindow (theDisplay, DefaultRootWindow (theDisplay), theX, 0, THE_WIDTH, THE_HEIGHT, 0, 0, 0);
    // The event mask has to be selected before the window is mapped. Otherwise the MapNotify could
    // be missed and the loop below would block for good.
    XSelectInput (theDisplay, aWindow, StructureNotifyMask);
    XMapWindow (theDisplay, aWindow);
    XEvent anEvent;
    // XNextEvent flushes the pending requests and blocks until an event comes. Events of other
    // types that arrive first are taken off the queue and dropped.
    do {
        XNextEvent (theDisplay, &anEvent);
    } while (anEvent.type != MapNotify);
    return aWindow;
}

class QuietNotifyer : public ModelPrs_ViewPortNotifyer
{
public:
    // Update requests need no answer, because the benchmark loop calls Render itself after each
    // move.
    void RequestUpdate() override {}
    void SetCursor (const ModelPrs_Cursor&) override {}
    void ShowContextMenu (const ModelData_Point2d&) override {}
};

class WindowViewPort : public ModelPrs_ViewPortImpl
{
public:
    WindowViewPort (ModelPrs_ViewPortNotifyer& theNotifyer, ::Window theWindow)
        : ModelPrs_ViewPortImpl (theNotifyer), myWindow (theWindow) {}
    void InitializeRenderer() override
    {
        ModelPrs_OpenGlRenderer aRenderer { ModelPrs_OpenGlRenderer::initialized() };
        aRenderer.Initialize (ModelPrs_WindowContext (reinterpret_cast<void*> (myWindow), nullptr));
        Renderer() = aRenderer;
        // Kept under its concrete type as well, since the timed loop calls DrawFboToScreen on it
        // directly.
        myGlRenderer = aRenderer;
    }
    ModelPrs_OpenGlRenderer myGlRenderer;

private:
    ::Window myWindow;
};

//! The drag positions of one orbit: back and forth, so the camera keeps moving.
double DragX (long theFrame)
{
    // A triangle wave with a period of 200 frames: frame 0 gives 100, frame 99 gives 496, frame
    // 100 turns at 500, frame 199 gives 104 and frame 200 is back at 100. Every step is 4 pixels,
    // and the path stays inside the 800 pixel width.
    const long aPhase = theFrame % 200;
    return 100.0 + (aPhase < 100 ? aPhase : 200 - aPhase) * 4.0;
}

//! theState.range (0): 1 presents each frame with DrawFboToScreen, 0 only renders it.
void BM_MovriOrbit (benchmark::State& theState)
{
    const bool isPresented = theState.range (0) != 0;
    Display* aDisplay = XOpenDisplay (nullptr);
    if (aDisplay == nullptr) {
        theState.SkipWithError ("no X display");
        return;
    }
    const ::Window aWindow = MakeWindow (aDisplay, 0);
    QuietNotifyer aNotifyer;
    ModelPrs_Scene aScene;
    for (const TopoDS_Shape& aShape : Boxes()) {
        ModelPrs_SceneNode aNode (Base_PublicObject::initialized {});
        aNode.SetGeometry (ModelPrs_GeometryFactory::Instance()->Create (
            ModelData_BRepRepresentation (ModelData_ShapeFactory::Create (aShape)), ModelAlgo_BRepMesherParameters()));
        aNode.SetAppearance (ModelData_Appearance (ModelData_Color (0.2f, 0.6f, 0.9f, 1.f)));
        aScene.AddRoot (aNode);
    }
    {
        // The inner scope ends the view port's life before the window and the display connection
        // it draws to are closed below.
        WindowViewPort aViewPort (aNotifyer, aWindow);
        aViewPort.SetViewCubeEnabled (false);
        if (!aViewPort.AttachToScene (aScene) || !aViewPort.Initialize()) {
            theState.SkipWithError ("view port initialisation failed");
        } else {
            // The scene is brought up to date and waited for before the camera is fitted, and one
            // frame is rendered, so this first work stays out of the timed loop.
            aScene.Update();
            aScene.Wait();
            aViewPort.Resize (ModelPrs_Size (THE_WIDTH, THE_HEIGHT));
            aViewPort.FitAll (false);
            aViewPort.ForceUpdate();
            aViewPort.Render();
            // The view port's input, driven with synthetic drags.
            ModelPrs_ViewPortImpl& anInput = aViewPort;
            // The button goes down at frame 0, x = 100, and the loop starts at frame 1, x = 104,
            // so the first timed move is already a real one.
            anInput.MousePressEvent (ModelPrs_MouseEvent (ModelData_Point2d (DragX (0), 300), ModelPrs_MB_LeftButton, ModelPrs_KM_NoModifier));
            long aFrame = 1;
            for (auto _ : theState) {
                anInput.MouseMoveEvent (ModelPrs_MouseEvent (ModelData_Point2d (DragX (aFrame++), 300),
                                                             ModelPrs_MB_LeftButton, ModelPrs_KM_NoModifier));
                aViewPort.Render();
                if (isPresented) {
                    aViewPort.myGlRenderer.DrawFboToScreen();
                }
                // Blocks until the GL commands have completed. Without it an iteration could end
                // with drawing still queued, and the time would cover little more than issuing the
                // commands.
                glFinish();
            }
            anInput.MouseReleaseEvent (ModelPrs_MouseEvent (ModelData_Point2d (DragX (aFrame), 300), ModelPrs_MB_LeftButton, ModelPrs_KM_NoModifier));
        }
    }
    XDestroyWindow (aDisplay, aWindow);
    XCloseDisplay (aDisplay);
}

void BM_OcctOrbit (benchmark::State& theState)
{
    Handle(Aspect_DisplayConnection) aConnection;
    try {
        aConnection = new Aspect_DisplayConnection();
    } catch (const Standard_Failure&) {
        theState.SkipWithError ("no X display");
        return;
    }
    Handle(OpenGl_GraphicDriver) aDriver = new OpenGl_GraphicDriver (aConnection, Standard_True);
    Handle(V3d_Viewer) aViewer = new V3d_Viewer (aDriver);
    aViewer->SetDefaultLights();
    aViewer->SetLightOn();
    Handle(AIS_InteractiveContext) aContext = new AIS_InteractiveContext (aViewer);
    // The scene's default display mode draws shaded faces with their boundaries.
    aContext->DefaultDrawer()->SetFaceBoundaryDraw (Standard_True);
    Display* aDisplay = reinterpret_cast<Display*> (aConnection->GetDisplayAspect());
    const ::Window aNative = MakeWindow (aDisplay, THE_WIDTH);
    Handle(Xw_Window) aWindow = new Xw_Window (aConnection, aNative);
    Handle(V3d_View) aView = aViewer->CreateView();
    aView->SetWindow (aWindow);
    // Stops the view from redrawing by itself when the camera changes, so each iteration draws
    // just the one frame that Redraw asks for.
    aView->SetImmediateUpdate (Standard_False);
    // The view port draws per-fragment lighting; so does this view.
    aView->SetShadingModel (Graphic3d_TypeOfShadingModel_Phong);
    aView->SetBgGradientColors (Quantity_Color (0.13, 0.42, 0.67, Quantity_TOC_sRGB), Quantity_Color (0.73, 0.82, 0.9, Quantity_TOC_sRGB),
                                Aspect_GradientFillMethod_Vertical, Standard_False);
    for (const TopoDS_Shape& aShape : Boxes()) {
        Handle(AIS_Shape) anObject = new AIS_Shape (aShape);
        anObject->SetColor (Quantity_Color (0.2, 0.6, 0.9, Quantity_TOC_sRGB));
        aContext->Display (anObject, AIS_Shaded, 0, Standard_False);
    }
    // The direction is set before fitting, because the extent to fit depends on where the camera
    // looks from.
    aView->SetProj (V3d_XposYnegZpos, Standard_False);
    aView->FitAll (0.01, Standard_False);
    aView->Redraw();
    // Sets the reference point for the Rotation calls that follow. The casts to int lose nothing,
    // as DragX gives whole numbers.
    aView->StartRotation (int (DragX (0)), 300);
    long aFrame = 1;
    for (auto _ : theState) {
        aView->Rotation (int (DragX (aFrame++)), 300);
        aView->Redraw();
        glFinish();
    }
    aContext->RemoveAll (Standard_False);
    aView->Remove();
}

//! Keeps the mean real time per iteration of each benchmark.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    // The base class is called first to keep the usual console output. Aggregate rows such as
    // means over repetitions are left out, and so is a benchmark skipped before its loop, which
    // has no iterations. With repetitions the last run overwrites the earlier ones.
    void ReportRuns (const std::vector<Run>& theRuns) override
    {
        ConsoleReporter::ReportRuns (theRuns);
        for (const Run& aRun : theRuns) {
            if (aRun.run_type == Run::RT_Iteration && aRun.iterations > 0) {
                // The key is built from function name and arguments only, as in "BM_MovriOrbit/1"
                // or "BM_OcctOrbit". The full run name would also carry suffixes for the minimum
                // time and real time, and the lookups in main would not match.
                myTimes[aRun.run_name.args.empty() ? aRun.run_name.function_name : aRun.run_name.function_name + "/" + aRun.run_name.args] = aRun.GetAdjustedRealTime();
            }
        }
    }
    std::map<std::string, double> myTimes;
};

}

// Wall-clock time is used so that waiting for the graphics driver counts as well. Both
// registrations share one time unit, which the ratio relies on: the stored values are in that
// unit.
BENCHMARK (BM_MovriOrbit)->Arg (1)->Arg (0)->Unit (benchmark::kMillisecond)->MinTime (3.0)->UseRealTime();
BENCHMARK (BM_OcctOrbit)->Unit (benchmark::kMillisecond)->MinTime (3.0)->UseRealTime();

int main (int theArgc, char** theArgv)
{
    benchmark::Initialize (&theArgc, theArgv);
    RatioReporter aReporter;
    benchmark::RunSpecifiedBenchmarks (&aReporter);
    const auto aMovri = aReporter.myTimes.find ("BM_MovriOrbit/1");
    const auto anOcct = aReporter.myTimes.find ("BM_OcctOrbit");
    // Either entry can be absent, for instance when a command-line filter picks one benchmark or a
    // display is not available; then no ratio is printed. Times of 12 ms and 10 ms would print
    // 1.200.
    if (aMovri != aReporter.myTimes.end() && anOcct != aReporter.myTimes.end() && anOcct->second > 0.0) {
        std::printf ("Orbit frame time ratio (view port / plain OCCT): %.3f (target at most 1.2)\n", aMovri->second / anOcct->second);
    }
    benchmark::Shutdown();
    return 0;
}
