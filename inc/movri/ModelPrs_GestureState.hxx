/*
 * Numbers gesture phases consecutively, not as bit flags, so a zero-initialised value reads as
 * Start.
 */
#ifndef _ModelPrs_GestureState_HeaderFile
#define _ModelPrs_GestureState_HeaderFile

namespace movri {
namespace internal {

//! Phase of a recognised gesture.
enum ModelPrs_GestureState : int
{
    ModelPrs_GS_Start  = 0,
    ModelPrs_GS_Update = 1,
    ModelPrs_GS_Finish = 2
};

}
}

#endif
