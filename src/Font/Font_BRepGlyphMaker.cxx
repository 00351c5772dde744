/*
 * Turns characters of a font face into planar OCCT shapes: faces with holes for ordinary outlines,
 * or a compound of wires for single-stroke fonts. RenderGlyph drives the work: it consults the
 * cache, fetches the FreeType outline, has each contour made into a wire and hands closed wires to
 * BuildGlyphFaces, which nests them into faces. A face must be loaded through Init or FindAndInit
 * before a glyph can be produced. The cache, the concatenator, the pole arrays and the curve
 * adaptors are scratch state of the instance, and the font mutex covers only the font calls, so an
 * instance must serve one thread at a time.
 */
#include <movri/Font_BRepGlyphMaker.hxx>

#include <movri/Font_FontProperties.hxx>

#include <ModelPrs/ModelPrs_FontRegistration.hxx>

#include <movri/core/ModelData_Axis3Placement.hxx>
#include <movri/core/ModelData_Plane.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>

#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepLib_MakeEdge.hxx>
#include <BRepTopAdaptor_FClass2d.hxx>
#include <BRep_Tool.hxx>
#include <Font_FontAspect.hxx>
#include <Font_StrictLevel.hxx>
#include <GCE2d_MakeSegment.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <GeomLib.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Plane.hxx>
#include <NCollection_Buffer.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <ft2build.h>
#include FT_OUTLINE_H

#include <cmath>
#include <mutex>
#include <unordered_set>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (Font_BRepGlyphMaker, Standard_Transient)

namespace {

//! Tolerance of the face classifications: the double just below 1e-9.
constexpr double ClassificationTolerance = 9.999999999999999e-10;
//! 1/64: FreeType outline coordinates are 26.6 fixed point.
constexpr double FixedPointFactor = 0.015625;

//! Outline point tags (the two low bits of FreeType's tag byte).
enum OutlineTag : int
{
    // The values must stay equal to FreeType's tag bits, because masked tag bytes are compared
    // with them directly.
    OutlineTag_Conic   = 0, //!< quadratic control point
    OutlineTag_OnCurve = 1,
    OutlineTag_Cubic   = 2  //!< cubic control point
};

// Higher bits of a tag byte carry other flags and must be dropped before comparing: a tag byte of
// 5 gives 5 & 3 = 1, an on-curve point.
constexpr int OutlineTagMask = 3;

// Surrogates are halves of a UTF-16 pair and not characters by themselves, so no glyph is looked
// up for them.
bool IsSurrogate (char32_t theCode) noexcept
{
    return theCode >= 0xD800 && theCode <= 0xDFFF;
}

constexpr char32_t LastCodePoint = 0x10FFFF;

// The font is always loaded at one fixed size, and the requested size enters only through myScale.
// Hinting stays off so that outlines are not bent towards a pixel grid, which would show once they
// are scaled.
Font_FTFontParams GlyphFontParams()
{
    Font_FTFontParams aParams;
    aParams.PointSize          = Font_BRepGlyphMaker::FontPointSize;
    aParams.Resolution         = Font_BRepGlyphMaker::FontResolution;
    aParams.FontHinting        = Font_Hinting_Off;
    aParams.ToSynthesizeItalic = false;
    aParams.IsSingleStrokeFont = false;
    return aParams;
}

//! The state of wire theInner relative to the region that theOuter's classifier
//! bounds: IN or OUT when every classified edge middle agrees, else UNKNOWN.
TopAbs_State ClassifyWireInWire (BRepTopAdaptor_FClass2d& theOuterClassifier, const TopoDS_Wire& theInner,
                                 const TopoDS_Face& theFace)
{
    // UNKNOWN doubles as "no edge has voted yet", so a wire without a usable edge also ends up
    // UNKNOWN.
    TopAbs_State aResult = TopAbs_UNKNOWN;
    for (TopoDS_Iterator anIt (theInner); anIt.More(); anIt.Next()) {
        if (anIt.Value().ShapeType() != TopAbs_EDGE) {
            continue;
        }
        Standard_Real aFirst = 0., aLast = 0.;
        const Handle(Geom2d_Curve) aCurve = BRep_Tool::CurveOnSurface (TopoDS::Edge (anIt.Value()), theFace, aFirst, aLast);
        if (aCurve.IsNull()) {
            continue;
        }
        // One point per edge is tested, at the middle of its parameter range. The last argument
        // switches off the adjustment for periodic surfaces, which a plane does not need.
        const TopAbs_State aState = theOuterClassifier.Perform (aCurve->Value ((aFirst + aLast) * 0.5), Standard_False);
        // A middle lying on the outer boundary says nothing about the side, so it casts no vote.
        if (aState != TopAbs_IN && aState != TopAbs_OUT) {
            continue;
        }
        if (aResult == TopAbs_UNKNOWN) {
            aResult = aState;
        } else if (aResult != aState) {
            // Two edges on different sides mean that the wires cross; the caller then treats the
            // inner wire as not contained.
            return TopAbs_UNKNOWN;
        }
    }
    return aResult;
}

}

