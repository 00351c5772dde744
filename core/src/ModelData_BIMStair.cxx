/*
 * Defines a geometry element kind, which means the model walk treats it as a leaf.
 */
#include <movri/core/ModelData_BIMStair.hxx>

namespace movri {

ModelData_BIMStair::ModelData_BIMStair (const Base_UTF16String& theName)
    : ModelData_BIMGeometryElement (GetTypeId(), theName)
{
}

ModelData_TypeId ModelData_BIMStair::GetTypeId()
{
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_BIMStair ModelData_BIMStair::Cast (const ModelData_BIMBaseObject& theObject)
{
    // Failure gives a default-constructed stair and throws nothing, so Cast also serves as a type
    // test.
    return theObject.TypeId() == GetTypeId() ? static_cast<const ModelData_BIMStair&> (theObject) : ModelData_BIMStair();
}

}
