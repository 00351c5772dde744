/*
 * Defines the callback's destructor out of line, with default behaviour.
 */
#include <movri/ModelPrs_RepresentationComputedCallback.hxx>

namespace movri {
namespace internal {

ModelPrs_RepresentationComputedCallback::~ModelPrs_RepresentationComputedCallback() = default;

}
}
