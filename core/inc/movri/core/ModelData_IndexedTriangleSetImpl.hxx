#ifndef _ModelData_IndexedTriangleSetImpl_HeaderFile
#define _ModelData_IndexedTriangleSetImpl_HeaderFile

#include <movri/core/ModelData_Point2d.hxx>
#include <movri/core/ModelData_PolyVertexSetImpl.hxx>
#include <movri/core/ModelData_Vector.hxx>

#include <cstdint>
#include <vector>

namespace movri {

class X3DGeometry3D_IndexedFaceSet;

//! Implementation of ModelData_IndexedTriangleSet: coordinates with optional
//! per-vertex normals, UV coordinates and colours, and triangles as index triples.
class MOVRICORE_EXPORT ModelData_IndexedTriangleSetImpl : public ModelData_PolyVertexSetImpl
{
public:
    ModelData_IndexedTriangleSetImpl() = default;
    //! The triangles of a face set: its coordinates, each face of n >= 3
    //! corners as a fan of n - 2 triangles (smaller faces are dropped), and the
    //! normals, texture coordinates and colours it holds one of per coordinate.
    //! Throws Base_Exception for a face index outside the coordinates.
    explicit ModelData_IndexedTriangleSetImpl (const X3DGeometry3D_IndexedFaceSet& theFaceSet);
    ~ModelData_IndexedTriangleSetImpl() override;

    int TypeId() const noexcept override;

    std::size_t NumberOfFaces() const noexcept { return myIndices.size() / 3; }
    const std::vector<std::uint32_t>&     Indices() const noexcept { return myIndices.Get(); }
    //! The indices for a holder that only reads them, as SharedCoordinates().
    Base_SharedVector<std::uint32_t>::Share_t SharedIndices() const { return myIndices.Share(); }
    const std::vector<ModelData_Vector>&  Normals() const noexcept { return myNormals; }
    const std::vector<ModelData_Point2d>& UVCoordinates() const noexcept { return myUV; }
    bool HasNormals() const noexcept { return !myNormals.empty() && myNormals.size() == myCoords.size(); }
    bool HasUVCoordinates() const noexcept { return !myUV.empty() && myUV.size() == myCoords.size(); }

    //! Appends vertices and triangles; theIndices index the appended vertices
    //! (0-based) and hold three per triangle. Optional arrays are null or hold one
    //! value per vertex; an optional kind is kept only while every vertex has it.
    //! Throws Base_Exception for an index out of range or a count not a multiple of 3.
    void Add (const ModelData_Point* thePoints, std::size_t theNbPoints,
              const std::uint32_t* theIndices, std::size_t theNbIndices,
              const ModelData_Vector* theNormals, const ModelData_Point2d* theUV,
              const ModelData_Color* theColors);
    //! Takes the vertices and triangles into an empty set without copying them
    //! (to a set that has some, appends them as Add does); throws as Add does.
    //! The vectors are left empty.
    void Add (std::vector<ModelData_Point>&& thePoints, std::vector<std::uint32_t>&& theIndices);

private:
    //! Throws Base_Exception unless theIndices make whole triangles over theNbPoints vertices.
    static void checkIndices (const std::uint32_t* theIndices, std::size_t theNbIndices, std::size_t theNbPoints);

    Base_SharedVector<std::uint32_t> myIndices;
    std::vector<ModelData_Vector>  myNormals;
    std::vector<ModelData_Point2d> myUV;
};

}

#endif
