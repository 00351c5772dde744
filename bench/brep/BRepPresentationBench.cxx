// Shaded-with-boundaries presentation and mode-0 selection of 1,000 meshed
// bodies: our B-rep object against OCCT's AIS_Shape on the same shapes.
// Compare the two times (target: ours at most 1.2 x AIS_Shape). The argument
// is 1 for presentation and mode-0 selection, 0 for the presentation alone.
#include <movri/ModelPrs_AppearanceHelper.hxx>
#include <movri/ModelPrs_OCCBRepRepresentationInteractiveObject.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <Aspect_DisplayConnection.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <V3d_Viewer.hxx>

#include <benchmark/benchmark.h>

#include <vector>

using namespace movri;
using namespace movri::internal;

namespace {

// The shapes are built and meshed once, on the first call, and later calls return the same vector.
// Run fetches them before its loop, so both benchmarks display identical triangulated bodies and
// no meshing is timed.
const std::vector<TopoDS_Shape>& Shapes()
{
    static const std::vector<TopoDS_Shape> THE_SHAPES = [] {
        std::vector<TopoDS_Shape> aShapes;
        for (int anIndex = 0; anIndex < 1000; ++anIndex) {
            // The grid has 40 columns and 25 rows, 3 apart. Index 85 falls in column 5 and row 2,
            // so its axes start at (15, 6, 0), and being odd it becomes a box.
            gp_Ax2 anAxes (gp_Pnt ((anIndex % 40) * 3., (anIndex / 40) * 3., 0.), gp::DZ());
            TopoDS_Shape aShape = anIndex % 2 ? BRepPrimAPI_MakeBox (anAxes, 1., 2., 1.5).Shape()
                                              : BRepPrimAPI_MakeCylinder (anAxes, 1., 2.).Shape();
            // The triangulation is stored in the faces, which copies of a TopoDS_Shape share, so
            // the copy pushed below carries it too.
            BRepMesh_IncrementalMesh (aShape, 0.05);
            aShapes.push_back (aShape);
        }
        return aShapes;
    }();
    return THE_SHAPES;
}

Handle(AIS_InteractiveContext) NewContext()
{
    // One driver serves the contexts of all iterations. With false it opens no OpenGL context of
    // its own, and no view or window is made here.
    static Handle(OpenGl_GraphicDriver) THE_DRIVER = new OpenGl_GraphicDriver (Handle(Aspect_DisplayConnection)(), false);
    Handle(V3d_Viewer) aViewer = new V3d_Viewer (THE_DRIVER);
    return new AIS_InteractiveContext (aViewer);
}

// theMake turns one shape into a new interactive object. Objects and context are made afresh in
// each iteration, because an object keeps its computed presentation and displaying it again would
// skip the work being measured.
template <typename MakeObject>
void Run (benchmark::State& theState, int theDisplayMode, const MakeObject& theMake)
{
    const std::vector<TopoDS_Shape>& aShapes = Shapes();
    for (auto _ : theState) {
        theState.PauseTiming();
        Handle(AIS_InteractiveContext) aContext = NewContext();
        std::vector<Handle(AIS_InteractiveObject)> anObjects;
        for (const TopoDS_Shape& aShape : aShapes) {
            anObjects.push_back (theMake (aShape));
        }
        theState.ResumeTiming();
        for (const Handle(AIS_InteractiveObject)& anObject : anObjects) {
            // The selection mode is the argument less one: 1 gives mode 0, and 0 gives -1, which
            // activates no selection. Standard_False keeps a viewer redraw out of the time.
            aContext->Display (anObject, theDisplayMode, theState.range (0) - 1, Standard_False);
        }
        theState.PauseTiming();
        aContext->RemoveAll (Standard_False);
        theState.ResumeTiming();
    }
    theState.SetItemsProcessed (theState.iterations() * static_cast<int64_t> (aShapes.size()));
}

void BM_OurBRepObject (benchmark::State& theState)
{
    const ModelData_Appearance anAppearance (ModelData_Color (0.7f, 0.2f, 0.2f));
    // display mode 2: shaded with face boundaries
    Run (theState, 2, [&anAppearance] (const TopoDS_Shape& theShape) {
        Handle(ModelPrs_OCCBRepRepresentationInteractiveObject) anObject =
            new ModelPrs_OCCBRepRepresentationInteractiveObject (ModelData_BRepRepresentation (ModelData_Shape (theShape)), anAppearance);
        ModelPrs_AppearanceHelper::Setup (anObject->Attributes());
        return Handle(AIS_InteractiveObject) (anObject);
    });
}

void BM_AISShape (benchmark::State& theState)
{
    // AIS_Shape draws face boundaries in its shaded mode 1 when asked (its mode 2 is a bounding box)
    Run (theState, 1, [] (const TopoDS_Shape& theShape) {
        Handle(AIS_Shape) anObject = new AIS_Shape (theShape);
        anObject->Attributes()->SetFaceBoundaryDraw (Standard_True);
        // Keeps AIS_Shape to the mesh made in Shapes, so that no check or remeshing against its
        // own deflection enters the comparison.
        anObject->Attributes()->SetAutoTriangulation (Standard_False);
        anObject->SetColor (Quantity_Color (0.7, 0.2, 0.2, Quantity_TOC_sRGB));
        return Handle(AIS_InteractiveObject) (anObject);
    });
}

}

// The difference between the two arguments' times is the cost of selection.
BENCHMARK (BM_OurBRepObject)->Arg (1)->Arg (0)->Unit (benchmark::kMillisecond)->MinTime (2.0);
BENCHMARK (BM_AISShape)->Arg (1)->Arg (0)->Unit (benchmark::kMillisecond)->MinTime (2.0);

BENCHMARK_MAIN();
