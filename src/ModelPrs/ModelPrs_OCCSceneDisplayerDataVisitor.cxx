/*
 * Defines the defaulted destructor of the displayer data visitor out of line.
 */
#include <movri/ModelPrs_OCCSceneDisplayerDataVisitor.hxx>

namespace movri {
namespace internal {

ModelPrs_OCCSceneDisplayerDataVisitor::~ModelPrs_OCCSceneDisplayerDataVisitor() = default;

}
}
