/*
 * Defines the destructor of the visitor base class out of line.
 */
#include <movri/core/ModelData_RepresentationVisitor.hxx>

namespace movri {

ModelData_RepresentationVisitor::~ModelData_RepresentationVisitor() = default;

}
