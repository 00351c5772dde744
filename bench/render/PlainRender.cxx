/*
 * Renders one B-rep or STL file with OCCT alone into an image file and times each step. Render
 * reads the file, meshes the separate bodies in parallel, opens a hidden view, displays everything
 * without redrawing and hands over to DrawAndSave, which frames, draws and encodes.
 * RenderTriangulation takes the same path with a single AIS_Triangulation. Each step restarts the
 * clock and stores its seconds in the caller's PlainTimes, so after a failure the fields of later
 * steps keep what they held. Display connection and driver are shared by all calls on one
 * renderer; viewer, context and view are made per call.
 */
#include "PlainRender.hxx"

#include <AIS_InteractiveContext.hxx>
#include <AIS_InteractiveObject.hxx>
#include <AIS_Shape.hxx>
#include <AIS_Triangulation.hxx>
#include <BRepBndLib.hxx>
#include <BRepMesh_Deflection.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepMesh_ShapeTool.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Image_AlienPixMap.hxx>
#include <OSD_Parallel.hxx>
#include <OpenGl_Caps.hxx>
#include <Poly_Triangulation.hxx>
#include <Poly_TriangulationParameters.hxx>
#include <Precision.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <RWStl.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <V3d_ImageDumpOptions.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>
#include <Xw_Window.hxx>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The steady clock never runs backwards, so a change of the system time cannot distort a step.
double SecondsSince (Clock::time_point theStart)
{
    return std::chrono::duration<double> (Clock::now() - theStart).count();
}

//! The library's default meshing: chordal deflection a fraction of each
//! body's box diagonal, this angular deflection.
constexpr double THE_RELATIVE_DEFLECTION = 0.003;
// In radians, about 28.6 degrees.
constexpr double THE_ANGULAR_DEFLECTION = 0.5;
//! Mesh edges between faces meeting at more than this angle (and less than pi
//! minus it) are feature edges, as are edges of one face.
constexpr double THE_FEATURE_ANGLE = 0.25;
// Used both for the face boundaries of B-rep bodies and for the feature edges of a mesh, so that
// the two are drawn equally thick.
constexpr double THE_BOUNDARY_WIDTH = 1.5;
//! The hidden window's side: the picture is drawn once, off screen at its own
//! size; a window of that size would have V3d_View::SetWindow draw it once more.
constexpr int THE_WINDOW_SIDE = 64;

// Only the tail of theText is lowered, so theEnd must be given in lower case: "Part.STL" ends with
// ".stl", but nothing ends with ".STL". The size check keeps the subtraction below from wrapping
// around. The lambda takes an unsigned char because std::tolower is undefined for negative values.
bool EndsWith (const std::string& theText, const std::string& theEnd)
{
    if (theText.size() < theEnd.size()) {
        return false;
    }
    std::string aTail = theText.substr (theText.size() - theEnd.size());
    std::transform (aTail.begin(), aTail.end(), aTail.begin(), [] (unsigned char c) { return static_cast<char> (std::tolower (c)); });
    return aTail == theEnd;
}

//! The non-compound shapes of a compound tree: the bodies that the library meshes and shows one by one.
void CollectBodies (const TopoDS_Shape& theShape, std::vector<TopoDS_Shape>& theBodies)
{
    // A null shape has no type to ask for. Render relies on this for an STL file, whose shape
    // stays null and yields no bodies.
    if (theShape.IsNull()) {
        return;
    }
    if (theShape.ShapeType() == TopAbs_COMPOUND) {
        // The iterator applies the compound's location and orientation to each child, so a body
        // taken out of nested compounds keeps its place in the model.
        for (TopoDS_Iterator anIt (theShape); anIt.More(); anIt.Next()) {
            CollectBodies (anIt.Value(), theBodies);
        }
        return;
    }
    theBodies.push_back (theShape);
}

