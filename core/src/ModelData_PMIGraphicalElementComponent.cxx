/*
 * Gives PMI components a common handle whose real kind is known from a type tag kept in the
 * implementation object. Subclasses pass their tag, or a ready implementation, to a constructor.
 * Accept later reads the tag back to choose the subclass and calls the matching Visit overload.
 */
#include <movri/core/ModelData_PMIGraphicalElementComponent.hxx>

#include <movri/core/ModelData_PMIGraphicalElementComponentImpl.hxx>
#include <movri/core/ModelData_PMIGraphicalElementComponentVisitor.hxx>
#include <movri/core/ModelData_PMIOutlinedComponent.hxx>
#include <movri/core/ModelData_PMITextComponent.hxx>
#include <movri/core/ModelData_PMITriangulatedComponent.hxx>

namespace movri {

ModelData_PMIGraphicalElementComponentImpl::~ModelData_PMIGraphicalElementComponentImpl() = default;

ModelData_PMIGraphicalElementComponent::ModelData_PMIGraphicalElementComponent (ModelData_TypeId theType)
    : Base_PublicObject (new ModelData_PMIGraphicalElementComponentImpl (theType))
{
}

ModelData_PMIGraphicalElementComponent::ModelData_PMIGraphicalElementComponent (ModelData_PMIGraphicalElementComponentImpl* theImpl)
    : Base_PublicObject (theImpl)
{
}

ModelData_PMIGraphicalElementComponentImpl* ModelData_PMIGraphicalElementComponent::ComponentImpl() const noexcept
{
    // The static downcast holds because both constructors store this implementation class or one
    // derived from it.
    return static_cast<ModelData_PMIGraphicalElementComponentImpl*> (Impl());
}

ModelData_TypeId ModelData_PMIGraphicalElementComponent::TypeId() const
{
    const ModelData_PMIGraphicalElementComponentImpl* anImpl = ComponentImpl();
    // 0 stands for a null component; the subclass tags are addresses of statics, so they differ
    // from 0.
    return anImpl ? anImpl->myType : 0;
}

void ModelData_PMIGraphicalElementComponent::Accept (ModelData_PMIGraphicalElementComponentVisitor& theVisitor) const
{
    const ModelData_TypeId aType = TypeId();
    if (aType == 0) {
        return;
    }
    // The tag match is what permits each downcast, so compare before casting. A tag that matches
    // no branch ends without a Visit call.
    if (aType == ModelData_PMITriangulatedComponent::GetTypeId()) {
        theVisitor.Visit (static_cast<const ModelData_PMITriangulatedComponent&> (*this));
    } else if (aType == ModelData_PMITextComponent::GetTypeId()) {
        theVisitor.Visit (static_cast<const ModelData_PMITextComponent&> (*this));
    } else if (aType == ModelData_PMIOutlinedComponent::GetTypeId()) {
        theVisitor.Visit (static_cast<const ModelData_PMIOutlinedComponent&> (*this));
    }
}

}
