/*
 * Typed view of a general geometry that holds a drawing element; the type is checked once, on
 * construction.
 */
#include <movri/ModelPrs_DrawingGeometry.hxx>

#include "ModelPrs_DrawingGeometryImpl.hxx"

#include <movri/core/Base_Exception.hxx>

namespace movri {
namespace internal {

ModelPrs_DrawingGeometry::ModelPrs_DrawingGeometry (const ModelPrs_Geometry& theGeometry)
    : ModelPrs_Geometry (theGeometry)
{
    const ModelPrs_GeometryType aType = theGeometry.Type();
    // An undefined geometry is let through, so DrawingElement() has to test for null itself.
    if (aType != ModelPrs_GT_Undefined && aType != ModelPrs_GT_DrawingElement) {
        throw Base_Exception ("ModelPrs_DrawingGeometry: the geometry is not a drawing geometry");
    }
}

const ModelData_DrawingElement& ModelPrs_DrawingGeometry::DrawingElement() const
{
    if (IsNull()) {
        throw Base_Exception ("ModelPrs_DrawingGeometry::DrawingElement: null geometry");
    }
    // The static_cast checks nothing and relies on the constructor's type test.
    return static_cast<const ModelPrs_DrawingGeometryImpl*> (Impl())->DrawingElement();
}

}
}
