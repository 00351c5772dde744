/*
 * Defines the destructor of the interface that receives recognised gestures.
 */
#include <movri/ModelPrs_GestureDetectorListener.hxx>

namespace movri {
namespace internal {

ModelPrs_GestureDetectorListener::~ModelPrs_GestureDetectorListener() = default;

}
}
