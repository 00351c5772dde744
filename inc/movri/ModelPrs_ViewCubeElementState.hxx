#ifndef _ModelPrs_ViewCubeElementState_HeaderFile
#define _ModelPrs_ViewCubeElementState_HeaderFile

namespace movri {
namespace internal {

//! The highlight state of a view-cube element; it chooses the element's colour.
enum ModelPrs_ViewCubeElementState : int
{
    ModelPrs_VCS_Normal  = 0,
    ModelPrs_VCS_Hovered = 1,
    ModelPrs_VCS_Pressed = 2,
    ModelPrs_VCS_Hidden  = 3 //!< the trihedron draws nothing in this state
};

}
}

#endif
