#include <movri/ModelPrs_OCCPlanarFaceFilter.hxx>

#include <movri/ModelPrs_OCCHelper.hxx>
#include <movri/core/ModelAlgo_MeasurementHelper.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>

IMPLEMENT_STANDARD_RTTIEXT (movri::internal::ModelPrs_OCCPlanarFaceFilter, SelectMgr_Filter)

namespace movri {
namespace internal {

Standard_Boolean ModelPrs_OCCPlanarFaceFilter::IsOk (const Handle(SelectMgr_EntityOwner)& theOwner) const
{
    const TopoDS_Shape aShape = ModelPrs_OCCHelper::PickedShape (theOwner, TopAbs_FACE);
    return !aShape.IsNull() && ModelAlgo_MeasurementHelper::IsPlanar (ModelData_ShapeFactory::Create (aShape));
}

}
}
