#ifndef _ModelPrs_VisibilityMode_HeaderFile
#define _ModelPrs_VisibilityMode_HeaderFile

namespace movri {

//! Visibility of a node. The most hidden mode set along a node's path wins.
//! ModelPrs_VM_Undefined means "not set" (inherit).
enum ModelPrs_VisibilityMode : int
{
    ModelPrs_VM_Visible   = 0,
    ModelPrs_VM_Ghost     = 1,  //!< hidden but drawn as a ghost; counted in the full scene box
    ModelPrs_VM_Hidden    = 2,  //!< erased; counted in no box
    ModelPrs_VM_Undefined = 100
};

}

#endif
