/*
 * Gives the curve set kind its type id, checked cast and tagged constructor, with curve storage
 * left to ModelData_DrawingCurveElement.
 */
#include <movri/core/ModelData_DrawingCurveSet.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_DrawingElementImpl.hxx>

namespace movri {

ModelData_TypeId ModelData_DrawingCurveSet::GetTypeId()
{
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_DrawingCurveSet ModelData_DrawingCurveSet::Cast (const ModelData_DrawingElement& theElement)
{
    return theElement.TypeId() == GetTypeId() ? static_cast<const ModelData_DrawingCurveSet&> (theElement) : ModelData_DrawingCurveSet();
}

// Allocates an implementation marked with this kind's id and adds no curves to it.
ModelData_DrawingCurveSet::ModelData_DrawingCurveSet (initialized)
    : ModelData_DrawingCurveElement (GetTypeId())
{
}

}
