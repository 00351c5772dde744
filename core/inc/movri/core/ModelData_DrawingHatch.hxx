#ifndef _ModelData_DrawingHatch_HeaderFile
#define _ModelData_DrawingHatch_HeaderFile

#include <movri/core/ModelData_DrawingElement.hxx>
#include <movri/core/ModelData_DrawingPiecewiseContour.hxx>
#include <cstddef>

namespace movri {

//! A hatched region bounded by contours: contours of type 1 are outer boundaries, others holes.
//! Null by default; copies share the element.
class MOVRICORE_EXPORT ModelData_DrawingHatch : public ModelData_DrawingElement
{
public:
    ModelData_DrawingHatch() noexcept = default;
    //! A new hatch without contours, of the given pattern (0 solid fill, 1 to 8 ANSI,
    //! 300 to 314 materials) and style (0 plain, 1 mirrored, 2 double).
    ModelData_DrawingHatch (int thePattern, int theStyle);

    static ModelData_TypeId GetTypeId();
    //! The element as this kind; null when it is null or of another kind.
    static ModelData_DrawingHatch Cast (const ModelData_DrawingElement& theElement);

    int PatternType() const;
    void SetPatternType (int thePattern);
    int StyleType() const;
    void SetStyleType (int theStyle);

    //! Appends a contour with its type (1 outer boundary, anything else a hole); a null one is ignored.
    void AddContour (const ModelData_DrawingPiecewiseContour& theContour, int theType);
    std::size_t NumberOfContours() const;
    //! Throws Base_Exception when out of range.
    ModelData_DrawingPiecewiseContour Contour (std::size_t theIndex) const;
    //! Throws Base_Exception when out of range.
    int TypeOfContour (std::size_t theIndex) const;
};

}

#endif
