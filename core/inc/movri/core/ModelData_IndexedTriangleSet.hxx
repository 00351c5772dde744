#ifndef _ModelData_IndexedTriangleSet_HeaderFile
#define _ModelData_IndexedTriangleSet_HeaderFile

#include <movri/core/ModelData_Point2d.hxx>
#include <movri/core/ModelData_PolyVertexSet.hxx>
#include <movri/core/ModelData_Vector.hxx>

#include <cstdint>
#include <vector>

namespace movri {

class ModelData_IndexedTriangleSetImpl;

//! A set of triangles ("faces") over indexed vertices, with optional per-vertex
//! normals, UV coordinates and colours. Null until the first add. Face and
//! vertex-in-face indices are 0-based (vertex 0..2).
class MOVRICORE_EXPORT ModelData_IndexedTriangleSet : public ModelData_PolyVertexSet
{
public:
    ModelData_IndexedTriangleSet() = default;
    explicit ModelData_IndexedTriangleSet (ModelData_IndexedTriangleSetImpl* theImpl);

    static int GetTypeId() noexcept { return 1; }

    //! Appends triangles: every three points make one new triangle (a count not a
    //! multiple of 3 throws Base_Exception). Makes the set non-null.
    void AddCoordinates (const std::vector<ModelData_Point>& thePoints);
    void AddCoordinates (const ModelData_Point* thePoints, std::size_t theCount);

    //! Appends vertices and triangles (index triples into the appended vertices);
    //! each optional array is empty or holds one value per vertex. Throws
    //! Base_Exception for bad counts or indices. Makes the set non-null.
    void AddTriangles (const std::vector<ModelData_Point>& thePoints,
                       const std::vector<std::uint32_t>& theIndices,
                       const std::vector<ModelData_Vector>& theNormals = {},
                       const std::vector<ModelData_Point2d>& theUV = {},
                       const std::vector<ModelData_Color>& theColors = {});

    std::size_t NumberOfFaces() const noexcept;
    //! The index of the vertex at a face corner; throws Base_Exception out of range.
    std::uint32_t CoordinateIndex (std::size_t theFace, int theVertex) const;
    //! Position of a face corner.
    ModelData_Point Coordinate (std::size_t theFace, int theVertex) const;
    using ModelData_PolyVertexSet::Coordinate;

    bool HasNormals() const noexcept;
    //! Normal at a face corner (as given, not normalised); throws Base_Exception without normals.
    ModelData_Vector VertexNormal (std::size_t theFace, int theVertex) const;
    //! Unit normal of a face by its corners' order (counter-clockwise seen from
    //! the front); (0, 0, 0) for a degenerate face.
    ModelData_Vector FaceNormal (std::size_t theFace) const;

    bool HasUVCoordinates() const noexcept;
    ModelData_Point2d UVCoordinate (std::size_t theFace, int theVertex) const;

    //! Colour at a face corner; throws Base_Exception without colours.
    ModelData_Color VertexColor (std::size_t theFace, int theVertex) const;

    //! The set as a triangle set; a null handle when it is null or of another kind.
    static ModelData_IndexedTriangleSet Cast (const ModelData_PolyVertexSet& theSet);

    ModelData_IndexedTriangleSetImpl* TriangleSetImpl() const noexcept;

private:
    ModelData_IndexedTriangleSetImpl* CreatedImpl();
};

}

#endif
