#ifndef _ModelPrs_RenderingType_HeaderFile
#define _ModelPrs_RenderingType_HeaderFile

namespace movri {
namespace internal {

//! Kind of window a renderer makes for itself.
enum ModelPrs_RenderingType : int
{
    ModelPrs_RT_Window  = 0, //!< an on-screen top-level window
    ModelPrs_RT_Virtual = 1  //!< an unmapped virtual window for off-screen rendering
};

}
}

#endif
