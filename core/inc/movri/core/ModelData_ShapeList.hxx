#ifndef _ModelData_ShapeList_HeaderFile
#define _ModelData_ShapeList_HeaderFile

#include <movri/core/ModelData_Shape.hxx>

#include <TopoDS_Compound.hxx>

#include <cstddef>
#include <vector>

namespace movri {

//! An ordered list of shapes, a shared handle. Null by default; Append makes it
//! non-null. Size() is 0 for a null list.
class MOVRICORE_EXPORT ModelData_ShapeList : public Base_PublicObject
{
public:
    ModelData_ShapeList() = default;
    explicit ModelData_ShapeList (const std::vector<ModelData_Shape>& theShapes);

    std::size_t Size() const noexcept;
    bool IsEmpty() const noexcept { return Size() == 0; }

    //! Shape at index; throws Base_Exception when out of range.
    const ModelData_Shape& Access (std::size_t theIndex) const;
    const ModelData_Shape& operator[] (std::size_t theIndex) const { return Access (theIndex); }

    void Append (const ModelData_Shape& theShape);

    //! All shapes as one OCCT compound (null compound for a null list).
    TopoDS_Compound ToOCC() const;

    const std::vector<ModelData_Shape>& Shapes() const noexcept;

    std::vector<ModelData_Shape>::const_iterator begin() const noexcept { return Shapes().begin(); }
    std::vector<ModelData_Shape>::const_iterator end()   const noexcept { return Shapes().end(); }
};

}

#endif
