/*
 * Holds what the BIM kinds share: access to the common implementation, the type id and the name.
 * Readers go through ObjectImpl and fall back to a default on null, while writers go through
 * CheckedImpl and throw.
 */
#include <movri/core/ModelData_BIMBaseObject.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_BIMBaseObjectImpl.hxx>

namespace movri {

ModelData_BIMBaseObjectImpl::~ModelData_BIMBaseObjectImpl() = default;

ModelData_BIMBaseObject::ModelData_BIMBaseObject (ModelData_BIMBaseObjectImpl* theImpl) noexcept
    : Base_PublicObject (theImpl)
{
}

ModelData_BIMBaseObjectImpl* ModelData_BIMBaseObject::ObjectImpl() const noexcept
{
    return static_cast<ModelData_BIMBaseObjectImpl*> (Impl());
}

ModelData_BIMBaseObjectImpl* ModelData_BIMBaseObject::CheckedImpl() const
{
    ModelData_BIMBaseObjectImpl* anImpl = ObjectImpl();
    if (!anImpl) {
        throw Base_Exception ("ModelData_BIMBaseObject: the object is null");
    }
    return anImpl;
}

ModelData_TypeId ModelData_BIMBaseObject::TypeId() const
{
    const ModelData_BIMBaseObjectImpl* anImpl = ObjectImpl();
    // Kinds use the address of a static as their id, which is never null, so 0 cannot match a real
    // kind.
    return anImpl ? anImpl->myType : 0;
}

Base_UTF16String ModelData_BIMBaseObject::Name() const
{
    const ModelData_BIMBaseObjectImpl* anImpl = ObjectImpl();
    return anImpl ? anImpl->myName : Base_UTF16String();
}

void ModelData_BIMBaseObject::SetName (const Base_UTF16String& theName)
{
    CheckedImpl()->myName = theName;
}

}
