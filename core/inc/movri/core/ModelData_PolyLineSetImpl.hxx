#ifndef _ModelData_PolyLineSetImpl_HeaderFile
#define _ModelData_PolyLineSetImpl_HeaderFile

#include <movri/core/ModelData_PolyVertexSetImpl.hxx>

namespace movri {

//! Implementation of ModelData_PolyLineSet: the vertices of all polylines one
//! after the other, and where each polyline starts.
class MOVRICORE_EXPORT ModelData_PolyLineSetImpl : public ModelData_PolyVertexSetImpl
{
public:
    ModelData_PolyLineSetImpl() = default;
    ~ModelData_PolyLineSetImpl() override;

    int TypeId() const noexcept override;

    std::size_t NumberOfPolyLines() const noexcept { return myStarts.size(); }
    //! First vertex of each polyline in Coordinates().
    const std::vector<std::size_t>& Starts() const noexcept { return myStarts; }
    std::size_t NumberOfVertices (std::size_t thePolyLine) const noexcept;
    using ModelData_PolyVertexSetImpl::NumberOfVertices;

    //! Appends one polyline (any vertex count, 0 included); theColors null or one per vertex.
    void AddPolyLine (const ModelData_Point* thePoints, std::size_t theCount, const ModelData_Color* theColors);

private:
    std::vector<std::size_t> myStarts;
};

}

#endif
