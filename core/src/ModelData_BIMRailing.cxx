/*
 * Defines a geometry element kind by pairing the shared base with a distinct type id.
 */
#include <movri/core/ModelData_BIMRailing.hxx>

namespace movri {

ModelData_BIMRailing::ModelData_BIMRailing (const Base_UTF16String& theName)
    : ModelData_BIMGeometryElement (GetTypeId(), theName)
{
}

ModelData_TypeId ModelData_BIMRailing::GetTypeId()
{
    static const char THE_TYPE = 0;
    // The pointer is used as an opaque number for comparison and is not read back.
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_BIMRailing ModelData_BIMRailing::Cast (const ModelData_BIMBaseObject& theObject)
{
    return theObject.TypeId() == GetTypeId() ? static_cast<const ModelData_BIMRailing&> (theObject) : ModelData_BIMRailing();
}

}
