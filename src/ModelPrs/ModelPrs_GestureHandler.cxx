/*
 * Defines the destructor of the interface that input events are offered to.
 */
#include <movri/ModelPrs_GestureHandler.hxx>

namespace movri {
namespace internal {

ModelPrs_GestureHandler::~ModelPrs_GestureHandler() = default;

}
}
