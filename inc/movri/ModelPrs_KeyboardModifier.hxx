#ifndef _ModelPrs_KeyboardModifier_HeaderFile
#define _ModelPrs_KeyboardModifier_HeaderFile

namespace movri {
namespace internal {

//! Keyboard modifiers held with an input event, a bit mask (0: none).
enum ModelPrs_KeyboardModifier : int
{
    ModelPrs_KM_NoModifier      = 0,
    ModelPrs_KM_ShiftModifier   = 0x02000000,
    ModelPrs_KM_ControlModifier = 0x04000000,
    ModelPrs_KM_AltModifier     = 0x08000000
};

}
}

#endif
