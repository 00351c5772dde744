/*
 * Accepts a picked owner only if it yields an edge that the measurement helper takes for a circle;
 * a pick without an edge is refused before its geometry is examined.
 */
#include <movri/ModelPrs_OCCCircularEdgeFilter.hxx>

#include <movri/ModelPrs_OCCHelper.hxx>
#include <movri/core/ModelAlgo_MeasurementHelper.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>

IMPLEMENT_STANDARD_RTTIEXT (movri::internal::ModelPrs_OCCCircularEdgeFilter, SelectMgr_Filter)

namespace movri {
namespace internal {

Standard_Boolean ModelPrs_OCCCircularEdgeFilter::IsOk (const Handle(SelectMgr_EntityOwner)& theOwner) const
{
    const TopoDS_Shape aShape = ModelPrs_OCCHelper::PickedShape (theOwner, TopAbs_EDGE);
    return !aShape.IsNull() && ModelAlgo_MeasurementHelper::IsCircle (ModelData_ShapeFactory::Create (aShape));
}

}
}
