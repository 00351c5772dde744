#ifndef _ModelPrs_MouseMode_HeaderFile
#define _ModelPrs_MouseMode_HeaderFile

namespace movri {

//! What a drag with the control mouse button does in a view port.
enum ModelPrs_MouseMode : int
{
    ModelPrs_MOM_Rotation   = 0, //!< rotates the camera (the default)
    ModelPrs_MOM_RubberBand = 1, //!< draws a rectangle and zooms to it at release
    ModelPrs_MOM_Pan        = 2  //!< pans the camera
};

}

#endif
