/*
 * Defines the view cube's destructor out of line, so one translation unit holds it.
 */
#include <movri/ModelPrs_ViewCube.hxx>

namespace movri {
namespace internal {

ModelPrs_ViewCube::~ModelPrs_ViewCube() = default;

}
}
