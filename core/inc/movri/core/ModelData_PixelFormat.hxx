#ifndef _ModelData_PixelFormat_HeaderFile
#define _ModelData_PixelFormat_HeaderFile

namespace movri {

//! Pixel layout of a ModelData_PixMap.
enum ModelData_PixelFormat : int
{
    ModelData_PF_Undefined = 0,
    ModelData_PF_RGB       = 1, //!< 3 bytes per pixel
    ModelData_PF_RGBA      = 2, //!< 4 bytes per pixel
    ModelData_PF_Alpha     = 3, //!< 1 byte per pixel
    ModelData_PF_Gray      = 4  //!< 1 byte per pixel
};

}

#endif
