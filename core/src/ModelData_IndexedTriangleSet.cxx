/*
 * Fills and reads an indexed triangle mesh held in a ModelData_IndexedTriangleSetImpl. The adding
 * methods check their array sizes first and then obtain the implementation from CreatedImpl, which
 * makes it on first use. The per-vertex readers pass through Checked, look up the index at face *
 * 3 + vertex, and use it for points, normals, UV coordinates and colours alike. The counting and
 * Has queries accept a null set and answer 0 or false.
 */
#include <movri/core/ModelData_IndexedTriangleSet.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_IndexedTriangleSetImpl.hxx>

#include <cmath>
#include <numeric>
#include <string>

namespace movri {

namespace {

// Common guard of the per-face and per-vertex readers: a null implementation, a face past the end
// or a vertex outside 0 to 2 ends in one exception. With 2 faces, face 1 and vertex 2 pass, while
// face 2 throws.
const ModelData_IndexedTriangleSetImpl& Checked (const ModelData_IndexedTriangleSetImpl* theImpl,
                                                 std::size_t theFace, int theVertex)
{
    if (!theImpl || theFace >= theImpl->NumberOfFaces() || theVertex < 0 || theVertex > 2) {
        throw Base_Exception ("ModelData_IndexedTriangleSet: face " + std::to_string (theFace) + ", vertex "
                              + std::to_string (theVertex) + " is out of range ("
                              + std::to_string (theImpl ? theImpl->NumberOfFaces() : 0) + " faces)");
    }
    return *theImpl;
}

}

ModelData_IndexedTriangleSet::ModelData_IndexedTriangleSet (ModelData_IndexedTriangleSetImpl* theImpl)
    : ModelData_PolyVertexSet (theImpl)
{}

void ModelData_IndexedTriangleSet::AddCoordinates (const std::vector<ModelData_Point>& thePoints)
{
    AddCoordinates (thePoints.data(), thePoints.size());
}

// Takes three points per triangle, in order, and numbers them from 0 within this call. Six points
// give the index triples 0 1 2 and 3 4 5; seven throw, since 7 % 3 is 1.
void ModelData_IndexedTriangleSet::AddCoordinates (const ModelData_Point* thePoints, std::size_t theCount)
{
    // Tested before CreatedImpl, so a rejected call leaves a null set null.
    if (theCount % 3 != 0) {
        throw Base_Exception ("ModelData_IndexedTriangleSet::AddCoordinates: " + std::to_string (theCount)
                              + " points do not make whole triangles");
    }
    std::vector<std::uint32_t> anIndices (theCount);
    std::iota (anIndices.begin(), anIndices.end(), 0u);
    CreatedImpl()->Add (thePoints, theCount, anIndices.data(), anIndices.size(), nullptr, nullptr, nullptr);
}

void ModelData_IndexedTriangleSet::AddTriangles (const std::vector<ModelData_Point>& thePoints,
                                                 const std::vector<std::uint32_t>& theIndices,
                                                 const std::vector<ModelData_Vector>& theNormals,
                                                 const std::vector<ModelData_Point2d>& theUV,
                                                 const std::vector<ModelData_Color>& theColors)
{
    const std::size_t aCount = thePoints.size();
    // Each attribute array is either absent or parallel to thePoints: for 4 points, 4 normals or
    // none are accepted and 3 throw.
    if ((!theNormals.empty() && theNormals.size() != aCount) || (!theUV.empty() && theUV.size() != aCount)
     || (!theColors.empty() && theColors.size() != aCount)) {
        throw Base_Exception ("ModelData_IndexedTriangleSet::AddTriangles: normals, UV coordinates and colours "
                              "must be empty or one per vertex");
    }
    // data() of an empty vector need not be null, so absence is passed as an explicit nullptr.
    CreatedImpl()->Add (thePoints.data(), aCount, theIndices.data(), theIndices.size(),
                        theNormals.empty() ? nullptr : theNormals.data(), theUV.empty() ? nullptr : theUV.data(),
                        theColors.empty() ? nullptr : theColors.data());
}

std::size_t ModelData_IndexedTriangleSet::NumberOfFaces() const noexcept
{
    const ModelData_IndexedTriangleSetImpl* anImpl = TriangleSetImpl();
    return anImpl ? anImpl->NumberOfFaces() : 0;
}

std::uint32_t ModelData_IndexedTriangleSet::CoordinateIndex (std::size_t theFace, int theVertex) const
{
    // Three consecutive indices form a face, so face 2, vertex 1 reads entry 2 * 3 + 1 = 7.
    return Checked (TriangleSetImpl(), theFace, theVertex).Indices()[theFace * 3 + std::size_t (theVertex)];
}

ModelData_Point ModelData_IndexedTriangleSet::Coordinate (std::size_t theFace, int theVertex) const
{
    const ModelData_IndexedTriangleSetImpl& anImpl = Checked (TriangleSetImpl(), theFace, theVertex);
    return anImpl.Coordinates()[anImpl.Indices()[theFace * 3 + std::size_t (theVertex)]];
}

bool ModelData_IndexedTriangleSet::HasNormals() const noexcept
{
    const ModelData_IndexedTriangleSetImpl* anImpl = TriangleSetImpl();
    return anImpl && anImpl->HasNormals();
}

ModelData_Vector ModelData_IndexedTriangleSet::VertexNormal (std::size_t theFace, int theVertex) const
{
    const ModelData_IndexedTriangleSetImpl& anImpl = Checked (TriangleSetImpl(), theFace, theVertex);
    if (!anImpl.HasNormals()) {
        throw Base_Exception ("ModelData_IndexedTriangleSet::VertexNormal: the set has no normals");
    }
    // Normals are stored per vertex, not per face corner, so faces that share an index also share
    // its normal.
    return anImpl.Normals()[anImpl.Indices()[theFace * 3 + std::size_t (theVertex)]];
}

// Computes the unit normal from the corner positions by a cross product, so it works without
// stored normals. Corners (0,0,0), (2,0,0) and (0,2,0) give aU = (2,0,0), aV = (0,2,0) and aN =
// (0,0,4); dividing by the length 4 gives (0,0,1). Reversing the corner order flips the sign.
ModelData_Vector ModelData_IndexedTriangleSet::FaceNormal (std::size_t theFace) const
{
    // The whole face is read, so vertex 0 is passed just to satisfy the vertex check.
    const ModelData_IndexedTriangleSetImpl& anImpl = Checked (TriangleSetImpl(), theFace, 0);
    const std::uint32_t* anIdx = anImpl.Indices().data() + theFace * 3;
    const ModelData_Point& aP0 = anImpl.Coordinates()[anIdx[0]];
    const ModelData_Vector aU = anImpl.Coordinates()[anIdx[1]] - aP0;
    const ModelData_Vector aV = anImpl.Coordinates()[anIdx[2]] - aP0;
    const ModelData_Vector aN (aU.Y() * aV.Z() - aU.Z() * aV.Y(), aU.Z() * aV.X() - aU.X() * aV.Z(),
                               aU.X() * aV.Y() - aU.Y() * aV.X());
    const double aLength = aN.Modulus();
    // Coinciding or collinear corners can give length 0, and huge or NaN coordinates a length that
    // is not finite. These cases return a default-constructed vector instead of a meaningless
    // direction.
    return aLength > 0. && std::isfinite (aLength) ? aN * (1. / aLength) : ModelData_Vector();
}

bool ModelData_IndexedTriangleSet::HasUVCoordinates() const noexcept
{
    const ModelData_IndexedTriangleSetImpl* anImpl = TriangleSetImpl();
    return anImpl && anImpl->HasUVCoordinates();
}

ModelData_Point2d ModelData_IndexedTriangleSet::UVCoordinate (std::size_t theFace, int theVertex) const
{
    const ModelData_IndexedTriangleSetImpl& anImpl = Checked (TriangleSetImpl(), theFace, theVertex);
    // Asking for an absent attribute is an error, so callers should test HasUVCoordinates first.
    if (!anImpl.HasUVCoordinates()) {
        throw Base_Exception ("ModelData_IndexedTriangleSet::UVCoordinate: the set has no UV coordinates");
    }
    return anImpl.UVCoordinates()[anImpl.Indices()[theFace * 3 + std::size_t (theVertex)]];
}

ModelData_Color ModelData_IndexedTriangleSet::VertexColor (std::size_t theFace, int theVertex) const
{
    const ModelData_IndexedTriangleSetImpl& anImpl = Checked (TriangleSetImpl(), theFace, theVertex);
    if (!anImpl.HasColors()) {
        throw Base_Exception ("ModelData_IndexedTriangleSet::VertexColor: the set has no colours");
    }
    return anImpl.Colors()[anImpl.Indices()[theFace * 3 + std::size_t (theVertex)]];
}

ModelData_IndexedTriangleSet ModelData_IndexedTriangleSet::Cast (const ModelData_PolyVertexSet& theSet)
{
    // The result refers to the same implementation as theSet, with no mesh data copied. For
    // another kind of set dynamic_cast gives null, and the result then has 0 faces.
    return ModelData_IndexedTriangleSet (dynamic_cast<ModelData_IndexedTriangleSetImpl*> (theSet.Impl()));
}

ModelData_IndexedTriangleSetImpl* ModelData_IndexedTriangleSet::TriangleSetImpl() const noexcept
{
    return dynamic_cast<ModelData_IndexedTriangleSetImpl*> (Impl());
}

// Creates the implementation only while the set is null, so repeated adding calls reach the same
// object.
ModelData_IndexedTriangleSetImpl* ModelData_IndexedTriangleSet::CreatedImpl()
{
    if (IsNull()) {
        SetImpl (new ModelData_IndexedTriangleSetImpl());
    }
    return TriangleSetImpl();
}

}
