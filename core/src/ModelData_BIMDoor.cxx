/*
 * Defines a geometry element kind whose id goes into the shared implementation when it is built.
 */
#include <movri/core/ModelData_BIMDoor.hxx>

namespace movri {

ModelData_BIMDoor::ModelData_BIMDoor (const Base_UTF16String& theName)
    : ModelData_BIMGeometryElement (GetTypeId(), theName)
{
}

ModelData_TypeId ModelData_BIMDoor::GetTypeId()
{
    // A function-level static has one address for the whole run, which keeps the id stable.
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_BIMDoor ModelData_BIMDoor::Cast (const ModelData_BIMBaseObject& theObject)
{
    return theObject.TypeId() == GetTypeId() ? static_cast<const ModelData_BIMDoor&> (theObject) : ModelData_BIMDoor();
}

}
