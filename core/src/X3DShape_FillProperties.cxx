/*
 * Stores fill settings and passes a visitor over them. As a leaf node it has no children, so the
 * result of VisitEnter is not used. The hatch colour is kept as a vector and converted on each
 * read and write.
 */
#include <movri/core/X3DShape_FillProperties.hxx>

#include <movri/core/X3DBase_NodeVisitor.hxx>

#include "X3DColorUtils.hxx"

namespace movri {

using namespace x3d_detail;

IMPLEMENT_STANDARD_RTTIEXT (X3DShape_FillProperties, X3DCore_X3DNode)

X3DShape_FillProperties::~X3DShape_FillProperties() = default;

void X3DShape_FillProperties::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    theVisitor.VisitEnter (*this);
    theVisitor.VisitLeave (*this);
}

ModelData_Color X3DShape_FillProperties::HatchColor() const { return ToColor (myHatchColor); }
void X3DShape_FillProperties::SetHatchColor (const ModelData_Color& theColor) { myHatchColor = ToVec (theColor); }

}
