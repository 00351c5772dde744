/*
 * Holds the out-of-line definition of the visitor's virtual destructor.
 */
#include <movri/ModelPrs_ExtendedSceneNodeVisitor.hxx>

namespace movri {
namespace internal {

ModelPrs_ExtendedSceneNodeVisitor::~ModelPrs_ExtendedSceneNodeVisitor() = default;

}
}
