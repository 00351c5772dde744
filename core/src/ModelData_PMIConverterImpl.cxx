/*
 * Turns annotation outlines, symbols and triangle sets into polylines, triangles and texts in
 * model space. PlaneMapper carries coordinates from an annotation plane into the model, and
 * SymbolBuilder uses it to collect the pieces of one symbol drawn in that plane. Outlines are
 * sampled edge by edge, symbols are built from a position and a size, and triangle sets become
 * closed outlines. Null, empty or unusable input gives an empty result, not an exception.
 */
#include <movri/core/ModelData_PMIConverterImpl.hxx>

#include <movri/core/ModelData_IndexedTriangleSetImpl.hxx>
#include <movri/core/ModelData_PMISymbolComponent.hxx>
#include <movri/core/ModelData_Plane.hxx>
#include <movri/core/ModelData_Shape.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <ElSLib.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cmath>

namespace movri {

namespace {

//! Angular deflection of sampled outline curves (radians).
constexpr double THE_ANGULAR_DEFLECTION = 0.1;
//! Chordal deflection of sampled curves, relative to the outline's size.
constexpr double THE_RELATIVE_DEFLECTION = 1e-3;
//! Segments of a full symbol circle.
constexpr int THE_CIRCLE_SEGMENTS = 48;

//! Maps points of the plane's 2D frame into model space.
class PlaneMapper
{
public:
    PlaneMapper (const gp_Pln& thePlane, const gp_Trsf& theTrsf) : myPosition (thePlane.Position()), myTrsf (theTrsf)
    {
        // aPlace takes coordinates given in the plane's frame to world coordinates, and the
        // product applies it before theTrsf. For a plane at (0,0,5) with standard axes and an
        // identity theTrsf, the local point (1,2,0) becomes (1,2,5).
        gp_Trsf aPlace;
        aPlace.SetTransformation (myPosition, gp_Ax3());
        myLocal = theTrsf * aPlace;
    }

    // Finds the point at theU, theV along the plane's X and Y axes, then applies the outer
    // transformation.
    ModelData_Point Map (double theU, double theV) const
    {
        return ModelData_Point (ElSLib::PlaneValue (theU, theV, myPosition).Transformed (myTrsf));
    }
    //! A point of the plane's 3D frame (an outline's own coordinates).
    ModelData_Point MapLocal (const gp_Pnt& thePoint) const { return ModelData_Point (thePoint.Transformed (myLocal)); }
    // A gp_Dir ignores translation and keeps unit length under scaling, so the result can serve as
    // a normal as it is.
    ModelData_Vector Normal() const
    {
        const gp_Dir aNormal = myPosition.Direction().Transformed (myTrsf);
        return ModelData_Vector (aNormal.X(), aNormal.Y(), aNormal.Z());
    }

private:
    gp_Ax3  myPosition;
    gp_Trsf myTrsf;
    gp_Trsf myLocal;
};

//! Builds a symbol in the plane's 2D frame.
class SymbolBuilder
{
public:
    explicit SymbolBuilder (const PlaneMapper& theMapper) : myMapper (theMapper) {}

    void Polyline (const std::vector<gp_XY>& thePoints)
    {
        std::vector<ModelData_Point> aPoints;
        aPoints.reserve (thePoints.size());
        for (const gp_XY& aP : thePoints) {
            aPoints.push_back (myMapper.Map (aP.X(), aP.Y()));
        }
        myData.PolyLines.AddPolyLine (aPoints);
    }

    void Circle (const gp_XY& theCentre, double theRadius)
    {
        std::vector<gp_XY> aPoints;
        // Runs to 48 inclusive, giving 49 points. The modulo makes the last angle exactly 0 again,
        // so the circle closes on an identical point and not on a rounded one.
        for (int i = 0; i <= THE_CIRCLE_SEGMENTS; ++i) {
            const double anAngle = 2. * M_PI * (i % THE_CIRCLE_SEGMENTS) / THE_CIRCLE_SEGMENTS;
            aPoints.push_back (theCentre + gp_XY (theRadius * std::cos (anAngle), theRadius * std::sin (anAngle)));
        }
        Polyline (aPoints);
    }

