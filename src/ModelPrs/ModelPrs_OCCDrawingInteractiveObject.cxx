/*
 * Draws one 2D drawing element, that is curves, contours, points or a hatch, as an AIS object
 * lying on the plane z = 0. BuildDrawingPresentationData turns the element into poly sets and
 * those into cached primitive arrays; Compute displays the cache with the current appearance, and
 * ComputeSelection makes the same arrays pickable. ComputeSelection does not fill the cache
 * itself, so the geometry has to be built first. Hatches take a longer path: contours become
 * wires, outer wires become faces, holes are handed to faces, and the faces are meshed and
 * textured. Exceptions are caught per curve or contour, so one bad piece does not stop the rest.
 */
#include <movri/ModelPrs_OCCDrawingInteractiveObject.hxx>

#include "DrawingGeometry2d.hxx"
#include "DrawingLabelTools.hxx"

#include <movri/DrawerAspectsSaver.hxx>
#include <movri/ModelPrs_AppearanceHelper.hxx>
#include <movri/ModelPrs_ResourceManager.hxx>

#include <movri/core/Base_AnalyticsCollector.hxx>
#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_Logger.hxx>
#include <movri/core/FixShape.hxx>
#include <movri/core/MakeCurve.hxx>
#include <movri/core/ModelAlgo_BRepMesher.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_Box.hxx>
#include <movri/core/ModelData_DrawingContour.hxx>
#include <movri/core/ModelData_DrawingCurveSet.hxx>
#include <movri/core/ModelData_DrawingHatch.hxx>
#include <movri/core/ModelData_DrawingPiecewiseContour.hxx>
#include <movri/core/ModelData_DrawingPointSet.hxx>
#include <movri/core/ModelData_PolyPointSet.hxx>
#include <movri/core/ModelData_PolyShapeList.hxx>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepClass_FaceClassifier.hxx>
#include <Bnd_Box.hxx>
#include <Bnd_Box2d.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_TextureSet.hxx>
#include <Precision.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>

#include <cmath>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCDrawingInteractiveObject, AIS_InteractiveObject)

