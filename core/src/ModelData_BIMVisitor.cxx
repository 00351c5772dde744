/*
 * Supplies default behaviour for a visitor, so that a subclass overrides just the kinds it cares
 * about. By default the walk enters all four container kinds and does nothing at any object.
 * ModelData_BIMModel::Accept drives the calls.
 */
#include <movri/core/ModelData_BIMVisitor.hxx>

namespace movri {

ModelData_BIMVisitor::~ModelData_BIMVisitor() = default;

// Returning true lets the walk descend; an override that returns false skips the children and the
// matching VisitLeave.
bool ModelData_BIMVisitor::VisitEnter (const ModelData_BIMSite&)     { return true; }
bool ModelData_BIMVisitor::VisitEnter (const ModelData_BIMBuilding&) { return true; }
bool ModelData_BIMVisitor::VisitEnter (const ModelData_BIMStorey&)   { return true; }
bool ModelData_BIMVisitor::VisitEnter (const ModelData_BIMSpace&)    { return true; }

// Called after the children, so an override can undo here what its VisitEnter set up, such as
// popping a stack.
void ModelData_BIMVisitor::VisitLeave (const ModelData_BIMSite&)     {}
void ModelData_BIMVisitor::VisitLeave (const ModelData_BIMBuilding&) {}
void ModelData_BIMVisitor::VisitLeave (const ModelData_BIMStorey&)   {}
void ModelData_BIMVisitor::VisitLeave (const ModelData_BIMSpace&)    {}

// Geometry elements have no enter and leave pair, and no result, so a visit cannot stop the walk.
void ModelData_BIMVisitor::Visit (const ModelData_BIMWall&)                  {}
void ModelData_BIMVisitor::Visit (const ModelData_BIMSlab&)                  {}
void ModelData_BIMVisitor::Visit (const ModelData_BIMRoof&)                  {}
void ModelData_BIMVisitor::Visit (const ModelData_BIMBeam&)                  {}
void ModelData_BIMVisitor::Visit (const ModelData_BIMColumn&)                {}
void ModelData_BIMVisitor::Visit (const ModelData_BIMDoor&)                  {}
void ModelData_BIMVisitor::Visit (const ModelData_BIMWindow&)                {}
void ModelData_BIMVisitor::Visit (const ModelData_BIMStair&)                 {}
void ModelData_BIMVisitor::Visit (const ModelData_BIMRailing&)               {}
void ModelData_BIMVisitor::Visit (const ModelData_BIMPlate&)                 {}
void ModelData_BIMVisitor::Visit (const ModelData_BIMMember&)                {}
void ModelData_BIMVisitor::Visit (const ModelData_BIMCustomGeometryElement&) {}

}
