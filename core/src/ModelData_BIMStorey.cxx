/*
 * Defines a container kind with a type id separate from the other levels of the tree.
 */
#include <movri/core/ModelData_BIMStorey.hxx>

namespace movri {

ModelData_BIMStorey::ModelData_BIMStorey (const Base_UTF16String& theName)
    : ModelData_BIMContainer (GetTypeId(), theName)
{
}

ModelData_TypeId ModelData_BIMStorey::GetTypeId()
{
    // What is compared is where this byte lives, so changing its value would have no effect.
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_BIMStorey ModelData_BIMStorey::Cast (const ModelData_BIMBaseObject& theObject)
{
    return theObject.TypeId() == GetTypeId() ? static_cast<const ModelData_BIMStorey&> (theObject) : ModelData_BIMStorey();
}

}
