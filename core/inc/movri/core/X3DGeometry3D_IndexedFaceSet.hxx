#ifndef _X3DGeometry3D_IndexedFaceSet_HeaderFile
#define _X3DGeometry3D_IndexedFaceSet_HeaderFile

#include <movri/core/Base_SharedVector.hxx>
#include <movri/core/X3DRendering_X3DGeometryNode.hxx>
#include <movri/core/X3DRendering_Normal.hxx>
#include <movri/core/X3DTexturing_TextureCoordinate.hxx>

#include <cstdint>
#include <vector>

namespace movri {

class ModelData_Color;
class ModelData_Point2d;

//! Polygonal faces over the coordinate list. Each face lists 0-based indices
//! into the coordinates. Normals, texture coordinates and colours are given
//! per vertex and indexed like the coordinates (the normal, texture-coordinate
//! or colour of coordinate i belongs to every face corner that uses i).
//! The solid flag (false by default) tells that back faces may be culled.
//! A set whose faces are all triangles keeps no table of face starts.
//! Visiting order of the children: coordinate, colour, normal, texture
//! coordinate.
class MOVRICORE_EXPORT X3DGeometry3D_IndexedFaceSet : public X3DRendering_X3DGeometryNode
{
    DEFINE_STANDARD_RTTIEXT (X3DGeometry3D_IndexedFaceSet, X3DRendering_X3DGeometryNode)
public:
    X3DGeometry3D_IndexedFaceSet();
    ~X3DGeometry3D_IndexedFaceSet() override;

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    using X3DRendering_X3DGeometryNode::NumberOfVertices;
    using X3DRendering_X3DGeometryNode::Coordinate;

    const opencascade::handle<X3DRendering_Normal>& Normal() const { return myNormal; }
    void SetNormal (const opencascade::handle<X3DRendering_Normal>& theNode) { myNormal = theNode; }

    const opencascade::handle<X3DTexturing_TextureCoordinate>& TexCoord() const { return myTexCoord; }
    void SetTexCoord (const opencascade::handle<X3DTexturing_TextureCoordinate>& theNode) { myTexCoord = theNode; }

    bool Solid() const { return mySolid; }
    void SetSolid (bool theValue) { mySolid = theValue; }

    int NumberOfFaces() const
    {
        return myFaceStarts.empty() ? static_cast<int> (myIndices.size() / 3) : static_cast<int> (myFaceStarts.size()) - 1;
    }
    //! Vertex count of a face; throws Standard_OutOfRange outside.
    int NumberOfVertices (int theFace) const;
    //! Coordinate index of a face corner; throws Standard_OutOfRange outside.
    int CoordinateIndex (int theFace, int theVertex) const;
    //! Position of a face corner (X3D units); throws Standard_OutOfRange
    //! outside the face or the coordinate list.
    ModelData_Point Coordinate (int theFace, int theVertex) const;
    //! The corner's normal from the normal node; the face normal without one.
    NCollection_Vec3<float> VertexNormal (int theFace, int theVertex) const;
    //! Unit normal of the face's plane (Newell's method, counter-clockwise
    //! faces point towards the viewer); (0, 0, 0) for a degenerate face.
    NCollection_Vec3<float> FaceNormal (int theFace) const;
    //! The corner's texture coordinate; (0, 0) without a texture-coordinate
    //! node. Throws Standard_OutOfRange when the node is too short.
    ModelData_Point2d TexCoord (int theFace, int theVertex) const;
    //! The corner's colour (the last colour past the end of the list); white
    //! without a colour node or with an empty one.
    ModelData_Color VertexColor (int theFace, int theVertex) const;

    //! Appends a face; indices are not checked against the coordinate list
    //! here (the accessors check). Throws Base_Exception for a negative index.
    void AddFace (const std::vector<int>& theIndices);
    void AddFace (const int* theIndices, int theCount);
    void AddTriangle (int theA, int theB, int theC);
    void ReserveFaces (int theFaces, int theIndices);
    //! Replaces every face by the triangles of theIndices, held as they are
    //! without a copy (a triangle set's indices); each must be below the
    //! coordinates' count, which is at most INT_MAX. Throws Base_Exception
    //! for a count not a multiple of 3.
    void SetTriangles (const Base_SharedVector<std::uint32_t>::Share_t& theIndices);

    //! Sum over faces of their vertex counts.
    int TotalNumberOfFaceVertices() const { return static_cast<int> (myIndices.size()); }

    //! True when every face is a triangle (face f starts at corner 3 f).
    bool IsTriangleSet() const { return myFaceStarts.empty(); }
    //! The coordinate indices of every face corner, face after face.
    const std::vector<std::uint32_t>& CoordinateIndices() const { return myIndices.Get(); }
    //! Index in CoordinateIndices() of the first corner of a face; theFace
    //! may be NumberOfFaces() (the end). Not checked.
    int FaceStart (int theFace) const
    {
        return myFaceStarts.empty() ? 3 * theFace : myFaceStarts[static_cast<size_t> (theFace)];
    }

private:
    opencascade::handle<X3DRendering_Normal>            myNormal;
    opencascade::handle<X3DTexturing_TextureCoordinate> myTexCoord;
    Base_SharedVector<std::uint32_t>                    myIndices;
    std::vector<int>                                    myFaceStarts; //!< empty while every face is a triangle
    bool                                                mySolid;
};

}

#endif
