#ifndef _ModelAlgo_BRepMesherImpl_HeaderFile
#define _ModelAlgo_BRepMesherImpl_HeaderFile

#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/Base_ProgressScope.hxx>
#include <movri/core/Base_ProgressStatus.hxx>
#include <movri/core/ModelAlgo_BRepMesherParameters.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_PolyShapeList.hxx>

namespace movri {

//! Implementation of ModelAlgo_BRepMesher (over BRepMesh_IncrementalMesh).
class MOVRICORE_EXPORT ModelAlgo_BRepMesherImpl : public Base_HandledObject
{
public:
    explicit ModelAlgo_BRepMesherImpl (const ModelAlgo_BRepMesherParameters& theParameters);
    ~ModelAlgo_BRepMesherImpl() override;

    const ModelAlgo_BRepMesherParameters& Parameters() const noexcept { return myParameters; }
    bool ComputeUVCoordinates() const noexcept { return myComputeUV; }
    void SetComputeUVCoordinates (bool theValue) noexcept { myComputeUV = theValue; }
    bool MergeFaceSets() const noexcept { return myMerge; }
    void SetMergeFaceSets (bool theValue) noexcept { myMerge = theValue; }

    Base_ProgressStatus&       ProgressStatus() noexcept { return myStatus; }
    const Base_ProgressStatus& ProgressStatus() const noexcept { return myStatus; }

    //! True when the body needs no meshing with these parameters: every face
    //! holds a triangulation, every edge a polygon, and no face's triangulation
    //! nor the polygon of one of its edges is coarser than the parameters ask
    //! for (with the slack OCCT's mesher allows before it meshes a face again,
    //! and no finer than twice the face's tolerance). A null body needs none.
    bool HoldsTriangulation (const ModelData_Body& theBody) const;

    //! Meshes the body's faces (and free edges) in place, storing the
    //! triangulation in the B-rep; faces already meshed finely enough are kept.
    //! Returns false when cancelled through the progress status. A null body
    //! does nothing and returns true. OCCT failures propagate (Standard_Failure).
    //! Safe from several threads on different bodies (OCCT's own parallel mode off).
    bool BuildTriangulation (const ModelData_Body& theBody);
    //! The same, moving theScope (of the progress status) as the meshing of
    //! the body goes on; the caller closes the scope.
    bool BuildTriangulation (const ModelData_Body& theBody, Base_ProgressScope& theScope);

    //! Meshes the body (BuildTriangulation) and returns its triangles as
    //! ModelData_IndexedTriangleSet values in body coordinates: one set for the
    //! whole body when merging, else one per face in face order. Faces without
    //! triangles add nothing. Normals when the parameters ask for them, UV
    //! coordinates (the surface parameters) when switched on. Empty (non-null)
    //! list for a null body or on cancellation.
    ModelData_PolyShapeList Compute (const ModelData_Body& theBody);

private:
    bool buildTriangulation (const ModelData_Body& theBody, Base_ProgressScope* theScope);

private:
    ModelAlgo_BRepMesherParameters myParameters;
    bool                           myComputeUV;
    bool                           myMerge;
    Base_ProgressStatus            myStatus;
};

}

#endif