namespace {

// Pins the number behind the OCCT name: if an OCCT release renumbers its colours, the build stops
// here instead of the drawing changing colour unnoticed.
static_assert (Quantity_NOC_GRAY75 == 207, "drawing lines and points are drawn in OCCT colour 207");
constexpr Quantity_NameOfColor THE_DRAWING_COLOR = Quantity_NOC_GRAY75;
constexpr double THE_POINT_SCALE = 2.;
constexpr double THE_LINE_WIDTH = 1.;
//! Owner priority of a drawing object's one owner.
constexpr Standard_Integer THE_OWNER_PRIORITY = 0;
//! Tolerance of lifting hatch contours onto the plane and of repairing faces.
constexpr double THE_HATCH_TOLERANCE = 1e-7;
//! Contours of this type bound a hatch; the others are holes.
constexpr int THE_OUTER_CONTOUR = 1;
//! Hatch contours reaching beyond this coordinate magnitude are refused: OCCT's
//! face building and meshing do not follow such numbers.
constexpr double THE_COORDINATE_LIMIT = 1e100;

//! Hatch patterns (ModelData_DrawingHatch::PatternType) and styles.
enum HatchPattern
{
    HatchPattern_Solid  = 0,
    // The numbers 1 to 8 are contiguous, so the pattern minus this value indexes THE_ANSI_NAMES.
    HatchPattern_Ansi31 = 1,
    HatchPattern_Ansi37 = 7,
    HatchPattern_Ansi38 = 8
};
enum HatchStyle
{
    HatchStyle_Plain    = 0,
    HatchStyle_Mirrored = 1,
    HatchStyle_Double   = 2
};

//! Image names of the patterns 1 to 8 and 300 to 314.
const char* const THE_ANSI_NAMES[] = { "ansi31", "ansi32", "ansi33", "ansi34", "ansi35", "ansi36", "ansi37", "ansi38" };
// The position matters: entry i belongs to pattern 300 + i, so 303 is "keramic". The strings
// become part of image file names, hence their spelling has to match the files.
const char* const THE_MATERIAL_NAMES[] = { "metal", "nonmetal", "stone", "keramic", "concrete", "glass", "liquid",
                                           "natural_ground", "bulk_ground", "synthetic_stone", "reinforced_concrete",
                                           "stressed_reinforced_concrete", "longitudinal_wood", "wood", "sand" };
constexpr int THE_FIRST_MATERIAL = 300;

// Maps a pattern number to the stem of its image name. Solid gives an empty text, which later
// means no texture, and a number outside the known ranges falls back to "ansi31".
const char* HatchPatternName (int thePattern)
{
    if (thePattern == HatchPattern_Solid) {
        return "";
    }
    if (thePattern >= HatchPattern_Ansi31 && thePattern <= HatchPattern_Ansi38) {
        return THE_ANSI_NAMES[thePattern - HatchPattern_Ansi31];
    }
    // With 15 material names, 314 gives index 14, "sand", while 315 gives 15 and falls through.
    // Numbers from 9 to 299 give a negative index and fall through as well.
    const int aMaterial = thePattern - THE_FIRST_MATERIAL;
    if (aMaterial >= 0 && aMaterial < static_cast<int> (sizeof (THE_MATERIAL_NAMES) / sizeof (THE_MATERIAL_NAMES[0]))) {
        return THE_MATERIAL_NAMES[aMaterial];
    }
    return THE_ANSI_NAMES[0];
}

//! The drawing plane z = 0.
ModelData_Plane DrawingPlane()
{
    return ModelData_Plane (0., 0., 1., 0.);
}

//! The text of an OCCT or core exception that building a drawing's geometry
//! threw; allocation failures propagate.
template <typename Build>
std::string FailureOf (Build theBuild)
{
    try {
        theBuild();
    } catch (const Standard_Failure& theFailure) {
        // The prefix keeps the text non-empty even for a failure without a message; callers read
        // an empty text as success.
        return std::string ("OCCT failed: ") + theFailure.GetMessageString();
    } catch (const Base_Exception& theError) {
        return theError.What();
    }
    return std::string();
}

//! Lines of the curves lifted onto the plane, one polyline per curve. A curve
//! that cannot be lifted is left out and logged; the others are drawn.
void AddCurves (const ModelData_DrawingCurveElement& theElement, const ModelData_Plane& thePlane,
                std::vector<ModelData_PolyVertexSet>& theSets)
{
    // One line set gathers the curves of the element, so they end up in a single primitive array
    // and are drawn as one group.
    ModelData_PolyLineSet aLines;
    for (std::size_t anIndex = 0; anIndex < theElement.NumberOfCurves(); ++anIndex) {
        // Lifting and discretizing are guarded curve by curve; a guard around the whole loop would
        // lose the curves after the first failure.
        const std::string aFailure = FailureOf ([&] {
            aLines.AddPolyLines (EdgeToPolyLine (MakeEdgeOnPlane (thePlane, theElement.Curve (anIndex))));
        });
        if (!aFailure.empty()) {
            MOVRI_LOG (3, "Drawing curves: the curve at index " << anIndex << " is skipped: " << aFailure);
        }
    }
    if (!aLines.IsNull()) {
        theSets.push_back (aLines);
    }
}

//! Why the curve cannot bound a face: it is unbounded or reaches beyond the
//! coordinate limit; an empty text otherwise.
std::string CurveBoundsProblem (const Handle(Geom2d_Curve)& theCurve)
{
    // The parameter range is tested before any evaluation: OCCT marks an endless line by huge
    // parameters, and points computed there would say nothing useful.
    const double aFirst = theCurve->FirstParameter(), aLast = theCurve->LastParameter();
    if (Precision::IsInfinite (aFirst) || Precision::IsInfinite (aLast)) {
        return "it is unbounded";
    }
    // The coordinate of largest magnitude; one that is not a number is kept too.
    double aReach = 0.;
    const auto aTake = [&aReach] (double theCoordinate) {
        if (!(std::abs (theCoordinate) <= std::abs (aReach))) {
            aReach = theCoordinate;
        }
    };
    for (const double aParameter : { aFirst, aLast }) {
        const gp_Pnt2d aPoint = theCurve->Value (aParameter);
        aTake (aPoint.X());
        aTake (aPoint.Y());
    }
    // Within bounded ends, poles or a radius may still reach far.
    if (std::abs (aReach) <= THE_COORDINATE_LIMIT) {
        // The box is computed only when the ends passed. A circle of radius 1e101 centred at
        // (-1e101, 0) starts at the origin, so its ends look harmless, but its box reaches to
        // about -2e101 and the curve is refused.
        Bnd_Box2d aBox;
        BndLib_Add2dCurve::Add (Geom2dAdaptor_Curve (theCurve), 0., aBox);
        // Bnd_Box2d::Get throws on a void box, so this test has to come first.
        if (!aBox.IsVoid()) {
            double aBounds[4];
            aBox.Get (aBounds[0], aBounds[1], aBounds[2], aBounds[3]);
            for (const double aCoordinate : aBounds) {
                aTake (aCoordinate);
            }
        }
    }
    if (!(std::abs (aReach) <= THE_COORDINATE_LIMIT)) {
        std::ostringstream aText;
        // The classic locale keeps the number's format in the message independent of the global
        // locale, with a point as decimal separator and no digit grouping.
        aText.imbue (std::locale::classic());
        aText << "it reaches the coordinate " << aReach << ", beyond " << THE_COORDINATE_LIMIT;
        return aText.str();
    }
    return std::string();
}

//! The contour as a wire on the plane; null, with the reason in theProblem,
//! when a curve is out of bounds or cannot be lifted, or the curves do not join.
TopoDS_Wire ContourWire (const ModelData_DrawingPiecewiseContour& theContour, const ModelData_Plane& thePlane,
                         std::string& theProblem)
{
    // MakeWire joins each new edge to the wire built so far, so the curves are added in contour
    // order and each has to connect to what is already there.
    BRepBuilderAPI_MakeWire aWire;
    for (std::size_t anIndex = 0; anIndex < theContour.NumberOfCurves(); ++anIndex) {
        const Handle(Geom2d_Curve) aCurve2d = theContour.Curve (anIndex).ToOCC();
        if (aCurve2d.IsNull()) {
            // A null curve is passed over without failing the contour; the curves around it still
            // have to join.
            continue;
        }
        std::string aProblem;
        const std::string aFailure = FailureOf ([&] {
            aProblem = CurveBoundsProblem (aCurve2d);
            if (!aProblem.empty()) {
                // Leaves only the lambda. The reason stays in aProblem and is turned into the
                // contour's problem below.
                return;
            }
            const Handle(Geom_Curve) aCurve = MakeCurve (aCurve2d, thePlane.ToOCC(), THE_HATCH_TOLERANCE);
            if (aCurve.IsNull()) {
                return;
            }
            BRepBuilderAPI_MakeEdge anEdge (aCurve);
            if (anEdge.IsDone()) {
                aWire.Add (anEdge.Edge());
            }
        });
        // At most one of the two texts is set: a bounds problem returns before anything else can
        // throw, and an exception leaves aProblem empty.
        if (aProblem.empty()) {
            aProblem = aFailure;
        }
        if (!aProblem.empty()) {
            theProblem = "its curve at index " + std::to_string (anIndex) + " cannot be drawn: " + aProblem;
            // One unusable curve gives up the whole contour, because a wire with a gap could not
            // bound a face.
            return TopoDS_Wire();
        }
    }
    // A contour to which no edge was added also ends here, since a MakeWire without edges is not
    // done.
    if (!aWire.IsDone()) {
        theProblem = "its curves do not join into a wire";
        return TopoDS_Wire();
    }
    return aWire.Wire();
}

//! Logs a hatch contour that is not drawn.
void LogSkippedContour (std::size_t theIndex, const std::string& theProblem)
{
    MOVRI_LOG (3, "Drawing hatch: the contour at index " << theIndex << " is skipped: " << theProblem);
}

//! A point of the contour, to tell which face holds it.
bool ContourPoint (const ModelData_DrawingPiecewiseContour& theContour, gp_Pnt& thePoint)
{
    // Takes the start of the first curve that is not null. The point lies on the contour itself,
    // not inside it, which is why AssignHole also accepts a point on a face's boundary.
    for (std::size_t anIndex = 0; anIndex < theContour.NumberOfCurves(); ++anIndex) {
        const ModelData_Curve2d aCurve = theContour.Curve (anIndex);
        if (!aCurve.IsNull()) {
            const ModelData_Point2d aPoint = aCurve.Value (aCurve.UMin());
            // A z of 0 puts the point on the plane DrawingPlane returns; the two have to stay in
            // step.
            thePoint = gp_Pnt (aPoint.X(), aPoint.Y(), 0.);
            return true;
        }
    }
    return false;
}

// An outer contour on its way to a mesh. The contour index is kept for log messages, and the holes
// are filled in by AssignHole before MeshFace reads them.
struct HatchFace
{
    std::size_t contour = 0;
    TopoDS_Face face;
    Bnd_Box     box;
    // The squared diagonal of the box, not the surface of the face; it only serves to compare
    // faces by size. A box of 3 by 4 gives about 25.
    double      area = 0.;
    std::vector<TopoDS_Wire> holes;
};

// A hole waiting until the faces of all outer contours exist. The index leads back to the contour
// for finding a point on it and for logging.
struct HatchHole
{
    std::size_t contour = 0;
    TopoDS_Wire wire;
};

//! Meshed faces of a hatch, each with the holes it contains, and their box. A
//! contour that cannot be drawn is logged and left out; the rest is drawn.
class HatchBuilder
{
public:
    // Keeps a reference to the hatch, which therefore has to outlive the builder.
    explicit HatchBuilder (const ModelData_DrawingHatch& theHatch) : myHatch (theHatch) {}

