#ifndef _ModelPrs_AISManipulatorMode_HeaderFile
#define _ModelPrs_AISManipulatorMode_HeaderFile

namespace movri {

//! Part of the stand-alone gizmo: none, the translation arrows or the rotation
//! rings. The values are also bits: an int holding 3 enables both kinds of
//! part (ModelPrs_AISManipulator::Attach). Each value is also the selection
//! mode that picks the parts of its kind.
enum ModelPrs_AISManipulatorMode : int
{
    ModelPrs_AMM_None        = 0,
    ModelPrs_AMM_Translation = 1,
    ModelPrs_AMM_Rotation    = 2
};

}

#endif
