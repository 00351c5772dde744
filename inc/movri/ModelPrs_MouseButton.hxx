/*
 * Lets one value carry several held buttons at once.
 */
#ifndef _ModelPrs_MouseButton_HeaderFile
#define _ModelPrs_MouseButton_HeaderFile

namespace movri {
namespace internal {

//! Mouse buttons, a bit mask.
enum ModelPrs_MouseButton : int
{
    ModelPrs_MB_NoButton     = 0,
    ModelPrs_MB_LeftButton   = 1,
    ModelPrs_MB_RightButton  = 2,
    // Not 3, which already means left and right together (1 | 2).
    ModelPrs_MB_MiddleButton = 4
};

}
}

#endif
