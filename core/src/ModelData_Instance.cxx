/*
 * Lets one scene graph element appear through another: an instance holds a reference and an
 * optional transformation, both stored in ModelData_InstanceImpl. Read methods on a null instance
 * return defaults, while the setters go through checkedImpl and throw. SetReference also refuses a
 * reference that leads back to the instance.
 */
#include <movri/core/ModelData_Instance.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_SceneGraphElementImpl.hxx>

namespace movri {

namespace {

// Only the address of this object matters, as the type id of instances; its value is not read.
const char THE_INSTANCE_TYPE = 0;

class ModelData_InstanceImpl : public ModelData_SceneGraphElementImpl
{
public:
    ModelData_InstanceImpl (const ModelData_SceneGraphElement& theReference, const Base_UTF16String& theName)
        : ModelData_SceneGraphElementImpl (theName), myReference (theReference), myHasTransformation (false)
    {
    }

    ModelData_TypeId TypeId() const override { return ModelData_Instance::GetTypeId(); }

    ModelData_SceneGraphElement myReference;
    ModelData_Transformation    myTransformation;
    // Tells a transformation that was set, even to the identity, from none at all.
    bool                        myHasTransformation;
};

ModelData_InstanceImpl* checkedImpl (const ModelData_Instance& theInstance)
{
    ModelData_InstanceImpl* anImpl = theInstance.Impl<ModelData_InstanceImpl>();
    if (!anImpl) {
        throw Base_Exception ("ModelData_Instance: the instance is null");
    }
    return anImpl;
}

}

// No cycle test is needed here: the reference cannot contain an instance that is only now being
// created.
ModelData_Instance::ModelData_Instance (const ModelData_SceneGraphElement& theReference,
                                        const Base_UTF16String&           theName)
    : ModelData_SceneGraphElement (new ModelData_InstanceImpl (theReference, theName))
{
}

ModelData_Instance::ModelData_Instance (const ModelData_SceneGraphElement& theReference,
                                        const ModelData_Transformation&    theTransformation,
                                        const Base_UTF16String&           theName)
    : ModelData_SceneGraphElement (new ModelData_InstanceImpl (theReference, theName))
{
    // Goes through the setter so that the value and its flag are set together.
    SetTransformation (theTransformation);
}

ModelData_TypeId ModelData_Instance::GetTypeId()
{
    return reinterpret_cast<ModelData_TypeId> (&THE_INSTANCE_TYPE);
}

// The type id is compared first because static_cast checks nothing itself. An element of another
// type gives a null instance, not an exception.
ModelData_Instance ModelData_Instance::Cast (const ModelData_SceneGraphElement& theElement)
{
    return theElement.TypeId() == GetTypeId() ? static_cast<const ModelData_Instance&> (theElement)
                                              : ModelData_Instance();
}

bool ModelData_Instance::HasTransformation() const
{
    const ModelData_InstanceImpl* anImpl = Impl<ModelData_InstanceImpl>();
    return anImpl && anImpl->myHasTransformation;
}

ModelData_Transformation ModelData_Instance::Transformation() const
{
    const ModelData_InstanceImpl* anImpl = Impl<ModelData_InstanceImpl>();
    return anImpl && anImpl->myHasTransformation ? anImpl->myTransformation : ModelData_Transformation();
}

void ModelData_Instance::SetTransformation (const ModelData_Transformation& theTransformation)
{
    ModelData_InstanceImpl* anImpl = checkedImpl (*this);
    anImpl->myTransformation    = theTransformation;
    anImpl->myHasTransformation = true;
}

void ModelData_Instance::ResetTransformation()
{
    ModelData_InstanceImpl* anImpl = checkedImpl (*this);
    // The value is reset along with the flag, so the old transformation does not linger in the
    // implementation.
    anImpl->myTransformation    = ModelData_Transformation();
    anImpl->myHasTransformation = false;
}

ModelData_SceneGraphElement ModelData_Instance::Reference() const
{
    const ModelData_InstanceImpl* anImpl = Impl<ModelData_InstanceImpl>();
    return anImpl ? anImpl->myReference : ModelData_SceneGraphElement();
}

void ModelData_Instance::SetReference (const ModelData_SceneGraphElement& theReference)
{
    ModelData_InstanceImpl* anImpl = checkedImpl (*this);
    // Keeps the graph free of cycles. If A refers to B, then B.SetReference (A) throws; accepting
    // it would let a walk through the references run forever. The old reference stays in place on
    // failure.
    if (Reaches (theReference, *this)) {
        throw Base_Exception ("ModelData_Instance::SetReference: the reference contains this instance");
    }
    anImpl->myReference = theReference;
}

ModelData_SceneGraphElement ModelData_Instance::ReferenceBaseConfiguration() const
{
    return Reference();
}

}
