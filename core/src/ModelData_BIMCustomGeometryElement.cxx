/*
 * Defines a geometry element kind with its own type id, so that the model walk can hand it to a
 * separate Visit overload.
 */
#include <movri/core/ModelData_BIMCustomGeometryElement.hxx>

namespace movri {

ModelData_BIMCustomGeometryElement::ModelData_BIMCustomGeometryElement (const Base_UTF16String& theName)
    : ModelData_BIMGeometryElement (GetTypeId(), theName)
{
}

ModelData_TypeId ModelData_BIMCustomGeometryElement::GetTypeId()
{
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_BIMCustomGeometryElement ModelData_BIMCustomGeometryElement::Cast (const ModelData_BIMBaseObject& theObject)
{
    // The id test must come first, because static_cast checks nothing at run time.
    return theObject.TypeId() == GetTypeId() ? static_cast<const ModelData_BIMCustomGeometryElement&> (theObject) : ModelData_BIMCustomGeometryElement();
}

}
