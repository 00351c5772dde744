/*
 * Reports the type id of point sets, taken from the public handle class so that both agree.
 */
#include <movri/core/ModelData_PolyPointSetImpl.hxx>

#include <movri/core/ModelData_PolyPointSet.hxx>

namespace movri {

ModelData_PolyPointSetImpl::~ModelData_PolyPointSetImpl() = default;

int ModelData_PolyPointSetImpl::TypeId() const noexcept
{
    return ModelData_PolyPointSet::GetTypeId();
}

}
