#ifndef _ModelPrs_TwoPointEventImpl_HeaderFile
#define _ModelPrs_TwoPointEventImpl_HeaderFile

#include <movri/ModelPrs_EventImpl.hxx>
#include <movri/core/ModelData_Point2d.hxx>

namespace movri {
namespace internal {

//! View-port event payload of two points (event 28: rubber-band corners in device pixels, origin bottom left).
class MOVRIVIEW_EXPORT ModelPrs_TwoPointEventImpl : public ModelPrs_EventImpl
{
public:
    ModelPrs_TwoPointEventImpl (const ModelData_Point2d& theFirst, const ModelData_Point2d& theSecond)
        : myFirst (theFirst), mySecond (theSecond) {}

    ModelData_Point2d myFirst;
    ModelData_Point2d mySecond;
};

}
}

#endif
