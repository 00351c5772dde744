/*
 * Builds and extends an indexed triangle mesh: vertex arrays plus three indices per triangle. The
 * face set constructor cuts polygons into triangles and hands everything to the pointer form of
 * Add, which appends the vertices and shifts the new indices past those already stored. The moving
 * form of Add takes over whole vectors when the mesh is still empty and otherwise falls back to
 * appending. Both forms run checkIndices before they change a stored array.
 */
#include <movri/core/ModelData_IndexedTriangleSetImpl.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_IndexedTriangleSet.hxx>
#include <movri/core/X3DGeometry3D_IndexedFaceSet.hxx>
#include <movri/core/X3DRendering_Color.hxx>

#include <algorithm>
#include <string>

namespace movri {

// Throws when a face names a coordinate that does not exist. Normals, texture coordinates and
// colours are carried over only if there is exactly one per coordinate; otherwise they are left
// out without an error.
ModelData_IndexedTriangleSetImpl::ModelData_IndexedTriangleSetImpl (const X3DGeometry3D_IndexedFaceSet& theFaceSet)
{
    const int aNbCoords = theFaceSet.NumberOfVertices();
    std::vector<ModelData_Point> aPoints;
    aPoints.reserve (static_cast<std::size_t> (aNbCoords));
    for (int i = 0; i < aNbCoords; ++i) {
        aPoints.push_back (ModelData_Point (theFaceSet.Coord()->XYZ (i)));
    }
    std::vector<std::uint32_t> anIndices;
    for (int f = 0; f < theFaceSet.NumberOfFaces(); ++f) {
        const int aNbCorners = theFaceSet.NumberOfVertices (f);
        for (int k = 0; k < aNbCorners; ++k) {
            const int anIndex = theFaceSet.CoordinateIndex (f, k);
            // Tested while the index is still signed: after the cast to 32 unsigned bits, -1 would
            // turn into 4294967295. All corners are checked, even those of a face with fewer than
            // three corners, which yields no triangle.
            if (anIndex < 0 || anIndex >= aNbCoords) {
                throw Base_Exception ("ModelData_IndexedTriangleSet: face " + std::to_string (f) + " uses coordinate "
                                      + std::to_string (anIndex) + " of " + std::to_string (aNbCoords));
            }
        }
        // A fan around corner 0: corners 0 1 2 3 4 give the triangles (0,1,2), (0,2,3) and
        // (0,3,4), so n corners make n - 2 triangles in the face's own winding.
        for (int k = 2; k < aNbCorners; ++k) {
            anIndices.push_back (static_cast<std::uint32_t> (theFaceSet.CoordinateIndex (f, 0)));
            anIndices.push_back (static_cast<std::uint32_t> (theFaceSet.CoordinateIndex (f, k - 1)));
            anIndices.push_back (static_cast<std::uint32_t> (theFaceSet.CoordinateIndex (f, k)));
        }
    }

    std::vector<ModelData_Vector> aNormals;
    // The size must match because Add reads one normal per point from the pointer it is given.
    if (!theFaceSet.Normal().IsNull() && theFaceSet.Normal()->Size() == aNbCoords) {
        aNormals.reserve (aPoints.size());
        for (int i = 0; i < aNbCoords; ++i) {
            const NCollection_Vec3<float>& aN = theFaceSet.Normal()->Value (i);
            aNormals.push_back (ModelData_Vector (aN.x(), aN.y(), aN.z()));
        }
    }
    std::vector<ModelData_Point2d> anUV;
    if (!theFaceSet.TexCoord().IsNull() && theFaceSet.TexCoord()->Size() == aNbCoords) {
        anUV.reserve (aPoints.size());
        for (int i = 0; i < aNbCoords; ++i) {
            anUV.push_back (theFaceSet.TexCoord()->Value (i));
        }
    }
    std::vector<ModelData_Color> aColors;
    // DownCast gives null for a missing node and for a colour node of another type, and in both
    // cases no colours are passed.
    const Handle(X3DRendering_Color) aColorNode = Handle(X3DRendering_Color)::DownCast (theFaceSet.Color());
    if (!aColorNode.IsNull() && aColorNode->Size() == aNbCoords) {
        aColors.reserve (aPoints.size());
        for (int i = 0; i < aNbCoords; ++i) {
            aColors.push_back (aColorNode->Value (i));
        }
    }
    // An attribute left empty above goes in as nullptr, since Add takes a non-null pointer to mean
    // one entry per vertex.
    Add (aPoints.data(), aPoints.size(), anIndices.data(), anIndices.size(), aNormals.empty() ? nullptr : aNormals.data(),
         anUV.empty() ? nullptr : anUV.data(), aColors.empty() ? nullptr : aColors.data());
}

ModelData_IndexedTriangleSetImpl::~ModelData_IndexedTriangleSetImpl() = default;

int ModelData_IndexedTriangleSetImpl::TypeId() const noexcept
{
    return ModelData_IndexedTriangleSet::GetTypeId();
}

// Appends a batch whose indices count from the batch's own first point. Each optional array is
// either null or holds theNbPoints entries.
void ModelData_IndexedTriangleSetImpl::Add (const ModelData_Point* thePoints, std::size_t theNbPoints,
                                            const std::uint32_t* theIndices, std::size_t theNbIndices,
                                            const ModelData_Vector* theNormals, const ModelData_Point2d* theUV,
                                            const ModelData_Color* theColors)
{
    // A null pointer is accepted with a zero count, which is what data() of an empty vector may
    // return.
    if ((theNbPoints != 0 && thePoints == nullptr) || (theNbIndices != 0 && theIndices == nullptr)) {
        throw Base_Exception ("ModelData_IndexedTriangleSet: null data");
    }
    checkIndices (theIndices, theNbIndices, theNbPoints);
    // Read before AddVertices, because the old vertex count is the offset for the new indices.
    const std::size_t aBase = myCoords.size();
    // Keeps the sum of aBase and an index within 32 bits, so the cast in the loop below loses
    // nothing.
    if (aBase + theNbPoints > std::size_t (UINT32_MAX)) {
        throw Base_Exception ("ModelData_IndexedTriangleSet: too many vertices");
    }
    // An empty mesh counts as having normals and UV, so that the first batch can bring them in.
    // Both flags are taken before the vertex count changes.
    const bool hadNormals = aBase == 0 || HasNormals();
    const bool hadUV = aBase == 0 || HasUVCoordinates();
    AddVertices (thePoints, theNbPoints, theColors);
    // An empty batch leaves the stored normals and UV alone.
    if (theNbPoints != 0) {
        // Normals are kept for all vertices or for none. If 4 vertices with normals are followed
        // by 3 without, the list is cleared instead of holding 4 entries for 7 vertices. UV
        // follows the same rule.
        if (theNormals != nullptr && hadNormals) {
            myNormals.insert (myNormals.end(), theNormals, theNormals + theNbPoints);
        } else {
            myNormals.clear();
        }
        if (theUV != nullptr && hadUV) {
            myUV.insert (myUV.end(), theUV, theUV + theNbPoints);
        } else {
            myUV.clear();
        }
    }
    Changed();
    std::vector<std::uint32_t>& anIndices = myIndices.Change();
    anIndices.reserve (anIndices.size() + theNbIndices);
    for (std::size_t i = 0; i < theNbIndices; ++i) {
        // With 4 vertices already stored, index 2 of the batch becomes 6.
        anIndices.push_back (static_cast<std::uint32_t> (aBase + theIndices[i]));
    }
}

// Leaves both arguments empty on success, whichever branch ran. If one of the checks throws, the
// caller's vectors still hold their data.
void ModelData_IndexedTriangleSetImpl::Add (std::vector<ModelData_Point>&& thePoints, std::vector<std::uint32_t>&& theIndices)
{
    if (!myCoords.empty() || !myIndices.empty()) {
        Add (thePoints.data(), thePoints.size(), theIndices.data(), theIndices.size(), nullptr, nullptr, nullptr);
    } else {
        // The checks must come before the moves, so that bad indices are never stored.
        checkIndices (theIndices.data(), theIndices.size(), thePoints.size());
        if (thePoints.size() > std::size_t (UINT32_MAX)) {
            throw Base_Exception ("ModelData_IndexedTriangleSet: too many vertices");
        }
        myCoords.Assign (std::move (thePoints));
        myIndices.Assign (std::move (theIndices));
        // This form brings points and indices only, so no per-vertex attribute may stay behind.
        myColors.clear();
        myNormals.clear();
        myUV.clear();
        Changed();
    }
    thePoints = std::vector<ModelData_Point>();
    theIndices = std::vector<std::uint32_t>();
}

// Throws unless the count is a multiple of three and each index is below theNbPoints; 7 indices
// fail, 0 indices pass.
void ModelData_IndexedTriangleSetImpl::checkIndices (const std::uint32_t* theIndices, std::size_t theNbIndices,
                                                     std::size_t theNbPoints)
{
    if (theNbIndices % 3 != 0) {
        throw Base_Exception ("ModelData_IndexedTriangleSet: " + std::to_string (theNbIndices)
                              + " indices do not make whole triangles");
    }
    // The largest index first, in a loop without branches that the compiler
    // turns into vector instructions; the first bad one only when there is one.
    std::uint32_t aLargest = 0;
    for (std::size_t i = 0; i < theNbIndices; ++i) {
        aLargest = std::max (aLargest, theIndices[i]);
    }
    // The count test matters for empty input: aLargest is then 0, which would fail against 0
    // points although there is no bad index to report.
    if (theNbIndices != 0 && aLargest >= theNbPoints) {
        const std::uint32_t* aBad = std::find_if (theIndices, theIndices + theNbIndices,
                                                  [theNbPoints] (std::uint32_t theIndex) { return theIndex >= theNbPoints; });
        throw Base_Exception ("ModelData_IndexedTriangleSet: index " + std::to_string (*aBad)
                              + " is out of range (" + std::to_string (theNbPoints) + " vertices)");
    }
}

}
