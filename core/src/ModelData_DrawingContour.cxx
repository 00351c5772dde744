/*
 * Gives the contour kind its type id, checked cast and tagged constructor; its curves are handled
 * by ModelData_DrawingCurveElement.
 */
#include <movri/core/ModelData_DrawingContour.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_DrawingElementImpl.hxx>

namespace movri {

ModelData_TypeId ModelData_DrawingContour::GetTypeId()
{
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_DrawingContour ModelData_DrawingContour::Cast (const ModelData_DrawingElement& theElement)
{
    return theElement.TypeId() == GetTypeId() ? static_cast<const ModelData_DrawingContour&> (theElement) : ModelData_DrawingContour();
}

// The tag selects the constructor that allocates an implementation, so that AddCurve can be called
// straight away.
ModelData_DrawingContour::ModelData_DrawingContour (initialized)
    : ModelData_DrawingCurveElement (GetTypeId())
{
}

}
