#ifndef _ModelPrs_FitBoxEventImpl_HeaderFile
#define _ModelPrs_FitBoxEventImpl_HeaderFile

#include <movri/ModelPrs_OneValueEventImpl.hxx>
#include <movri/core/ModelData_Box.hxx>

namespace movri {
namespace internal {

//! View-port event 13 (fit box): the box and whether the move is animated.
class MOVRIVIEW_EXPORT ModelPrs_FitBoxEventImpl : public ModelPrs_OneValueEventImpl<ModelData_Box>
{
public:
    ModelPrs_FitBoxEventImpl (const ModelData_Box& theBox, bool theAnimate)
        : ModelPrs_OneValueEventImpl<ModelData_Box> (theBox), myAnimate (theAnimate) {}

    bool myAnimate;
};

}
}

#endif
