/*
 * Holds the defaults of the backend base class, including a CheckAttachable that raises no
 * objection to any node.
 */
#include <movri/ModelPrs_ManipulatorBackend.hxx>

namespace movri {
namespace internal {

ModelPrs_ManipulatorBackend::ModelPrs_ManipulatorBackend() = default;

ModelPrs_ManipulatorBackend::~ModelPrs_ManipulatorBackend() = default;

void ModelPrs_ManipulatorBackend::CheckAttachable (const ModelPrs_SceneNode&) const {}

}
}
