#ifndef _ModelData_PolyLineSet_HeaderFile
#define _ModelData_PolyLineSet_HeaderFile

#include <movri/core/ModelData_PolyVertexSet.hxx>

#include <vector>

namespace movri {

class ModelData_PolyLineSetImpl;

//! A set of polylines. Null until the first add. Vertex indices run over all
//! polylines in order (ModelData_PolyVertexSet::Coordinate) or within one.
class MOVRICORE_EXPORT ModelData_PolyLineSet : public ModelData_PolyVertexSet
{
public:
    ModelData_PolyLineSet() = default;
    explicit ModelData_PolyLineSet (ModelData_PolyLineSetImpl* theImpl);

    static int GetTypeId() noexcept { return 2; }

    //! Appends one polyline (kept also with fewer than two vertices); theColors
    //! is empty or holds one colour per vertex. Makes the set non-null.
    void AddPolyLine (const std::vector<ModelData_Point>& thePoints,
                      const std::vector<ModelData_Color>& theColors = {});
    //! One segment.
    void AddPolyLine (const ModelData_Point& theFirst, const ModelData_Point& theSecond);
    //! Appends the polylines of another set (a null set adds nothing and leaves this set as it was).
    void AddPolyLines (const ModelData_PolyLineSet& theOther);

    std::size_t NumberOfPolyLines() const noexcept;
    //! Vertex count of one polyline; throws Base_Exception when out of range.
    std::size_t NumberOfVertices (std::size_t thePolyLine) const;
    using ModelData_PolyVertexSet::NumberOfVertices;
    //! A vertex of one polyline; throws Base_Exception when out of range.
    ModelData_Point Coordinate (std::size_t thePolyLine, std::size_t theVertex) const;
    using ModelData_PolyVertexSet::Coordinate;

    static ModelData_PolyLineSet Cast (const ModelData_PolyVertexSet& theSet);

    ModelData_PolyLineSetImpl* LineSetImpl() const noexcept;

private:
    ModelData_PolyLineSetImpl* CreatedImpl();
};

}

#endif
