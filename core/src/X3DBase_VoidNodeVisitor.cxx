/*
 * Defines the defaulted void visitor destructor out of line in this source.
 */
#include <movri/core/X3DBase_VoidNodeVisitor.hxx>

namespace movri {

X3DBase_VoidNodeVisitor::~X3DBase_VoidNodeVisitor() = default;

}
