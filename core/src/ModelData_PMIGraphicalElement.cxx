/*
 * Groups the components of one annotation drawing with the plane they belong to. Components can be
 * read by index, through ComponentIterator, or by sending a visitor to each; all follow the order
 * of AddComponent. A null element reads as having no components, but AddComponent and SetPlane
 * throw on it.
 */
#include <movri/core/ModelData_PMIGraphicalElement.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_HandledObject.hxx>
#include <movri/core/ModelData_PMIGraphicalElementComponent.hxx>
#include <movri/core/ModelData_PMIPlane.hxx>

#include <vector>

namespace movri {

namespace {

class ModelData_PMIGraphicalElementImpl : public Base_HandledObject
{
public:
    // Holds no null entries, as AddComponent filters them out.
    std::vector<ModelData_PMIGraphicalElementComponent> myComponents;
    ModelData_PMIPlane                                  myPlane;
};

}

// Works on the element's implementation directly, starting at the first component; a null element
// gives an iterator that is finished at once.
ModelData_PMIGraphicalElement::ComponentIterator::ComponentIterator (const ModelData_PMIGraphicalElement& theElement)
    : myElement (theElement.Impl()), myIndex (0)
{
}

bool ModelData_PMIGraphicalElement::ComponentIterator::HasNext() const
{
    const auto* anImpl = static_cast<const ModelData_PMIGraphicalElementImpl*> (myElement.Get());
    // The size is read anew on each call, so components appended to this implementation during the
    // iteration are reached too.
    return anImpl && myIndex < anImpl->myComponents.size();
}

ModelData_PMIGraphicalElementComponent ModelData_PMIGraphicalElement::ComponentIterator::Next()
{
    if (!HasNext()) {
        throw Base_Exception ("ModelData_PMIGraphicalElement::ComponentIterator: no more components");
    }
    // Returns the current component by value and then steps on; HasNext above has already ruled
    // out a null implementation.
    return static_cast<const ModelData_PMIGraphicalElementImpl*> (myElement.Get())->myComponents[myIndex++];
}

ModelData_PMIGraphicalElement::ModelData_PMIGraphicalElement (initialized)
    : Base_PublicObject (new ModelData_PMIGraphicalElementImpl())
{
}

// A null component is ignored, but only after the element itself has been checked.
void ModelData_PMIGraphicalElement::AddComponent (const ModelData_PMIGraphicalElementComponent& theComponent)
{
    ModelData_PMIGraphicalElementImpl* anImpl = Impl<ModelData_PMIGraphicalElementImpl>();
    if (!anImpl) {
        throw Base_Exception ("ModelData_PMIGraphicalElement: the element is null");
    }
    if (!theComponent.IsNull()) {
        anImpl->myComponents.push_back (theComponent);
    }
}

std::size_t ModelData_PMIGraphicalElement::NumberOfComponents() const
{
    const ModelData_PMIGraphicalElementImpl* anImpl = Impl<ModelData_PMIGraphicalElementImpl>();
    return anImpl ? anImpl->myComponents.size() : 0;
}

ModelData_PMIGraphicalElementComponent ModelData_PMIGraphicalElement::Component (std::size_t theIndex) const
{
    // A null element counts 0 components, so this test also protects the access below.
    if (theIndex >= NumberOfComponents()) {
        throw Base_Exception ("ModelData_PMIGraphicalElement::Component: index out of range");
    }
    return Impl<ModelData_PMIGraphicalElementImpl>()->myComponents[theIndex];
}

ModelData_PMIPlane ModelData_PMIGraphicalElement::Plane() const
{
    const ModelData_PMIGraphicalElementImpl* anImpl = Impl<ModelData_PMIGraphicalElementImpl>();
    return anImpl ? anImpl->myPlane : ModelData_PMIPlane();
}

void ModelData_PMIGraphicalElement::SetPlane (const ModelData_PMIPlane& thePlane)
{
    ModelData_PMIGraphicalElementImpl* anImpl = Impl<ModelData_PMIGraphicalElementImpl>();
    if (!anImpl) {
        throw Base_Exception ("ModelData_PMIGraphicalElement: the element is null");
    }
    anImpl->myPlane = thePlane;
}

void ModelData_PMIGraphicalElement::Accept (ModelData_PMIGraphicalElementComponentVisitor& theVisitor) const
{
    const ModelData_PMIGraphicalElementImpl* anImpl = Impl<ModelData_PMIGraphicalElementImpl>();
    if (!anImpl) {
        return;
    }
    // Walks over a copy, because a visitor that adds components could make the vector reallocate
    // under the loop. Unlike with the iterator, such additions are not visited in this call.
    const std::vector<ModelData_PMIGraphicalElementComponent> aComponents = anImpl->myComponents;
    for (const ModelData_PMIGraphicalElementComponent& aComponent : aComponents) {
        aComponent.Accept (theVisitor);
    }
}

}
