#ifndef _ModelPrs_OCCViewPortChangeCameraAnimationData_HeaderFile
#define _ModelPrs_OCCViewPortChangeCameraAnimationData_HeaderFile

#include <movri/ModelPrs_OCCViewPortAnimationData.hxx>

#include <movri/core/ModelData_Direction.hxx>
#include <movri/core/ModelData_Point.hxx>

namespace movri {
namespace internal {

//! Animated change to a given eye, target (the new centre) and up; the scale
//! becomes 2 tan (FOVy / 2) |eye - target|. The live camera is not touched
//! while the animation is made.
class MOVRIVIEW_EXPORT ModelPrs_OCCViewPortChangeCameraAnimationData : public ModelPrs_OCCViewPortAnimationData
{
public:
    ModelPrs_OCCViewPortChangeCameraAnimationData (const ModelData_Point& theEye, const ModelData_Point& theTarget,
                                                   const ModelData_Direction& theUp)
        : myEye (theEye), myTarget (theTarget), myUp (theUp) {}

    std::shared_ptr<ModelPrs_OCCViewPortAnimation> MakeAnimation (const Handle(V3d_View)& theView) const override;

private:
    ModelData_Point     myEye;
    ModelData_Point     myTarget;
    ModelData_Direction myUp;
};

}
}

#endif
