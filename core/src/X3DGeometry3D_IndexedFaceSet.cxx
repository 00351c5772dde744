/*
 * Stores polygon faces as one flat list of coordinate indices plus a table of face starts, and
 * answers per-corner queries for position, normal, texture coordinate and colour. While all faces
 * are triangles the table myFaceStarts stays empty and the starts are implied as multiples of
 * three; the first other face makes AddFace write them out. Corner queries go through
 * CoordinateIndex, which checks the face and the corner, and the resulting index selects the
 * point, normal, texture coordinate and colour alike. Missing normals, texture coordinates or
 * colours have fallbacks, whereas missing coordinates make Coordinate throw.
 */
#include <movri/core/X3DGeometry3D_IndexedFaceSet.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_Point.hxx>
#include <movri/core/ModelData_Point2d.hxx>
#include <movri/core/X3DBase_NodeVisitor.hxx>

#include <Standard_OutOfRange.hxx>

#include <cmath>

namespace movri {

IMPLEMENT_STANDARD_RTTIEXT (X3DGeometry3D_IndexedFaceSet, X3DRendering_X3DGeometryNode)

namespace {

// Corner count for which myFaceStarts may stay empty: face n then starts at 3 * n.
constexpr int THE_TRIANGLE_CORNERS = 3;

}

X3DGeometry3D_IndexedFaceSet::X3DGeometry3D_IndexedFaceSet()
    : mySolid (false)
{}

X3DGeometry3D_IndexedFaceSet::~X3DGeometry3D_IndexedFaceSet() = default;

void X3DGeometry3D_IndexedFaceSet::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    // The return value of VisitEnter decides only whether the children are walked; VisitLeave
    // follows either way, so a visitor can pair the two calls.
    if (theVisitor.VisitEnter (*this)) {
        AcceptBaseChildren (theVisitor);
        if (!myNormal.IsNull())   { myNormal->Accept (theVisitor); }
        if (!myTexCoord.IsNull()) { myTexCoord->Accept (theVisitor); }
    }
    theVisitor.VisitLeave (*this);
}

int X3DGeometry3D_IndexedFaceSet::NumberOfVertices (int theFace) const
{
    if (theFace < 0 || theFace >= NumberOfFaces()) {
        throw Standard_OutOfRange ("X3DGeometry3D_IndexedFaceSet: face out of range");
    }
    // The length of a face is the gap between two neighbouring starts, so a start must also exist
    // for the position one past the last face.
    return FaceStart (theFace + 1) - FaceStart (theFace);
}

int X3DGeometry3D_IndexedFaceSet::CoordinateIndex (int theFace, int theVertex) const
{
    const int aCount = NumberOfVertices (theFace);
    if (theVertex < 0 || theVertex >= aCount) {
        throw Standard_OutOfRange ("X3DGeometry3D_IndexedFaceSet: face vertex out of range");
    }
    return static_cast<int> (myIndices.Get()[static_cast<size_t> (FaceStart (theFace) + theVertex)]);
}

ModelData_Point X3DGeometry3D_IndexedFaceSet::Coordinate (int theFace, int theVertex) const
{
    return X3DRendering_X3DGeometryNode::Coordinate (CoordinateIndex (theFace, theVertex));
}

NCollection_Vec3<float> X3DGeometry3D_IndexedFaceSet::VertexNormal (int theFace, int theVertex) const
{
    if (myNormal.IsNull()) {
        return FaceNormal (theFace);
    }
    // Normals are picked by coordinate index, not by a counter of their own, so corners sharing a
    // point share its normal.
    return myNormal->Value (CoordinateIndex (theFace, theVertex));
}

NCollection_Vec3<float> X3DGeometry3D_IndexedFaceSet::FaceNormal (int theFace) const
{
    const int aCount = NumberOfVertices (theFace);
    // Fewer than three corners span no plane, so the result is a zero vector; callers must expect
    // that and not assume unit length.
    if (aCount < 3 || Coord().IsNull()) {
        return NCollection_Vec3<float> (0.f, 0.f, 0.f);
    }
    // Taken only after the count check, so the face is known to have at least one index to point
    // at.
    const std::uint32_t* anIdx = &myIndices.Get()[static_cast<size_t> (FaceStart (theFace))];
    // Newell's method: robust for non-planar and non-convex polygons.
    gp_XYZ aSum (0., 0., 0.);
    const X3DRendering_Coordinate& aCoord = *Coord();
    for (int k = 0; k < aCount; ++k) {
        // Each pass handles the edge from corner k to the next one; the modulo joins the last
        // corner back to the first. For the square (0,0,0), (1,0,0), (1,1,0), (0,1,0) the sums end
        // as (0, 0, 2), which normalizes to (0, 0, 1).
        const gp_XYZ& aP = aCoord.XYZ (static_cast<int> (anIdx[k]));
        const gp_XYZ& aQ = aCoord.XYZ (static_cast<int> (anIdx[(k + 1) % aCount]));
        aSum.ChangeCoord (1) += (aP.Y() - aQ.Y()) * (aP.Z() + aQ.Z());
        aSum.ChangeCoord (2) += (aP.Z() - aQ.Z()) * (aP.X() + aQ.X());
        aSum.ChangeCoord (3) += (aP.X() - aQ.X()) * (aP.Y() + aQ.Y());
    }
    const double aLen = aSum.Modulus();
    // Written as a negated comparison so that NaN is caught too; collapsed faces and overflowing
    // sums give the zero vector instead of a division by an unusable length.
    if (!(aLen > 1e-300) || !std::isfinite (aLen)) {
        return NCollection_Vec3<float> (0.f, 0.f, 0.f);
    }
    aSum /= aLen;
    return NCollection_Vec3<float> (static_cast<float> (aSum.X()), static_cast<float> (aSum.Y()),
                                    static_cast<float> (aSum.Z()));
}

