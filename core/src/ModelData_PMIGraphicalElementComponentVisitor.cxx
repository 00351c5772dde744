/*
 * Supplies empty defaults for the Visit overloads, so a derived visitor overrides just the
 * component kinds it handles and the others pass silently.
 */
#include <movri/core/ModelData_PMIGraphicalElementComponentVisitor.hxx>

namespace movri {

ModelData_PMIGraphicalElementComponentVisitor::~ModelData_PMIGraphicalElementComponentVisitor() = default;

void ModelData_PMIGraphicalElementComponentVisitor::Visit (const ModelData_PMITriangulatedComponent&) {}
void ModelData_PMIGraphicalElementComponentVisitor::Visit (const ModelData_PMITextComponent&)         {}
void ModelData_PMIGraphicalElementComponentVisitor::Visit (const ModelData_PMIOutlinedComponent&)     {}

}
