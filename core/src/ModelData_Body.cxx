/*
 * Treats a shape as a body and sorts it by the kinds of topology it holds. The type is worked out
 * from the shape on each call and is not stored.
 */
#include <movri/core/ModelData_Body.hxx>

#include <movri/core/Base_Exception.hxx>

#include <TopExp_Explorer.hxx>

namespace movri {

ModelData_Body ModelData_Body::Create (const ModelData_Shape& theShape)
{
    return ModelData_Body (theShape.ToOCC());
}

ModelData_BodyType ModelData_Body::BodyType() const
{
    const TopoDS_Shape& aShape = ToOCC();
    if (aShape.IsNull()) {
        return ModelData_BT_Undefined;
    }
    // The third explorer argument skips what lies inside that kind, so only loose parts count. A
    // plain solid has faces, edges and vertices, yet only hasSolids is true. With a loose wire
    // beside it hasFreeEdges is true as well, which makes two kinds and the general type.
    const bool hasSolids = TopExp_Explorer (aShape, TopAbs_SOLID).More();
    const bool hasFreeFaces = TopExp_Explorer (aShape, TopAbs_FACE, TopAbs_SOLID).More();
    const bool hasFreeEdges = TopExp_Explorer (aShape, TopAbs_EDGE, TopAbs_FACE).More();
    const bool hasFreeVertices = TopExp_Explorer (aShape, TopAbs_VERTEX, TopAbs_EDGE).More();
    const int aKinds = int (hasSolids) + int (hasFreeFaces) + int (hasFreeEdges) + int (hasFreeVertices);
    if (aKinds == 0) {
        return ModelData_BT_Undefined;
    }
    if (aKinds > 1) {
        return ModelData_BT_General;
    }
    if (hasSolids) {
        return ModelData_BT_Solid;
    }
    if (hasFreeFaces) {
        return ModelData_BT_Sheet;
    }
    return hasFreeEdges ? ModelData_BT_Wireframe : ModelData_BT_Acorn;
}

const ModelData_Body& ModelData_Body::Cast (const ModelData_Shape& theShape)
{
    // The cast below checks nothing itself; a null shape is the only thing refused.
    if (theShape.IsNull()) {
        throw Base_Exception ("ModelData_Body::Cast: the shape is null");
    }
    // A body is a ModelData_Shape with no state of its own.
    return static_cast<const ModelData_Body&> (theShape);
}

}
