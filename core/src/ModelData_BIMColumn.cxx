/*
 * Defines a geometry element kind that is told apart from its siblings by type id alone.
 */
#include <movri/core/ModelData_BIMColumn.hxx>

namespace movri {

ModelData_BIMColumn::ModelData_BIMColumn (const Base_UTF16String& theName)
    : ModelData_BIMGeometryElement (GetTypeId(), theName)
{
}

ModelData_TypeId ModelData_BIMColumn::GetTypeId()
{
    // Each kind needs a static of its own, as sharing one would merge their ids.
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_BIMColumn ModelData_BIMColumn::Cast (const ModelData_BIMBaseObject& theObject)
{
    return theObject.TypeId() == GetTypeId() ? static_cast<const ModelData_BIMColumn&> (theObject) : ModelData_BIMColumn();
}

}
