#ifndef _ModelPrs_AxisType_HeaderFile
#define _ModelPrs_AxisType_HeaderFile

namespace movri {

//! Axis of a camera rotation, numbered as OCCT's V3d_TypeOfAxe.
enum ModelPrs_AxisType : int
{
    ModelPrs_AT_X = 0,
    ModelPrs_AT_Y = 1,
    ModelPrs_AT_Z = 2
};

}

#endif
