#ifndef _ModelData_PolyShapeList_HeaderFile
#define _ModelData_PolyShapeList_HeaderFile

#include <movri/core/ModelData_PolyVertexSet.hxx>

#include <cstddef>
#include <vector>

namespace movri {

class ModelData_PolyShapeListImpl;

//! An ordered list of polygonal sets, a shared handle. Null by default;
//! Append makes it non-null (null sets are skipped). Size() is 0 for a null list.
class MOVRICORE_EXPORT ModelData_PolyShapeList : public Base_PublicObject
{
public:
    ModelData_PolyShapeList() = default;
    //! An empty, non-null list.
    explicit ModelData_PolyShapeList (Base_PublicObject::initialized);

    std::size_t Size() const noexcept;
    bool IsEmpty() const noexcept { return Size() == 0; }
    //! Set at index; throws Base_Exception when out of range.
    const ModelData_PolyVertexSet& Access (std::size_t theIndex) const;
    const ModelData_PolyVertexSet& operator[] (std::size_t theIndex) const { return Access (theIndex); }

    void Append (const ModelData_PolyVertexSet& theSet);
    //! Appends every set of another list.
    void Append (const ModelData_PolyShapeList& theList);

    const std::vector<ModelData_PolyVertexSet>& Sets() const noexcept;
    std::vector<ModelData_PolyVertexSet>::const_iterator begin() const noexcept { return Sets().begin(); }
    std::vector<ModelData_PolyVertexSet>::const_iterator end()   const noexcept { return Sets().end(); }

    ModelData_PolyShapeListImpl* ListImpl() const noexcept;

private:
    ModelData_PolyShapeListImpl* CreatedImpl();
};

}

#endif
