/*
 * Narrows a general geometry handle to one with B-rep content, so that the cast to the B-rep
 * implementation in the accessor holds.
 */
#include <movri/ModelPrs_BRepGeometry.hxx>

#include "ModelPrs_BRepGeometryImpl.hxx"

#include <movri/core/Base_Exception.hxx>

namespace movri {
namespace internal {

ModelPrs_BRepGeometry::ModelPrs_BRepGeometry (const ModelPrs_Geometry& theGeometry)
    : ModelPrs_Geometry (theGeometry)
{
    const ModelPrs_GeometryType aType = theGeometry.Type();
    // An undefined type passes, so an empty geometry can be wrapped; the accessor then throws for
    // it.
    if (aType != ModelPrs_GT_Undefined && aType != ModelPrs_GT_Body && aType != ModelPrs_GT_BRepRepresentation) {
        throw Base_Exception ("ModelPrs_BRepGeometry: the geometry is not a B-rep geometry");
    }
}

const ModelAlgo_BRepMesherParameters& ModelPrs_BRepGeometry::BRepMesherParameters() const
{
    if (IsNull()) {
        throw Base_Exception ("ModelPrs_BRepGeometry::BRepMesherParameters: null geometry");
    }
    // The static cast relies on the constructor's type check.
    return static_cast<const ModelPrs_BRepGeometryImpl*> (Impl())->BRepMesherParameters();
}

}
}
