/*
 * Narrows a general geometry to a PMI one: the constructor checks the type tag, and the accessor
 * relies on that check for its static_cast, which tests nothing at run time.
 */
#include <movri/ModelPrs_PMIGeometry.hxx>

#include "ModelPrs_PMIGeometryImpl.hxx"

#include <movri/core/Base_Exception.hxx>

namespace movri {
namespace internal {

ModelPrs_PMIGeometry::ModelPrs_PMIGeometry (const ModelPrs_Geometry& theGeometry)
    : ModelPrs_Geometry (theGeometry)
{
    const ModelPrs_GeometryType aType = theGeometry.Type();
    // Undefined passes too, which is why the accessor needs its own null test.
    if (aType != ModelPrs_GT_Undefined && aType != ModelPrs_GT_PMIGraphicalElement) {
        throw Base_Exception ("ModelPrs_PMIGeometry: the geometry is not a PMI geometry");
    }
}

const ModelData_PMIGraphicalElement& ModelPrs_PMIGeometry::PMIGraphicalElement() const
{
    if (IsNull()) {
        throw Base_Exception ("ModelPrs_PMIGeometry::PMIGraphicalElement: null geometry");
    }
    return static_cast<const ModelPrs_PMIGeometryImpl*> (Impl())->PMIGraphicalElement();
}

}
}