    // Works in three passes: sort the contours into faces and holes, hand out the holes, then
    // mesh. A hole may come before its outline in the hatch, and the innermost face can only be
    // chosen once all faces are known. Meshes are appended to theSets, and Box is meaningful only
    // after this call.
    void Build (std::vector<ModelData_PolyVertexSet>& theSets)
    {
        const ModelData_Plane aPlane = DrawingPlane();
        const gp_Pln aPln = aPlane.Pln();
        std::vector<HatchFace> aFaces;
        std::vector<HatchHole> aHoles;
        for (std::size_t anIndex = 0; anIndex < myHatch.NumberOfContours(); ++anIndex) {
            std::string aProblem;
            const TopoDS_Wire aWire = ContourWire (myHatch.Contour (anIndex), aPlane, aProblem);
            if (aWire.IsNull()) {
                LogSkippedContour (anIndex, aProblem);
                continue;
            }
            if (myHatch.TypeOfContour (anIndex) != THE_OUTER_CONTOUR) {
                aHoles.push_back ({ anIndex, aWire });
                continue;
            }
            HatchFace aFace;
            aFace.contour = anIndex;
            aProblem = FailureOf ([&] {
                // The last argument asks OCCT to orient the face so that it covers the finite area
                // within the wire, whichever way the contour runs.
                BRepBuilderAPI_MakeFace aMaker (aPln, aWire, Standard_True);
                if (aMaker.IsDone()) {
                    aFace.face = aMaker.Face();
                    // The face has no triangulation yet, so the box is taken from its geometry.
                    BRepBndLib::Add (aFace.face, aFace.box, Standard_False);
                }
            });
            // Without an exception the problem text is empty, for example when the maker merely
            // reports that it is not done, so a reason is supplied here.
            if (aFace.face.IsNull()) {
                LogSkippedContour (anIndex, aProblem.empty() ? std::string ("it bounds no planar face") : aProblem);
                continue;
            }
            aFace.area = aFace.box.IsVoid() ? 0. : aFace.box.SquareExtent();
            aFaces.push_back (aFace);
        }
        // Each hole is guarded by itself; when classifying one throws, the hatch is drawn without
        // that hole.
        for (const HatchHole& aHole : aHoles) {
            const std::string aProblem = FailureOf ([&] { AssignHole (myHatch.Contour (aHole.contour), aHole.wire, aFaces); });
            if (!aProblem.empty()) {
                LogSkippedContour (aHole.contour, aProblem);
            }
        }
        for (HatchFace& aFace : aFaces) {
            const std::string aProblem = FailureOf ([&] { MeshFace (aFace, theSets); });
            if (!aProblem.empty()) {
                LogSkippedContour (aFace.contour, "its face cannot be meshed: " + aProblem);
            }
        }
    }

