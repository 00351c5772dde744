/*
 * Defines the defaulted destructor of ModelData_ShapeImpl outside its class.
 */
#include <movri/core/ModelData_ShapeImpl.hxx>

namespace movri {

ModelData_ShapeImpl::~ModelData_ShapeImpl() = default;

}