//! True when every face of the body carries a triangulation read with the file
//! that OCCT's mesher would keep for this deflection: made with a deflection
//! consistent with the one asked for, which the face's tolerance raises. The
//! library decides by this rule whether a body is drawn as it is.
bool HoldsTriangulation (const TopoDS_Shape& theBody, double theDeflection)
{
    // A body without faces, such as a lone wire, leaves this false and so goes to the mesher
    // instead of counting as meshed.
    bool hasFaces = false;
    for (TopExp_Explorer anExp (theBody, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (anExp.Current());
        TopLoc_Location aLocation;
        const Handle(Poly_Triangulation)& aTri = BRep_Tool::Triangulation (aFace, aLocation);
        if (aTri.IsNull()) {
            return false;
        }
        hasFaces = true;
        if (BRep_Tool::Surface (aFace, aLocation).IsNull()) {
            continue;                                  // a triangulation alone: nothing to mesh it from
        }
        const Handle(Poly_TriangulationParameters)& aMade = aTri->Parameters();
        // The deflection recorded in the meshing parameters, when there is one, takes precedence
        // over the figure kept by the triangulation itself.
        const double aCurrent = !aMade.IsNull() && aMade->HasDeflection() ? aMade->Deflection() : aTri->Deflection();
        // A face cannot be asked for more precision than its tolerance gives: with a deflection of
        // 0.03 and a tolerance of 0.05, 0.1 is required.
        const double aRequired = std::max (theDeflection, 2. * BRepMesh_ShapeTool::MaxFaceTolerance (aFace));
        // With the last argument false a mesh finer than required passes too: for a required 0.1,
        // a current 0.02 is kept, while 0.5 is too coarse and sends the whole body to the mesher.
        if (!BRepMesh_Deflection::IsConsistent (aCurrent, aRequired, Standard_False)) {
            return false;
        }
    }
    return hasFaces;
}

//! Meshes a body as the library does: a body that holds a fine enough
//! triangulation is drawn as it is, any other is meshed.
void MeshBody (const TopoDS_Shape& theBody)
{
    Bnd_Box aBox;
    // The box comes from the geometry and not from a triangulation the body may hold, so the
    // deflection does not depend on an earlier mesh.
    BRepBndLib::Add (theBody, aBox, Standard_False);
    double aDiagonal = aBox.IsVoid() ? 0. : std::sqrt (aBox.SquareExtent());
    // Written as a negated comparison so that NaN ends up here as well; infinity needs the second
    // test. An empty, point-sized or unbounded body is then meshed as if its diagonal were 1.
    if (!(aDiagonal > Precision::Confusion()) || !std::isfinite (aDiagonal)) {
        aDiagonal = 1.;
    }
    IMeshTools_Parameters aParams;
    // A diagonal of 50 gives a deflection of 0.15. The lower bound keeps tiny bodies from asking
    // for a deflection below the modelling tolerance.
    aParams.Deflection = std::max (aDiagonal * THE_RELATIVE_DEFLECTION, Precision::Confusion());
    aParams.Angle = THE_ANGULAR_DEFLECTION;
    aParams.ControlSurfaceDeflection = Standard_True;  // Relative and InParallel stay off
    if (HoldsTriangulation (theBody, aParams.Deflection)) {
        return;
    }
    // The constructor does the meshing and stores the result in the body's faces, so the temporary
    // can go at once. Bodies already run side by side in Render, hence no parallelism within one.
    BRepMesh_IncrementalMesh (theBody, aParams);
}

//! A triangle mesh drawn shaded, with its feature edges in black.
class PlainMesh : public AIS_InteractiveObject
{
public:
    // Shares the triangulation with the caller; Compute may add normals to it.
    explicit PlainMesh (const Handle(Poly_Triangulation)& theMesh) : myMesh (theMesh) {}

    // As shaded is the one mode accepted, Compute can ignore its mode argument.
    Standard_Boolean AcceptDisplayMode (const Standard_Integer theMode) const override { return theMode == AIS_Shaded; }

private:
    // Builds two groups: the triangles, shaded with node normals, and the feature edges as black
    // segments. Feature edges are found by gathering, for each edge, the triangles that use it and
    // comparing their plane normals.
    void Compute (const Handle(PrsMgr_PresentationManager)&, const Handle(Prs3d_Presentation)& thePrs,
                  const Standard_Integer) override
    {
        const int aNbNodes = myMesh->NbNodes(), aNbTriangles = myMesh->NbTriangles();
        // Normal (i) below needs node normals. Those already in the mesh are kept.
        if (!myMesh->HasNormals()) {
            myMesh->ComputeNormals();
        }
        // The array is sized up front: one vertex per node and three indices per triangle.
        Handle(Graphic3d_ArrayOfTriangles) aTriangles =
            new Graphic3d_ArrayOfTriangles (aNbNodes, 3 * aNbTriangles, Graphic3d_ArrayFlags_VertexNormal);
        // Nodes and array vertices are both numbered from 1 and added in the same order, so a
        // triangle's node numbers serve directly as vertex indices in AddEdges.
        for (int i = 1; i <= aNbNodes; ++i) {
            aTriangles->AddVertex (myMesh->Node (i), myMesh->Normal (i));
        }
        // Indexed from 0 while the triangles count from 1, hence the t - 1 below.
        std::vector<gp_XYZ> aNormals (static_cast<std::size_t> (aNbTriangles));
        // Edge (lower node, higher node) -> the triangles that share it.
        std::unordered_map<std::uint64_t, std::vector<int>> anEdges;
        // In a closed mesh each edge belongs to two triangles, which makes 3n / 2 edges: 18 for a
        // cube of 12 triangles.
        anEdges.reserve (static_cast<std::size_t> (3 * aNbTriangles / 2));
        for (int t = 1; t <= aNbTriangles; ++t) {
            int aNodes[3];
            myMesh->Triangle (t).Get (aNodes[0], aNodes[1], aNodes[2]);
            aTriangles->AddEdges (aNodes[0], aNodes[1], aNodes[2]);
            const gp_XYZ aP0 = myMesh->Node (aNodes[0]).XYZ();
            // Left unnormalised: its length is twice the triangle's area, so a degenerate triangle
            // shows as a zero vector.
            aNormals[std::size_t (t - 1)] = (myMesh->Node (aNodes[1]).XYZ() - aP0).Crossed (myMesh->Node (aNodes[2]).XYZ() - aP0);
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t a = std::uint32_t (aNodes[k]), b = std::uint32_t (aNodes[(k + 1) % 3]);
                // The smaller node goes into the high 32 bits, so both directions of an edge share
                // a key: 7 to 3 and 3 to 7 both become (3 << 32) | 7. The modulo closes the
                // triangle from its last node back to the first.
                anEdges[(std::uint64_t (std::min (a, b)) << 32) | std::max (a, b)].push_back (t - 1);
            }
        }
        std::vector<std::pair<int, int>> aFeatures;
        for (const auto& anEdge : anEdges) {
            const std::vector<int>& aFaces = anEdge.second;
            // An edge used by one triangle lies on the mesh's open border.
            bool isFeature = aFaces.size() == 1;
            // More than two triangles may meet at an edge; one pair at a sharp enough angle makes
            // it a feature.
            for (std::size_t i = 0; i < aFaces.size() && !isFeature; ++i) {
                for (std::size_t j = i + 1; j < aFaces.size() && !isFeature; ++j) {
                    const gp_XYZ& n1 = aNormals[std::size_t (aFaces[i])];
                    const gp_XYZ& n2 = aNormals[std::size_t (aFaces[j])];
                    // gp_Dir throws on a zero-length vector, so a pair with a degenerate triangle
                    // is passed over.
                    if (n1.SquareModulus() <= DBL_MIN || n2.SquareModulus() <= DBL_MIN) {
                        continue;
                    }
                    const double anAngle = gp_Dir (n1).Angle (gp_Dir (n2));
                    // At a cube's edge the angle is about 1.571, between 0.25 and 2.892, so it is
                    // drawn; the diagonal across a flat side has angle 0 and is not. The upper
                    // limit also drops flat neighbours wound in opposite directions, whose normals
                    // differ by pi.
                    isFeature = anAngle > THE_FEATURE_ANGLE && anAngle < M_PI - THE_FEATURE_ANGLE;
                }
            }
            if (isFeature) {
                // Unpacks the key: the high half is the lower node, the low half the higher one.
                aFeatures.emplace_back (int (anEdge.first >> 32), int (anEdge.first & 0xFFFFFFFFu));
            }
        }
        Handle(Graphic3d_Group) aGroup = thePrs->NewGroup();
        aGroup->SetGroupPrimitivesAspect (myDrawer->ShadingAspect()->Aspect());
        aGroup->AddPrimitiveArray (aTriangles);
        // A smooth closed mesh may have no feature edges, and then no second group is made. The
        // lines need a group of their own because they use a line aspect, not the shading aspect.
        if (!aFeatures.empty()) {
            Handle(Graphic3d_ArrayOfSegments) aSegments = new Graphic3d_ArrayOfSegments (int (2 * aFeatures.size()));
            for (const auto& aFeature : aFeatures) {
                aSegments->AddVertex (myMesh->Node (aFeature.first));
                aSegments->AddVertex (myMesh->Node (aFeature.second));
            }
            Handle(Graphic3d_Group) aLines = thePrs->NewGroup();
            aLines->SetGroupPrimitivesAspect (
                new Graphic3d_AspectLine3d (Quantity_NOC_BLACK, Aspect_TOL_SOLID, THE_BOUNDARY_WIDTH));
            aLines->AddPrimitiveArray (aSegments);
        }
    }

    // Left empty, so the mesh offers nothing to pick.
    void ComputeSelection (const Handle(SelectMgr_Selection)&, const Standard_Integer) override {}

    Handle(Poly_Triangulation) myMesh;
};

}

