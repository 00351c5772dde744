/*
 * Turns the kind of a visited drawing element into the matching label-set builder. Each Visit
 * overload constructs a builder from the element and stores it in myBuilder, where the caller
 * fetches it through Builder(). Only these overloads set myBuilder, so a visit that reaches none
 * of them leaves an earlier builder in place, which is why one provider serves one visit.
 */
#include "DrawingLabelSetBuilderProvider.hxx"

#include "DrawingAngularDimensionLabelSetBuilder.hxx"
#include "DrawingArcLengthDimensionLabelSetBuilder.hxx"
#include "DrawingDiametricDimensionLabelSetBuilder.hxx"
#include "DrawingLinearDimensionLabelSetBuilder.hxx"
#include "DrawingRadialDimensionLabelSetBuilder.hxx"
#include "DrawingTextLabelSetBuilder.hxx"

namespace movri {
namespace internal {

DrawingLabelSetBuilderProvider::~DrawingLabelSetBuilderProvider() = default;

void DrawingLabelSetBuilderProvider::Visit (const ModelData_DrawingText& theElement)
{
    // Builder() returns a reference to this member, so a caller that needs the builder after the
    // provider is gone must copy the pointer.
    myBuilder = std::make_shared<DrawingTextLabelSetBuilder> (theElement);
}

void DrawingLabelSetBuilderProvider::Visit (const ModelData_DrawingRadialDimension& theElement)
{
    myBuilder = std::make_shared<DrawingRadialDimensionLabelSetBuilder> (theElement);
}

void DrawingLabelSetBuilderProvider::Visit (const ModelData_DrawingLinearDimension& theElement)
{
    myBuilder = std::make_shared<DrawingLinearDimensionLabelSetBuilder> (theElement);
}

void DrawingLabelSetBuilderProvider::Visit (const ModelData_DrawingDiametricDimension& theElement)
{
    myBuilder = std::make_shared<DrawingDiametricDimensionLabelSetBuilder> (theElement);
}

void DrawingLabelSetBuilderProvider::Visit (const ModelData_DrawingArcLengthDimension& theElement)
{
    myBuilder = std::make_shared<DrawingArcLengthDimensionLabelSetBuilder> (theElement);
}

void DrawingLabelSetBuilderProvider::Visit (const ModelData_DrawingAngularDimension& theElement)
{
    myBuilder = std::make_shared<DrawingAngularDimensionLabelSetBuilder> (theElement);
}

}
}
