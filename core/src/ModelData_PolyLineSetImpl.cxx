/*
 * Keeps all polylines in one run of vertices, with the offset where each begins. A polyline ends
 * where the next one starts, and the last ends with the coordinates.
 */
#include <movri/core/ModelData_PolyLineSetImpl.hxx>

#include <movri/core/ModelData_PolyLineSet.hxx>

namespace movri {

ModelData_PolyLineSetImpl::~ModelData_PolyLineSetImpl() = default;

int ModelData_PolyLineSetImpl::TypeId() const noexcept
{
    return ModelData_PolyLineSet::GetTypeId();
}

std::size_t ModelData_PolyLineSetImpl::NumberOfVertices (std::size_t thePolyLine) const noexcept
{
    if (thePolyLine >= myStarts.size()) {
        return 0;
    }
    // With starts 0 and 3 and five coordinates, polyline 0 has 3 vertices and polyline 1 has 5 - 3
    // = 2.
    const std::size_t anEnd = thePolyLine + 1 < myStarts.size() ? myStarts[thePolyLine + 1] : myCoords.size();
    return anEnd - myStarts[thePolyLine];
}

void ModelData_PolyLineSetImpl::AddPolyLine (const ModelData_Point* thePoints, std::size_t theCount,
                                             const ModelData_Color* theColors)
{
    // Must come before the vertices are added, while the size is still the offset of the first new
    // one.
    myStarts.push_back (myCoords.size());
    // An empty polyline is kept and counted. AddVertices would return at once for it without
    // dropping the cached node, so that is done here.
    if (theCount == 0) {
        Changed();
        return;
    }
    AddVertices (thePoints, theCount, theColors);
}

}
