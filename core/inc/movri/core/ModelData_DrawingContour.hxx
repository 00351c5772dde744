#ifndef _ModelData_DrawingContour_HeaderFile
#define _ModelData_DrawingContour_HeaderFile

#include <movri/core/ModelData_DrawingCurveElement.hxx>

namespace movri {

//! A closed outline of 2D curves drawn as lines, measured like a piecewise contour.
//! Null by default; copies share the element.
class MOVRICORE_EXPORT ModelData_DrawingContour : public ModelData_DrawingCurveElement
{
public:
    ModelData_DrawingContour() noexcept = default;
    //! A new element without curves.
    explicit ModelData_DrawingContour (initialized);

    static ModelData_TypeId GetTypeId();
    //! The element as this kind; null when it is null or of another kind.
    static ModelData_DrawingContour Cast (const ModelData_DrawingElement& theElement);

};

}

#endif
