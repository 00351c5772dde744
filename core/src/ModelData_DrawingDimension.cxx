/*
 * Holds what the dimension kinds have in common: a text, a measurement value and an arrowhead
 * placement, kept in the shared element implementation beside the points of each kind.
 */
#include <movri/core/ModelData_DrawingDimension.hxx>

#include <movri/core/ModelData_DrawingAngularDimension.hxx>
#include <movri/core/ModelData_DrawingArcLengthDimension.hxx>
#include <movri/core/ModelData_DrawingDiametricDimension.hxx>
#include <movri/core/ModelData_DrawingElementImpl.hxx>
#include <movri/core/ModelData_DrawingLinearDimension.hxx>
#include <movri/core/ModelData_DrawingRadialDimension.hxx>

namespace movri {

bool ModelData_DrawingDimension::CompareType (const ModelData_DrawingElement& theElement)
{
    const ModelData_TypeId aType = theElement.TypeId();
    // Type ids have no hierarchy, so the kinds are listed by hand. A new dimension kind must be
    // added here, or it will not be recognised as a dimension.
    return aType != 0
        && (aType == ModelData_DrawingLinearDimension::GetTypeId()
            || aType == ModelData_DrawingRadialDimension::GetTypeId()
            || aType == ModelData_DrawingDiametricDimension::GetTypeId()
            || aType == ModelData_DrawingAngularDimension::GetTypeId()
            || aType == ModelData_DrawingArcLengthDimension::GetTypeId());
}

ModelData_DrawingText ModelData_DrawingDimension::Text() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    // The text is held as a general element, and the cast is valid because SetText accepts only a
    // ModelData_DrawingText.
    return anImpl ? static_cast<const ModelData_DrawingText&> (anImpl->myTextElement) : ModelData_DrawingText();
}

void ModelData_DrawingDimension::SetText (const ModelData_DrawingText& theText)
{
    CheckedImpl()->myTextElement = theText;
}

double ModelData_DrawingDimension::MeasurementValue() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    // This is the value last set, not one computed from the points, so moving a point does not
    // update it.
    return anImpl ? anImpl->myValue : 0.;
}

void ModelData_DrawingDimension::SetMeasurementValue (double theValue)
{
    CheckedImpl()->myValue = theValue;
}

int ModelData_DrawingDimension::ArrowheadPlacement() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myCode1 : 0;
}

void ModelData_DrawingDimension::SetArrowheadPlacement (int thePlacement)
{
    CheckedImpl()->myCode1 = thePlacement;
}

}
