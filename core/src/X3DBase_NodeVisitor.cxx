/*
 * Defines the defaulted visitor destructor out of line in this source.
 */
#include <movri/core/X3DBase_NodeVisitor.hxx>

namespace movri {

X3DBase_NodeVisitor::~X3DBase_NodeVisitor() = default;

}