    const ModelData_Box& Box() const noexcept { return myBox; }

private:
    //! The hole goes to the smallest face that contains it (the innermost of nested outlines).
    static void AssignHole (const ModelData_DrawingPiecewiseContour& theContour, const TopoDS_Wire& theWire,
                            std::vector<HatchFace>& theFaces)
    {
        gp_Pnt aPoint;
        if (!ContourPoint (theContour, aPoint)) {
            return;
        }
        // Of two nested outlines, 10 by 10 and 4 by 4, with a hole inside both, the size values
        // are about 200 and 32, so the hole goes to the smaller face and the larger one is not
        // cut. If no face holds the point, nothing is cut.
        HatchFace* aHolder = nullptr;
        for (HatchFace& aFace : theFaces) {
            // The box test is cheap and spares the classifier for faces that are clearly
            // elsewhere.
            if (aFace.box.IsOut (aPoint)) {
                continue;
            }
            const BRepClass_FaceClassifier aClassifier (aFace.face, aPoint, THE_HATCH_TOLERANCE);
            // A point on the boundary counts as contained, so a hole that starts on its outline
            // still finds its face.
            if (aClassifier.State() != TopAbs_OUT && (!aHolder || aFace.area < aHolder->area)) {
                aHolder = &aFace;
            }
        }
        if (aHolder) {
            aHolder->holes.push_back (theWire);
        }
    }

