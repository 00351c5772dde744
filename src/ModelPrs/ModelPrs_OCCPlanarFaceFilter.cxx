#include <movri/ModelPrs_OCCPlanarFaceFilter.hxx>

#include <movri/core/ModelAlgo_MeasurementHelper.hxx>
#include <movri/core/ModelData_ShapeFactory.hxx>

#include <StdSelect_BRepOwner.hxx>

IMPLEMENT_STANDARD_RTTIEXT (movri::internal::ModelPrs_OCCPlanarFaceFilter, SelectMgr_Filter)

namespace movri {
namespace internal {

Standard_Boolean ModelPrs_OCCPlanarFaceFilter::IsOk (const Handle(SelectMgr_EntityOwner)& theOwner) const
{
    Handle(StdSelect_BRepOwner) anOwner = Handle(StdSelect_BRepOwner)::DownCast (theOwner);
    if (anOwner.IsNull() || !anOwner->HasShape()) {
        return false;
    }
    const TopoDS_Shape& anOwnShape = anOwner->Shape();
    const TopoDS_Shape aShape = anOwnShape.Located (anOwner->Location() * anOwnShape.Location());
    if (aShape.ShapeType() != TopAbs_FACE) {
        return false;
    }
    return ModelAlgo_MeasurementHelper::IsPlanar (ModelData_ShapeFactory::Create (aShape));
}

}
}
