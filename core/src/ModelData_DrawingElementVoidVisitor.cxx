/*
 * Defines the defaulted destructor of ModelData_DrawingElementVoidVisitor outside its class.
 */
#include <movri/core/ModelData_DrawingElementVoidVisitor.hxx>

namespace movri {

ModelData_DrawingElementVoidVisitor::~ModelData_DrawingElementVoidVisitor() = default;

}
