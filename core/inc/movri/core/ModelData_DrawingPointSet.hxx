#ifndef _ModelData_DrawingPointSet_HeaderFile
#define _ModelData_DrawingPointSet_HeaderFile

#include <movri/core/ModelData_DrawingElement.hxx>
#include <movri/core/ModelData_Point2d.hxx>
#include <cstddef>

namespace movri {

//! A set of 2D points drawn as markers.
//! Null by default; copies share the element.
class MOVRICORE_EXPORT ModelData_DrawingPointSet : public ModelData_DrawingElement
{
public:
    ModelData_DrawingPointSet() noexcept = default;
    //! A new set without points.
    explicit ModelData_DrawingPointSet (initialized);

    static ModelData_TypeId GetTypeId();
    //! The element as this kind; null when it is null or of another kind.
    static ModelData_DrawingPointSet Cast (const ModelData_DrawingElement& theElement);

    //! Throws Base_Exception on a null set.
    void AddPoint (const ModelData_Point2d& thePoint);
    std::size_t NumberOfPoints() const;
    //! Throws Base_Exception when out of range.
    ModelData_Point2d Point (std::size_t theIndex) const;
};

}

#endif
