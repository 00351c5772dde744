#ifndef _X3DAIS_IndexedFaceSet_HeaderFile
#define _X3DAIS_IndexedFaceSet_HeaderFile

#include <movri/X3DAIS_Geometry.hxx>
#include <movri/ModelPrs_DisplayMode.hxx>
#include <movri/core/X3DGeometry3D_IndexedFaceSet.hxx>

#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>

#include <vector>

namespace movri {
namespace internal {

//! Draws an indexed face set: triangles (fans over each face) in the shaded
//! modes 1, 2, 4 and edges in modes 0, 2 (every polygon edge) and 3, 4
//! (feature edges: borders and creases above 0.25 rad); modes outside 0..4
//! draw nothing. Picked by its triangles, which must have been built by a
//! shaded Compute or PrecomputePrimitives before ComputeSelection (the
//! sensitive entity is made from the face set: it shares no array with the
//! presentation). Coordinates are scaled by the X3D unit coefficient taken
//! when the library was loaded.
//!
//! Large face sets are built side by side over their faces, and their
//! triangles go into arrays of at most THE_TRIANGLES_PER_ARRAY triangles each
//! (one group): Compute hands the arrays to the presentation and lets them go,
//! so that each array's memory is freed once it is on the graphics card.
//! A set of triangles alone (no normals, colours or texture coordinates) is
//! drawn flat from the coordinates its triangles share, each array holding
//! the coordinates of its own triangles once and the triangles as indices:
//! the shading takes each triangle's plane, as the normal of each corner
//! would give it.
//!
//! Not thread-safe: PrecomputePrimitives may run on a worker thread while the
//! object is not displayed, one thread at a time.
class MOVRIVIEW_EXPORT X3DAIS_IndexedFaceSet : public X3DAIS_Geometry
{
    DEFINE_STANDARD_RTTIEXT (X3DAIS_IndexedFaceSet, X3DAIS_Geometry)
public:
    X3DAIS_IndexedFaceSet (const Handle(X3DGeometry3D_IndexedFaceSet)& theFaceSet,
                           const Handle(X3DShape_Appearance)& theAppearance);
    ~X3DAIS_IndexedFaceSet() override;

    //! Builds the arrays of theMode on the first call only; later calls do
    //! nothing whatever the mode.
    void PrecomputePrimitives (ModelPrs_DisplayMode theMode);

    //! True once PrecomputePrimitives ran.
    bool IsPrecomputed() const { return myPrecomputed; }

    //! Triangles of one array at most: an array this full takes more than
    //! 32 MB, which the C library's allocator maps on its own and gives back
    //! to the system as soon as the array is freed.
    static constexpr int THE_TRIANGLES_PER_ARRAY = 1 << 19;

    //! The arrays currently held (for inspection); null when not built.
    //! Triangles() is the first triangle array: the only one unless the face
    //! set has more than THE_TRIANGLES_PER_ARRAY triangles.
    const Handle(Graphic3d_ArrayOfTriangles)& Triangles() const;
    const std::vector<Handle(Graphic3d_ArrayOfTriangles)>& TriangleArrays() const { return myTriangles; }
    const Handle(Graphic3d_ArrayOfSegments)&  Edges() const { return myEdges; }

    //! Builds both arrays for theMode, replacing what was held.
    void BuildPrimitiveArrays (int theMode);

    void Compute (const Handle(PrsMgr_PresentationManager)& thePrsMgr,
                  const Handle(Prs3d_Presentation)& thePrs,
                  const Standard_Integer theMode) override;

    void ComputeSelection (const Handle(SelectMgr_Selection)& theSelection,
                           const Standard_Integer theMode) override;

private:
    void buildTriangles (const X3DGeometry3D_IndexedFaceSet& theSet);
    //! The arrays of a set of triangles alone, drawn flat from shared vertices.
    void buildSharedTriangles (const X3DGeometry3D_IndexedFaceSet& theSet);
    void buildFeatureEdges (const X3DGeometry3D_IndexedFaceSet& theSet);

    bool                                            myPrecomputed;
    bool                                            myIsPickable;  //!< triangles built since the last ComputeSelection
    std::vector<Handle(Graphic3d_ArrayOfTriangles)> myTriangles;
    Handle(Graphic3d_ArrayOfSegments)               myEdges;
    int                                             myEdgelessMode;  //!< the mode whose built arrays have no edges to draw, or -1
};

}
}

#endif
