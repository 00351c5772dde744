/*
 * Supplies an empty default Visit for each element kind, so a concrete visitor need only override
 * the kinds it cares about and the others are ignored. ModelData_DrawingElement::Accept picks the
 * overload from the element's type id.
 */
#include <movri/core/ModelData_DrawingElementVisitor.hxx>

namespace movri {

ModelData_DrawingElementVisitor::~ModelData_DrawingElementVisitor() = default;

// The overloads follow the same order as the chain in Accept. Nested elements, such as the
// contours of a hatch, are not visited by these defaults; a visitor that wants them has to go into
// them itself.
void ModelData_DrawingElementVisitor::Visit (const ModelData_DrawingText&)                {}
void ModelData_DrawingElementVisitor::Visit (const ModelData_DrawingTable&)               {}
void ModelData_DrawingElementVisitor::Visit (const ModelData_DrawingSurfaceFinish&)       {}
void ModelData_DrawingElementVisitor::Visit (const ModelData_DrawingRadialDimension&)     {}
void ModelData_DrawingElementVisitor::Visit (const ModelData_DrawingPointSet&)            {}
void ModelData_DrawingElementVisitor::Visit (const ModelData_DrawingPiecewiseContour&)    {}
void ModelData_DrawingElementVisitor::Visit (const ModelData_DrawingLinearDimension&)     {}
void ModelData_DrawingElementVisitor::Visit (const ModelData_DrawingLeader&)              {}
void ModelData_DrawingElementVisitor::Visit (const ModelData_DrawingHatch&)               {}
void ModelData_DrawingElementVisitor::Visit (const ModelData_DrawingFeatureControlFrame&) {}
void ModelData_DrawingElementVisitor::Visit (const ModelData_DrawingDiametricDimension&)  {}
void ModelData_DrawingElementVisitor::Visit (const ModelData_DrawingDatum&)               {}
void ModelData_DrawingElementVisitor::Visit (const ModelData_DrawingCurveSet&)            {}
void ModelData_DrawingElementVisitor::Visit (const ModelData_DrawingContour&)             {}
void ModelData_DrawingElementVisitor::Visit (const ModelData_DrawingArcLengthDimension&)  {}
void ModelData_DrawingElementVisitor::Visit (const ModelData_DrawingAngularDimension&)    {}

}