// Members are initialised in the order the class declares them, so the display must stay declared
// before the driver that is built on it.
PlainRenderer::PlainRenderer()
    : myDisplay (new Aspect_DisplayConnection()), myDriver (new OpenGl_GraphicDriver (myDisplay, true))
{
    // Off screen, as the library sets its driver: no swaps, no sRGB frame buffers.
    OpenGl_Caps& aCaps = myDriver->ChangeOptions();
    // Set here because the options take effect only for GL contexts created later, the first of
    // them in OpenView.
    aCaps.sRGBDisable = Standard_True;
    aCaps.buffersNoSwap = Standard_True;
    aCaps.swapInterval = 0;
}

PlainRenderer::PlainView PlainRenderer::OpenView() const
{
    PlainView aView;
    aView.Viewer = new V3d_Viewer (myDriver);
    aView.Viewer->SetDefaultLights();
    aView.Viewer->SetLightOn();
    aView.Context = new AIS_InteractiveContext (aView.Viewer);
    Handle(Xw_Window) aWindow = new Xw_Window (myDisplay, "plain", 0, 0, THE_WINDOW_SIDE, THE_WINDOW_SIDE);
    // A virtual window is never mapped, so nothing appears on the screen.
    aWindow->SetVirtual (true);
    aView.View = aView.Viewer->CreateView();
    aView.View->SetWindow (aWindow);
    // Later changes to the view cause no drawing of their own, which would otherwise leak into the
    // timings of other steps.
    aView.View->SetImmediateUpdate (false);
    aView.View->SetBgGradientColors (Quantity_Color (0.13, 0.42, 0.67, Quantity_TOC_sRGB),
                                     Quantity_Color (0.73, 0.82, 0.9, Quantity_TOC_sRGB), Aspect_GradientFillMethod_Vertical, false);
    return aView;
}