    //! A triangle given counter-clockwise in the plane, facing the plane's normal.
    void Triangle (const gp_XY& theA, const gp_XY& theB, const gp_XY& theC)
    {
        // Every triangle gets three vertices of its own, and the indices 0, 1, 2 count within this
        // call.
        const std::vector<ModelData_Point> aPoints = { myMapper.Map (theA.X(), theA.Y()), myMapper.Map (theB.X(), theB.Y()),
                                                       myMapper.Map (theC.X(), theC.Y()) };
        const ModelData_Vector aNormal = myMapper.Normal();
        myData.Triangles.AddTriangles (aPoints, { 0, 1, 2 }, { aNormal, aNormal, aNormal });
    }

    //! A text whose box of about 0.5 x 0.62 font sizes per character is centred on theCentre.
    void CentredText (const char* theText, const gp_XY& theCentre, double theSize)
    {
        // The length is counted in UTF-16 units, so a character that takes several bytes in the
        // source string does not widen the box by its byte count.
        const double aWidth = 0.5 * theSize * static_cast<double> (Base_String (theText).ToUTF16().Length());
        ModelData_PMIConverterImpl::TextType aText;
        aText.Text = theText;
        // Position is the lower left corner of the box. For "A1" at size 1 the width is 1, so the
        // corner lies 0.5 to the left of the centre and 0.31 below it.
        aText.Position = ModelData_Point2d (theCentre.X() - 0.5 * aWidth, theCentre.Y() - 0.31 * theSize);
        aText.Size = theSize;
        myData.Texts.push_back (aText);
    }

