#ifndef _ModelData_DrawingCurveElement_HeaderFile
#define _ModelData_DrawingCurveElement_HeaderFile

#include <movri/core/ModelData_DrawingElement.hxx>

#include <cstddef>

namespace movri {

class ModelData_Curve2d;

//! Base of the drawing elements made of an ordered list of 2D curves
//! (curve sets, piecewise contours, contours).
class MOVRICORE_EXPORT ModelData_DrawingCurveElement : public ModelData_DrawingElement
{
public:
    ModelData_DrawingCurveElement() noexcept = default;

    //! Appends a curve; a null one is ignored. Throws Base_Exception on a null element.
    void AddCurve (const ModelData_Curve2d& theCurve);
    std::size_t NumberOfCurves() const;
    //! Throws Base_Exception when out of range.
    ModelData_Curve2d Curve (std::size_t theIndex) const;

protected:
    explicit ModelData_DrawingCurveElement (ModelData_TypeId theType) : ModelData_DrawingElement (theType) {}
};

}

#endif
