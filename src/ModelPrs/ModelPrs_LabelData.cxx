/*
 * Starts a label as white 3D text on the plane of a default placement.
 */
#include <movri/ModelPrs_LabelData.hxx>

#include <movri/core/ModelData_Axis3Placement.hxx>

namespace movri {
namespace internal {

ModelPrs_LabelData::ModelPrs_LabelData()
    : color (1.f, 1.f, 1.f, 1.f),
      isText3d (true),
      plane (ModelData_Axis3Placement())
{
}

}
}
