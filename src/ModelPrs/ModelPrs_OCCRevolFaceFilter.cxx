#include <movri/ModelPrs_OCCRevolFaceFilter.hxx>

#include <movri/ModelPrs_OCCHelper.hxx>
#include <movri/core/ModelAlgo_MeasurementHelper.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>

IMPLEMENT_STANDARD_RTTIEXT (movri::internal::ModelPrs_OCCRevolFaceFilter, SelectMgr_Filter)

namespace movri {
namespace internal {

Standard_Boolean ModelPrs_OCCRevolFaceFilter::IsOk (const Handle(SelectMgr_EntityOwner)& theOwner) const
{
    const TopoDS_Shape aShape = ModelPrs_OCCHelper::PickedShape (theOwner, TopAbs_FACE);
    return !aShape.IsNull() && ModelAlgo_MeasurementHelper::IsRadialSurface (ModelData_ShapeFactory::Create (aShape));
}

}
}
