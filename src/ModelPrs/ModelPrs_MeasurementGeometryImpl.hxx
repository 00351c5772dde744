/*
 * Wraps a measurement handle as a geometry, so that it can be visited, typed and hashed like other
 * geometries. The handle is set at construction and is not replaced afterwards.
 */
#ifndef _ModelPrs_MeasurementGeometryImpl_HeaderFile
#define _ModelPrs_MeasurementGeometryImpl_HeaderFile

#include <movri/ModelPrs_GeometryImpl.hxx>

#include <movri/ModelPrs_Measurement.hxx>

namespace movri {
namespace internal {

//! Measurement geometry; equal by measurement value.
class ModelPrs_MeasurementGeometryImpl : public ModelPrs_GeometryImpl
{
public:
    explicit ModelPrs_MeasurementGeometryImpl (const ModelPrs_Measurement& theValue) : myValue (theValue) {}

    void Accept (ModelPrs_GeometryVisitor& theVisitor) const override;
    void Accept (Visitor& theVisitor) override;
    ModelPrs_GeometryType Type() const override { return ModelPrs_GT_Measurement; }
    std::uint64_t Hash() const override;

    // Returns a reference into this object, so it is valid only while the geometry implementation
    // lives.
    const ModelPrs_Measurement& Measurement() const noexcept { return myValue; }

private:
    ModelPrs_Measurement myValue;
};

}
}

#endif
