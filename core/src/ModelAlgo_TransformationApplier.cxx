#include <movri/core/ModelAlgo_TransformationApplier.hxx>

#include <BRepBuilderAPI_Transform.hxx>

namespace movri {

ModelData_Shape ModelAlgo_TransformationApplier::Transform (const ModelData_Shape& theShape,
                                                            const ModelData_Transformation& theTrsf)
{
    if (theShape.IsNull()) {
        return ModelData_Shape();
    }
    if (theTrsf.IsIdentity()) {
        return theShape;
    }
    // Without copying, a rigid transformation becomes a location (triangulations stay shared);
    // a scale or mirror rebuilds the geometry.
    BRepBuilderAPI_Transform aTransform (theShape.ToOCC(), theTrsf.ToOCC(), Standard_False);
    return ModelData_Shape (aTransform.Shape());
}

}
