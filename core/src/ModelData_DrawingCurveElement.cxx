/*
 * Manages the ordered curve list that contours and curve sets share, kept in the element
 * implementation.
 */
#include <movri/core/ModelData_DrawingCurveElement.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_DrawingElementImpl.hxx>

namespace movri {

void ModelData_DrawingCurveElement::AddCurve (const ModelData_Curve2d& theCurve)
{
    ModelData_DrawingElementImpl* anImpl = CheckedImpl();
    // A null curve is skipped silently and the count stays the same, but a null element has
    // already thrown above.
    if (!theCurve.IsNull()) {
        anImpl->myCurves.push_back (theCurve);
    }
}

std::size_t ModelData_DrawingCurveElement::NumberOfCurves() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myCurves.size() : 0;
}

ModelData_Curve2d ModelData_DrawingCurveElement::Curve (std::size_t theIndex) const
{
    // A null element counts 0 curves, so this test also guards the dereference below.
    if (theIndex >= NumberOfCurves()) {
        throw Base_Exception ("ModelData_DrawingCurveElement::Curve: index out of range");
    }
    return ElementImpl()->myCurves[theIndex];
}

}
