/*
 * Defines a geometry element kind that can be recovered from a base object through Cast.
 */
#include <movri/core/ModelData_BIMSlab.hxx>

namespace movri {

ModelData_BIMSlab::ModelData_BIMSlab (const Base_UTF16String& theName)
    : ModelData_BIMGeometryElement (GetTypeId(), theName)
{
}

ModelData_TypeId ModelData_BIMSlab::GetTypeId()
{
    // Kept non-shared on purpose: one static per kind is what makes the ids differ.
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_BIMSlab ModelData_BIMSlab::Cast (const ModelData_BIMBaseObject& theObject)
{
    return theObject.TypeId() == GetTypeId() ? static_cast<const ModelData_BIMSlab&> (theObject) : ModelData_BIMSlab();
}

}
