#ifndef _ModelPrs_FitAreaEventImpl_HeaderFile
#define _ModelPrs_FitAreaEventImpl_HeaderFile

#include <movri/ModelPrs_TwoPointEventImpl.hxx>

namespace movri {
namespace internal {

//! View-port event 14 (fit area): two logical window points and whether the move is animated.
class MOVRIVIEW_EXPORT ModelPrs_FitAreaEventImpl : public ModelPrs_TwoPointEventImpl
{
public:
    ModelPrs_FitAreaEventImpl (const ModelData_Point2d& theFirst, const ModelData_Point2d& theSecond, bool theAnimate)
        : ModelPrs_TwoPointEventImpl (theFirst, theSecond), myAnimate (theAnimate) {}

    bool myAnimate;
};

}
}

#endif
