/*
 * Anchors the abstract cube element's virtual destructor in one translation unit.
 */
#include "ModelPrs_OCCViewCubeElement.hxx"

namespace movri {
namespace internal {

ModelPrs_OCCViewCubeElement::~ModelPrs_OCCViewCubeElement() = default;

}
}
