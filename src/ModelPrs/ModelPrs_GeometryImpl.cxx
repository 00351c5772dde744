/*
 * Supplies the 64-bit mixer used for geometry hashes, and empty visitor defaults, so that a
 * derived visitor overrides just the kinds it handles.
 */
#include <movri/ModelPrs_GeometryImpl.hxx>

namespace movri {
namespace internal {

std::uint64_t ModelPrs_HashCombine (std::uint64_t theSeed, std::uint64_t theValue) noexcept
{
    const std::uint64_t aMul = 0xe9846af9b1a615dULL;
    // Seed and value are added, so swapping them in one call changes nothing; order counts once
    // calls are chained. Unsigned overflow simply wraps.
    std::uint64_t x = theSeed + 0x9e3779b9ULL + theValue;
    x ^= x >> 32;
    x *= aMul;
    x ^= x >> 32;
    x *= aMul;
    x ^= x >> 28;
    return x;
}

ModelPrs_GeometryImpl::~ModelPrs_GeometryImpl() = default;

ModelPrs_GeometryImpl::Visitor::~Visitor() = default;
void ModelPrs_GeometryImpl::Visitor::VisitDrawingElement (const ModelPrs_Geometry&) {}
void ModelPrs_GeometryImpl::Visitor::VisitPMIGraphicalElement (const ModelPrs_Geometry&) {}
void ModelPrs_GeometryImpl::Visitor::VisitMeasurement (const ModelPrs_Geometry&) {}
void ModelPrs_GeometryImpl::Visitor::VisitPolyRepresentation (const ModelPrs_Geometry&) {}
void ModelPrs_GeometryImpl::Visitor::VisitPolyVertexSet (const ModelPrs_Geometry&) {}
void ModelPrs_GeometryImpl::Visitor::VisitBRepRepresentation (const ModelPrs_Geometry&) {}
void ModelPrs_GeometryImpl::Visitor::VisitBody (const ModelPrs_Geometry&) {}

}
}
