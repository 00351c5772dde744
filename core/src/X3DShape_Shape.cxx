/*
 * Passes a visitor through a shape, appearance before geometry, so that a visitor can know the
 * look before it meets the geometry. Either part may be absent.
 */
#include <movri/core/X3DShape_Shape.hxx>

#include <movri/core/X3DBase_NodeVisitor.hxx>

namespace movri {

IMPLEMENT_STANDARD_RTTIEXT (X3DShape_Shape, X3DCore_X3DNode)

X3DShape_Shape::~X3DShape_Shape() = default;

void X3DShape_Shape::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    if (theVisitor.VisitEnter (*this)) {
        if (!myAppearance.IsNull()) { myAppearance->Accept (theVisitor); }
        if (!myGeometry.IsNull())   { myGeometry->Accept (theVisitor); }
    }
    theVisitor.VisitLeave (*this);
}

}
