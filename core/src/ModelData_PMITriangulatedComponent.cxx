/*
 * Carries an indexed triangle set in the common component implementation, under a tag that lets
 * the base class's Accept recognize it.
 */
#include <movri/core/ModelData_PMITriangulatedComponent.hxx>

#include <movri/core/ModelData_PMIGraphicalElementComponentImpl.hxx>

namespace movri {

ModelData_PMITriangulatedComponent::ModelData_PMITriangulatedComponent (const ModelData_IndexedTriangleSet& theTriangles)
    : ModelData_PMIGraphicalElementComponent (GetTypeId())
{
    ComponentImpl()->myTriangles = theTriangles;
}

ModelData_TypeId ModelData_PMITriangulatedComponent::GetTypeId()
{
    // Must stay static: the tag is this variable's address, which has to be the same on each call.
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_IndexedTriangleSet ModelData_PMITriangulatedComponent::TriangleSet() const
{
    const ModelData_PMIGraphicalElementComponentImpl* anImpl = ComponentImpl();
    // A null component yields a default-constructed set.
    return anImpl ? anImpl->myTriangles : ModelData_IndexedTriangleSet();
}

}
