/*
 * Holds a list of RGBA colours and hands them out either as stored vectors or as ModelData_Color.
 * Both reads share the range check in RGBA, and both Append overloads add to the same list, so
 * indices follow the order of appending.
 */
#include <movri/core/X3DRendering_Color.hxx>

#include <movri/core/X3DBase_NodeVisitor.hxx>

#include <Standard_OutOfRange.hxx>

#include "X3DColorUtils.hxx"

namespace movri {

using namespace x3d_detail;

IMPLEMENT_STANDARD_RTTIEXT (X3DRendering_Color, X3DRendering_X3DColorNode)

X3DRendering_Color::~X3DRendering_Color() = default;

void X3DRendering_Color::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    theVisitor.VisitEnter (*this);
    theVisitor.VisitLeave (*this);
}

const NCollection_Vec4<float>& X3DRendering_Color::RGBA (int theIndex) const
{
    // Negative indices must be refused before the cast to size_t, which would turn them into huge
    // positions.
    if (theIndex < 0 || theIndex >= Size()) {
        throw Standard_OutOfRange ("X3DRendering_Color: index out of range");
    }
    return myColors[static_cast<size_t> (theIndex)];
}

ModelData_Color X3DRendering_Color::Value (int theIndex) const
{
    return ToColor (RGBA (theIndex));
}

void X3DRendering_Color::Append (const ModelData_Color& theColor)
{
    myColors.push_back (ToVec (theColor));
}

void X3DRendering_Color::Append (const NCollection_Vec4<float>& theRGBA)
{
    // Raw components come straight from the caller, so each one, alpha included, is limited here
    // before it is stored.
    myColors.push_back (NCollection_Vec4<float> (Clamp01 (theRGBA.r()), Clamp01 (theRGBA.g()),
                                                 Clamp01 (theRGBA.b()), Clamp01 (theRGBA.a())));
}

}
