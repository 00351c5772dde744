/*
 * Keeps a list of scene graph elements with their names and walks through it in the order of
 * adding. The iterator works on the manager's own list, not on a copy. Call HasNext(), then Next()
 * for the element, and then Name() for the name that belongs to it.
 */
#include <movri/core/ModelData_ConfigurationManager.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/Base_UTF16String.hxx>
#include <movri/core/ModelData_SceneGraphElement.hxx>

#include <utility>
#include <vector>

namespace movri {

namespace {

class ModelData_ConfigurationManagerImpl : public Base_HandledObject
{
public:
    // Pairs are kept as added; the same element or name may occur more than once.
    std::vector<std::pair<ModelData_SceneGraphElement, Base_UTF16String>> myConfigurations;
};

}

ModelData_ConfigurationManager::ModelData_ConfigurationManager (initialized)
    : Base_PublicObject (new ModelData_ConfigurationManagerImpl())
{
}

void ModelData_ConfigurationManager::AddConfiguration (const ModelData_SceneGraphElement& theElement,
                                                       const Base_UTF16String&           theName)
{
    ModelData_ConfigurationManagerImpl* anImpl = Impl<ModelData_ConfigurationManagerImpl>();
    // An implementation is not made on demand here: a manager has to be built with the initialized
    // tag before anything can be added.
    if (!anImpl) {
        throw Base_Exception ("ModelData_ConfigurationManager: the manager is null");
    }
    // A null element is dropped without an error, so the count does not grow.
    if (!theElement.IsNull()) {
        anImpl->myConfigurations.emplace_back (theElement, theName);
    }
}

std::size_t ModelData_ConfigurationManager::NumberOfConfigurations() const
{
    const ModelData_ConfigurationManagerImpl* anImpl = Impl<ModelData_ConfigurationManagerImpl>();
    return anImpl ? anImpl->myConfigurations.size() : 0;
}

ModelData_ConfigurationManager::ConfigurationIterator::ConfigurationIterator (const ModelData_ConfigurationManager& theManager)
    : myManager (theManager.Impl()), myIndex (0)
{
}

// The size is read on each call, so a configuration added during the walk is still reached.
bool ModelData_ConfigurationManager::ConfigurationIterator::HasNext() const
{
    const auto* anImpl = static_cast<const ModelData_ConfigurationManagerImpl*> (myManager.Get());
    return anImpl && myIndex < anImpl->myConfigurations.size();
}

ModelData_SceneGraphElement ModelData_ConfigurationManager::ConfigurationIterator::Next()
{
    if (!HasNext()) {
        throw Base_Exception ("ModelData_ConfigurationManager::ConfigurationIterator: no more configurations");
    }
    // The index moves on after the read, which is why Name() looks one place back: after the first
    // Next() it is 1 and Name() reads entry 0.
    return static_cast<const ModelData_ConfigurationManagerImpl*> (myManager.Get())->myConfigurations[myIndex++].first;
}

Base_UTF16String ModelData_ConfigurationManager::ConfigurationIterator::Name() const
{
    // Before the first Next() there is no current entry. This also covers a null manager, where
    // Next() throws before the index can move.
    if (myIndex == 0) {
        return Base_UTF16String();
    }
    return static_cast<const ModelData_ConfigurationManagerImpl*> (myManager.Get())->myConfigurations[myIndex - 1].second;
}

}
