/*
 * Supplies an empty body for each pure operation of the geometry visitor, so a subclass handles
 * just the kinds it cares about and the rest are silently skipped.
 */
#ifndef _ModelPrs_GeometryVoidVisitor_HeaderFile
#define _ModelPrs_GeometryVoidVisitor_HeaderFile

#include <movri/ModelPrs_GeometryVisitor.hxx>

namespace movri {

//! Geometry visitor whose operations do nothing; override what you need.
class MOVRIVIEW_EXPORT ModelPrs_GeometryVoidVisitor : public ModelPrs_GeometryVisitor
{
public:
    // Overriding one Visit hides the other overloads when called on the subclass type; calls
    // through a ModelPrs_GeometryVisitor reference still reach them.
    void Visit (const ModelData_DrawingElement&) override {}
    void Visit (const ModelData_PMIGraphicalElement&) override {}
    void Visit (const ModelPrs_Measurement&) override {}
    void Visit (const ModelData_PolyRepresentation&) override {}
    void Visit (const ModelData_PolyVertexSet&) override {}
    void Visit (const ModelData_BRepRepresentation&) override {}
    void Visit (const ModelData_Body&, const ModelData_BRepRepresentation&) override {}
};

}

#endif