Font_BRepGlyphMaker::Font_BRepGlyphMaker()
    : myFont (new Font_FTFont()),
      myGlyphPlane (ModelData_Plane (ModelData_Axis3Placement())),
      myIsCompositeCurveMode (false),
      myPrecision (Precision),
      myScale (1.0),
      myCurve2dAdaptor (new Geom2dAdaptor_Curve()),
      myConcatenator (Convert_TgtThetaOver2),
      my3Poles (1, 3),
      my4Poles (1, 4)
{
    // The plane is loaded once for the life of the object; ConvertCurveTo3d exchanges only the 2D
    // curve, so the adaptor must keep this surface.
    myCurveOnSurface.Load (new GeomAdaptor_Surface (myGlyphPlane.ToOCC()));
}

// The result of Init is not passed on. After a failed load MakeGlyph yields null shapes, so a
// caller that must know should default-construct and call Init itself.
Font_BRepGlyphMaker::Font_BRepGlyphMaker (const Base_UTF16String& theFontPath, double theSize, int theFaceIndex)
    : Font_BRepGlyphMaker()
{
    Init (theFontPath, theSize, theFaceIndex);
}

Font_BRepGlyphMaker::Font_BRepGlyphMaker (const Font_FontProperties& theProperties)
    : Font_BRepGlyphMaker()
{
    FindAndInit (theProperties);
}

Font_BRepGlyphMaker::~Font_BRepGlyphMaker() = default;

// Validates the size, then sets the scale and empties the cache, whose shapes were built at the
// old scale or from the old face. A refused size changes nothing; an accepted one drops the cache
// even if loading the font fails afterwards.
bool Font_BRepGlyphMaker::CheckAndPrepare (double theSize)
{
    // The negated comparison refuses NaN too.
    if (!(theSize > 100. * myPrecision) || !std::isfinite (theSize)) {
        return false;
    }
    // Evaluated left to right in floating point, the point size cancels out and the scale is
    // theSize / FontResolution, apart from rounding.
    myScale = theSize / FontPointSize * FontPointSize / FontResolution;
    myGlyphCache.clear();
    return true;
}

// The face index is tested first, so a negative one leaves scale and cache untouched. The result
// is false for a refused argument as well as for a font that does not load.
bool Font_BRepGlyphMaker::Init (const Base_UTF16String& theFontPath, double theSize, int theFaceIndex)
{
    // FreeType reads a negative face index as a query for the number of faces.
    if (theFaceIndex < 0 || !CheckAndPrepare (theSize)) {
        return false;
    }
    const TCollection_AsciiString aPath (theFontPath.ToUTF8().c_str());
    // Held until the return, so the lock spans the whole font initialisation on the next line.
    std::lock_guard<std::recursive_mutex> aFontLock (ModelPrs_FontRegistration::FontManagerMutex());
    return myFont->Init (Handle(NCollection_Buffer)(), aPath, GlyphFontParams(), theFaceIndex);
}

