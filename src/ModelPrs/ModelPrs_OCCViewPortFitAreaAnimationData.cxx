/*
 * Fits the camera to a rectangle of the window, either at once through WindowFit or as an
 * animation that uses the same call as its callback.
 */
#include <movri/ModelPrs_OCCViewPortFitAreaAnimationData.hxx>

#include <movri/ModelPrs_OCCViewPortAnimation.hxx>

#include <Standard_Failure.hxx>

namespace movri {
namespace internal {

void ModelPrs_OCCViewPortFitAreaAnimationData::WindowFit (const Handle(V3d_View)& theView, const ModelData_Point2d& theFirst,
                                                          const ModelData_Point2d& theSecond, double theRatio)
{
    if (theView.IsNull()) {
        return;
    }
    try {
        // Corners are scaled first and then cut to whole pixels: 10.6 at a ratio of 1.5 becomes
        // 15.9 and is passed as 15.
        theView->WindowFit (static_cast<int> (theFirst.X() * theRatio), static_cast<int> (theFirst.Y() * theRatio),
                            static_cast<int> (theSecond.X() * theRatio), static_cast<int> (theSecond.Y() * theRatio));
    } catch (const Standard_Failure&) {
        // A degenerate rectangle: the camera stays.
    }
}

std::shared_ptr<ModelPrs_OCCViewPortAnimation> ModelPrs_OCCViewPortFitAreaAnimationData::MakeAnimation (
    const Handle(V3d_View)& theView) const
{
    if (theView.IsNull()) {
        return std::shared_ptr<ModelPrs_OCCViewPortAnimation>();
    }
    return MakeFitAnimation (theView, [&]() { WindowFit (theView, myFirst, mySecond, myRatio); });
}

}
}
