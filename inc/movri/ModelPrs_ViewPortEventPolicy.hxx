#ifndef _ModelPrs_ViewPortEventPolicy_HeaderFile
#define _ModelPrs_ViewPortEventPolicy_HeaderFile

#include <movri/ModelPrs_ViewPortEventCode.hxx>

#include <cstddef>
#include <cstdint>

namespace movri {
namespace internal {

//! How a view port's queue treats one event code within a frame
//! (ModelPrs_ViewPortImplBackend::ProcessEvents). The whole policy is the
//! table of ModelPrs_ViewPortEventPolicy::Of: one row per code.
struct ModelPrs_ViewPortEventPolicy
{
    //! What the queue does with the event at its place in the queue.
    enum Action : std::uint8_t
    {
        PassOn,             //!< handed to ProcessEvent at once, pending values stay pending
        FlushThenPass,      //!< pending values are handed on first, then the event
        KeepLatest,         //!< becomes the pending value of its slot; a later one replaces it
        CancelSlot,         //!< empties its slot; never handed on
        ContinueRotation,   //!< about the remembered axis: as KeepLatest; about another: as FlushThenPass
        ApplyHere           //!< applied by the queue itself (the view-cube rectangle); never handed on
    };

    //! What happens to the event while a camera animation runs.
    enum WhileAnimating : std::uint8_t
    {
        Dropped,            //!< dropped, not deferred
        AsUsual,            //!< the same as without animation
        FlushOnly           //!< the flush happens, the event itself is dropped
    };

    //! The coalescing slots. Each pending value is handed on with its slot's
    //! code; the flush hands them on in the order of FlushOrder.
    enum Slot : std::uint8_t
    {
        NoSlot,
        HoverSlot,
        PanSlot,
        RotationSlot,
        ContinuedRotationSlot,
        ZoomSlot,
        RectangleSlot,
        NbSlots
    };

    Action         myAction;
    WhileAnimating myWhileAnimating;
    Slot           mySlot;          //!< for KeepLatest, CancelSlot, ContinueRotation
    bool           myRemembersAxis; //!< a rotation about an axis that the next continued rotation compares with

    //! The row of a code; codes without a row (22 to 27, anything unknown) are
    //! passed on, also while animating, and refused by ProcessEvent.
    static constexpr ModelPrs_ViewPortEventPolicy Of (ModelPrs_ViewPortEventCode theCode) noexcept;

    //! The code a slot's pending value is handed on with.
    static constexpr ModelPrs_ViewPortEventCode CodeOf (Slot theSlot) noexcept;

