/*
 * Defines the defaulted destructor of ModelData_TextureSetImpl outside its class.
 */
#include <movri/core/ModelData_TextureSetImpl.hxx>

namespace movri {

ModelData_TextureSetImpl::~ModelData_TextureSetImpl() = default;

}
