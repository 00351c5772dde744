/*
 * Narrows a general geometry handle to one that holds a measurement. The constructor rejects other
 * geometry types, and that check is what permits the unchecked cast in Measurement.
 */
#include <movri/ModelPrs_MeasurementGeometry.hxx>

#include "ModelPrs_MeasurementGeometryImpl.hxx"

#include <movri/core/Base_Exception.hxx>

namespace movri {
namespace internal {

ModelPrs_MeasurementGeometry::ModelPrs_MeasurementGeometry (const ModelPrs_Geometry& theGeometry)
    : ModelPrs_Geometry (theGeometry)
{
    const ModelPrs_GeometryType aType = theGeometry.Type();
    // An undefined type is let through, so the handle may be null after construction and
    // Measurement has to test for it.
    if (aType != ModelPrs_GT_Undefined && aType != ModelPrs_GT_Measurement) {
        throw Base_Exception ("ModelPrs_MeasurementGeometry: the geometry is not a measurement geometry");
    }
}

const ModelPrs_Measurement& ModelPrs_MeasurementGeometry::Measurement() const
{
    if (IsNull()) {
        throw Base_Exception ("ModelPrs_MeasurementGeometry::Measurement: null geometry");
    }
    return static_cast<const ModelPrs_MeasurementGeometryImpl*> (Impl())->Measurement();
}

}
}