// Everything must be displayed before this is called, as FitAll frames what the view then holds.
// When the draw fails, Render, Encode and Written stay unset.
bool PlainRenderer::DrawAndSave (const PlainView& theView, const std::string& theOut, unsigned int theWidth,
                                 unsigned int theHeight, PlainTimes& theTimes) const
{
    Clock::time_point aStart = Clock::now();
    theView.View->SetProj (V3d_XposYnegZpos, false);
    // Leaves a margin of one percent around the model; false again holds back a redraw.
    theView.View->FitAll (0.01, false);
    theTimes.Framing = SecondsSince (aStart);

    aStart = Clock::now();
    Image_AlienPixMap anImage;
    V3d_ImageDumpOptions anOptions;
    anOptions.Width = int (theWidth);
    anOptions.Height = int (theHeight);
    anOptions.BufferType = Graphic3d_BT_RGBA;
    if (!theView.View->ToPixMap (anImage, anOptions)) {
        return false;
    }
    theTimes.Render = SecondsSince (aStart);
    aStart = Clock::now();
    // The file extension of theOut selects the image format.
    const bool isSaved = anImage.Save (theOut.c_str());
    theTimes.Encode = SecondsSince (aStart);
    // Taken before the view is removed, so that the teardown stays out of the measured time, and
    // taken whether or not the save succeeded.
    theTimes.Written = Clock::now();
    theView.View->Remove();
    return isSaved;
}

