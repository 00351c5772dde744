/*
 * Stores a body together with the B-rep representation it belongs to, and passes the mesher
 * parameters on to the base class. Visitors reach the content through one of two Accept overloads,
 * chosen by the visitor type.
 */
#ifndef _ModelPrs_BodyGeometryImpl_HeaderFile
#define _ModelPrs_BodyGeometryImpl_HeaderFile

#include "ModelPrs_BRepGeometryImpl.hxx"

#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>

namespace movri {
namespace internal {

//! A body of a B-rep representation: equal when the representation is the same
//! object and the bodies are equal shapes (orientation included).
class ModelPrs_BodyGeometryImpl : public ModelPrs_BRepGeometryImpl
{
public:
    ModelPrs_BodyGeometryImpl (const ModelAlgo_BRepMesherParameters& theParameters,
                               const ModelData_Body& theBody,
                               const ModelData_BRepRepresentation& theRepresentation)
        : ModelPrs_BRepGeometryImpl (theParameters), myBody (theBody), myRepresentation (theRepresentation) {}

    // Hands the body and the representation themselves to the visitor.
    void Accept (ModelPrs_GeometryVisitor& theVisitor) const override;
    // Wraps this object in a ModelPrs_Geometry and passes that to VisitBody, hence not const.
    void Accept (Visitor& theVisitor) override;
    ModelPrs_GeometryType Type() const override { return ModelPrs_GT_Body; }
    // Combines the oriented hash of the body with the handle hash of the representation; null
    // members are skipped, so both null gives 0.
    std::uint64_t Hash() const override;

    const ModelData_Body& Body() const noexcept { return myBody; }
    const ModelData_BRepRepresentation& Representation() const noexcept { return myRepresentation; }

private:
    ModelData_Body               myBody;
    ModelData_BRepRepresentation myRepresentation;
};

}
}

#endif