bool Font_BRepGlyphMaker::FindAndInit (const Font_FontProperties& theProperties)
{
    if (!CheckAndPrepare (theProperties.Size())) {
        return false;
    }
    const TCollection_AsciiString aName (theProperties.Name().ToUTF8().c_str());
    std::lock_guard<std::recursive_mutex> aFontLock (ModelPrs_FontRegistration::FontManagerMutex());
    // The casts carry the numbers over unchanged, so the aspect and strictness values of the
    // properties must match OCCT's enumerators.
    return myFont->FindAndInit (aName, static_cast<Font_FontAspect> (theProperties.Aspect()), GlyphFontParams(),
                                static_cast<Font_StrictLevel> (theProperties.StrictLevel()));
}

// Unlike the constructor taking the same properties, this reports a failed search, by returning a
// null handle.
Handle(Font_BRepGlyphMaker) Font_BRepGlyphMaker::FindAndCreate (const Font_FontProperties& theProperties)
{
    Handle(Font_BRepGlyphMaker) aMaker = new Font_BRepGlyphMaker();
    if (!aMaker->FindAndInit (theProperties)) {
        return Handle(Font_BRepGlyphMaker)();
    }
    return aMaker;
}

// The mode decides whether a contour becomes one spline edge or one edge per piece, so cached
// shapes are invalid after a change. Setting the current mode again keeps the cache.
void Font_BRepGlyphMaker::SetCompositeCurveMode (bool theMode)
{
    if (theMode == myIsCompositeCurveMode) {
        return;
    }
    myIsCompositeCurveMode = theMode;
    myGlyphCache.clear();
}

void Font_BRepGlyphMaker::ReleaseAndClearCache()
{
    myFont->Release();
    myGlyphCache.clear();
}

// A single 16-bit unit reaches only characters up to 0xFFFF; those above need the char32_t
// overload. A lone surrogate such as 0xD83D gives a null shape.
ModelData_Shape Font_BRepGlyphMaker::MakeGlyph (const unsigned short& theCodeUnit)
{
    if (IsSurrogate (theCodeUnit)) {
        return ModelData_Shape();
    }
    return MakeGlyph (static_cast<char32_t> (theCodeUnit));
}

ModelData_Shape Font_BRepGlyphMaker::MakeGlyph (const char32_t& theCodePoint)
{
    ModelData_Shape aShape;
    RenderGlyph (theCodePoint, aShape);
    return aShape;
}

// Lifts a 2D curve onto the glyph plane in 3D. Both adaptors are reloaded on each call, 2D curve
// first, since the second is built on the first. 14 and 30 limit the degree and the number of
// segments should an approximation be needed. The deviations are not examined; only a null curve
// counts as failure.
bool Font_BRepGlyphMaker::ConvertCurveTo3d (const Handle(Geom2d_Curve)& theCurve, GeomAbs_Shape theContinuity,
                                            Handle(Geom_Curve)& theCurve3d)
{
    theCurve3d.Nullify();
    myCurve2dAdaptor->Load (theCurve, theCurve->FirstParameter(), theCurve->LastParameter());
    myCurveOnSurface.Load (myCurve2dAdaptor);
    Standard_Real aMaxDeviation = 0., anAverageDeviation = 0.;
    GeomLib::BuildCurve3d (myPrecision, myCurveOnSurface, myCurveOnSurface.FirstParameter(),
                           myCurveOnSurface.LastParameter(), theCurve3d, aMaxDeviation, anAverageDeviation,
                           theContinuity, 14, 30);
    return !theCurve3d.IsNull();
}