ModelData_Point2d X3DGeometry3D_IndexedFaceSet::TexCoord (int theFace, int theVertex) const
{
    if (myTexCoord.IsNull()) {
        return ModelData_Point2d();
    }
    return myTexCoord->Value (CoordinateIndex (theFace, theVertex));
}

ModelData_Color X3DGeometry3D_IndexedFaceSet::VertexColor (int theFace, int theVertex) const
{
    // The downcast yields null for any colour node that is not an X3DRendering_Color, and such
    // nodes fall back to opaque white.
    const opencascade::handle<X3DRendering_Color> aColors = opencascade::handle<X3DRendering_Color>::DownCast (Color());
    if (aColors.IsNull() || aColors->IsEmpty()) {
        return ModelData_Color (1.f, 1.f, 1.f, 1.f);
    }
    const int anIndex = CoordinateIndex (theFace, theVertex);
    // A colour list shorter than the coordinates is tolerated: with 4 colours, index 9 takes
    // colour 3. The emptiness test above keeps Size() - 1 from becoming -1.
    return aColors->Value (anIndex < aColors->Size() ? anIndex : aColors->Size() - 1);
}

void X3DGeometry3D_IndexedFaceSet::AddFace (const int* theIndices, int theCount)
{
    if (theCount < 0 || (theCount > 0 && theIndices == nullptr)) {
        throw Base_Exception ("X3DGeometry3D_IndexedFaceSet::AddFace: bad face");
    }
    // All indices are checked before anything is stored, so a rejected face leaves the set
    // unchanged. Upper bounds are not checked here; an index too large for the coordinates throws
    // when the point is looked up.
    for (int k = 0; k < theCount; ++k) {
        if (theIndices[k] < 0) {
            throw Base_Exception ("X3DGeometry3D_IndexedFaceSet::AddFace: negative coordinate index");
        }
    }
    if (myFaceStarts.empty() && theCount != THE_TRIANGLE_CORNERS) {
        // The first face that is not a triangle: the starts so far are implied.
        const int aNbFaces = NumberOfFaces();
        // Room for the starts of the existing faces, their end, and the end of the face being
        // added.
        myFaceStarts.reserve (static_cast<size_t> (aNbFaces) + 2);
        // The loop includes aNbFaces itself because that entry is both the end of the last
        // triangle and the start of the new face. Two triangles followed by a quad give 0, 3, 6
        // here, and 10 is appended below.
        for (int aFace = 0; aFace <= aNbFaces; ++aFace) {
            myFaceStarts.push_back (THE_TRIANGLE_CORNERS * aFace);
        }
    }
    std::vector<std::uint32_t>& anIndices = myIndices.Change();
    anIndices.insert (anIndices.end(), theIndices, theIndices + theCount);
    // Once the table exists, every later face must record its end, triangles included. An empty
    // face simply repeats the previous end.
    if (!myFaceStarts.empty()) {
        myFaceStarts.push_back (static_cast<int> (myIndices.size()));
    }
}

void X3DGeometry3D_IndexedFaceSet::SetTriangles (const Base_SharedVector<std::uint32_t>::Share_t& theIndices)
{
    if (theIndices && theIndices->size() % THE_TRIANGLE_CORNERS != 0) {
        throw Base_Exception ("X3DGeometry3D_IndexedFaceSet::SetTriangles: indices do not make whole triangles");
    }
    myIndices.Assign (theIndices);
    // Replacing the indices makes old starts meaningless; an empty table returns the set to
    // implied triangle starts.
    myFaceStarts.clear();
}

void X3DGeometry3D_IndexedFaceSet::AddFace (const std::vector<int>& theIndices)
{
    AddFace (theIndices.data(), static_cast<int> (theIndices.size()));
}

void X3DGeometry3D_IndexedFaceSet::AddTriangle (int theA, int theB, int theC)
{
    const int anIdx[3] = { theA, theB, theC };
    AddFace (anIdx, 3);
}

void X3DGeometry3D_IndexedFaceSet::ReserveFaces (int theFaces, int theIndices)
{
    // An empty table is left alone, since a set of triangles may never need it.
    if (theFaces > 0 && !myFaceStarts.empty()) { myFaceStarts.reserve (static_cast<size_t> (theFaces) + 1); }
    if (theIndices > 0) { myIndices.Change().reserve (static_cast<size_t> (theIndices)); }
}

}
