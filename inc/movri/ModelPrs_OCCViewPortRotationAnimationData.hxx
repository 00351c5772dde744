#ifndef _ModelPrs_OCCViewPortRotationAnimationData_HeaderFile
#define _ModelPrs_OCCViewPortRotationAnimationData_HeaderFile

#include <movri/ModelPrs_CameraPositionType.hxx>
#include <movri/ModelPrs_OCCViewPortAnimationData.hxx>

namespace movri {
namespace internal {

//! Animated turn to a standard orientation, fitted (margin 0.01). For Top and
//! Bottom the target up vector follows the eye's displacement.
class MOVRIVIEW_EXPORT ModelPrs_OCCViewPortRotationAnimationData : public ModelPrs_OCCViewPortAnimationData
{
public:
    explicit ModelPrs_OCCViewPortRotationAnimationData (ModelPrs_CameraPositionType theType) : myType (theType) {}

    std::shared_ptr<ModelPrs_OCCViewPortAnimation> MakeAnimation (const Handle(V3d_View)& theView) const override;

private:
    ModelPrs_CameraPositionType myType;
};

}
}

#endif
