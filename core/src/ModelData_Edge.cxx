/*
 * Wraps an Open CASCADE edge as a ModelData_Shape, with a checked downcast from a general shape
 * and access to the edge's 3D curve. Cast throws for a null shape or another shape type, while
 * Curve reports missing geometry by a default-constructed curve.
 */
#include <movri/core/ModelData_Edge.hxx>

#include <movri/core/Base_Exception.hxx>

#include <BRep_Tool.hxx>
#include <TopoDS.hxx>

namespace movri {

ModelData_Edge::ModelData_Edge (const TopoDS_Edge& theShape) : ModelData_Shape (theShape) {}

const ModelData_Edge& ModelData_Edge::Cast (const ModelData_Shape& theShape)
{
    // Tested first, because ShapeType cannot be asked of a null shape.
    if (theShape.IsNull()) {
        throw Base_Exception ("ModelData_Edge::Cast: the shape is null");
    }
    if (theShape.ToOCC().ShapeType() != TopAbs_EDGE) {
        throw Base_Exception ("ModelData_Edge::Cast: the shape is not an edge");
    }
    // Every shape kind is a ModelData_Shape with no state of its own.
    return static_cast<const ModelData_Edge&> (theShape);
}

const TopoDS_Edge& ModelData_Edge::ToOCC() const noexcept
{
    return TopoDS::Edge (ModelData_Shape::ToOCC());
}

ModelData_Curve ModelData_Edge::Curve (double& theFirst, double& theLast) const
{
    if (IsNull()) {
        return ModelData_Curve();
    }
    // Locals take the parameter range, so the caller's theFirst and theLast stay unchanged unless
    // a curve is found.
    double aFirst = 0., aLast = 0.;
    Handle(Geom_Curve) aCurve = BRep_Tool::Curve (ToOCC(), aFirst, aLast);
    if (aCurve.IsNull()) {
        return ModelData_Curve();
    }
    theFirst = aFirst;
    theLast = aLast;
    return ModelData_Curve (aCurve);
}

}
