/*
 * Defines a container kind, which the model walk enters and leaves instead of visiting once.
 */
#include <movri/core/ModelData_BIMSpace.hxx>

namespace movri {

ModelData_BIMSpace::ModelData_BIMSpace (const Base_UTF16String& theName)
    : ModelData_BIMContainer (GetTypeId(), theName)
{
}

ModelData_TypeId ModelData_BIMSpace::GetTypeId()
{
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_BIMSpace ModelData_BIMSpace::Cast (const ModelData_BIMBaseObject& theObject)
{
    // A null object has type id 0, so it fails the comparison and is not cast.
    return theObject.TypeId() == GetTypeId() ? static_cast<const ModelData_BIMSpace&> (theObject) : ModelData_BIMSpace();
}

}