    void MeshFace (const HatchFace& theFace, std::vector<ModelData_PolyVertexSet>& theSets)
    {
        TopoDS_Face aFace = theFace.face;
        if (!theFace.holes.empty()) {
            // Starting from the existing face keeps its plane and outer wire; the holes are added
            // as further wires with the orientation they already have, before the face is
            // repaired.
            BRepBuilderAPI_MakeFace aMaker (aFace);
            for (const TopoDS_Wire& aHole : theFace.holes) {
                aMaker.Add (aHole);
            }
            // If the maker is not done, the face is meshed with its outline alone.
            if (aMaker.IsDone()) {
                aFace = aMaker.Face();
            }
        }
        // The repair has to come after the holes are added and before meshing, so that the mesher
        // gets the complete, repaired face.
        const ModelData_Shape aFixed = FixShape (ModelData_Shape (aFace), THE_HATCH_TOLERANCE);
        ModelData_PolyShapeList aMesh;
        {
            // The braces limit this object's life to the meshing call.
            const Base_AnalyticsCollector aBlocker;
            ModelAlgo_BRepMesher aMesher (ModelAlgo_BRepMesherParameters(), true, false);
            aMesh = aMesher.Compute (ModelData_Body::Create (aFixed));
        }
        if (aMesh.IsNull() || aMesh.IsEmpty()) {
            LogSkippedContour (theFace.contour, "its face gives no mesh");
            return;
        }
        // The body was made from a single face, and the first mesh of the list is the one drawn.
        theSets.push_back (aMesh[0]);
        // Only faces that gave a mesh enlarge the box, so the texture scale follows what is drawn.
        // A skipped outline far away does not shrink the pattern.
        myBox.Add (ModelData_Box (theFace.box));
    }

    const ModelData_DrawingHatch& myHatch;
    ModelData_Box                 myBox;
};

//! The hatch's pattern texture scaled to its box; null without one.
Handle(Graphic3d_TextureSet) HatchTexture (const ModelData_DrawingHatch& theHatch, const ModelData_Box& theBox)
{
    // Pattern and style together choose the image. A plain solid hatch has an empty name and is
    // drawn without a texture.
    const Base_UTF16String aName =
        ModelPrs_OCCDrawingInteractiveObject::HatchTextureName (theHatch.PatternType(), theHatch.StyleType());
    if (aName.IsEmpty()) {
        return Handle(Graphic3d_TextureSet)();
    }
    const Base_UTF16String aPath =
        ModelPrs_ResourceManager::Instance().Path (Base_UTF16String ("hatch/") + aName + Base_UTF16String (".png"));
    const Handle(Graphic3d_Texture2Dmanual) aTexture = ModelPrs_OCCHelper::LoadTexture (aPath);
    if (aTexture.IsNull() || !aTexture->IsDone()) {
        return Handle(Graphic3d_TextureSet)();
    }
    // The box comes from HatchBuilder, so the hatch has to be built before this scale is computed.
    aTexture->GetParams()->SetScale (ModelPrs_OCCHelper::HatchTextureScale (theBox));
    return new Graphic3d_TextureSet (aTexture);
}

}

