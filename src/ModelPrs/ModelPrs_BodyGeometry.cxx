/*
 * Gives typed access to the body and the representation behind a general geometry handle. The
 * constructor filters by geometry type, and the accessors rely on that filter for their unchecked
 * casts.
 */
#include <movri/ModelPrs_BodyGeometry.hxx>

#include "ModelPrs_BodyGeometryImpl.hxx"

#include <movri/core/Base_Exception.hxx>

namespace movri {
namespace internal {

ModelPrs_BodyGeometry::ModelPrs_BodyGeometry (const ModelPrs_Geometry& theGeometry)
    : ModelPrs_BRepGeometry (theGeometry)
{
    const ModelPrs_GeometryType aType = theGeometry.Type();
    // An undefined type is let through as well, so the accessors still test for null before they
    // cast.
    if (aType != ModelPrs_GT_Undefined && aType != ModelPrs_GT_Body) {
        throw Base_Exception ("ModelPrs_BodyGeometry: the geometry is not a body geometry");
    }
}

const ModelData_Body& ModelPrs_BodyGeometry::Body() const
{
    if (IsNull()) {
        throw Base_Exception ("ModelPrs_BodyGeometry::Body: null geometry");
    }
    // The static_cast does no check of its own; it depends on the type test in the constructor.
    return static_cast<const ModelPrs_BodyGeometryImpl*> (Impl())->Body();
}

const ModelData_BRepRepresentation& ModelPrs_BodyGeometry::Representation() const
{
    if (IsNull()) {
        throw Base_Exception ("ModelPrs_BodyGeometry::Representation: null geometry");
    }
    return static_cast<const ModelPrs_BodyGeometryImpl*> (Impl())->Representation();
}

}
}
