#ifndef _ModelPrs_SceneNodeState_HeaderFile
#define _ModelPrs_SceneNodeState_HeaderFile

namespace movri {
namespace internal {

//! Change bits of a scene node, accumulated between updates.
enum ModelPrs_SceneNodeState : int
{
    ModelPrs_SNS_None                   = 0,
    ModelPrs_SNS_AppearanceChanged      = 0x1,
    ModelPrs_SNS_BoundingBoxDirty       = 0x2,
    ModelPrs_SNS_DisplayModeChanged     = 0x4,
    ModelPrs_SNS_FlushDataChanged       = 0x8,
    ModelPrs_SNS_GeometryChanged        = 0x10,
    ModelPrs_SNS_SelectionModeChanged   = 0x20,
    ModelPrs_SNS_TransformationChanged  = 0x40,
    ModelPrs_SNS_VisibilityModeChanged  = 0x80,
    ModelPrs_SNS_Added                  = 0x100, //!< new child since the last update
    ModelPrs_SNS_Removed                = 0x200, //!< waits in its former parent's removed list
    ModelPrs_SNS_ReAdded                = 0x400, //!< added again after a not yet applied removal
    ModelPrs_SNS_ChildrenChanged        = 0x800,

    //! Every attribute bit except the flush-data bit (what Invalidate adds).
    ModelPrs_SNS_AllAttributes          = 0xF7,
    //! The structural bits.
    ModelPrs_SNS_Structure              = 0xF00
};

}
}

#endif
