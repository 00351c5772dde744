#ifndef _ModelData_DrawingDimension_HeaderFile
#define _ModelData_DrawingDimension_HeaderFile

#include <movri/core/ModelData_DrawingElement.hxx>
#include <movri/core/ModelData_DrawingText.hxx>

namespace movri {

//! Base of the drawing dimensions: the measured value, its text and where the arrowheads go.
class MOVRICORE_EXPORT ModelData_DrawingDimension : public ModelData_DrawingElement
{
public:
    ModelData_DrawingDimension() noexcept = default;

    //! True when the element is a dimension of any kind.
    static bool CompareType (const ModelData_DrawingElement& theElement);

    //! The text shown with the dimension; null when none.
    ModelData_DrawingText Text() const;
    void SetText (const ModelData_DrawingText& theText);

    //! The measured value: a length in sheet units, or an angle in radians. Default 0.
    double MeasurementValue() const;
    void SetMeasurementValue (double theValue);

    //! 0 arrowheads inside the dimension line's span, 1 outside. Default 0.
    int ArrowheadPlacement() const;
    void SetArrowheadPlacement (int thePlacement);

protected:
    explicit ModelData_DrawingDimension (ModelData_TypeId theType) : ModelData_DrawingElement (theType) {}
};

}

#endif
