/*
 * Gives the scene node attribute class its default destructor, defined out of line.
 */
#include <movri/ModelPrs_SceneNodeAttribute.hxx>

namespace movri {
namespace internal {

ModelPrs_SceneNodeAttribute::~ModelPrs_SceneNodeAttribute() = default;

}
}
