/*
 * Dispatches a drawing element to two kinds of visitor: one receives the bare element, the other a
 * geometry handle around this object.
 */
#include "ModelPrs_DrawingGeometryImpl.hxx"

#include <movri/ModelPrs_Geometry.hxx>
#include <movri/ModelPrs_GeometryVisitor.hxx>

namespace movri {
namespace internal {

void ModelPrs_DrawingGeometryImpl::Accept (ModelPrs_GeometryVisitor& theVisitor) const
{
    theVisitor.Visit (myValue);
}

void ModelPrs_DrawingGeometryImpl::Accept (Visitor& theVisitor)
{
    theVisitor.VisitDrawingElement (ModelPrs_Geometry (this));
}

std::uint64_t ModelPrs_DrawingGeometryImpl::Hash() const
{
    // A null element hashes to 0.
    return myValue.IsNull() ? 0 : ModelPrs_HashCombine (0, Base_HandleHash() (myValue));
}

}
}
