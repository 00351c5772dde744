#ifndef _ModelData_DrawingDatum_HeaderFile
#define _ModelData_DrawingDatum_HeaderFile

#include <movri/core/ModelData_DrawingElement.hxx>
#include <movri/core/ModelData_DrawingCurveSet.hxx>
#include <movri/core/ModelData_Point2d.hxx>

namespace movri {

//! A datum feature symbol.
//! Null by default; copies share the element.
class MOVRICORE_EXPORT ModelData_DrawingDatum : public ModelData_DrawingElement
{
public:
    ModelData_DrawingDatum() noexcept = default;
    //! A new element of the given geometry (may be null).
    explicit ModelData_DrawingDatum (const ModelData_DrawingCurveSet& theFrame);

    static ModelData_TypeId GetTypeId();
    //! The element as this kind; null when it is null or of another kind.
    static ModelData_DrawingDatum Cast (const ModelData_DrawingElement& theElement);

    //! The lines of the frame; null when none.
    ModelData_DrawingCurveSet Frame() const;
    void SetFrame (const ModelData_DrawingCurveSet& theFrame);
    //! Tip of the datum's arrowhead. Default (0, 0).
    ModelData_Point2d ArrowheadLocation() const;
    void SetArrowheadLocation (const ModelData_Point2d& thePoint);
};

}

#endif