// Gives the drawer its own aspects, so that drawing, texturing and colouring change this object
// only. The geometry is not touched here; it is built on the first Compute.
ModelPrs_OCCDrawingInteractiveObject::ModelPrs_OCCDrawingInteractiveObject (const ModelData_DrawingElement& theElement)
    : AIS_InteractiveObject (PrsMgr_TOP_AllView), myElement (theElement)
{
    myDrawer->SetPointAspect (new Prs3d_PointAspect (Aspect_TOM_POINT, THE_DRAWING_COLOR, THE_POINT_SCALE));
    myDrawer->SetLineAspect (new Prs3d_LineAspect (THE_DRAWING_COLOR, Aspect_TOL_SOLID, THE_LINE_WIDTH));
    if (!myDrawer->HasOwnShadingAspect()) {
        Handle(Prs3d_ShadingAspect) aShading = new Prs3d_ShadingAspect();
        Graphic3d_MaterialAspect aMaterial (Graphic3d_NameOfMaterial_DEFAULT);
        // This material type takes a configurable colour, unlike a physical material with a fixed
        // one. All components start black.
        aMaterial.SetMaterialType (Graphic3d_MATERIAL_ASPECT);
        aMaterial.SetAmbientColor (Quantity_NOC_BLACK);
        aMaterial.SetDiffuseColor (Quantity_NOC_BLACK);
        aMaterial.SetSpecularColor (Quantity_NOC_BLACK);
        aMaterial.SetEmissiveColor (Quantity_NOC_BLACK);
        aShading->SetMaterial (aMaterial);
        myDrawer->SetShadingAspect (aShading);
    }
    // Applying an appearance colours the drawer's aspects while computing; own
    // copies of those the object does not draw with keep it out of the
    // interactive context's defaults.
    myDrawer->SetWireAspect (new Prs3d_LineAspect (THE_DRAWING_COLOR, Aspect_TOL_SOLID, THE_LINE_WIDTH));
    myDrawer->SetFreeBoundaryAspect (new Prs3d_LineAspect (THE_DRAWING_COLOR, Aspect_TOL_SOLID, THE_LINE_WIDTH));
    myDrawer->SetUnFreeBoundaryAspect (new Prs3d_LineAspect (THE_DRAWING_COLOR, Aspect_TOL_SOLID, THE_LINE_WIDTH));
    myDrawer->SetTextAspect (new Prs3d_TextAspect());
    // The hatch meshes are made by HatchBuilder, so OCCT has nothing to triangulate by itself.
    myDrawer->SetAutoTriangulation (Standard_False);
}

ModelPrs_OCCDrawingInteractiveObject::~ModelPrs_OCCDrawingInteractiveObject() = default;

// Reduces pattern and style to an image name. Pattern 1 or 8 doubled becomes "ansi37", pattern 7
// is "ansi37" in any style, pattern 2 doubled becomes "ansi32_double", and pattern 300 mirrored
// becomes "metal_mirrored".
Base_UTF16String ModelPrs_OCCDrawingInteractiveObject::HatchTextureName (int thePattern, int theStyle)
{
    if (theStyle == HatchStyle_Double && (thePattern == HatchPattern_Ansi31 || thePattern == HatchPattern_Ansi38)) {
        thePattern = HatchPattern_Ansi37;
        theStyle = HatchStyle_Plain;
    }
    // Also reached by the patterns replaced above; pattern 7 has no style suffix, so a mirrored or
    // doubled style is dropped.
    if (thePattern == HatchPattern_Ansi37) {
        theStyle = HatchStyle_Plain;
    }
    std::string aName = HatchPatternName (thePattern);
    if (theStyle == HatchStyle_Mirrored) {
        aName += "_mirrored";
    } else if (theStyle == HatchStyle_Double) {
        aName += "_double";
    }
    return Base_UTF16String (aName);
}

// Only stores the appearance; it shows at the next Compute. The cached arrays stay valid because
// the geometry does not depend on it.
void ModelPrs_OCCDrawingInteractiveObject::SetAppearance (const ModelData_Appearance& theAppearance)
{
    if (!myAppearance.IsSame (theAppearance)) {
        myAppearance = theAppearance;
    }
}

