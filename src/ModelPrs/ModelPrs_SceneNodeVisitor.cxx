/*
 * Defines the visitor's destructor out of line, so one translation unit holds it.
 */
#include <movri/ModelPrs_SceneNodeVisitor.hxx>

namespace movri {

ModelPrs_SceneNodeVisitor::~ModelPrs_SceneNodeVisitor() = default;

}
