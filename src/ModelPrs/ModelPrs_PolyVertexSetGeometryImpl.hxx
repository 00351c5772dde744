/*
 * Adapts a vertex set to the common geometry interface. The set is given at construction and has
 * no setter here, so the type tag, the hash and both Accept overloads speak of the same value for
 * the object's whole life.
 */
#ifndef _ModelPrs_PolyVertexSetGeometryImpl_HeaderFile
#define _ModelPrs_PolyVertexSetGeometryImpl_HeaderFile

#include <movri/ModelPrs_GeometryImpl.hxx>

#include <movri/core/ModelData_PolyVertexSet.hxx>

namespace movri {
namespace internal {

//! Polygonal vertex set geometry.
class ModelPrs_PolyVertexSetGeometryImpl : public ModelPrs_GeometryImpl
{
public:
    explicit ModelPrs_PolyVertexSetGeometryImpl (const ModelData_PolyVertexSet& theValue) : myValue (theValue) {}

    void Accept (ModelPrs_GeometryVisitor& theVisitor) const override;
    void Accept (Visitor& theVisitor) override;
    ModelPrs_GeometryType Type() const override { return ModelPrs_GT_PolyVertexSet; }
    std::uint64_t Hash() const override;

    const ModelData_PolyVertexSet& PolyVertexSet() const noexcept { return myValue; }

private:
    ModelData_PolyVertexSet myValue;
};

}
}

#endif
