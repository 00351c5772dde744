/*
 * Defines the visitor's destructor out of line, so one translation unit holds it.
 */
#include <movri/ModelPrs_SelectionVisitor.hxx>

namespace movri {

ModelPrs_SelectionVisitor::~ModelPrs_SelectionVisitor() = default;

}
