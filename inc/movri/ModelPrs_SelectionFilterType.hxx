#ifndef _ModelPrs_SelectionFilterType_HeaderFile
#define _ModelPrs_SelectionFilterType_HeaderFile

namespace movri {

//! Bit flags of pick filters; each set bit adds one filter.
enum ModelPrs_SelectionFilterType : int
{
    ModelPrs_SFT_None             = 0,
    ModelPrs_SFT_CircleEdgeFilter = 1, //!< circular edges only
    ModelPrs_SFT_PlanarFaceFilter = 2, //!< planar faces only
    ModelPrs_SFT_RevolFaceFilter  = 4  //!< faces of revolution only
};

}

#endif
