/*
 * Public base handle for sets of vertices, with the reading methods that line and point sets
 * share. Each goes through VertexSetImpl, which is null for a null handle. Questions about the
 * whole set then get a neutral answer, such as 0 vertices, no colours or a default appearance,
 * while Coordinate, Color and SetAppearance throw.
 */
#include <movri/core/ModelData_PolyVertexSet.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_PolyVertexSetImpl.hxx>

#include <string>

namespace movri {

ModelData_PolyVertexSet::ModelData_PolyVertexSet (ModelData_PolyVertexSetImpl* theImpl) : Base_PublicObject (theImpl) {}

int ModelData_PolyVertexSet::TypeId() const noexcept
{
    const ModelData_PolyVertexSetImpl* anImpl = VertexSetImpl();
    // A null set has type id 0; otherwise the implementation answers with the id of its own kind.
    return anImpl ? anImpl->TypeId() : 0;
}

std::size_t ModelData_PolyVertexSet::NumberOfVertices() const noexcept
{
    const ModelData_PolyVertexSetImpl* anImpl = VertexSetImpl();
    return anImpl ? anImpl->NumberOfVertices() : 0;
}

ModelData_Point ModelData_PolyVertexSet::Coordinate (std::size_t theIndex) const
{
    const ModelData_PolyVertexSetImpl* anImpl = VertexSetImpl();
    // The null test comes first, as the range test reads through the pointer. The message asks the
    // public NumberOfVertices, which copes with null and gives 0.
    if (!anImpl || theIndex >= anImpl->NumberOfVertices()) {
        throw Base_Exception ("ModelData_PolyVertexSet::Coordinate: index " + std::to_string (theIndex)
                              + " is out of range (" + std::to_string (NumberOfVertices()) + " vertices)");
    }
    return anImpl->Coordinates()[theIndex];
}

bool ModelData_PolyVertexSet::HasColors() const noexcept
{
    const ModelData_PolyVertexSetImpl* anImpl = VertexSetImpl();
    return anImpl && anImpl->HasColors();
}

ModelData_Color ModelData_PolyVertexSet::Color (std::size_t theIndex) const
{
    // Covers a null set as well, so the implementation used below needs no test of its own.
    if (!HasColors()) {
        throw Base_Exception ("ModelData_PolyVertexSet::Color: the set has no colours");
    }
    const ModelData_PolyVertexSetImpl* anImpl = VertexSetImpl();
    // Colours are kept one per vertex or not at all, so the number of vertices also bounds the
    // colours.
    if (theIndex >= anImpl->NumberOfVertices()) {
        throw Base_Exception ("ModelData_PolyVertexSet::Color: index " + std::to_string (theIndex) + " is out of range");
    }
    return anImpl->Colors()[theIndex];
}

bool ModelData_PolyVertexSet::IsEmpty() const noexcept
{
    // True for a null set as well as for one that exists but has no vertices.
    return NumberOfVertices() == 0;
}

ModelData_Appearance ModelData_PolyVertexSet::Appearance() const noexcept
{
    const ModelData_PolyVertexSetImpl* anImpl = VertexSetImpl();
    return anImpl ? anImpl->Appearance() : ModelData_Appearance();
}

void ModelData_PolyVertexSet::SetAppearance (const ModelData_Appearance& theAppearance)
{
    ModelData_PolyVertexSetImpl* anImpl = VertexSetImpl();
    // This base handle does not create an implementation, so the appearance can be set only once
    // the set exists.
    if (!anImpl) {
        throw Base_Exception ("ModelData_PolyVertexSet::SetAppearance: the set is null");
    }
    anImpl->SetAppearance (theAppearance);
}

// The cast keeps null as null, which is what the callers test for.
ModelData_PolyVertexSetImpl* ModelData_PolyVertexSet::VertexSetImpl() const noexcept
{
    // Every implementation held by a vertex-set handle derives from ModelData_PolyVertexSetImpl.
    return static_cast<ModelData_PolyVertexSetImpl*> (Impl());
}

}
