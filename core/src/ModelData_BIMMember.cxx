/*
 * Defines a geometry element kind that adds no data here, just an identity of its own.
 */
#include <movri/core/ModelData_BIMMember.hxx>

namespace movri {

ModelData_BIMMember::ModelData_BIMMember (const Base_UTF16String& theName)
    : ModelData_BIMGeometryElement (GetTypeId(), theName)
{
}

ModelData_TypeId ModelData_BIMMember::GetTypeId()
{
    // Initialised with a constant, so the address can be used before any other setup has run.
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_BIMMember ModelData_BIMMember::Cast (const ModelData_BIMBaseObject& theObject)
{
    return theObject.TypeId() == GetTypeId() ? static_cast<const ModelData_BIMMember&> (theObject) : ModelData_BIMMember();
}

}
