/*
 * Keeps an outline shape in the implementation object that the base constructor creates and tags,
 * and hands it back on request.
 */
#include <movri/core/ModelData_PMIOutlinedComponent.hxx>

#include <movri/core/ModelData_PMIGraphicalElementComponentImpl.hxx>

namespace movri {

ModelData_PMIOutlinedComponent::ModelData_PMIOutlinedComponent (const ModelData_Shape& theOutline)
    : ModelData_PMIGraphicalElementComponent (GetTypeId())
{
    ComponentImpl()->myOutline = theOutline;
}

ModelData_TypeId ModelData_PMIOutlinedComponent::GetTypeId()
{
    // The address is the tag, not the value, so it holds only within one run.
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_Shape ModelData_PMIOutlinedComponent::Outline() const
{
    const ModelData_PMIGraphicalElementComponentImpl* anImpl = ComponentImpl();
    return anImpl ? anImpl->myOutline : ModelData_Shape();
}

}
