/*
 * Funnels the geometry visitor's overloads into three hooks, so that a derived class handles one
 * shape or one vertex set at a time. Whole representations are split up here, and a single body or
 * vertex set takes the same path. Results must therefore be accumulated across calls, not
 * overwritten.
 */
#ifndef _RenderContentVisitor_HeaderFile
#define _RenderContentVisitor_HeaderFile

#include <movri/ModelPrs_GeometryVoidVisitor.hxx>
#include <movri/core/ModelData_BRepRepresentation.hxx>
#include <movri/core/ModelData_Body.hxx>
#include <movri/core/ModelData_BodyList.hxx>
#include <movri/core/ModelData_PolyRepresentation.hxx>
#include <movri/core/ModelData_PolyShapeList.hxx>
#include <movri/core/ModelData_PolyVertexSet.hxx>

#include <TopoDS_Shape.hxx>

//! Geometry visitor that hands B-rep content over as OCCT shapes (one per
//! body) and polygonal content as vertex sets; other kinds go to VisitOther.
class RenderContentVisitor : public movri::ModelPrs_GeometryVoidVisitor
{
public:
    void Visit (const movri::ModelData_BRepRepresentation& theRepresentation) override
    {
        // A representation without bodies leads to no VisitShape call at all.
        for (const movri::ModelData_Body& aBody : theRepresentation.Get()) {
            VisitShape (aBody.ToOCC());
        }
    }
    // The owning representation is dropped; the hook receives the body's shape alone.
    void Visit (const movri::ModelData_Body& theBody, const movri::ModelData_BRepRepresentation&) override
    {
        VisitShape (theBody.ToOCC());
    }
    void Visit (const movri::ModelData_PolyRepresentation& theRepresentation) override
    {
        for (const movri::ModelData_PolyVertexSet& aSet : theRepresentation.Get()) {
            VisitVertexSet (aSet);
        }
    }
    void Visit (const movri::ModelData_PolyVertexSet& theSet) override { VisitVertexSet (theSet); }
    void Visit (const movri::ModelData_DrawingElement&) override { VisitOther(); }
    void Visit (const movri::ModelData_PMIGraphicalElement&) override { VisitOther(); }
    void Visit (const movri::ModelPrs_Measurement&) override { VisitOther(); }

protected:
    virtual void VisitShape (const TopoDS_Shape& theShape) = 0;
    virtual void VisitVertexSet (const movri::ModelData_PolyVertexSet& theSet) = 0;
    // Optional to override, and called without the object, so an override learns only that such
    // content exists.
    virtual void VisitOther() {}
};

#endif
