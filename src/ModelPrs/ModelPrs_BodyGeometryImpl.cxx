#include "ModelPrs_BodyGeometryImpl.hxx"

#include <movri/ModelPrs_Geometry.hxx>
#include <movri/ModelPrs_GeometryVisitor.hxx>

namespace movri {
namespace internal {

void ModelPrs_BodyGeometryImpl::Accept (ModelPrs_GeometryVisitor& theVisitor) const
{
    theVisitor.Visit (myBody, myRepresentation);
}

void ModelPrs_BodyGeometryImpl::Accept (Visitor& theVisitor)
{
    theVisitor.VisitBody (ModelPrs_Geometry (this));
}

std::uint64_t ModelPrs_BodyGeometryImpl::Hash() const
{
    // The mesher granularity is left out: equality ignores it, and equal
    // geometries must share one object.
    std::uint64_t aHash = 0;
    if (!myBody.IsNull()) {
        aHash = ModelPrs_HashCombine (aHash, ModelData_OrientedShapeHash() (myBody));
    }
    if (!myRepresentation.IsNull()) {
        aHash = ModelPrs_HashCombine (aHash, Base_HandleHash() (myRepresentation));
    }
    return aHash;
}

}
}
