/*
 * Dispatches a whole-representation geometry to either kind of visitor and hashes it by handle.
 */
#include "ModelPrs_BRepRepGeometryImpl.hxx"

#include <movri/ModelPrs_Geometry.hxx>
#include <movri/ModelPrs_GeometryVisitor.hxx>

namespace movri {
namespace internal {

void ModelPrs_BRepRepGeometryImpl::Accept (ModelPrs_GeometryVisitor& theVisitor) const
{
    theVisitor.Visit (myRepresentation);
}

void ModelPrs_BRepRepGeometryImpl::Accept (Visitor& theVisitor)
{
    // This visitor receives a geometry handle wrapped around this object, not the bare
    // representation.
    theVisitor.VisitBRepRepresentation (ModelPrs_Geometry (this));
}

std::uint64_t ModelPrs_BRepRepGeometryImpl::Hash() const
{
    return myRepresentation.IsNull() ? 0 : ModelPrs_HashCombine (0, Base_HandleHash() (myRepresentation));
}

}
}
