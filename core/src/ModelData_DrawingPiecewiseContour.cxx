/*
 * Gives the piecewise contour its type id and a downcast guarded by that id; the tagged
 * constructor only passes the id to ModelData_DrawingCurveElement.
 */
#include <movri/core/ModelData_DrawingPiecewiseContour.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_DrawingElementImpl.hxx>

namespace movri {

ModelData_TypeId ModelData_DrawingPiecewiseContour::GetTypeId()
{
    // Serves as the id through its address, which no other class's static shares.
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_DrawingPiecewiseContour ModelData_DrawingPiecewiseContour::Cast (const ModelData_DrawingElement& theElement)
{
    return theElement.TypeId() == GetTypeId() ? static_cast<const ModelData_DrawingPiecewiseContour&> (theElement) : ModelData_DrawingPiecewiseContour();
}

ModelData_DrawingPiecewiseContour::ModelData_DrawingPiecewiseContour (initialized)
    : ModelData_DrawingCurveElement (GetTypeId())
{
}

}
