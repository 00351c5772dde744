/*
 * Passes the held vertex set to visitors, as the bare value or wrapped in a geometry handle, and
 * hashes it by its handle, with 0 for a null set.
 */
#include "ModelPrs_PolyVertexSetGeometryImpl.hxx"

#include <movri/ModelPrs_Geometry.hxx>
#include <movri/ModelPrs_GeometryVisitor.hxx>

namespace movri {
namespace internal {

void ModelPrs_PolyVertexSetGeometryImpl::Accept (ModelPrs_GeometryVisitor& theVisitor) const
{
    theVisitor.Visit (myValue);
}

void ModelPrs_PolyVertexSetGeometryImpl::Accept (Visitor& theVisitor)
{
    theVisitor.VisitPolyVertexSet (ModelPrs_Geometry (this));
}

std::uint64_t ModelPrs_PolyVertexSetGeometryImpl::Hash() const
{
    return myValue.IsNull() ? 0 : ModelPrs_HashCombine (0, Base_HandleHash() (myValue));
}

}
}
