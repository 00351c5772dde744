#ifndef _ModelData_DrawingTable_HeaderFile
#define _ModelData_DrawingTable_HeaderFile

#include <movri/core/ModelData_DrawingElement.hxx>
#include <movri/core/ModelData_DrawingCurveSet.hxx>

namespace movri {

//! A table; its cell borders are a curve set.
//! Null by default; copies share the element.
class MOVRICORE_EXPORT ModelData_DrawingTable : public ModelData_DrawingElement
{
public:
    ModelData_DrawingTable() noexcept = default;
    //! A new element of the given geometry (may be null).
    explicit ModelData_DrawingTable (const ModelData_DrawingCurveSet& theCellBorders);

    static ModelData_TypeId GetTypeId();
    //! The element as this kind; null when it is null or of another kind.
    static ModelData_DrawingTable Cast (const ModelData_DrawingElement& theElement);

    //! The lines of the cell borders; null when none.
    ModelData_DrawingCurveSet CellBorders() const;
    void SetCellBorders (const ModelData_DrawingCurveSet& theCellBorders);
};

}

#endif
