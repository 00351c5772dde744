/*
 * Serves two visitor kinds: ModelPrs_GeometryVisitor gets the stored representation itself,
 * Visitor a geometry made from this object. Hash returns 0 for a null representation.
 */
#include "ModelPrs_PolyRepGeometryImpl.hxx"

#include <movri/ModelPrs_Geometry.hxx>
#include <movri/ModelPrs_GeometryVisitor.hxx>

namespace movri {
namespace internal {

void ModelPrs_PolyRepGeometryImpl::Accept (ModelPrs_GeometryVisitor& theVisitor) const
{
    theVisitor.Visit (myValue);
}

void ModelPrs_PolyRepGeometryImpl::Accept (Visitor& theVisitor)
{
    theVisitor.VisitPolyRepresentation (ModelPrs_Geometry (this));
}

std::uint64_t ModelPrs_PolyRepGeometryImpl::Hash() const
{
    return myValue.IsNull() ? 0 : ModelPrs_HashCombine (0, Base_HandleHash() (myValue));
}

}
}
