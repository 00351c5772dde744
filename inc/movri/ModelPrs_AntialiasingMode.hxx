#ifndef _ModelPrs_AntialiasingMode_HeaderFile
#define _ModelPrs_AntialiasingMode_HeaderFile

namespace movri {

//! Multisample antialiasing of a view port: 0, 2, 4 or 8 samples; off by default.
enum ModelPrs_AntialiasingMode : int
{
    ModelPrs_AM_None  = 0,
    ModelPrs_AM_MSAA2 = 1,
    ModelPrs_AM_MSAA4 = 2,
    ModelPrs_AM_MSAA8 = 3
};

}

#endif
