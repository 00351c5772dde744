#ifndef _ModelPrs_DispatcherEvent_HeaderFile
#define _ModelPrs_DispatcherEvent_HeaderFile

#include <movri/ModelPrs_EventImpl.hxx>

#include <cstdint>
#include <memory>
#include <utility>

namespace movri {
namespace internal {

//! Codes of the events on a scene's queue. Codes missing here are unused.
enum SceneEventType : std::int32_t
{
    SceneEventType_Stop               = 0,  //!< ends the worker thread; never offered to listeners
    SceneEventType_Display            = 1,
    SceneEventType_EraseAndGhost      = 3,
    SceneEventType_EraseAndUnhighlight = 4,
    SceneEventType_Remove             = 6,
    SceneEventType_Transform          = 8,
    SceneEventType_UpdateAppearance   = 9,
    SceneEventType_Select             = 10,
    SceneEventType_Deselect           = 11,
    SceneEventType_SetSelection       = 12,
    SceneEventType_DeselectAll        = 13,
    SceneEventType_SetFilter          = 14,
    SceneEventType_Barrier            = 17,
    SceneEventType_RedrawRequest      = 18,
    SceneEventType_ComputeBox         = 25
};

//! One record on a scene's event queue: a code and a shared payload (empty for
//! codes 0, 13, 18 and 25). Copies share the payload.
struct DispatcherEvent
{
    DispatcherEvent() noexcept = default;
    explicit DispatcherEvent (std::int32_t theCode,
                              std::shared_ptr<ModelPrs_EventImpl> thePayload = std::shared_ptr<ModelPrs_EventImpl>()) noexcept
        : Code (theCode), Payload (std::move (thePayload)) {}

    std::int32_t                        Code = 0;
    std::shared_ptr<ModelPrs_EventImpl> Payload;
};

}
}

#endif
