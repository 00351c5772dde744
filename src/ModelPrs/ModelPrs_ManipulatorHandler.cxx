#include <movri/ModelPrs_ManipulatorHandler.hxx>

namespace movri {
namespace internal {

ModelPrs_ManipulatorHandler::ModelPrs_ManipulatorHandler() = default;

ModelPrs_ManipulatorHandler::~ModelPrs_ManipulatorHandler() = default;

}
}
