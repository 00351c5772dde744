/*
 * Stores a hatch as a pattern code, a style code and a list of contours, each with its own type
 * code. Contours and their codes sit in two parallel lists of the shared element implementation,
 * and AddContour fills both.
 */
#include <movri/core/ModelData_DrawingHatch.hxx>

#include <movri/core/Base_Exception.hxx>
#include <movri/core/ModelData_DrawingElementImpl.hxx>

namespace movri {

ModelData_TypeId ModelData_DrawingHatch::GetTypeId()
{
    static const char THE_TYPE = 0;
    return reinterpret_cast<ModelData_TypeId> (&THE_TYPE);
}

ModelData_DrawingHatch ModelData_DrawingHatch::Cast (const ModelData_DrawingElement& theElement)
{
    return theElement.TypeId() == GetTypeId() ? static_cast<const ModelData_DrawingHatch&> (theElement) : ModelData_DrawingHatch();
}

ModelData_DrawingHatch::ModelData_DrawingHatch (int thePattern, int theStyle)
    : ModelData_DrawingElement (GetTypeId())
{
    ModelData_DrawingElementImpl* anImpl = CheckedImpl();
    // The codes are stored as given, without a range check. For a hatch, myCode1 is the pattern
    // and myCode2 the style.
    anImpl->myCode1 = thePattern;
    anImpl->myCode2 = theStyle;
}

int ModelData_DrawingHatch::PatternType() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myCode1 : 0;
}

void ModelData_DrawingHatch::SetPatternType (int thePattern)
{
    CheckedImpl()->myCode1 = thePattern;
}

int ModelData_DrawingHatch::StyleType() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myCode2 : 0;
}

void ModelData_DrawingHatch::SetStyleType (int theStyle)
{
    CheckedImpl()->myCode2 = theStyle;
}

void ModelData_DrawingHatch::AddContour (const ModelData_DrawingPiecewiseContour& theContour, int theType)
{
    ModelData_DrawingElementImpl* anImpl = CheckedImpl();
    // A null contour is dropped along with its code, which keeps the two lists the same length and
    // index i valid for both.
    if (!theContour.IsNull()) {
        anImpl->myElements.push_back (theContour);
        anImpl->myElementCodes.push_back (theType);
    }
}

std::size_t ModelData_DrawingHatch::NumberOfContours() const
{
    const ModelData_DrawingElementImpl* anImpl = ElementImpl();
    return anImpl ? anImpl->myElements.size() : 0;
}

ModelData_DrawingPiecewiseContour ModelData_DrawingHatch::Contour (std::size_t theIndex) const
{
    // With two contours, indices 0 and 1 pass and 2 throws. A null element has a count of 0, so it
    // throws here before being dereferenced.
    if (theIndex >= NumberOfContours()) {
        throw Base_Exception ("ModelData_DrawingHatch::Contour: index out of range");
    }
    // The cast relies on AddContour, which stores only piecewise contours in a hatch's list.
    return static_cast<const ModelData_DrawingPiecewiseContour&> (ElementImpl()->myElements[theIndex]);
}

int ModelData_DrawingHatch::TypeOfContour (std::size_t theIndex) const
{
    // The contour count bounds the code list as well, because both grow together.
    if (theIndex >= NumberOfContours()) {
        throw Base_Exception ("ModelData_DrawingHatch::TypeOfContour: index out of range");
    }
    return ElementImpl()->myElementCodes[theIndex];
}

}
