/*
 * Defines the defaulted destructor of ModelData_TextureVisitor outside its class.
 */
#include <movri/core/ModelData_TextureVisitor.hxx>

namespace movri {

ModelData_TextureVisitor::~ModelData_TextureVisitor() = default;

}