// Adds one piece of a contour. In composite mode it is appended to the concatenator, which takes
// bounded curves only, so a line must arrive as a trimmed segment; otherwise it becomes an edge of
// the wire. theLast is the length of an unbounded line, or 0 to use the curve's own range.
void Font_BRepGlyphMaker::AddPiece (const Handle(Geom2d_Curve)& theCurve, double theLast,
                                    BRepBuilderAPI_MakeWire& theWireMaker)
{
    if (myIsCompositeCurveMode) {
        myConcatenator.Add (Handle(Geom2d_BoundedCurve)::DownCast (theCurve), myPrecision, Standard_True);
        return;
    }
    Handle(Geom_Curve) aCurve3d;
    if (!ConvertCurveTo3d (theCurve, GeomAbs_C1, aCurve3d)) {
        return;
    }
    // A line piece runs from parameter 0 to its length, a Bezier piece over its whole range.
    BRepLib_MakeEdge anEdgeMaker = theLast > 0. ? BRepLib_MakeEdge (aCurve3d, 0., theLast)
                                                : BRepLib_MakeEdge (aCurve3d);
    if (!anEdgeMaker.IsDone()) {
        return;
    }
    const TopoDS_Edge anEdge = anEdgeMaker.Edge();
    // Stores the 2D piece as the edge's curve on the glyph plane next to its 3D curve; both share
    // one parameter range.
    myBuilder.UpdateEdge (anEdge, theCurve, myGlyphPlane.ToOCC(), TopLoc_Location(), myPrecision);
    theWireMaker.Add (anEdge);
}

