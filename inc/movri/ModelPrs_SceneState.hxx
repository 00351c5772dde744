#ifndef _ModelPrs_SceneState_HeaderFile
#define _ModelPrs_SceneState_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <movri/core/ModelData_Box.hxx>

#include <cstdint>

namespace movri {
namespace internal {

//! What a scene backend publishes to its renderers: change flags and the box of
//! everything shown. Read and written under the scene backend's mutex.
struct ModelPrs_SceneState
{
    //! Bit set since the renderers last drew the scene.
    static constexpr std::uint32_t SceneChanged     = 0x1;
    //! Bit set when a redraw was requested.
    static constexpr std::uint32_t RedrawRequested  = 0x2;

    std::uint32_t Flags = 0;
    ModelData_Box Box;  //!< empty (from -DBL_MAX to DBL_MAX) until the first box event
};

}
}

#endif
