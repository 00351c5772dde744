#ifndef _X3DAIS_FeatureEdgeMap_HeaderFile
#define _X3DAIS_FeatureEdgeMap_HeaderFile

#include <movri/core/X3DGeometry3D_IndexedFaceSet.hxx>

#include <gp_XYZ.hxx>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace movri {
namespace internal {

//! Finds the feature edges of an indexed face set: edges used by one face
//! only (borders) and edges whose faces meet at a crease, that is at a largest
//! normal angle above the tolerance (0.25 rad) and below pi minus it (faces
//! folded back onto each other hide their edge). Edges are keyed by their two
//! end positions, in either direction; positions match when bit-identical
//! (negative zero taken as zero), so the key hash agrees with key equality.
//!
//! Usage: AddUniqueEdge for every edge of every face, then Next until false,
//! reading First, Second and Face after each true. Edges come out in the
//! order they were first offered.
//!
//! Positions are numbered once: each coordinate index gets the first index
//! of a bit-identical position, so an edge's key is that pair of numbers
//! (hashed in an open-addressing table) and each face's normal is computed
//! at most once.
class X3DAIS_FeatureEdgeMap
{
public:
    //! theToReportIndices: First/Second are coordinate indices; else vertex
    //! positions within Face.
    X3DAIS_FeatureEdgeMap (const X3DGeometry3D_IndexedFaceSet& theFaceSet, bool theToReportIndices,
                           double theAngleTolerance = 0.25);

    //! Offers the edge between vertex positions theA and theB of theFace.
    void AddUniqueEdge (int theFace, int theA, int theB);

    //! Offers every edge of every face.
    void AddAllEdges();

    //! Moves to the next feature edge; false at the end.
    bool Next();

    std::uint32_t First() const { return myFirst; }
    std::uint32_t Second() const { return mySecond; }
    int Face() const { return myFace; }

    struct Key
    {
        gp_XYZ A; //!< the smaller end (x, then y, then z)
        gp_XYZ B;
    };
    struct KeyHash
    {
        std::size_t operator() (const Key& theKey) const noexcept;
    };
    struct KeyEqual
    {
        bool operator() (const Key& theA, const Key& theB) const noexcept;
    };

    //! The key of an edge: both ends normalised (no negative zero) and ordered.
    static Key MakeKey (const gp_XYZ& theA, const gp_XYZ& theB);

private:
    //! One edge: its two position numbers, the smaller number first, and the
    //! faces that use it (the first two in place).
    struct Edge
    {
        std::uint32_t A;
        std::uint32_t B;
        int           Faces[2];
        int           NbFaces;
        int           More;  //!< index of the list of further faces in myMoreFaces, or -1
    };

    //! Numbers the positions (see the class comment).
    void numberPositions();
    //! The position number of a face corner; throws as the face set does for an index outside the coordinates.
    std::uint32_t positionOf (int theFace, int theVertex) const;
    const NCollection_Vec3<float>& faceNormal (int theFace);
    bool isFeature (const Edge& theEdge);

    const X3DGeometry3D_IndexedFaceSet& myFaceSet;
    bool                                myToReportIndices;
    double                              myTolerance;
    std::vector<std::uint32_t>          myPositions;   //!< coordinate index -> position number
    std::vector<Edge>                   myEdges;       //!< in the order first offered
    std::vector<std::int32_t>           mySlots;       //!< open addressing over myEdges, -1 free
    std::vector<std::vector<int>>       myMoreFaces;
    std::vector<NCollection_Vec3<float>> myNormals;
    std::vector<bool>                   myHasNormal;
    std::size_t                         myCursor;
    std::uint32_t                       myFirst;
    std::uint32_t                       mySecond;
    int                                 myFace;
};

}
}

#endif
