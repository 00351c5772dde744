/*
 * Describes a symbol by type, position and size, kept in an implementation class derived from the
 * common component one. The handle passes that object to the base constructor, and the getters
 * find it again with a dynamic cast.
 */
#include <movri/core/ModelData_PMISymbolComponent.hxx>

#include <movri/core/ModelData_PMISymbolComponentImpl.hxx>

#include "ModelData_PMISizeCheck.hxx"

namespace movri {

ModelData_PMISymbolComponentImpl::ModelData_PMISymbolComponentImpl (int theSymbolType, const ModelData_Point2d& thePosition,
                                                                    float theSize)
    : ModelData_PMIGraphicalElementComponentImpl (ModelData_PMISymbolComponent::GetTypeId()),
      mySymbolType (theSymbolType), mySize (theSize)
{
    // Throws for zero, negative, infinite or NaN sizes; since this runs inside the
    // implementation's constructor, no component comes into being.
    ModelData_CheckPMISize ("ModelData_PMISymbolComponent: the size", theSize);
    // The position goes into a field inherited from the base implementation, which a derived
    // initializer list cannot name, hence the assignment here.
    myOrigin = thePosition;
}

ModelData_PMISymbolComponentImpl::~ModelData_PMISymbolComponentImpl() = default;

ModelData_PMISymbolComponent::ModelData_PMISymbolComponent (int theSymbolType, const ModelData_Point2d& thePosition, float theSize)
    : ModelData_PMIGraphicalElementComponent (new ModelData_PMISymbolComponentImpl (theSymbolType, thePosition, theSize))
{
}

ModelData_TypeId ModelData_PMISymbolComponent::GetTypeId()
{
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

const ModelData_PMISymbolComponentImpl* ModelData_PMISymbolComponent::SymbolImpl (const ModelData_PMIGraphicalElementComponent& theComponent)
{
    // Gives null both for a null component and for one whose implementation is not a symbol; the
    // getters turn either into a default value.
    return dynamic_cast<const ModelData_PMISymbolComponentImpl*> (theComponent.ComponentImpl());
}

int ModelData_PMISymbolComponent::Type() const
{
    const ModelData_PMISymbolComponentImpl* anImpl = SymbolImpl (*this);
    return anImpl ? anImpl->SymbolType() : None;
}

ModelData_Point2d ModelData_PMISymbolComponent::Position() const
{
    const ModelData_PMISymbolComponentImpl* anImpl = SymbolImpl (*this);
    return anImpl ? anImpl->Position() : ModelData_Point2d();
}

float ModelData_PMISymbolComponent::Size() const
{
    const ModelData_PMISymbolComponentImpl* anImpl = SymbolImpl (*this);
    // 0 signals that there is no symbol, as the constructor refuses that size.
    return anImpl ? anImpl->Size() : 0.f;
}

}
