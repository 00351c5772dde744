#ifndef _ModelData_DrawingSurfaceFinish_HeaderFile
#define _ModelData_DrawingSurfaceFinish_HeaderFile

#include <movri/core/ModelData_DrawingElement.hxx>
#include <movri/core/ModelData_DrawingCurveSet.hxx>

namespace movri {

//! A surface finish symbol.
//! Null by default; copies share the element.
class MOVRICORE_EXPORT ModelData_DrawingSurfaceFinish : public ModelData_DrawingElement
{
public:
    ModelData_DrawingSurfaceFinish() noexcept = default;
    //! A new element of the given geometry (may be null).
    explicit ModelData_DrawingSurfaceFinish (const ModelData_DrawingCurveSet& theSignGeometry);

    static ModelData_TypeId GetTypeId();
    //! The element as this kind; null when it is null or of another kind.
    static ModelData_DrawingSurfaceFinish Cast (const ModelData_DrawingElement& theElement);

    //! The lines of the sign; null when none.
    ModelData_DrawingCurveSet SignGeometry() const;
    void SetSignGeometry (const ModelData_DrawingCurveSet& theSignGeometry);
};

}

#endif
