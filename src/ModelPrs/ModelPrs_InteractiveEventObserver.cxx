/*
 * Gives the observer base class its out-of-line destructor.
 */
#include <movri/ModelPrs_InteractiveEventObserver.hxx>

namespace movri {
namespace internal {

ModelPrs_InteractiveEventObserver::~ModelPrs_InteractiveEventObserver() = default;

}
}
