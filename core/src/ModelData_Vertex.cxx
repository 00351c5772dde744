/*
 * Gives a typed vertex view of a general shape and reads the vertex position. Cast() checks the
 * kind and returns the same object under another type, without a copy.
 */
#include <movri/core/ModelData_Vertex.hxx>

#include <movri/core/Base_Exception.hxx>

#include <BRep_Tool.hxx>
#include <TopoDS.hxx>

namespace movri {

ModelData_Vertex::ModelData_Vertex (const TopoDS_Vertex& theShape) : ModelData_Shape (theShape) {}

const ModelData_Vertex& ModelData_Vertex::Cast (const ModelData_Shape& theShape)
{
    // Must come before ShapeType(), which needs an underlying TShape to query.
    if (theShape.IsNull()) {
        throw Base_Exception ("ModelData_Vertex::Cast: the shape is null");
    }
    if (theShape.ToOCC().ShapeType() != TopAbs_VERTEX) {
        throw Base_Exception ("ModelData_Vertex::Cast: the shape is not a vertex");
    }
    // Every shape kind is a ModelData_Shape with no state of its own.
    return static_cast<const ModelData_Vertex&> (theShape);
}

const TopoDS_Vertex& ModelData_Vertex::ToOCC() const noexcept
{
    return TopoDS::Vertex (ModelData_Shape::ToOCC());
}

ModelData_Point ModelData_Vertex::Point() const
{
    if (IsNull()) {
        throw Base_Exception ("ModelData_Vertex::Point: the vertex is null");
    }
    // BRep_Tool::Pnt() applies the vertex's location, so the point is in placed coordinates.
    return ModelData_Point (BRep_Tool::Pnt (ToOCC()));
}

}