// Walks the points theFirst to theLast as a ring and emits a line or Bezier piece for each
// stretch. Returns false when no wire results. Closed contours need at least three points; single
// strokes may have fewer and are not closed.
bool Font_BRepGlyphMaker::BuildContourWire (const void* theOutline, int theFirst, int theLast,
                                            bool theIsSingleStroke, TopoDS_Wire& theWire)
{
    const FT_Outline& anOutline = *static_cast<const FT_Outline*> (theOutline);
    const int aNbPoints = theLast - theFirst + 1;
    if (aNbPoints < 1 || (aNbPoints < 3 && !theIsSingleStroke)) {
        return false;
    }
    // The font's width scaling stretches x only; heights use myScale alone.
    const double aScaleX = myScale * static_cast<double> (myFont->WidthScaling());
    // Indices wrap around the contour, so callers may pass values past its end but not negative
    // ones. A raw coordinate of 128 is 128 * 0.015625 = 2 units before myScale applies.
    auto aPoint = [&] (int theIndex) {
        const FT_Vector& aVec = anOutline.points[theFirst + (theIndex % aNbPoints)];
        return gp_Pnt2d (static_cast<double> (aVec.x) * aScaleX * FixedPointFactor,
                         static_cast<double> (aVec.y) * myScale * FixedPointFactor);
    };
    auto aTag = [&] (int theIndex) {
        return anOutline.tags[theFirst + (theIndex % aNbPoints)] & OutlineTagMask;
    };

    myConcatenator.Clear();
    BRepBuilderAPI_MakeWire aWireMaker;
    gp_Pnt2d aLineStart = aPoint (aNbPoints - 1);
    bool isLineOpen = !theIsSingleStroke && aTag (aNbPoints - 1) == OutlineTag_OnCurve;
    for (int i = 0; i < aNbPoints; ++i) {
        // The previous index is written as i + n - 1 to stay non-negative: with 4 points and i = 0
        // it is 3.
        const int aPrev = i + aNbPoints - 1, aNext = i + 1;
        const gp_Pnt2d aCurr = aPoint (i);
        switch (aTag (i)) {
            case OutlineTag_OnCurve: {
                // This point starts the contour or ends a curve already emitted, so it only
                // becomes the start of a possible line.
                if (!isLineOpen) {
                    aLineStart = aCurr;
                    isLineOpen = true;
                    break;
                }
                const gp_Vec2d aDelta (aLineStart, aCurr);
                const double aLength = aDelta.Magnitude();
                // Coincident points give no piece; a zero length would also break the division and
                // the direction below.
                if (aLength > myPrecision) {
                    if (myIsCompositeCurveMode) {
                        AddPiece (GCE2d_MakeSegment (aLineStart, aCurr).Value(), 0., aWireMaker);
                    } else {
                        AddPiece (new Geom2d_Line (aLineStart, gp_Dir2d (aDelta / aLength)), aLength, aWireMaker);
                    }
                }
                aLineStart = aCurr;
                break;
            }
            case OutlineTag_Conic: {
                isLineOpen = false;
                const gp_Pnt2d aPrevPnt = aPoint (aPrev), aNextPnt = aPoint (aNext);
                // Between two neighbouring conic control points TrueType implies an on-curve point
                // halfway: controls at (0, 0) and (2, 0) meet at (1, 0). Both ends of the piece
                // use this rule, so adjacent pieces share the same point.
                my3Poles (1) = aTag (aPrev) == OutlineTag_Conic ? gp_Pnt2d ((aPrevPnt.XY() + aCurr.XY()) * 0.5) : aPrevPnt;
                my3Poles (2) = aCurr;
                my3Poles (3) = aTag (aNext) == OutlineTag_Conic ? gp_Pnt2d ((aCurr.XY() + aNextPnt.XY()) * 0.5) : aNextPnt;
                AddPiece (new Geom2d_BezierCurve (my3Poles), 0., aWireMaker);
                break;
            }
            case OutlineTag_Cubic: {
                // Cubic control points come in pairs, and the piece is emitted at the first of
                // them, using the next two points as well.
                if (aTag (aNext) != OutlineTag_Cubic) {
                    break; // the second control point of a cubic piece
                }
                isLineOpen = false;
                my4Poles (1) = aPoint (aPrev);
                my4Poles (2) = aCurr;
                my4Poles (3) = aPoint (aNext);
                my4Poles (4) = aPoint (i + 2);
                AddPiece (new Geom2d_BezierCurve (my4Poles), 0., aWireMaker);
                break;
            }
            default:
                break;
        }
    }

    if (myIsCompositeCurveMode) {
        Handle(Geom2d_BSplineCurve) aSpline = myConcatenator.BSplineCurve();
        // Null when the contour yielded no piece, for example when all its points coincide.
        if (aSpline.IsNull()) {
            return false;
        }
        if (!theIsSingleStroke && aSpline->StartPoint().Distance (aSpline->EndPoint()) > myPrecision) {
            myConcatenator.Add (GCE2d_MakeSegment (aSpline->EndPoint(), aSpline->StartPoint()).Value(),
                                myPrecision, Standard_True);
        }
        // Fetched again, because the closing segment may have been added since the first call.
        aSpline = myConcatenator.BSplineCurve();
        myConcatenator.Clear();
        Handle(Geom_Curve) aCurve3d;
        // C0 is requested because the joined pieces may meet at corners.
        if (ConvertCurveTo3d (aSpline, GeomAbs_C0, aCurve3d)) {
            BRepLib_MakeEdge anEdgeMaker (aCurve3d);
            if (anEdgeMaker.IsDone()) {
                const TopoDS_Edge anEdge = anEdgeMaker.Edge();
                myBuilder.UpdateEdge (anEdge, aSpline, myGlyphPlane.ToOCC(), TopLoc_Location(), myPrecision);
                aWireMaker.Add (anEdge);
            }
        }
    } else {
        // Asking an unfinished wire maker for its wire raises an exception, so this test must
        // precede the calls to Wire below.
        if (!aWireMaker.IsDone()) {
            return false;
        }
        if (!theIsSingleStroke) {
            TopoDS_Vertex aFirstVertex, aLastVertex;
            TopExp::Vertices (aWireMaker.Wire(), aFirstVertex, aLastVertex);
            if (!aFirstVertex.IsNull() && !aLastVertex.IsNull()
                && BRep_Tool::Pnt (aFirstVertex).Distance (BRep_Tool::Pnt (aLastVertex)) > myPrecision) {
                // Built on the wire's own end vertices, so the closing edge connects topologically
                // and not just by position.
                BRepLib_MakeEdge aClosing (aFirstVertex, aLastVertex);
                if (aClosing.IsDone()) {
                    aWireMaker.Add (aClosing.Edge());
                }
            }
        }
    }
    if (!aWireMaker.IsDone()) {
        return false;
    }
    theWire = aWireMaker.Wire();
    return true;
}

