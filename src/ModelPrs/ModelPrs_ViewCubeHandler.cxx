#include <movri/ModelPrs_ViewCubeHandler.hxx>

namespace movri {
namespace internal {

ModelPrs_ViewCubeHandler::ModelPrs_ViewCubeHandler() = default;

ModelPrs_ViewCubeHandler::~ModelPrs_ViewCubeHandler() = default;

}
}
