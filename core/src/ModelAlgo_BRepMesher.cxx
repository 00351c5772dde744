/*
 * Public face of the body mesher: its constructors create the implementation object, and the other
 * methods forward to it. Flags, parameters and progress live there, so this class keeps no state
 * of its own.
 */
#include <movri/core/ModelAlgo_BRepMesher.hxx>

#include <movri/core/ModelAlgo_BRepMesherImpl.hxx>

namespace movri {

ModelAlgo_BRepMesher::ModelAlgo_BRepMesher (const ModelAlgo_BRepMesherParameters& theParameters)
    : Base_PublicObject (new ModelAlgo_BRepMesherImpl (theParameters))
{}

ModelAlgo_BRepMesher::ModelAlgo_BRepMesher (const ModelAlgo_BRepMesherParameters& theParameters, bool theComputeUV,
                                            bool theMergeFaceSets)
    : ModelAlgo_BRepMesher (theParameters)
{
    // The delegated constructor has already made the implementation these two calls need.
    MesherImpl()->SetComputeUVCoordinates (theComputeUV);
    MesherImpl()->SetMergeFaceSets (theMergeFaceSets);
}

const ModelAlgo_BRepMesherParameters& ModelAlgo_BRepMesher::Parameters() const { return MesherImpl()->Parameters(); }
bool ModelAlgo_BRepMesher::ComputeUVCoordinates() const { return MesherImpl()->ComputeUVCoordinates(); }
void ModelAlgo_BRepMesher::SetComputeUVCoordinates (bool theValue) { MesherImpl()->SetComputeUVCoordinates (theValue); }
bool ModelAlgo_BRepMesher::MergeFaceSets() const { return MesherImpl()->MergeFaceSets(); }
void ModelAlgo_BRepMesher::SetMergeFaceSets (bool theValue) { MesherImpl()->SetMergeFaceSets (theValue); }
// The reference points into the implementation. Once cancelled, the status makes later builds
// return false at once until it is reset.
Base_ProgressStatus& ModelAlgo_BRepMesher::ProgressStatus() { return MesherImpl()->ProgressStatus(); }

// Builds the triangulation first; a null body or a cancelled build gives an empty list.
ModelData_PolyShapeList ModelAlgo_BRepMesher::Compute (const ModelData_Body& theBody)
{
    return MesherImpl()->Compute (theBody);
}

// Meshes nothing: it tests whether the stored triangulation is fine enough for the current
// parameters.
bool ModelAlgo_BRepMesher::HoldsTriangulation (const ModelData_Body& theBody) const
{
    return MesherImpl()->HoldsTriangulation (theBody);
}

// False means cancelled, before or during the work; a null body counts as built.
bool ModelAlgo_BRepMesher::BuildTriangulation (const ModelData_Body& theBody)
{
    return MesherImpl()->BuildTriangulation (theBody);
}

bool ModelAlgo_BRepMesher::BuildTriangulation (const ModelData_Body& theBody, Base_ProgressScope& theScope)
{
    return MesherImpl()->BuildTriangulation (theBody, theScope);
}

ModelAlgo_BRepMesherImpl* ModelAlgo_BRepMesher::MesherImpl() const noexcept
{
    // A mesher always holds its implementation (made by every constructor).
    return Impl<ModelAlgo_BRepMesherImpl>();
}

}
