#ifndef _ModelPrs_OCCViewPortFitAreaAnimationData_HeaderFile
#define _ModelPrs_OCCViewPortFitAreaAnimationData_HeaderFile

#include <movri/ModelPrs_OCCViewPortAnimationData.hxx>

#include <movri/core/ModelData_Point2d.hxx>

namespace movri {
namespace internal {

//! Animated zoom to a window rectangle given in logical pixels (origin top
//! left) and the device pixel ratio that scales it.
class MOVRIVIEW_EXPORT ModelPrs_OCCViewPortFitAreaAnimationData : public ModelPrs_OCCViewPortAnimationData
{
public:
    ModelPrs_OCCViewPortFitAreaAnimationData (const ModelData_Point2d& theFirst, const ModelData_Point2d& theSecond,
                                              double theRatio)
        : myFirst (theFirst), mySecond (theSecond), myRatio (theRatio) {}

    std::shared_ptr<ModelPrs_OCCViewPortAnimation> MakeAnimation (const Handle(V3d_View)& theView) const override;

    //! V3d_View::WindowFit of the scaled corners; an OCCT failure is ignored.
    static void WindowFit (const Handle(V3d_View)& theView, const ModelData_Point2d& theFirst,
                           const ModelData_Point2d& theSecond, double theRatio);

private:
    ModelData_Point2d myFirst;
    ModelData_Point2d mySecond;
    double            myRatio;
};

}
}

#endif
