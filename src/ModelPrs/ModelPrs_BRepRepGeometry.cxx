/*
 * Narrows a geometry further, to a whole B-rep representation, and gives access to that
 * representation.
 */
#include <movri/ModelPrs_BRepRepGeometry.hxx>

#include "ModelPrs_BRepRepGeometryImpl.hxx"

#include <movri/core/Base_Exception.hxx>

namespace movri {
namespace internal {

ModelPrs_BRepRepGeometry::ModelPrs_BRepRepGeometry (const ModelPrs_Geometry& theGeometry)
    : ModelPrs_BRepGeometry (theGeometry)
{
    const ModelPrs_GeometryType aType = theGeometry.Type();
    // The base constructor also lets a single body through, so the stricter test is made here.
    // Undefined stays allowed and is caught on access.
    if (aType != ModelPrs_GT_Undefined && aType != ModelPrs_GT_BRepRepresentation) {
        throw Base_Exception ("ModelPrs_BRepRepGeometry: the geometry is not a B-rep representation geometry");
    }
}

const ModelData_BRepRepresentation& ModelPrs_BRepRepGeometry::Representation() const
{
    if (IsNull()) {
        throw Base_Exception ("ModelPrs_BRepRepGeometry::Representation: null geometry");
    }
    return static_cast<const ModelPrs_BRepRepGeometryImpl*> (Impl())->Representation();
}

}
}
