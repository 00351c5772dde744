/*
 * Keeps a named, ordered list of root elements and passes a visitor to each of them. The state
 * sits in ModelData_ModelImpl, which a null model lacks: reading then gives an empty name or list,
 * while SetName and AddRoot throw through checkedImpl.
 */
#include <movri/core/ModelData_Model.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_SceneGraphElement.hxx>

#include <vector>

namespace movri {

namespace {

class ModelData_ModelImpl : public Base_HandledObject
{
public:
    explicit ModelData_ModelImpl (const Base_UTF16String& theName) : myName (theName) {}

    Base_UTF16String                          myName;
    std::vector<ModelData_SceneGraphElement>  myRoots;
};

ModelData_ModelImpl* checkedImpl (const ModelData_Model& theModel)
{
    ModelData_ModelImpl* anImpl = theModel.Impl<ModelData_ModelImpl>();
    if (!anImpl) {
        throw Base_Exception ("ModelData_Model: the model is null");
    }
    return anImpl;
}

}

ModelData_Model::ElementVisitor::~ElementVisitor() = default;

// The tag asks for a real, empty model with an empty name, as opposed to a null one.
ModelData_Model::ModelData_Model (initialized) : Base_PublicObject (new ModelData_ModelImpl (Base_UTF16String())) {}

ModelData_Model::ModelData_Model (const Base_UTF16String& theName) : Base_PublicObject (new ModelData_ModelImpl (theName)) {}

Base_UTF16String ModelData_Model::Name() const
{
    const ModelData_ModelImpl* anImpl = Impl<ModelData_ModelImpl>();
    return anImpl ? anImpl->myName : Base_UTF16String();
}

void ModelData_Model::SetName (const Base_UTF16String& theName)
{
    checkedImpl (*this)->myName = theName;
}

// The model is checked first, so a null model throws even when the element is null too. Null
// elements are skipped without an error, and an element added twice is listed twice.
void ModelData_Model::AddRoot (const ModelData_SceneGraphElement& theElement)
{
    ModelData_ModelImpl* anImpl = checkedImpl (*this);
    if (!theElement.IsNull()) {
        anImpl->myRoots.push_back (theElement);
    }
}

std::size_t ModelData_Model::NumberOfRoots() const
{
    const ModelData_ModelImpl* anImpl = Impl<ModelData_ModelImpl>();
    return anImpl ? anImpl->myRoots.size() : 0;
}

// The range test also covers a null model, which has 0 roots, so the implementation can be used
// below without a test of its own.
ModelData_SceneGraphElement ModelData_Model::Root (std::size_t theIndex) const
{
    if (theIndex >= NumberOfRoots()) {
        throw Base_Exception ("ModelData_Model::Root: index out of range");
    }
    return Impl<ModelData_ModelImpl>()->myRoots[theIndex];
}

// Returns a copy of the list; adding to it does not change the model.
std::vector<ModelData_SceneGraphElement> ModelData_Model::Roots() const
{
    const ModelData_ModelImpl* anImpl = Impl<ModelData_ModelImpl>();
    return anImpl ? anImpl->myRoots : std::vector<ModelData_SceneGraphElement>();
}

// Drops the roots but keeps the name. A null model is accepted here, unlike in the setters.
void ModelData_Model::Clear()
{
    if (ModelData_ModelImpl* anImpl = Impl<ModelData_ModelImpl>()) {
        anImpl->myRoots.clear();
    }
}

bool ModelData_Model::IsEmpty() const
{
    return NumberOfRoots() == 0;
}

// Visits roots in the order they were added. Roots that the visitor adds or removes take effect in
// the next call only.
void ModelData_Model::Accept (ElementVisitor& theVisitor) const
{
    const ModelData_ModelImpl* anImpl = Impl<ModelData_ModelImpl>();
    if (!anImpl) {
        return;
    }
    // A copy, so that a visitor that edits the root list does not invalidate the walk.
    const std::vector<ModelData_SceneGraphElement> aRoots = anImpl->myRoots;
    for (const ModelData_SceneGraphElement& aRoot : aRoots) {
        aRoot.Accept (theVisitor);
    }
}

}
