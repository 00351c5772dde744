/*
 * Gives the scene node changes observer its default destructor, defined out of line.
 */
#include <movri/ModelPrs_SceneNodeChangesObserver.hxx>

namespace movri {
namespace internal {

ModelPrs_SceneNodeChangesObserver::~ModelPrs_SceneNodeChangesObserver() = default;

}
}
