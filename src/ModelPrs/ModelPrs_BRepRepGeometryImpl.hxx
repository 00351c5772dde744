/*
 * Keeps a whole representation beside the meshing parameters held by its base, and names its type
 * so that wrappers can check it before casting. The hash uses the representation alone.
 */
#ifndef _ModelPrs_BRepRepGeometryImpl_HeaderFile
#define _ModelPrs_BRepRepGeometryImpl_HeaderFile

#include "ModelPrs_BRepGeometryImpl.hxx"

#include <movri/core/ModelData_BRepRepresentation.hxx>

namespace movri {
namespace internal {

//! A whole B-rep representation: equal when it is the same object.
class ModelPrs_BRepRepGeometryImpl : public ModelPrs_BRepGeometryImpl
{
public:
    ModelPrs_BRepRepGeometryImpl (const ModelAlgo_BRepMesherParameters& theParameters,
                                  const ModelData_BRepRepresentation& theRepresentation)
        : ModelPrs_BRepGeometryImpl (theParameters), myRepresentation (theRepresentation) {}

    void Accept (ModelPrs_GeometryVisitor& theVisitor) const override;
    void Accept (Visitor& theVisitor) override;
    ModelPrs_GeometryType Type() const override { return ModelPrs_GT_BRepRepresentation; }
    // A null representation hashes to 0. The meshing parameters are left out, so geometries
    // differing only in them hash alike.
    std::uint64_t Hash() const override;

    const ModelData_BRepRepresentation& Representation() const noexcept { return myRepresentation; }

private:
    ModelData_BRepRepresentation myRepresentation;
};

}
}

#endif
