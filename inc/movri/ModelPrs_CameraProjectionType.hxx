#ifndef _ModelPrs_CameraProjectionType_HeaderFile
#define _ModelPrs_CameraProjectionType_HeaderFile

namespace movri {

//! Camera projection of a view port; orthographic by default.
enum ModelPrs_CameraProjectionType : int
{
    ModelPrs_CPT_Orthographic = 0,
    ModelPrs_CPT_Perspective  = 1
};

}

#endif
