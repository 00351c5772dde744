/*
 * Defines a geometry element kind whose constructor and Cast both rely on GetTypeId.
 */
#include <movri/core/ModelData_BIMRoof.hxx>

namespace movri {

ModelData_BIMRoof::ModelData_BIMRoof (const Base_UTF16String& theName)
    : ModelData_BIMGeometryElement (GetTypeId(), theName)
{
}

ModelData_TypeId ModelData_BIMRoof::GetTypeId()
{
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_BIMRoof ModelData_BIMRoof::Cast (const ModelData_BIMBaseObject& theObject)
{
    // The exact id is compared, so another geometry kind does not pass as a roof.
    return theObject.TypeId() == GetTypeId() ? static_cast<const ModelData_BIMRoof&> (theObject) : ModelData_BIMRoof();
}

}
