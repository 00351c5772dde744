#ifndef _ModelAlgo_BRepMesher_HeaderFile
#define _ModelAlgo_BRepMesher_HeaderFile

#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/ModelAlgo_BRepMesherParameters.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_PolyShapeList.hxx>

namespace movri {

class Base_ProgressScope;
class Base_ProgressStatus;
class ModelAlgo_BRepMesherImpl;

//! Meshes B-rep bodies. Created with parameters (default granularity Medium,
//! normals on), UV coordinates off and merging of face sets on. One mesher may
//! be used for several bodies, one at a time; use a mesher per thread.
//! Usage: ModelAlgo_BRepMesher aMesher; ModelData_PolyShapeList aMesh = aMesher.Compute (aBody);
class MOVRICORE_EXPORT ModelAlgo_BRepMesher : public Base_PublicObject
{
public:
    explicit ModelAlgo_BRepMesher (const ModelAlgo_BRepMesherParameters& theParameters = ModelAlgo_BRepMesherParameters());
    ModelAlgo_BRepMesher (const ModelAlgo_BRepMesherParameters& theParameters, bool theComputeUV, bool theMergeFaceSets);

    const ModelAlgo_BRepMesherParameters& Parameters() const;

    bool ComputeUVCoordinates() const;
    void SetComputeUVCoordinates (bool theValue);
    bool MergeFaceSets() const;
    void SetMergeFaceSets (bool theValue);

    //! The status checked for cancellation while meshing; assign another to share it.
    Base_ProgressStatus& ProgressStatus();

    //! See ModelAlgo_BRepMesherImpl::Compute.
    ModelData_PolyShapeList Compute (const ModelData_Body& theBody);
    //! See ModelAlgo_BRepMesherImpl::HoldsTriangulation.
    bool HoldsTriangulation (const ModelData_Body& theBody) const;
    //! See ModelAlgo_BRepMesherImpl::BuildTriangulation.
    bool BuildTriangulation (const ModelData_Body& theBody);
    //! See ModelAlgo_BRepMesherImpl::BuildTriangulation with a scope.
    bool BuildTriangulation (const ModelData_Body& theBody, Base_ProgressScope& theScope);

    ModelAlgo_BRepMesherImpl* MesherImpl() const noexcept;
};

}

#endif
