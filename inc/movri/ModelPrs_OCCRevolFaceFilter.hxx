#ifndef _ModelPrs_OCCRevolFaceFilter_HeaderFile
#define _ModelPrs_OCCRevolFaceFilter_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <SelectMgr_Filter.hxx>

namespace movri {
namespace internal {

//! Pick filter that accepts only faces of revolution (owners that are B-rep owners with such a shape).
class MOVRIVIEW_EXPORT ModelPrs_OCCRevolFaceFilter : public SelectMgr_Filter
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCRevolFaceFilter, SelectMgr_Filter)
public:
    Standard_Boolean IsOk (const Handle(SelectMgr_EntityOwner)& theOwner) const override;
    Standard_Boolean ActsOn (const TopAbs_ShapeEnum theType) const override { return theType == TopAbs_FACE; }
};

}
}

#endif
