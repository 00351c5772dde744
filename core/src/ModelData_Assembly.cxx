/*
 * Gives an assembly its contents: an ordered list of instances kept in an implementation object
 * that the methods reach through Impl. Adding requires a real assembly and throws on a null one,
 * while counting and clearing treat null as empty. Both places that push into the list first ask
 * Reaches whether the newcomer already leads back to this assembly, and that test keeps the graph
 * free of cycles. The overload with a transformation leans on the plain one for all its checks.
 */
#include <movri/core/ModelData_Assembly.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_Instance.hxx>
#include <movri/core/ModelData_SceneGraphElementImpl.hxx>
#include <movri/core/ModelData_Transformation.hxx>

#include <vector>

namespace movri {

namespace {

// The address of this constant is the type id, so its value does not matter but it must remain a
// single static object.
const char THE_ASSEMBLY_TYPE = 0;

class ModelData_AssemblyImpl : public ModelData_SceneGraphElementImpl
{
public:
    explicit ModelData_AssemblyImpl (const Base_UTF16String& theName) : ModelData_SceneGraphElementImpl (theName) {}

    ModelData_TypeId TypeId() const override { return ModelData_Assembly::GetTypeId(); }

    std::vector<ModelData_Instance> myInstances;
};

// Turns a null assembly into an exception before the callers that add can dereference it.
ModelData_AssemblyImpl* checkedImpl (const ModelData_Assembly& theAssembly)
{
    ModelData_AssemblyImpl* anImpl = theAssembly.Impl<ModelData_AssemblyImpl>();
    if (!anImpl) {
        throw Base_Exception ("ModelData_Assembly: the assembly is null");
    }
    return anImpl;
}

}

ModelData_Assembly::ModelData_Assembly (initialized)
    : ModelData_SceneGraphElement (new ModelData_AssemblyImpl (Base_UTF16String()))
{
}

ModelData_Assembly::ModelData_Assembly (const Base_UTF16String& theName)
    : ModelData_SceneGraphElement (new ModelData_AssemblyImpl (theName))
{
}

ModelData_TypeId ModelData_Assembly::GetTypeId()
{
    return reinterpret_cast<ModelData_TypeId> (&THE_ASSEMBLY_TYPE);
}

ModelData_Assembly ModelData_Assembly::Cast (const ModelData_SceneGraphElement& theElement)
{
    // Ids are compared for equality before the downcast, so an element of another type gives a
    // default-constructed assembly instead of an error.
    return theElement.TypeId() == GetTypeId() ? static_cast<const ModelData_Assembly&> (theElement)
                                              : ModelData_Assembly();
}

ModelData_Instance ModelData_Assembly::AddInstance (const ModelData_SceneGraphElement& theElement,
                                                    const Base_UTF16String&           theName)
{
    ModelData_AssemblyImpl* anImpl = checkedImpl (*this);
    if (theElement.IsNull()) {
        throw Base_Exception ("ModelData_Assembly::AddInstance: the element is null");
    }
    // A cycle would make every walk endless and keep its elements alive forever.
    if (Reaches (theElement, *this)) {
        throw Base_Exception ("ModelData_Assembly::AddInstance: the element contains this assembly");
    }
    // The instance is created after both checks, so a refused element leaves the list as it was.
    ModelData_Instance anInstance (theElement, theName);
    anImpl->myInstances.push_back (anInstance);
    return anInstance;
}

ModelData_Instance ModelData_Assembly::AddInstance (const ModelData_SceneGraphElement& theElement,
                                                    const ModelData_Transformation&    theTransformation,
                                                    const Base_UTF16String&           theName)
{
    ModelData_Instance anInstance = AddInstance (theElement, theName);
    // The instance is already in the list here, so the placement relies on the returned object
    // sharing its data with the stored one.
    anInstance.SetTransformation (theTransformation);
    return anInstance;
}

void ModelData_Assembly::AddInstance (const ModelData_Instance& theInstance)
{
    ModelData_AssemblyImpl* anImpl = checkedImpl (*this);
    if (theInstance.IsNull()) {
        throw Base_Exception ("ModelData_Assembly::AddInstance: the instance is null");
    }
    // A ready-made instance may already refer to something that holds this assembly, so it needs
    // the same cycle test as a bare element.
    if (Reaches (theInstance, *this)) {
        throw Base_Exception ("ModelData_Assembly::AddInstance: the instance contains this assembly");
    }
    // Duplicates are not filtered: adding one instance twice makes two entries.
    anImpl->myInstances.push_back (theInstance);
}

std::size_t ModelData_Assembly::NumberOfInstances() const
{
    const ModelData_AssemblyImpl* anImpl = Impl<ModelData_AssemblyImpl>();
    return anImpl ? anImpl->myInstances.size() : 0;
}

ModelData_Instance ModelData_Assembly::Instance (std::size_t theIndex) const
{
    // With three instances, 0 to 2 pass and 3 throws. A null assembly counts zero, so it stops
    // here and the dereference below never meets null.
    if (theIndex >= NumberOfInstances()) {
        throw Base_Exception ("ModelData_Assembly::Instance: index out of range");
    }
    return Impl<ModelData_AssemblyImpl>()->myInstances[theIndex];
}

void ModelData_Assembly::RemoveInstances()
{
    if (ModelData_AssemblyImpl* anImpl = Impl<ModelData_AssemblyImpl>()) {
        anImpl->myInstances.clear();
    }
}

}
