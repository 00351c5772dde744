#ifndef _ModelPrs_ViewPortEvent_HeaderFile
#define _ModelPrs_ViewPortEvent_HeaderFile

#include <movri/ModelPrs_EventImpl.hxx>

#include <cstdint>
#include <memory>

namespace movri {
namespace internal {

//! One coded request in a view port's queue: a code 1 to 34 and its payload,
//! which is never changed after the event is posted.
struct ModelPrs_ViewPortEvent
{
    std::int32_t                        myCode = 0;
    std::shared_ptr<ModelPrs_EventImpl> myPayload;
};

}
}

#endif
