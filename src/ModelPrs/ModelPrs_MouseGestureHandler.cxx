/*
 * Gives the mouse gesture handler's destructor its single out-of-line definition.
 */
#include <movri/ModelPrs_MouseGestureHandler.hxx>

namespace movri {
namespace internal {

ModelPrs_MouseGestureHandler::~ModelPrs_MouseGestureHandler() = default;

}
}
