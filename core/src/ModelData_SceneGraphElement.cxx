/*
 * Implements the null-tolerant handle to a scene graph node, and two traversals over parts,
 * instances and assemblies. Getters on a null element return a default value, while setters go
 * through CheckedImpl and throw. Accept runs a recursive walk that drives a visitor and reports
 * cycles; Reaches runs an iterative search that only answers whether one element can be found
 * below another. Both dispatch on TypeId before casting and identify a node by its implementation
 * pointer, so two handles to one implementation count as the same node.
 */
#include <movri/core/ModelData_SceneGraphElement.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Assembly.hxx>
#include <movri/core/ModelData_Instance.hxx>
#include <movri/core/ModelData_Part.hxx>
#include <movri/core/ModelData_SceneGraphElementImpl.hxx>

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace movri {

ModelData_SceneGraphElementImpl::~ModelData_SceneGraphElementImpl() = default;

namespace {

//! Depth-first walk; `thePath` holds the assemblies and instances being
//! entered so that a cycle is reported instead of recursing without end.
void walkElement (const ModelData_SceneGraphElement& theElement,
                  ModelData_Model::ElementVisitor&   theVisitor,
                  std::vector<const void*>&          thePath)
{
    // An instance without a reference leads here, so a null element ends the branch without a
    // visitor call.
    if (theElement.IsNull()) {
        return;
    }
    const ModelData_TypeId aType = theElement.TypeId();
    // Parts return before the cycle check because they have no children, so they never enter
    // thePath.
    if (aType == ModelData_Part::GetTypeId()) {
        theVisitor.Visit (static_cast<const ModelData_Part&> (theElement));
        return;
    }

    const void* anImpl = theElement.Impl();
    if (std::find (thePath.begin(), thePath.end(), anImpl) != thePath.end()) {
        throw Base_Exception ("ModelData_Model: the scene graph contains a cycle");
    }
    if (aType == ModelData_Instance::GetTypeId()) {
        const ModelData_Instance& anInstance = static_cast<const ModelData_Instance&> (theElement);
        // A false result skips both the children and the matching VisitLeave, so enter and leave
        // calls stay paired unless an exception ends the walk.
        if (theVisitor.VisitEnter (anInstance)) {
            thePath.push_back (anImpl);
            walkElement (anInstance.Reference(), theVisitor, thePath);
            thePath.pop_back();
            theVisitor.VisitLeave (anInstance);
        }
    } else if (aType == ModelData_Assembly::GetTypeId()) {
        const ModelData_Assembly& anAssembly = static_cast<const ModelData_Assembly&> (theElement);
        if (theVisitor.VisitEnter (anAssembly)) {
            thePath.push_back (anImpl);
            const std::size_t aNb = anAssembly.NumberOfInstances();
            for (std::size_t i = 0; i < aNb; ++i) {
                walkElement (anAssembly.Instance (i), theVisitor, thePath);
            }
            // The pop must match the push above; a leftover entry would make a later use of this
            // assembly in a sibling branch look like a cycle.
            thePath.pop_back();
            theVisitor.VisitLeave (anAssembly);
        }
    }
}

}

ModelData_SceneGraphElement::ModelData_SceneGraphElement (ModelData_SceneGraphElementImpl* theImpl) noexcept
    : Base_PublicObject (theImpl)
{
}

// The cast is unchecked and relies on the stored implementation being a scene graph element; a
// null pointer stays null.
ModelData_SceneGraphElementImpl* ModelData_SceneGraphElement::ElementImpl() const noexcept
{
    return static_cast<ModelData_SceneGraphElementImpl*> (Impl());
}

ModelData_SceneGraphElementImpl* ModelData_SceneGraphElement::CheckedImpl() const
{
    ModelData_SceneGraphElementImpl* anImpl = ElementImpl();
    if (!anImpl) {
        throw Base_Exception ("ModelData_SceneGraphElement: the element is null");
    }
    return anImpl;
}

// Depth-first search with an explicit stack, so deep graphs do not consume call stack. An element
// reaches itself, and a null on either side gives false.
bool ModelData_SceneGraphElement::Reaches (const ModelData_SceneGraphElement& theFrom,
                                           const ModelData_SceneGraphElement& theTarget)
{
    if (theFrom.IsNull() || theTarget.IsNull()) {
        return false;
    }
    const ModelData_TypeId aFromType = theFrom.TypeId();
    if (aFromType != ModelData_Instance::GetTypeId() && aFromType != ModelData_Assembly::GetTypeId()) {
        // A part holds no other element: the common case of a reader adding its parts.
        return theFrom.Impl() == theTarget.Impl();
    }
    // Holds the expanded implementations, which makes shared nodes cost one expansion and lets the
    // search end even if the graph already has a cycle.
    std::unordered_set<const void*>          aSeen;
    std::vector<ModelData_SceneGraphElement> aStack (1, theFrom);
    while (!aStack.empty()) {
        // Taken by value because pop_back destroys the stack entry that a reference would point
        // to.
        const ModelData_SceneGraphElement anElement = aStack.back();
        aStack.pop_back();
        // Duplicates are filtered here and not when pushed: two instances of one part push it
        // twice, and the second copy is dropped when popped.
        if (anElement.IsNull() || !aSeen.insert (anElement.Impl()).second) {
            continue;
        }
        if (anElement.Impl() == theTarget.Impl()) {
            return true;
        }
        const ModelData_TypeId aType = anElement.TypeId();
        if (aType == ModelData_Instance::GetTypeId()) {
            aStack.push_back (static_cast<const ModelData_Instance&> (anElement).Reference());
        } else if (aType == ModelData_Assembly::GetTypeId()) {
            const ModelData_Assembly& anAssembly = static_cast<const ModelData_Assembly&> (anElement);
            for (std::size_t i = 0, aNb = anAssembly.NumberOfInstances(); i < aNb; ++i) {
                aStack.push_back (anAssembly.Instance (i));
            }
        }
    }
    return false;
}

// Returns 0 for a null element, which callers can compare without checking for null first.
ModelData_TypeId ModelData_SceneGraphElement::TypeId() const
{
    const ModelData_SceneGraphElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->TypeId() : 0;
}

Base_UTF16String ModelData_SceneGraphElement::Name() const
{
    const ModelData_SceneGraphElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->Name() : Base_UTF16String();
}

// Throws on a null element; no implementation is created on demand, since the concrete kind would
// be unknown.
void ModelData_SceneGraphElement::SetName (const Base_UTF16String& theName)
{
    CheckedImpl()->SetName (theName);
}

ModelData_Appearance ModelData_SceneGraphElement::Appearance() const
{
    const ModelData_SceneGraphElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->Appearance() : ModelData_Appearance();
}

void ModelData_SceneGraphElement::SetAppearance (const ModelData_Appearance& theAppearance)
{
    CheckedImpl()->SetAppearance (theAppearance);
}

ModelData_ConfigurationManager ModelData_SceneGraphElement::Configurations() const
{
    const ModelData_SceneGraphElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->Configurations() : ModelData_ConfigurationManager();
}

void ModelData_SceneGraphElement::SetConfigurations (const ModelData_ConfigurationManager& theManager)
{
    CheckedImpl()->SetConfigurations (theManager);
}

void ModelData_SceneGraphElement::Accept (ModelData_Model::ElementVisitor& theVisitor) const
{
    // A fresh path for this walk, so an exception thrown from a visitor or by the cycle check
    // leaves no stale entries for the next call.
    std::vector<const void*> aPath;
    walkElement (*this, theVisitor, aPath);
}

}
