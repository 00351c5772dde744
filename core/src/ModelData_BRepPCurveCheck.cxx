#include "ModelData_BRepPCurveCheck.hxx"
#include "ModelData_BRepParallelCheck.hxx"

#include <BndLib_Add2dCurve.hxx>
#include <Bnd_Box.hxx>
#include <Bnd_Box2d.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace movri {

namespace {

//! How far beyond the range of a face's surface a pcurve may reach, in spans
//! of that range (or, where the surface is unbounded, in lengths the model
//! spans). A pcurve of a sound face lies within its surface's range, give or
//! take some periods of a periodic surface (a helix of a hundred turns on a
//! cylinder spans a hundred) or a small overshoot of a B-spline surface's
//! knots: every occt-misc sample model stays within one span. A thousand
//! leaves sound files room to spare and still refuses a number out of scale
//! (1e30 where the range is one period); the mesher's time grows with the
//! reach (about ten seconds at a thousand periods, minutes at 1e30).
constexpr double THE_STRAY_FACTOR = 1e3;

//! The range one parameter of a face's surface may take: its bounds widened
//! by THE_STRAY_FACTOR spans, or where the surface is unbounded that way (a
//! plane, a cylinder's axis: the parameter is a length from the surface's
//! origin), THE_STRAY_FACTOR times theLength, the largest distance the model
//! allows from that origin (infinite when the model spans no length).
struct Range
{
    double Min;
    double Max;
};

Range allowedRange (double theFirst, double theLast, double theLength)
{
    if (Precision::IsInfinite (theFirst) || Precision::IsInfinite (theLast)) {
        if (Precision::IsInfinite (theLength)) {
            return { -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity() };
        }
        return { -THE_STRAY_FACTOR * theLength, THE_STRAY_FACTOR * theLength };
    }
    const double aSpan = std::max (theLast - theFirst, Precision::PConfusion());
    return { theFirst - THE_STRAY_FACTOR * aSpan, theLast + THE_STRAY_FACTOR * aSpan };
}

//! The box of the shape's vertices and of a middle point of each edge's curve.
Bnd_Box modelBox (const TopoDS_Shape& theShape)
{
    return ModelData_BRepParallelCheck::Box (ModelData_BRepParallelCheck::Bodies (theShape), [] (const TopoDS_Shape& theBody, Bnd_Box& theBox) {
        TopTools_IndexedMapOfShape anEdges;
        TopExp::MapShapes (theBody, TopAbs_EDGE, anEdges);
        for (int i = 1; i <= anEdges.Extent(); ++i) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges (i));
            for (TopExp_Explorer aVertices (anEdge, TopAbs_VERTEX); aVertices.More(); aVertices.Next()) {
                theBox.Add (BRep_Tool::Pnt (TopoDS::Vertex (aVertices.Current())));
            }
            TopLoc_Location aLocation;
            double aFirst = 0., aLast = 0.;
            const Handle(Geom_Curve)& aCurve = BRep_Tool::Curve (anEdge, aLocation, aFirst, aLast);
            if (!aCurve.IsNull() && !Precision::IsInfinite (aFirst) && !Precision::IsInfinite (aLast)) {
                theBox.Add (aCurve->Value (0.5 * (aFirst + aLast)).Transformed (aLocation.Transformation()));
            }
        }
    });
}

std::string strayMessage (int theFace, char theParameter, double theValue, const Range& theRange)
{
    std::ostringstream aStream;
    aStream << "an edge's curve on face " << theFace << " reaches " << theParameter << " = " << theValue
            << ", far outside the " << theRange.Min << " to " << theRange.Max << " its surface allows";
    return aStream.str();
}

