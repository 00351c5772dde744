/*
 * Keeps the children of a container in insertion order and keeps the tree free of cycles.
 * AddElement searches the newcomer's subtree for the container before storing it, and recursive
 * walks depend on that to end. An object counts as a container by a flag set at construction, not
 * by its type id.
 */
#include <movri/core/ModelData_BIMContainer.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_BIMBaseObjectImpl.hxx>

namespace movri {

namespace {

//! True when `theTarget` is `theObject` or lies inside it.
bool reaches (const ModelData_BIMBaseObjectImpl* theObject, const ModelData_BIMBaseObjectImpl* theTarget)
{
    // Implementations are compared, so two handles to the same object match.
    if (theObject == theTarget) {
        return true;
    }
    for (const ModelData_BIMBaseObject& anElement : theObject->myElements) {
        // AddElement drops null objects, so the child's implementation can be dereferenced in the
        // recursion.
        if (reaches (anElement.ObjectImpl(), theTarget)) {
            return true;
        }
    }
    return false;
}

}

ModelData_BIMContainer::ModelData_BIMContainer (ModelData_TypeId theType, const Base_UTF16String& theName)
    : ModelData_BIMBaseObject (new ModelData_BIMBaseObjectImpl (theType, false, theName))
{
}

bool ModelData_BIMContainer::CompareType (const ModelData_BIMBaseObject& theObject)
{
    const ModelData_BIMBaseObjectImpl* anImpl = theObject.ObjectImpl();
    // A null object is neither a container nor a geometry element.
    return anImpl && !anImpl->myIsGeometryElement;
}

ModelData_BIMContainer ModelData_BIMContainer::Cast (const ModelData_BIMBaseObject& theObject)
{
    return CompareType (theObject) ? static_cast<const ModelData_BIMContainer&> (theObject) : ModelData_BIMContainer();
}

void ModelData_BIMContainer::AddElement (const ModelData_BIMBaseObject& theObject)
{
    ModelData_BIMBaseObjectImpl* anImpl = CheckedImpl();
    if (theObject.IsNull()) {
        return;
    }
    // If a building holds a storey, adding the building to that storey finds the storey below the
    // building and throws. Adding a container to itself matches at the first step.
    if (reaches (theObject.ObjectImpl(), anImpl)) {
        throw Base_Exception ("ModelData_BIMContainer::AddElement: a container cannot hold itself");
    }
    anImpl->myElements.push_back (theObject);
}

std::size_t ModelData_BIMContainer::NumberOfElements() const
{
    const ModelData_BIMBaseObjectImpl* anImpl = ObjectImpl();
    return anImpl ? anImpl->myElements.size() : 0;
}

ModelData_BIMBaseObject ModelData_BIMContainer::Element (std::size_t theIndex) const
{
    // A null container counts zero elements, so it throws here before the dereference.
    if (theIndex >= NumberOfElements()) {
        throw Base_Exception ("ModelData_BIMContainer::Element: index out of range");
    }
    return ObjectImpl()->myElements[theIndex];
}

}