    ModelData_PMIConverterImpl::PolyDataType& Data() { return myData; }

private:
    // Held by reference, so the mapper must outlive the builder.
    const PlaneMapper&                       myMapper;
    ModelData_PMIConverterImpl::PolyDataType myData;
};

}

// Gives one polyline per usable edge. The outline's coordinates are taken as lying in the frame of
// thePlane, which is why MapLocal is used. An edge shared by two faces is visited, and added, once
// for each.
ModelData_PolyLineSet ModelData_PMIConverterImpl::Convert (const ModelData_Shape& theOutline, const gp_Pln& thePlane,
                                                           const gp_Trsf& theTrsf)
{
    ModelData_PolyLineSet aResult;
    if (theOutline.IsNull() || theOutline.ToOCC().IsNull()) {
        return aResult;
    }
    const TopoDS_Shape& aShape = theOutline.ToOCC();
    Bnd_Box aBox;
    // With false, the box comes from the geometry and not from a triangulation.
    BRepBndLib::Add (aShape, aBox, false);
    // The size is the box diagonal, or 1 when the box is void. An outline of 3 by 4 has a diagonal
    // of about 5 and so a deflection of about 0.005; the floor of 1e-7 keeps tiny outlines from
    // asking for a zero deflection.
    const double aSize = aBox.IsVoid() ? 1. : std::sqrt (aBox.SquareExtent());
    const double aDeflection = std::max (aSize * THE_RELATIVE_DEFLECTION, 1e-7);
    const PlaneMapper aMapper (thePlane, theTrsf);
    for (TopExp_Explorer anExp (aShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        // Such edges have no curve to sample, and BRepAdaptor_Curve cannot be built without
        // geometry.
        if (BRep_Tool::Degenerated (anEdge) || !BRep_Tool::IsGeometric (anEdge)) {
            continue;
        }
        const BRepAdaptor_Curve aCurve (anEdge);
        const GCPnts_TangentialDeflection aSampler (aCurve, THE_ANGULAR_DEFLECTION, aDeflection);
        if (aSampler.NbPoints() < 2) {
            continue;
        }
        std::vector<ModelData_Point> aPoints;
        aPoints.reserve (static_cast<std::size_t> (aSampler.NbPoints()));
        // Sampler points are numbered from 1.
        for (int i = 1; i <= aSampler.NbPoints(); ++i) {
            aPoints.push_back (aMapper.MapLocal (aSampler.Value (i)));
        }
        // The adaptor follows the curve and ignores the edge's orientation, so a reversed edge
        // needs its points turned round to run in the edge's direction.
        if (anEdge.Orientation() == TopAbs_REVERSED) {
            std::reverse (aPoints.begin(), aPoints.end());
        }
        aResult.AddPolyLine (aPoints);
    }
    return aResult;
}

ModelData_PolyLineSet ModelData_PMIConverterImpl::Convert (const ModelData_Shape& theOutline, const ModelData_Plane& thePlane,
                                                           const ModelData_Transformation& theTrsf)
{
    // A null plane stands for the default gp_Pln, the XY plane through the origin.
    return Convert (theOutline, thePlane.IsNull() ? gp_Pln() : thePlane.Pln(), theTrsf.ToOCC());
}

ModelData_PMIConverterImpl::PolyDataType ModelData_PMIConverterImpl::Convert (int theSymbolType, const gp_Pln& thePlane,
                                                                              const gp_Trsf& theTrsf,
                                                                              const ModelData_Point2d& thePosition, float theSize)
{
    const double s = theSize;
    // Written as !(s > 0.) so that a size that is not a number fails too, along with zero and
    // negative sizes.
    if (!(s > 0.) || !std::isfinite (s) || !std::isfinite (thePosition.X()) || !std::isfinite (thePosition.Y())) {
        return PolyDataType();
    }
    const PlaneMapper aMapper (thePlane, theTrsf);
    SymbolBuilder aBuilder (aMapper);
    const gp_XY p = thePosition.XY();
    switch (theSymbolType) {
    case ModelData_PMISymbolComponent::FilledArrow:
        // The tip is at p and the arrow points along +X of the plane, with length s and width s /
        // 3. For size 6 at the origin the corners are (0,0), (-6,1), (-6,-1), which is the
        // counter-clockwise order Triangle expects.
        aBuilder.Triangle (p, p + gp_XY (-s, s / 6.), p + gp_XY (-s, -s / 6.));
        break;
    case ModelData_PMISymbolComponent::OpenArrow:
        aBuilder.Polyline ({ p + gp_XY (-s, s / 6.), p, p + gp_XY (-s, -s / 6.) });
        break;
    case ModelData_PMISymbolComponent::DatumTriangle: {
        // An equilateral triangle standing on p, the middle of its base. Size 2 at the origin
        // gives (-1,0), (1,0) and a top at about (0,1.73).
        const gp_XY aLeft = p + gp_XY (-0.5 * s, 0.), aRight = p + gp_XY (0.5 * s, 0.), aTop = p + gp_XY (0., 0.5 * std::sqrt (3.) * s);
        aBuilder.Triangle (aLeft, aRight, aTop);
        // The first corner is repeated to close the outline.
        aBuilder.Polyline ({ aLeft, aRight, aTop, aLeft });
        break;
    }
    case ModelData_PMISymbolComponent::MaximumMaterial:
    case ModelData_PMISymbolComponent::LeastMaterial:
        // The size is the diameter of the circle, and the letter in it is 0.7 of that.
        aBuilder.Circle (p, 0.5 * s);
        aBuilder.CentredText (theSymbolType == ModelData_PMISymbolComponent::MaximumMaterial ? "M" : "L", p, 0.7 * s);
        break;
    case ModelData_PMISymbolComponent::DatumTarget:
        aBuilder.Circle (p, 0.5 * s);
        // A bar through the centre splits the circle, with one text in each half. At size 10 the
        // radius is 5 and the texts, of size 3, are centred 2.2 above and below the bar.
        aBuilder.Polyline ({ p + gp_XY (-0.5 * s, 0.), p + gp_XY (0.5 * s, 0.) });
        aBuilder.CentredText ("\xC3\x98", p + gp_XY (0., 0.22 * s), 0.3 * s);
        aBuilder.CentredText ("A1", p + gp_XY (0., -0.22 * s), 0.3 * s);
        break;
    // An unknown symbol type gives empty data, the same answer as an unusable size.
    default:
        break;
    }
    return aBuilder.Data();
}

ModelData_PolyLineSet ModelData_PMIConverterImpl::Convert (const ModelData_IndexedTriangleSet& theTriangles)
{
    ModelData_PolyLineSet aResult;
    if (theTriangles.IsEmpty()) {
        return aResult;
    }
    // Applied to each point below, so the polylines come out already placed.
    const gp_Trsf& aPlacement = theTriangles.TriangleSetImpl()->Transformation().ToOCC();
    for (std::size_t f = 0; f < theTriangles.NumberOfFaces(); ++f) {
        std::vector<ModelData_Point> aPoints;
        // Four steps with k % 3 visit corners 0, 1, 2, 0 and close the triangle. An edge shared by
        // two triangles is therefore drawn twice.
        for (int k = 0; k <= 3; ++k) {
            aPoints.push_back (ModelData_Point (theTriangles.Coordinate (f, k % 3).ToOCC().Transformed (aPlacement)));
        }
        aResult.AddPolyLine (aPoints);
    }
    return aResult;
}

}
