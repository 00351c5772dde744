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
//! Usage: AddAllEdges, then Next until false, reading First, Second and Face
//! after each true. Every face offers the edges between its corners k and
//! k + 1 and the closing one from its last corner to its first (a face of two
//! corners offers one edge, a lone corner none); edges come out in the order
//! they were first offered, each with the first face that offered it.
//!
//! The work is done side by side over parts of the face set, without a map
//! per edge: positions are numbered in a shared table (each coordinate index
//! gets the smallest index of a bit-identical position), the offered edges
//! are bucketed by their smaller position number, and each bucket is sorted
//! and judged on its own.
class X3DAIS_FeatureEdgeMap
{
public:
    //! theToReportIndices: First/Second are coordinate indices; else vertex
    //! positions within Face.
    X3DAIS_FeatureEdgeMap (const X3DGeometry3D_IndexedFaceSet& theFaceSet, bool theToReportIndices,
                           double theAngleTolerance = 0.25);

    //! Offers every edge of every face and finds the feature edges. Throws
    //! Standard_OutOfRange, as the face set does, when a face that offers an
    //! edge names a coordinate outside the list.
    void AddAllEdges();

    //! Moves to the next feature edge; false at the end.
    bool Next();

    std::uint32_t First() const { return myFirst; }
    std::uint32_t Second() const { return mySecond; }
    int Face() const { return myFace; }

    //! The number of feature edges found by AddAllEdges.
    std::size_t NumberOfFeatureEdges() const { return myFeatures.size(); }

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

    //! One feature edge as it is reported.
    struct Feature
    {
        std::uint32_t Order;  //!< the corner that first offered the edge
        std::uint32_t First;
        std::uint32_t Second;
        int           Face;
    };

private:
    const X3DGeometry3D_IndexedFaceSet& myFaceSet;
    bool                                myToReportIndices;
    double                              myTolerance;
    std::vector<Feature>                myFeatures;  //!< in the order first offered
    std::size_t                         myCursor;
    std::uint32_t                       myFirst;
    std::uint32_t                       mySecond;
    int                                 myFace;
};

}
}

#endif
