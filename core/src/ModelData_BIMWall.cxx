/*
 * Defines a geometry element kind whose id is fixed once built, as no method here changes it.
 */
#include <movri/core/ModelData_BIMWall.hxx>

namespace movri {

ModelData_BIMWall::ModelData_BIMWall (const Base_UTF16String& theName)
    : ModelData_BIMGeometryElement (GetTypeId(), theName)
{
}

ModelData_TypeId ModelData_BIMWall::GetTypeId()
{
    // Static storage matters: the address of an ordinary local would not identify anything after
    // the return.
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_BIMWall ModelData_BIMWall::Cast (const ModelData_BIMBaseObject& theObject)
{
    return theObject.TypeId() == GetTypeId() ? static_cast<const ModelData_BIMWall&> (theObject) : ModelData_BIMWall();
}

}
