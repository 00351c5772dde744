#ifndef _ModelPrs_OCCPlanarFaceFilter_HeaderFile
#define _ModelPrs_OCCPlanarFaceFilter_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <SelectMgr_Filter.hxx>

namespace movri {
namespace internal {

//! Pick filter that accepts only planar faces (owners that are B-rep owners with such a shape).
class MOVRIVIEW_EXPORT ModelPrs_OCCPlanarFaceFilter : public SelectMgr_Filter
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCPlanarFaceFilter, SelectMgr_Filter)
public:
    Standard_Boolean IsOk (const Handle(SelectMgr_EntityOwner)& theOwner) const override;
    Standard_Boolean ActsOn (const TopAbs_ShapeEnum theType) const override { return theType == TopAbs_FACE; }
};

}
}

#endif
