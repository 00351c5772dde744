/*
 * Gives typed access to the polygonal representation in a general geometry. The constructor
 * refuses other type tags, and the static_cast in Representation depends on that refusal.
 */
#include <movri/ModelPrs_PolyRepGeometry.hxx>

#include "ModelPrs_PolyRepGeometryImpl.hxx"

#include <movri/core/Base_Exception.hxx>

namespace movri {
namespace internal {

ModelPrs_PolyRepGeometry::ModelPrs_PolyRepGeometry (const ModelPrs_Geometry& theGeometry)
    : ModelPrs_Geometry (theGeometry)
{
    const ModelPrs_GeometryType aType = theGeometry.Type();
    // Undefined is let through, so Representation has to test for null itself before it reads the
    // implementation.
    if (aType != ModelPrs_GT_Undefined && aType != ModelPrs_GT_PolyRepresentation) {
        throw Base_Exception ("ModelPrs_PolyRepGeometry: the geometry is not a polygonal representation geometry");
    }
}

const ModelData_PolyRepresentation& ModelPrs_PolyRepGeometry::Representation() const
{
    if (IsNull()) {
        throw Base_Exception ("ModelPrs_PolyRepGeometry::Representation: null geometry");
    }
    return static_cast<const ModelPrs_PolyRepGeometryImpl*> (Impl())->Representation();
}

}
}
