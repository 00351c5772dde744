/*
 * Defines a container kind whose type id is stored at construction and compared again in Cast.
 */
#include <movri/core/ModelData_BIMBuilding.hxx>

namespace movri {

ModelData_BIMBuilding::ModelData_BIMBuilding (const Base_UTF16String& theName)
    : ModelData_BIMContainer (GetTypeId(), theName)
{
}

ModelData_TypeId ModelData_BIMBuilding::GetTypeId()
{
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_BIMBuilding ModelData_BIMBuilding::Cast (const ModelData_BIMBaseObject& theObject)
{
    // An object of another kind, or a null one, gives a default-constructed building.
    return theObject.TypeId() == GetTypeId() ? static_cast<const ModelData_BIMBuilding&> (theObject) : ModelData_BIMBuilding();
}

}
