#ifndef _ModelPrs_ViewPortEvent_HeaderFile
#define _ModelPrs_ViewPortEvent_HeaderFile

#include <movri/ModelPrs_EventImpl.hxx>
#include <movri/ModelPrs_ViewPortEventCode.hxx>

#include <memory>
#include <utility>

namespace movri {
namespace internal {

//! One coded request in a view port's queue: a code and its payload, which is
//! never changed after the event is posted. Copies share the payload.
struct ModelPrs_ViewPortEvent
{
    ModelPrs_ViewPortEvent() noexcept = default;
    ModelPrs_ViewPortEvent (ModelPrs_ViewPortEventCode theCode, std::shared_ptr<ModelPrs_EventImpl> thePayload) noexcept
        : Code (theCode), Payload (std::move (thePayload)) {}

    ModelPrs_ViewPortEventCode          Code = ModelPrs_ViewPortEventCode();
    std::shared_ptr<ModelPrs_EventImpl> Payload;
};

}
}

#endif
