#ifndef _ModelData_DrawingPiecewiseContour_HeaderFile
#define _ModelData_DrawingPiecewiseContour_HeaderFile

#include <movri/core/ModelData_DrawingCurveElement.hxx>

namespace movri {

//! A contour made of consecutive 2D curves (the boundaries of hatches, for example).
//! Null by default; copies share the element.
class MOVRICORE_EXPORT ModelData_DrawingPiecewiseContour : public ModelData_DrawingCurveElement
{
public:
    ModelData_DrawingPiecewiseContour() noexcept = default;
    //! A new element without curves.
    explicit ModelData_DrawingPiecewiseContour (initialized);

    static ModelData_TypeId GetTypeId();
    //! The element as this kind; null when it is null or of another kind.
    static ModelData_DrawingPiecewiseContour Cast (const ModelData_DrawingElement& theElement);

};

}

#endif
