/*
 * Defines a geometry element kind that the model walk recognises by comparing type ids.
 */
#include <movri/core/ModelData_BIMPlate.hxx>

namespace movri {

ModelData_BIMPlate::ModelData_BIMPlate (const Base_UTF16String& theName)
    : ModelData_BIMGeometryElement (GetTypeId(), theName)
{
}

ModelData_TypeId ModelData_BIMPlate::GetTypeId()
{
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_BIMPlate ModelData_BIMPlate::Cast (const ModelData_BIMBaseObject& theObject)
{
    // A mismatch is reported through a default-constructed plate, so callers should test the
    // result before using it.
    return theObject.TypeId() == GetTypeId() ? static_cast<const ModelData_BIMPlate&> (theObject) : ModelData_BIMPlate();
}

}
