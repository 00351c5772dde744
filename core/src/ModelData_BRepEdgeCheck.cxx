#include "ModelData_BRepEdgeCheck.hxx"
#include "ModelData_BRepParallelCheck.hxx"

#include <BRep_CurveRepresentation.hxx>
#include <BRep_GCurve.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Extrema_ExtPC.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>
#include <vector>

namespace movri {

namespace {

//! What is wrong with the range of one of the edge's curves, or an empty text.
std::string rangeProblem (const TopoDS_Edge& theEdge)
{
    const Handle(BRep_TEdge) aTEdge = Handle(BRep_TEdge)::DownCast (theEdge.TShape());
    if (aTEdge.IsNull()) {
        return std::string();
    }
    for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aTEdge->Curves()); anIt.More(); anIt.Next()) {
        const Handle(BRep_GCurve) aCurve = Handle(BRep_GCurve)::DownCast (anIt.Value());
        if (aCurve.IsNull() || (aCurve->IsCurve3D() && aCurve->Curve3D().IsNull())
            || (aCurve->IsCurveOnSurface() && aCurve->PCurve().IsNull())) {
            continue;
        }
        if (aCurve->First() > aCurve->Last()) {
            std::ostringstream aStream;
            aStream << "has " << (aCurve->IsCurveOnSurface() ? "a curve on a face" : "a curve") << " whose range runs backwards, from "
                    << aCurve->First() << " to " << aCurve->Last();
            return aStream.str();
        }
    }
    return std::string();
}

//! The distance from thePoint to theCurve between theFirst and theLast.
double distanceToCurve (const gp_Pnt& thePoint, const Handle(Geom_Curve)& theCurve, double theFirst, double theLast)
{
    double aDistance = std::min (thePoint.Distance (theCurve->Value (theFirst)), thePoint.Distance (theCurve->Value (theLast)));
    const GeomAdaptor_Curve anAdaptor (theCurve, theFirst, theLast);
    const Extrema_ExtPC anExtrema (thePoint, anAdaptor);
    if (anExtrema.IsDone()) {
        for (int i = 1; i <= anExtrema.NbExt(); ++i) {
            aDistance = std::min (aDistance, std::sqrt (anExtrema.SquareDistance (i)));
        }
    }
    return aDistance;
}

//! How far the edge's curve on theFace strays from its curve in space, at
//! most, over the samples; zero where the edge has not both curves. Within
//! theAllowed, the point of the same parameter is near enough.
double largestStray (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, const Handle(Geom_Surface)& theSurface,
                     const gp_Trsf& theSurfaceTrsf, double theAllowed)
{
    if (BRep_Tool::Degenerated (theEdge)) {
        return 0.;
    }
    TopLoc_Location aLocation;
    double aFirst = 0., aLast = 0.;
    const Handle(Geom_Curve)& aCurve = BRep_Tool::Curve (theEdge, aLocation, aFirst, aLast);
    double aFirst2d = 0., aLast2d = 0.;
    const Handle(Geom2d_Curve) aCurve2d = aCurve.IsNull() ? Handle(Geom2d_Curve)() : BRep_Tool::CurveOnSurface (theEdge, theFace, aFirst2d, aLast2d);
    if (aCurve2d.IsNull() || Precision::IsInfinite (aFirst) || Precision::IsInfinite (aLast)
        || Precision::IsInfinite (aFirst2d) || Precision::IsInfinite (aLast2d)) {
        return 0.;
    }
    // Points are compared in the curve's own place.
    const gp_Trsf aToCurve = aLocation.Transformation().Inverted() * theSurfaceTrsf;
    const bool isSameParameter = BRep_Tool::SameParameter (theEdge);
    double aLargest = 0.;
    for (int i = 0; i < ModelData_BRepEdgeCheck::THE_SAMPLES; ++i) {
        const double aShare = (i + 0.5) / ModelData_BRepEdgeCheck::THE_SAMPLES;
        const gp_Pnt2d aUV = aCurve2d->Value (aFirst2d + (aLast2d - aFirst2d) * aShare);
        const gp_Pnt aPoint = theSurface->Value (aUV.X(), aUV.Y()).Transformed (aToCurve);
        // The point of the same parameter is the one to compare with; a curve
        // whose parameters do not match its edge's (against its flag) is
        // weighed by the nearest point of the edge's curve.
        double aStray = isSameParameter ? aPoint.Distance (aCurve->Value (aFirst2d + (aLast2d - aFirst2d) * aShare)) : theAllowed + 1.;
        if (!(aStray <= theAllowed)) {
            aStray = distanceToCurve (aPoint, aCurve, aFirst, aLast);
        }
        if (!std::isfinite (aStray)) {
            continue;
        }
        aLargest = std::max (aLargest, aStray);
    }
    return aLargest;
}

