/*
 * Hands the stored element to a ModelPrs_GeometryVisitor, but a geometry wrapped around this
 * object to a Visitor. A null element hashes to 0.
 */
#include "ModelPrs_PMIGeometryImpl.hxx"

#include <movri/ModelPrs_Geometry.hxx>
#include <movri/ModelPrs_GeometryVisitor.hxx>

namespace movri {
namespace internal {

void ModelPrs_PMIGeometryImpl::Accept (ModelPrs_GeometryVisitor& theVisitor) const
{
    theVisitor.Visit (myValue);
}

void ModelPrs_PMIGeometryImpl::Accept (Visitor& theVisitor)
{
    theVisitor.VisitPMIGraphicalElement (ModelPrs_Geometry (this));
}

std::uint64_t ModelPrs_PMIGeometryImpl::Hash() const
{
    return myValue.IsNull() ? 0 : ModelPrs_HashCombine (0, Base_HandleHash() (myValue));
}

}
}