// Sorts closed wires into faces by nesting depth. The wires must already be oriented with the
// unbounded plane outside, as RenderGlyph does, since holes are made by plain reversal.
bool Font_BRepGlyphMaker::BuildGlyphFaces (const std::vector<ModelData_Wire, Base_Allocator<ModelData_Wire>>& theWires,
                                           ModelData_Shape& theShape)
{
    const Handle(Geom_Surface) aPlane = myGlyphPlane.ToOCC();
    TopoDS_Face aPlaneFace;
    myBuilder.MakeFace (aPlaneFace, aPlane, myPrecision);

    // Containment: for each wire, the wires inside it and the number of wires around it.
    const std::size_t aNbWires = theWires.size();
    // Lists wires at every level of nesting, not just direct children; aDepth counts the wires
    // around each one.
    std::vector<std::vector<std::size_t>> anInside (aNbWires);
    std::vector<int> aDepth (aNbWires, 0);
    for (std::size_t anOuter = 0; anOuter < aNbWires; ++anOuter) {
        // A fresh copy without wires, so the classifier sees one outer wire at a time.
        TopoDS_Face aFace = TopoDS::Face (aPlaneFace.EmptyCopied());
        aFace.Orientation (TopAbs_FORWARD);
        myBuilder.Add (aFace, theWires[anOuter].ToOCC());
        BRepTopAdaptor_FClass2d aClassifier (aFace, ClassificationTolerance);
        for (std::size_t anInner = 0; anInner < aNbWires; ++anInner) {
            if (anInner != anOuter
                && ClassifyWireInWire (aClassifier, theWires[anInner].ToOCC(), aPlaneFace) == TopAbs_IN) {
                anInside[anOuter].push_back (anInner);
                ++aDepth[anInner];
            }
        }
    }

    // Wires of odd depth are holes; each other wire bounds a face, deepest first,
    // taking as holes the wires inside it that no deeper face has taken yet.
    // Holes are put in reversed, so the placed set ignores orientation.
    std::vector<std::size_t> aCandidates;
    // For a ring with a dot in its hole, the outer edge has depth 0, the hole 1 and the dot 2, so
    // the outer edge and the dot each bound a face.
    for (std::size_t i = 0; i < aNbWires; ++i) {
        if (aDepth[i] % 2 == 0) {
            aCandidates.push_back (i);
        }
    }
    std::unordered_set<ModelData_Shape, ModelData_UnorientedShapeHash, ModelData_UnorientedShapeEqual> aPlaced;
    TopoDS_Compound aCompound;
    myBuilder.MakeCompound (aCompound);
    TopoDS_Face aSingleFace;
    int aNbFaces = 0;
    // With four wires A, B, C, D nested in that order, C (depth 2) goes first and takes D. A then
    // finds B, C and D inside it, skips C and D as already placed and takes only B. Going
    // outermost first would give D to A.
    while (!aCandidates.empty()) {
        auto aDeepest = aCandidates.begin();
        for (auto anIt = aCandidates.begin(); anIt != aCandidates.end(); ++anIt) {
            if (aDepth[*anIt] > aDepth[*aDeepest]) {
                aDeepest = anIt;
            }
        }
        // Copied before the erase, which invalidates the iterator.
        const std::size_t aCandidate = *aDeepest;
        aCandidates.erase (aDeepest);

        TopoDS_Face aFace;
        myBuilder.MakeFace (aFace, aPlane, myPrecision);
        myBuilder.Add (aFace, theWires[aCandidate].ToOCC());
        // The bounding wire is recorded too, so that a face around it does not take it as a hole.
        aPlaced.insert (theWires[aCandidate]);
        for (const std::size_t aHoleIndex : anInside[aCandidate]) {
            const ModelData_Wire& aHole = theWires[aHoleIndex];
            if (aPlaced.count (aHole) != 0) {
                continue;
            }
            myBuilder.Add (aFace, aHole.ToOCC().Reversed());
            aPlaced.insert (aHole.Reversed());
        }
        myBuilder.Add (aCompound, aFace);
        aSingleFace = aFace;
        ++aNbFaces;
    }
    if (aNbFaces == 0) {
        return false;
    }
    // A single face is returned bare; the compound is used only for several, such as the two parts
    // of an "i".
    theShape = ModelData_ShapeFactory::Create (aNbFaces == 1 ? TopoDS_Shape (aSingleFace) : TopoDS_Shape (aCompound));
    return true;
}

