#ifndef _ModelData_DrawingCurveSet_HeaderFile
#define _ModelData_DrawingCurveSet_HeaderFile

#include <movri/core/ModelData_DrawingCurveElement.hxx>

namespace movri {

//! A set of 2D curves drawn as lines.
//! Null by default; copies share the element.
class MOVRICORE_EXPORT ModelData_DrawingCurveSet : public ModelData_DrawingCurveElement
{
public:
    ModelData_DrawingCurveSet() noexcept = default;
    //! A new element without curves.
    explicit ModelData_DrawingCurveSet (initialized);

    static ModelData_TypeId GetTypeId();
    //! The element as this kind; null when it is null or of another kind.
    static ModelData_DrawingCurveSet Cast (const ModelData_DrawingElement& theElement);

};

}

#endif
