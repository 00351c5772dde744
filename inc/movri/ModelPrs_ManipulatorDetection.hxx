#ifndef _ModelPrs_ManipulatorDetection_HeaderFile
#define _ModelPrs_ManipulatorDetection_HeaderFile

#include <movri/ModelPrs_ManipulatorMode.hxx>

#include <movri/core/ModelData_Axis1Placement.hxx>

namespace movri {
namespace internal {

//! The gizmo part under the pointer: its mode (ModelPrs_MM_None for none) and
//! its location and main direction.
struct ModelPrs_ManipulatorDetection
{
    ModelPrs_ManipulatorMode mode = ModelPrs_MM_None;
    ModelData_Axis1Placement axis;
};

}
}

#endif
