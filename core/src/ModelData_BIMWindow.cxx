/*
 * Defines a geometry element kind that differs from the others in its type id and class.
 */
#include <movri/core/ModelData_BIMWindow.hxx>

namespace movri {

ModelData_BIMWindow::ModelData_BIMWindow (const Base_UTF16String& theName)
    : ModelData_BIMGeometryElement (GetTypeId(), theName)
{
}

ModelData_TypeId ModelData_BIMWindow::GetTypeId()
{
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_BIMWindow ModelData_BIMWindow::Cast (const ModelData_BIMBaseObject& theObject)
{
    // The downcast is made on a reference, and the result is then returned by value as a window
    // object.
    return theObject.TypeId() == GetTypeId() ? static_cast<const ModelData_BIMWindow&> (theObject) : ModelData_BIMWindow();
}

}
