/*
 * Defines a container kind, so its objects can hold children as well as a name.
 */
#include <movri/core/ModelData_BIMSite.hxx>

namespace movri {

ModelData_BIMSite::ModelData_BIMSite (const Base_UTF16String& theName)
    : ModelData_BIMContainer (GetTypeId(), theName)
{
}

ModelData_TypeId ModelData_BIMSite::GetTypeId()
{
    // The id is an address, so it can differ between runs and should not be saved.
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_BIMSite ModelData_BIMSite::Cast (const ModelData_BIMBaseObject& theObject)
{
    return theObject.TypeId() == GetTypeId() ? static_cast<const ModelData_BIMSite&> (theObject) : ModelData_BIMSite();
}

}
