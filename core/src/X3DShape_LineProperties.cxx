/*
 * Passes a visitor over line properties; being a leaf, it ignores the answer of VisitEnter and
 * calls VisitLeave directly.
 */
#include <movri/core/X3DShape_LineProperties.hxx>

#include <movri/core/X3DBase_NodeVisitor.hxx>


namespace movri {

IMPLEMENT_STANDARD_RTTIEXT (X3DShape_LineProperties, X3DCore_X3DNode)

X3DShape_LineProperties::~X3DShape_LineProperties() = default;

void X3DShape_LineProperties::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    theVisitor.VisitEnter (*this);
    theVisitor.VisitLeave (*this);
}

}