bool PlainRenderer::Render (const std::string& theModel, const std::string& theOut, unsigned int theWidth,
                            unsigned int theHeight, PlainTimes& theTimes, bool theIsWhole) const
{
    Clock::time_point aStart = Clock::now();
    // For an STL file theIsWhole changes nothing: it takes the mesh branch either way.
    const bool isMesh = EndsWith (theModel, ".stl");
    TopoDS_Shape aShape;
    Handle(Poly_Triangulation) aMesh;
    if (isMesh) {
        aMesh = RWStl::ReadFile (theModel.c_str());
        // A file that reads without error but holds no triangles counts as a failure too.
        if (aMesh.IsNull() || aMesh->NbTriangles() == 0) {
            return false;
        }
    } else {
        BRep_Builder aBuilder;
        if (!BRepTools::Read (aShape, theModel.c_str(), aBuilder)) {
            return false;
        }
    }
    theTimes.Read = SecondsSince (aStart);

    aStart = Clock::now();
    std::vector<TopoDS_Shape> aBodies;
    // For a whole shape, and for an STL file with its null shape, the list stays empty, so the
    // loop below does nothing and Mesh is close to zero.
    if (!theIsWhole) {
        CollectBodies (aShape, aBodies);
    }
    // Returns only when all bodies are done, so the vector captured by reference outlives the
    // tasks and the presentations below find finished meshes.
    OSD_Parallel::For (0, int (aBodies.size()), [&aBodies] (int theIndex) { MeshBody (aBodies[std::size_t (theIndex)]); });
    theTimes.Mesh = SecondsSince (aStart);

    aStart = Clock::now();
    const PlainView aView = OpenView();
    theTimes.View = SecondsSince (aStart);

    aStart = Clock::now();
    // The defaults must be set before the first Display, which computes the presentations from
    // them.
    const Handle(Prs3d_Drawer)& aDefaults = aView.Context->DefaultDrawer();
    aDefaults->SetFaceBoundaryDraw (true);
    aDefaults->SetFaceBoundaryAspect (new Prs3d_LineAspect (Quantity_NOC_GRAY5, Aspect_TOL_SOLID, THE_BOUNDARY_WIDTH));
    // The bodies carry their triangulation: the presentations take it as it is.
    // One shape of the whole file meshes itself.
    aDefaults->SetAutoTriangulation (theIsWhole && !isMesh);
    if (isMesh) {
        // The -1 activates no selection mode, and false leaves the viewer undrawn until
        // DrawAndSave.
        aView.Context->Display (new PlainMesh (aMesh), AIS_Shaded, -1, false);
    } else if (theIsWhole) {
        aView.Context->Display (new AIS_Shape (aShape), AIS_Shaded, -1, false);
    }
    for (const TopoDS_Shape& aBody : aBodies) {
        aView.Context->Display (new AIS_Shape (aBody), AIS_Shaded, -1, false);
    }
    theTimes.Presentations = SecondsSince (aStart);
    return DrawAndSave (aView, theOut, theWidth, theHeight, theTimes);
}

bool PlainRenderer::RenderTriangulation (const std::string& theModel, const std::string& theOut, unsigned int theWidth,
                                         unsigned int theHeight, PlainTimes& theTimes) const
{
    Clock::time_point aStart = Clock::now();
    const Handle(Poly_Triangulation) aMesh = RWStl::ReadFile (theModel.c_str());
    if (aMesh.IsNull() || aMesh->NbTriangles() == 0) {
        return false;
    }
    theTimes.Read = SecondsSince (aStart);

    aStart = Clock::now();
    // Computed before the display so that AIS_Triangulation shades with node normals, and so that
    // their cost is counted under Mesh.
    aMesh->ComputeNormals();
    theTimes.Mesh = SecondsSince (aStart);

    aStart = Clock::now();
    const PlainView aView = OpenView();
    theTimes.View = SecondsSince (aStart);

    aStart = Clock::now();
    // Unlike PlainMesh, this draws no feature edges.
    aView.Context->Display (new AIS_Triangulation (aMesh), 0, -1, false);
    theTimes.Presentations = SecondsSince (aStart);
    return DrawAndSave (aView, theOut, theWidth, theHeight, theTimes);
}
