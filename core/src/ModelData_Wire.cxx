/*
 * Gives a typed wire view of a general shape. Cast() checks the kind and returns a reference to
 * the argument itself, so the result lives only as long as that shape.
 */
#include <movri/core/ModelData_Wire.hxx>

#include <movri/core/Base_Exception.hxx>


#include <TopoDS.hxx>

namespace movri {

ModelData_Wire::ModelData_Wire (const TopoDS_Wire& theShape) : ModelData_Shape (theShape) {}

const ModelData_Wire& ModelData_Wire::Cast (const ModelData_Shape& theShape)
{
    // Null is tested first because a null shape has no kind to compare.
    if (theShape.IsNull()) {
        throw Base_Exception ("ModelData_Wire::Cast: the shape is null");
    }
    if (theShape.ToOCC().ShapeType() != TopAbs_WIRE) {
        throw Base_Exception ("ModelData_Wire::Cast: the shape is not a wire");
    }
    // Every shape kind is a ModelData_Shape with no state of its own.
    return static_cast<const ModelData_Wire&> (theShape);
}

const TopoDS_Wire& ModelData_Wire::ToOCC() const noexcept
{
    return TopoDS::Wire (ModelData_Shape::ToOCC());
}

}
