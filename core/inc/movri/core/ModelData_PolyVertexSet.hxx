#ifndef _ModelData_PolyVertexSet_HeaderFile
#define _ModelData_PolyVertexSet_HeaderFile

#include <movri/core/Base_PublicObject.hxx>
#include <movri/core/ModelData_Appearance.hxx>
#include <movri/core/ModelData_Color.hxx>
#include <movri/core/ModelData_Point.hxx>

#include <cstddef>

namespace movri {

class ModelData_PolyVertexSetImpl;

//! Base handle of the polygonal sets (triangles, polylines, points). Sets are
//! null until their first add, so a null set is an empty set: the counts read
//! 0 and IsEmpty() is true. Copies share the set.
class MOVRICORE_EXPORT ModelData_PolyVertexSet : public Base_PublicObject
{
public:
    ModelData_PolyVertexSet() = default;
    explicit ModelData_PolyVertexSet (ModelData_PolyVertexSetImpl* theImpl);

    //! Kind of the set (0 for a null set).
    int TypeId() const noexcept;

    std::size_t NumberOfVertices() const noexcept;
    //! Vertex by index over the whole set (untransformed); throws Base_Exception when out of range.
    ModelData_Point Coordinate (std::size_t theIndex) const;
    //! True when every vertex has a colour.
    bool HasColors() const noexcept;
    //! Colour of a vertex; throws Base_Exception without colours or out of range.
    ModelData_Color Color (std::size_t theIndex) const;
    //! True for a null set or a set without vertices.
    bool IsEmpty() const noexcept;

    //! The set's own appearance; null when none.
    ModelData_Appearance Appearance() const noexcept;
    //! Throws Base_Exception for a null set.
    void SetAppearance (const ModelData_Appearance& theAppearance);

    ModelData_PolyVertexSetImpl* VertexSetImpl() const noexcept;
};

}

#endif
