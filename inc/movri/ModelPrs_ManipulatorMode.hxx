#ifndef _ModelPrs_ManipulatorMode_HeaderFile
#define _ModelPrs_ManipulatorMode_HeaderFile

namespace movri {

//! The part of a transform gizmo: none, an arrow (translation) or a ring
//! (rotation). A manipulator also reports the parts it offers as a bit set of
//! these values (a new one offers both and reports 3).
enum ModelPrs_ManipulatorMode
{
    ModelPrs_MM_None        = 0,
    ModelPrs_MM_Translation = 1,
    ModelPrs_MM_Rotation    = 2
};

}

#endif
