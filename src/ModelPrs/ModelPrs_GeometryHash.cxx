/*
 * Hashes a geometry by mixing its implementation's hash with a seed of 0; a null handle gives 0.
 */
#include <movri/ModelPrs_GeometryHash.hxx>

#include <movri/ModelPrs_GeometryImpl.hxx>

namespace movri {

std::size_t ModelPrs_GeometryHash::operator() (const ModelPrs_Geometry& theGeometry) const
{
    if (theGeometry.IsNull()) {
        return 0;
    }
    return static_cast<std::size_t> (internal::ModelPrs_HashCombine (0, theGeometry.Impl()->Hash()));
}

}
