#ifndef _ModelData_BodyList_HeaderFile
#define _ModelData_BodyList_HeaderFile

#include <movri/core/ModelData_Body.hxx>

#include <TopoDS_Compound.hxx>

#include <cstddef>
#include <vector>

namespace movri {

//! An ordered list of bodies, a shared handle. Null by default; Append makes it
//! non-null. Size() is 0 for a null list.
class MOVRICORE_EXPORT ModelData_BodyList : public Base_PublicObject
{
public:
    ModelData_BodyList() = default;
    explicit ModelData_BodyList (const std::vector<ModelData_Body>& theBodies);

    std::size_t Size() const noexcept;
    bool IsEmpty() const noexcept { return Size() == 0; }

    //! Body at index; throws Base_Exception when out of range.
    const ModelData_Body& Access (std::size_t theIndex) const;
    const ModelData_Body& operator[] (std::size_t theIndex) const { return Access (theIndex); }

    //! Appends a body (null bodies are kept, as given).
    void Append (const ModelData_Body& theBody);

    //! All bodies as one OCCT compound (built on demand and cached; an empty
    //! compound for an empty list, a null compound for a null list).
    TopoDS_Compound ToOCC() const;

    //! The list's bodies (empty for a null list).
    const std::vector<ModelData_Body>& Bodies() const noexcept;

    std::vector<ModelData_Body>::const_iterator begin() const noexcept { return Bodies().begin(); }
    std::vector<ModelData_Body>::const_iterator end()   const noexcept { return Bodies().end(); }
};

}

#endif
