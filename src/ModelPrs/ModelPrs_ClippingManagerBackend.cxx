/*
 * Defines the backend's destructor out of line, with default behaviour.
 */
#include <movri/ModelPrs_ClippingManagerBackend.hxx>

namespace movri {
namespace internal {

ModelPrs_ClippingManagerBackend::~ModelPrs_ClippingManagerBackend() = default;

}
}
