/*
 * Defines a geometry element kind recognised by its own type id, which the constructor hands to
 * the base.
 */
#include <movri/core/ModelData_BIMBeam.hxx>

namespace movri {

ModelData_BIMBeam::ModelData_BIMBeam (const Base_UTF16String& theName)
    : ModelData_BIMGeometryElement (GetTypeId(), theName)
{
}

ModelData_TypeId ModelData_BIMBeam::GetTypeId()
{
    // Its address is the id, so the value is irrelevant.
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_BIMBeam ModelData_BIMBeam::Cast (const ModelData_BIMBaseObject& theObject)
{
    return theObject.TypeId() == GetTypeId() ? static_cast<const ModelData_BIMBeam&> (theObject) : ModelData_BIMBeam();
}

}
