/*
 * Connects a stored measurement to the two visitor interfaces and to hashing. One Accept hands
 * over the measurement itself, the other a geometry handle made from this object.
 */
#include "ModelPrs_MeasurementGeometryImpl.hxx"

#include <movri/ModelPrs_Geometry.hxx>
#include <movri/ModelPrs_GeometryVisitor.hxx>
#include <movri/ModelPrs_MeasurementImpl.hxx>

namespace movri {
namespace internal {

namespace {

//! Agrees with measurement equality, which compares kind, value (with a
//! tolerance, so not hashed) and the measured shapes in order.
std::uint64_t MeasurementHash (const ModelPrs_Measurement& theMeasurement)
{
    // Two null measurements compare equal, so they need one common hash.
    if (theMeasurement.IsNull()) {
        return 0;
    }
    std::uint64_t aHash = ModelPrs_HashCombine (0, static_cast<std::uint64_t> (theMeasurement.Type()));
    // Combined in stored order, in line with the index-by-index comparison in equality.
    // Measurements that differ only in value share a hash and are told apart by equality.
    for (const ModelData_Shape& aShape : theMeasurement.Impl()->Shapes()) {
        aHash = ModelPrs_HashCombine (aHash, ModelData_OrientedShapeHash() (aShape));
    }
    return aHash;
}

}

void ModelPrs_MeasurementGeometryImpl::Accept (ModelPrs_GeometryVisitor& theVisitor) const
{
    theVisitor.Visit (myValue);
}

void ModelPrs_MeasurementGeometryImpl::Accept (Visitor& theVisitor)
{
    theVisitor.VisitMeasurement (ModelPrs_Geometry (this));
}

std::uint64_t ModelPrs_MeasurementGeometryImpl::Hash() const
{
    return myValue.IsNull() ? 0 : MeasurementHash (myValue);
}

}
}