//! What is wrong with the pcurves of theFace, the face theIndex of a model
//! whose box has theCentre and the diagonal theSize, or an empty text.
std::string faceProblem (const TopoDS_Shape& theFace, int theIndex, const gp_Pnt& theCentre, double theSize)
{
    const TopoDS_Face& aFace = TopoDS::Face (theFace);
    TopLoc_Location aLocation;
    const Handle(Geom_Surface)& aSurface = BRep_Tool::Surface (aFace, aLocation);
    if (aSurface.IsNull()) {
        return std::string();
    }
    try {
        double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
        aSurface->Bounds (aU1, aU2, aV1, aV2);
        // A parameter along an unbounded direction is a length from the
        // surface's origin, in the surface's own units (a location may scale).
        double aLength = 0.;
        if (Precision::IsInfinite (aU1) || Precision::IsInfinite (aU2) || Precision::IsInfinite (aV1) || Precision::IsInfinite (aV2)) {
            const gp_Trsf& aTrsf = aLocation.Transformation();
            const gp_Pnt anOrigin = aSurface->Value (0., 0.).Transformed (aTrsf);
            aLength = theSize > Precision::Confusion() ? (anOrigin.Distance (theCentre) + theSize) / std::abs (aTrsf.ScaleFactor())
                                                       : Precision::Infinite();
        }
        const Range aURange = allowedRange (aU1, aU2, aLength);
        const Range aVRange = allowedRange (aV1, aV2, aLength);
        // The face as it stands in its own shape holds the same curves, found
        // faster: its edges' locations are their own then.
        const TopoDS_Face anOwnFace = TopoDS::Face (aFace.Located (TopLoc_Location()));
        for (TopExp_Explorer anEdges (anOwnFace, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
            double aFirst = 0., aLast = 0.;
            const Handle(Geom2d_Curve) aCurve = BRep_Tool::CurveOnSurface (TopoDS::Edge (anEdges.Current()), anOwnFace, aFirst, aLast);
            if (aCurve.IsNull() || Precision::IsInfinite (aFirst) || Precision::IsInfinite (aLast)) {
                continue;
            }
            Bnd_Box2d aBox;
            BndLib_Add2dCurve::Add (aCurve, aFirst, aLast, 0., aBox);
            if (aBox.IsVoid()) {
                continue;
            }
            double aUMin = 0., aVMin = 0., aUMax = 0., aVMax = 0.;
            aBox.Get (aUMin, aVMin, aUMax, aVMax);
            if (aUMin < aURange.Min || aUMax > aURange.Max) {
                return strayMessage (theIndex, 'u', aUMin < aURange.Min ? aUMin : aUMax, aURange);
            }
            if (aVMin < aVRange.Min || aVMax > aVRange.Max) {
                return strayMessage (theIndex, 'v', aVMin < aVRange.Min ? aVMin : aVMax, aVRange);
            }
        }
    } catch (const Standard_Failure&) {
        // A surface or curve OCCT cannot evaluate here is left to the mesher,
        // which skips what it cannot evaluate.
    }
    return std::string();
}

}

std::string ModelData_BRepPCurveCheck::Problem (const TopoDS_Shape& theShape, const TopTools_IndexedMapOfShape& theFaces)
{
    const TopTools_IndexedMapOfShape& aFaces = theFaces;
    if (aFaces.IsEmpty()) {
        return std::string();
    }
    const Bnd_Box aModel = modelBox (theShape);
    if (aModel.IsVoid()) {
        return std::string();
    }
    const gp_Pnt aCentre = (aModel.CornerMin().XYZ() + aModel.CornerMax().XYZ()) * 0.5;
    const double aSize = std::sqrt (aModel.SquareExtent());
    // One face after another: copies of a face share its curves, and whether
    // OCCT's boxing of a curve (BndLib_Add2dCurve) may run on one curve from
    // several threads at once is not known here.
    for (int i = 1; i <= aFaces.Extent(); ++i) {
        std::string aProblem = faceProblem (aFaces (i), i, aCentre, aSize);
        if (!aProblem.empty()) {
            return aProblem;
        }
    }
    return std::string();
}

}