//! The size of the model: the diagonal of its vertices' box.
double modelSize (const std::vector<TopoDS_Shape>& theBodies)
{
    const Bnd_Box aBox = ModelData_BRepParallelCheck::Box (theBodies, [] (const TopoDS_Shape& theBody, Bnd_Box& theBodyBox) {
        TopTools_IndexedMapOfShape aVertices;
        TopExp::MapShapes (theBody, TopAbs_VERTEX, aVertices);
        for (int i = 1; i <= aVertices.Extent(); ++i) {
            theBodyBox.Add (BRep_Tool::Pnt (TopoDS::Vertex (aVertices (i))));
        }
    });
    return aBox.IsVoid() ? 0. : std::sqrt (aBox.SquareExtent());
}

//! An edge at fault and what is wrong with it.
struct EdgeFault
{
    TopoDS_Edge Edge;
    std::string Problem;
};

//! The first edge of theFace whose curve on it strays from its curve in
//! space by more than its allowance, or false.
bool strayingEdge (const TopoDS_Face& theFace, double theModelShare, EdgeFault& theFault)
{
    TopLoc_Location aSurfaceLocation;
    const Handle(Geom_Surface)& aSurface = BRep_Tool::Surface (theFace, aSurfaceLocation);
    if (aSurface.IsNull()) {
        return false;
    }
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        const double aTolerance = BRep_Tool::Tolerance (anEdge);
        const double anAllowed = std::max (ModelData_BRepEdgeCheck::THE_TOLERANCE_FACTOR * aTolerance, theModelShare);
        double aStray = 0.;
        try {
            aStray = largestStray (anEdge, theFace, aSurface, aSurfaceLocation.Transformation(), anAllowed);
        } catch (const Standard_Failure&) {
            // A curve or surface OCCT cannot evaluate here is left to the
            // mesher, which skips what it cannot evaluate.
        }
        if (aStray > anAllowed) {
            std::ostringstream aStream;
            aStream << "has a curve on a face that lies " << aStray << " from its own curve (tolerance " << aTolerance << ")";
            theFault = { anEdge, aStream.str() };
            return true;
        }
    }
    return false;
}

}

TopoDS_Edge ModelData_BRepEdgeCheck::Problem (const TopoDS_Shape&               theShape,
                                              const TopTools_IndexedMapOfShape& theFaces,
                                              std::string&                      theProblem)
{
    // Body by body side by side, each body's edges in turn: an edge's range is
    // its own wherever it is placed, so the first body with an edge at fault
    // holds the first such edge of the whole shape.
    const std::vector<TopoDS_Shape> aBodies = ModelData_BRepParallelCheck::Bodies (theShape);
    EdgeFault aFault;
    const auto aBackwards = [&aBodies] (std::size_t theIndex, EdgeFault& theFault) {
        TopTools_IndexedMapOfShape anEdges;
        TopExp::MapShapes (aBodies[theIndex], TopAbs_EDGE, anEdges);
        for (int i = 1; i <= anEdges.Extent(); ++i) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges (i));
            std::string aProblem = rangeProblem (anEdge);
            if (!aProblem.empty()) {
                theFault = { anEdge, std::move (aProblem) };
                return true;
            }
        }
        return false;
    };
    if (ModelData_BRepParallelCheck::FirstFault (aBodies.size(), aBackwards, aFault) < aBodies.size()) {
        theProblem = aFault.Problem;
        return aFault.Edge;
    }

    const double aModelShare = THE_MODEL_SHARE * modelSize (aBodies);
    // The face as it stands in its own shape holds the same curves, found faster.
    std::vector<TopoDS_Face> anOwnFaces;
    TopTools_MapOfShape aSeen;
    for (int i = 1; i <= theFaces.Extent(); ++i) {
        const TopoDS_Face aFace = TopoDS::Face (theFaces (i).Located (TopLoc_Location()));
        if (aSeen.Add (aFace)) {
            anOwnFaces.push_back (aFace);
        }
    }
    const auto aStraying = [&anOwnFaces, aModelShare] (std::size_t theIndex, EdgeFault& theFault) {
        return strayingEdge (anOwnFaces[theIndex], aModelShare, theFault);
    };
    if (ModelData_BRepParallelCheck::FirstFault (anOwnFaces.size(), aStraying, aFault) < anOwnFaces.size()) {
        theProblem = aFault.Problem;
        return aFault.Edge;
    }
    theProblem.clear();
    return TopoDS_Edge();
}

}