// Fills theShape with the glyph and returns whether it is non-null.
bool Font_BRepGlyphMaker::RenderGlyph (char32_t theCodePoint, ModelData_Shape& theShape)
{
    // Reset first, so every early return leaves a null shape rather than the caller's old one.
    theShape = ModelData_Shape();
    if (IsSurrogate (theCodePoint) || theCodePoint > LastCodePoint) {
        return false;
    }
    // Only characters that had an outline are cached, and the cache is emptied
    // whenever the face changes, so a hit needs no word from the font.
    const GlyphCache::const_iterator aCached = myGlyphCache.find (theCodePoint);
    if (aCached != myGlyphCache.end()) {
        theShape = aCached->second;
        // A cached null shape means that an earlier attempt built nothing; it is reported as
        // failure without trying again.
        return !theShape.IsNull();
    }
    // OCCT's glyph loading crashes on a font object without a face.
    if (!myFont->IsValid()) {
        return false;
    }
    const FT_Outline* anOutline = nullptr;
    {
        // A character missing from the face may make OCCT look up a fallback font.
        std::lock_guard<std::recursive_mutex> aFontLock (ModelPrs_FontRegistration::FontManagerMutex());
        // The outline lives in the font's glyph storage, which loading another glyph overwrites,
        // so it must be used up before the next request.
        anOutline = myFont->renderGlyphOutline (static_cast<Standard_Utf32Char> (theCodePoint));
    }
    // Characters without ink, such as a space, end here with false and are not cached.
    if (anOutline == nullptr || anOutline->n_contours <= 0) {
        return false;
    }

    const bool isSingleStroke = myFont->IsSingleStrokeFont();
    std::vector<ModelData_Wire, Base_Allocator<ModelData_Wire>> aWires;
    TopoDS_Compound aStrokes;
    int aFirst = 0;
    for (short aContour = 0; aContour < anOutline->n_contours; ++aContour) {
        // FreeType stores only the last point index of each contour: ends of 3 and 7 mean points 0
        // to 3 and 4 to 7.
        const int aLast = anOutline->contours[aContour];
        TopoDS_Wire aWire;
        if (aLast < anOutline->n_points && BuildContourWire (anOutline, aFirst, aLast, isSingleStroke, aWire)) {
            if (!isSingleStroke) {
                TopoDS_Face aFace;
                myBuilder.MakeFace (aFace, myGlyphPlane.ToOCC(), myPrecision);
                myBuilder.Add (aFace, aWire);
                BRepTopAdaptor_FClass2d aClassifier (aFace, ClassificationTolerance);
                // Orient every outline so that the unbounded part of the plane lies outside.
                if (aClassifier.PerformInfinitePoint() != TopAbs_OUT) {
                    aWire.Reverse();
                }
                aWires.push_back (ModelData_Wire (aWire));
            } else {
                // Created on the first stroke, so a null compound later means that no stroke was
                // built.
                if (aStrokes.IsNull()) {
                    myBuilder.MakeCompound (aStrokes);
                }
                myBuilder.Add (aStrokes, aWire);
            }
        }
        // Must run even for a contour that was skipped, or the next one would begin at the wrong
        // point.
        aFirst = aLast + 1;
    }
    if (!aWires.empty()) {
        BuildGlyphFaces (aWires, theShape);
    } else if (!aStrokes.IsNull()) {
        theShape = ModelData_ShapeFactory::Create (aStrokes);
    }
    // Reached whenever there was an outline, even if no shape came of it, so the null result is
    // remembered too.
    myGlyphCache.emplace (theCodePoint, theShape);
    return !theShape.IsNull();
}

}
}
