/*
 * Pairs one stored polygonal representation with a fixed type tag; ModelPrs_PolyRepGeometry goes
 * by that tag when it casts to this class.
 */
#ifndef _ModelPrs_PolyRepGeometryImpl_HeaderFile
#define _ModelPrs_PolyRepGeometryImpl_HeaderFile

#include <movri/ModelPrs_GeometryImpl.hxx>

#include <movri/core/ModelData_PolyRepresentation.hxx>

namespace movri {
namespace internal {

//! Polygonal representation geometry.
class ModelPrs_PolyRepGeometryImpl : public ModelPrs_GeometryImpl
{
public:
    explicit ModelPrs_PolyRepGeometryImpl (const ModelData_PolyRepresentation& theValue) : myValue (theValue) {}

    void Accept (ModelPrs_GeometryVisitor& theVisitor) const override;
    void Accept (Visitor& theVisitor) override;
    ModelPrs_GeometryType Type() const override { return ModelPrs_GT_PolyRepresentation; }
    std::uint64_t Hash() const override;

    // The reference points into this object, so it must not be used after the object is gone.
    const ModelData_PolyRepresentation& Representation() const noexcept { return myValue; }

private:
    ModelData_PolyRepresentation myValue;
};

}
}

#endif