    //! The order in which a flush hands the pending values on. At the end of a
    //! frame the pending hover goes first, then the same order.
    static constexpr Slot FlushOrder[] = { PanSlot, RotationSlot, ContinuedRotationSlot, ZoomSlot, RectangleSlot };
};

namespace ModelPrs_ViewPortEventPolicyTable {

typedef ModelPrs_ViewPortEventPolicy P;

struct Row
{
    ModelPrs_ViewPortEventCode   myCode;
    ModelPrs_ViewPortEventPolicy myPolicy;
};

constexpr ModelPrs_ViewPortEventCode Unused (int theCode) { return static_cast<ModelPrs_ViewPortEventCode> (theCode); }

//! One row per code, in code order; row 0 serves every code without a row.
constexpr Row THE_ROWS[] = {
    { Unused (0),                       { P::PassOn,           P::AsUsual,   P::NoSlot,                false } },
    { ViewPortEvent_HoverMove,          { P::KeepLatest,       P::Dropped,   P::HoverSlot,             false } },
    { ViewPortEvent_Unhighlight,        { P::CancelSlot,       P::Dropped,   P::HoverSlot,             false } },
    { ViewPortEvent_PanStart,           { P::FlushThenPass,    P::Dropped,   P::NoSlot,                false } },
    { ViewPortEvent_PanUpdate,          { P::KeepLatest,       P::Dropped,   P::PanSlot,               false } },
    { ViewPortEvent_RotationStart,      { P::FlushThenPass,    P::Dropped,   P::NoSlot,                false } },
    { ViewPortEvent_RotationUpdate,     { P::KeepLatest,       P::Dropped,   P::RotationSlot,          false } },
    { ViewPortEvent_ZoomStart,          { P::FlushThenPass,    P::Dropped,   P::NoSlot,                false } },
    { ViewPortEvent_ZoomUpdate,         { P::KeepLatest,       P::Dropped,   P::ZoomSlot,              false } },
    { ViewPortEvent_RotateToAngle,      { P::FlushThenPass,    P::Dropped,   P::NoSlot,                true  } },
    { ViewPortEvent_ContinuedRotation,  { P::ContinueRotation, P::Dropped,   P::ContinuedRotationSlot, true  } },
    { ViewPortEvent_Tap,                { P::PassOn,           P::Dropped,   P::NoSlot,                false } },
    { ViewPortEvent_TouchGesture,       { P::PassOn,           P::Dropped,   P::NoSlot,                false } },
    { ViewPortEvent_FitBox,             { P::PassOn,           P::Dropped,   P::NoSlot,                false } },
    { ViewPortEvent_FitArea,            { P::FlushThenPass,    P::FlushOnly, P::NoSlot,                false } },
    { ViewPortEvent_FitAll,             { P::PassOn,           P::Dropped,   P::NoSlot,                false } },
    { ViewPortEvent_Antialiasing,       { P::PassOn,           P::AsUsual,   P::NoSlot,                false } },
    { ViewPortEvent_Projection,         { P::PassOn,           P::AsUsual,   P::NoSlot,                false } },
    { ViewPortEvent_CameraPositionType, { P::PassOn,           P::AsUsual,   P::NoSlot,                false } },
    { ViewPortEvent_CameraView,         { P::FlushThenPass,    P::AsUsual,   P::NoSlot,                false } },
    { ViewPortEvent_GridPlane,          { P::PassOn,           P::AsUsual,   P::NoSlot,                false } },
    { ViewPortEvent_Trihedron,          { P::PassOn,           P::AsUsual,   P::NoSlot,                false } },
    { Unused (22),                      { P::PassOn,           P::AsUsual,   P::NoSlot,                false } },
    { Unused (23),                      { P::PassOn,           P::AsUsual,   P::NoSlot,                false } },
    { Unused (24),                      { P::PassOn,           P::AsUsual,   P::NoSlot,                false } },
    { Unused (25),                      { P::PassOn,           P::AsUsual,   P::NoSlot,                false } },
    { Unused (26),                      { P::PassOn,           P::AsUsual,   P::NoSlot,                false } },
    { Unused (27),                      { P::PassOn,           P::AsUsual,   P::NoSlot,                false } },
    { ViewPortEvent_Rectangle,          { P::KeepLatest,       P::AsUsual,   P::RectangleSlot,         false } },
    { ViewPortEvent_Background,         { P::PassOn,           P::AsUsual,   P::NoSlot,                false } },
    { ViewPortEvent_ViewCubeStyle,      { P::PassOn,           P::AsUsual,   P::NoSlot,                false } },
    { ViewPortEvent_ViewCubeRectangle,  { P::ApplyHere,        P::AsUsual,   P::NoSlot,                false } },
    { ViewPortEvent_Resize,             { P::PassOn,           P::AsUsual,   P::NoSlot,                false } },
    { ViewPortEvent_SceneBox,           { P::PassOn,           P::AsUsual,   P::NoSlot,                false } },
    { ViewPortEvent_DevicePixelRatio,   { P::PassOn,           P::AsUsual,   P::NoSlot,                false } }
};

constexpr bool IsInCodeOrder()
{
    for (std::size_t i = 0; i < sizeof (THE_ROWS) / sizeof (THE_ROWS[0]); ++i) {
        if (THE_ROWS[i].myCode != static_cast<int> (i)) {
            return false;
        }
    }
    return sizeof (THE_ROWS) / sizeof (THE_ROWS[0]) == ViewPortEvent_DevicePixelRatio + 1;
}
static_assert (IsInCodeOrder(), "one row per view-port event code, in code order");

}

constexpr ModelPrs_ViewPortEventPolicy ModelPrs_ViewPortEventPolicy::Of (ModelPrs_ViewPortEventCode theCode) noexcept
{
    using namespace ModelPrs_ViewPortEventPolicyTable;
    return (theCode > 0 && theCode <= ViewPortEvent_DevicePixelRatio ? THE_ROWS[theCode] : THE_ROWS[0]).myPolicy;
}

constexpr ModelPrs_ViewPortEventCode ModelPrs_ViewPortEventPolicy::CodeOf (Slot theSlot) noexcept
{
    switch (theSlot) {
        case HoverSlot:             return ViewPortEvent_HoverMove;
        case PanSlot:               return ViewPortEvent_PanUpdate;
        case RotationSlot:          return ViewPortEvent_RotationUpdate;
        case ContinuedRotationSlot: return ViewPortEvent_ContinuedRotation;
        case ZoomSlot:              return ViewPortEvent_ZoomUpdate;
        case RectangleSlot:         return ViewPortEvent_Rectangle;
        default:                    return ModelPrs_ViewPortEventCode();
    }
}

}
}

#endif
