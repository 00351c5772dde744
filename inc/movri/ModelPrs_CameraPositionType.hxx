#ifndef _ModelPrs_CameraPositionType_HeaderFile
#define _ModelPrs_CameraPositionType_HeaderFile

namespace movri {

//! Standard view orientations, numbered as OCCT's V3d_TypeOfOrientation
//! (the view cube's 26 element ids use the same numbers).
enum ModelPrs_CameraPositionType : int
{
    ModelPrs_CMT_Right   = 0,
    ModelPrs_CMT_Back    = 1,
    ModelPrs_CMT_Top     = 2,
    ModelPrs_CMT_Left    = 3,
    ModelPrs_CMT_Front   = 4,
    ModelPrs_CMT_Bottom  = 5,
    ModelPrs_CMT_Default = 19 //!< the isometric view (x, -y, z)
};

}

#endif
