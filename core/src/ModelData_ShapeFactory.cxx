/*
 * Wraps shapes and turns them into flat body lists by opening nested compounds depth first. A
 * compound holding a solid and an inner compound with one shell gives two bodies, the solid and
 * then the shell.
 */
#include <movri/core/ModelData_ShapeFactory.hxx>

#include <TopoDS_Iterator.hxx>

#include <vector>

namespace movri {

namespace {

void CollectBodies (const TopoDS_Shape& theShape, std::vector<ModelData_Body>& theBodies, int theDepth)
{
    if (theShape.IsNull()) {
        return;
    }
    // Nested compounds are flattened; the depth bound guards against malformed, cyclic data.
    if (theShape.ShapeType() == TopAbs_COMPOUND && theDepth < 64) {
        // The iterator applies the compound's own location and orientation to its children, so
        // bodies keep their placement once the compound is dropped.
        for (TopoDS_Iterator anIt (theShape); anIt.More(); anIt.Next()) {
            CollectBodies (anIt.Value(), theBodies, theDepth + 1);
        }
        return;
    }
    // Takes any shape that is not a compound, and also a compound met at depth 64, which is kept
    // whole as one body.
    theBodies.push_back (ModelData_Body (theShape));
}

}

ModelData_Shape ModelData_ShapeFactory::Create (const TopoDS_Shape& theShape)
{
    return ModelData_Shape (theShape);
}

ModelData_BodyList ModelData_ShapeFactory::CreateBodyList (const ModelData_Shape& theShape)
{
    std::vector<ModelData_Body> aBodies;
    CollectBodies (theShape.ToOCC(), aBodies, 0);
    return ModelData_BodyList (aBodies);
}

ModelData_BodyList ModelData_ShapeFactory::CreateBodyList (const ModelData_BodyList& theBodies)
{
    std::vector<ModelData_Body> aBodies;
    for (const ModelData_Body& aBody : theBodies) {
        // The depth restarts at 0 for each body; null bodies disappear from the result.
        CollectBodies (aBody.ToOCC(), aBodies, 0);
    }
    return ModelData_BodyList (aBodies);
}

}
