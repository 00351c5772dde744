/*
 * Defines the defaulted destructor out of line, in this translation unit.
 */
#include <movri/core/ModelData_GeometryImpl.hxx>

namespace movri {

ModelData_GeometryImpl::~ModelData_GeometryImpl() = default;

}
