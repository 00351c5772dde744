/*
 * Wraps an Open CASCADE face as a ModelData_Shape and provides a downcast that throws for a null
 * shape or one of another type.
 */
#include <movri/core/ModelData_Face.hxx>

#include <movri/core/Base_Exception.hxx>


#include <TopoDS.hxx>

namespace movri {

ModelData_Face::ModelData_Face (const TopoDS_Face& theShape) : ModelData_Shape (theShape) {}

const ModelData_Face& ModelData_Face::Cast (const ModelData_Shape& theShape)
{
    if (theShape.IsNull()) {
        throw Base_Exception ("ModelData_Face::Cast: the shape is null");
    }
    // The test is exact: a shell or compound that contains a single face is still rejected.
    if (theShape.ToOCC().ShapeType() != TopAbs_FACE) {
        throw Base_Exception ("ModelData_Face::Cast: the shape is not a face");
    }
    // Every shape kind is a ModelData_Shape with no state of its own.
    return static_cast<const ModelData_Face&> (theShape);
}

const TopoDS_Face& ModelData_Face::ToOCC() const noexcept
{
    return TopoDS::Face (ModelData_Shape::ToOCC());
}

}