// Fills myArrays once and puts the hatch texture on the shading aspect. The computed flag is
// raised in ToPrimitiveArray, so an element that yields no set is gone through again on the next
// call.
void ModelPrs_OCCDrawingInteractiveObject::BuildDrawingPresentationData()
{
    if (myArrays.IsComputed) {
        return;
    }
    const ModelData_Plane aPlane = DrawingPlane();
    std::vector<ModelData_PolyVertexSet> aSets;
    Handle(Graphic3d_TextureSet) aTextures;
    // The type ids are compared exactly; an element of another type gives no sets and draws
    // nothing.
    const ModelData_TypeId aType = myElement.TypeId();
    if (aType == ModelData_DrawingCurveSet::GetTypeId()) {
        AddCurves (ModelData_DrawingCurveSet::Cast (myElement), aPlane, aSets);
    } else if (aType == ModelData_DrawingPiecewiseContour::GetTypeId()) {
        AddCurves (ModelData_DrawingPiecewiseContour::Cast (myElement), aPlane, aSets);
    } else if (aType == ModelData_DrawingContour::GetTypeId()) {
        AddCurves (ModelData_DrawingContour::Cast (myElement), aPlane, aSets);
    } else if (aType == ModelData_DrawingPointSet::GetTypeId()) {
        const ModelData_DrawingPointSet aPointSet = ModelData_DrawingPointSet::Cast (myElement);
        ModelData_PolyPointSet aPoints;
        for (std::size_t anIndex = 0; anIndex < aPointSet.NumberOfPoints(); ++anIndex) {
            aPoints.AddPoint (PointOnPlane (aPlane, aPointSet.Point (anIndex)));
        }
        if (!aPoints.IsNull()) {
            aSets.push_back (aPoints);
        }
    } else if (aType == ModelData_DrawingHatch::GetTypeId()) {
        const ModelData_DrawingHatch aHatch = ModelData_DrawingHatch::Cast (myElement);
        HatchBuilder aBuilder (aHatch);
        aBuilder.Build (aSets);
        // Has to follow Build, because the builder's box grows only while faces are meshed.
        aTextures = HatchTexture (aHatch, aBuilder.Box());
    }
    for (const ModelData_PolyVertexSet& aSet : aSets) {
        ModelPrs_OCCHelper::ToPrimitiveArray (myArrays, aSet);
    }
    // The check keeps the texture off a shading aspect inherited from the context's defaults,
    // which other objects share.
    if (myDrawer->HasOwnShadingAspect()) {
        const Handle(Graphic3d_AspectFillArea3d)& aFill = myDrawer->ShadingAspect()->Aspect();
        // A null set is assigned on purpose: it leaves an element without a texture with none on
        // its aspect.
        aFill->SetTextureSet (aTextures);
        if (!aTextures.IsNull()) {
            aFill->SetTextureMapOn();
        }
    }
}

// The display mode is ignored, so the object looks the same in each mode.
void ModelPrs_OCCDrawingInteractiveObject::Compute (const Handle(PrsMgr_PresentationManager)&,
                                                    const Handle(Prs3d_Presentation)& thePrs,
                                                    const Standard_Integer)
{
    thePrs->Clear (Standard_True);
    BuildDrawingPresentationData();
    // Created after the geometry step, which sets the texture, and before the appearance changes
    // the drawer. It lives until Compute returns, so it spans the drawing below.
    const DrawerAspectsSaver aSaver (myDrawer);
    // An appearance without a generic colour leaves the drawer's aspects from the constructor in
    // use.
    if (!myAppearance.IsNull() && !myAppearance.GenericColor().IsNull()) {
        ModelPrs_AppearanceHelper::ApplyToDrawer (myAppearance, myDrawer);
    }
    // Comes after the appearance, since the groups are given the drawer's aspects here.
    ModelPrs_OCCHelper::AddPrimitiveArrays (myArrays, thePrs, this);
}

// Reads the cached arrays only; with an empty cache nothing becomes pickable. A single owner
// covers all arrays, so picking any curve, point or face picks the whole object. The selection
// mode is ignored.
void ModelPrs_OCCDrawingInteractiveObject::ComputeSelection (const Handle(SelectMgr_Selection)& theSelection,
                                                             const Standard_Integer)
{
    const Handle(SelectMgr_EntityOwner) anOwner = new SelectMgr_EntityOwner (this, THE_OWNER_PRIORITY);
    ModelPrs_OCCHelper::AddSensitivePrimitives (myArrays, theSelection, anOwner);
}

}
}
