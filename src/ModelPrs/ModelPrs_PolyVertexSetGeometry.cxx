/*
 * Converts a general geometry to its polygonal vertex set form. A wrong type tag throws at
 * construction, a null geometry when PolyVertexSet is called.
 */
#include <movri/ModelPrs_PolyVertexSetGeometry.hxx>

#include "ModelPrs_PolyVertexSetGeometryImpl.hxx"

#include <movri/core/Base_Exception.hxx>

namespace movri {
namespace internal {

ModelPrs_PolyVertexSetGeometry::ModelPrs_PolyVertexSetGeometry (const ModelPrs_Geometry& theGeometry)
    : ModelPrs_Geometry (theGeometry)
{
    const ModelPrs_GeometryType aType = theGeometry.Type();
    if (aType != ModelPrs_GT_Undefined && aType != ModelPrs_GT_PolyVertexSet) {
        throw Base_Exception ("ModelPrs_PolyVertexSetGeometry: the geometry is not a polygonal vertex set geometry");
    }
}

const ModelData_PolyVertexSet& ModelPrs_PolyVertexSetGeometry::PolyVertexSet() const
{
    if (IsNull()) {
        throw Base_Exception ("ModelPrs_PolyVertexSetGeometry::PolyVertexSet: null geometry");
    }
    // The type check in the constructor and the null test above are what this static_cast rests
    // on, as it checks nothing itself.
    return static_cast<const ModelPrs_PolyVertexSetGeometryImpl*> (Impl())->PolyVertexSet();
}

}
}
