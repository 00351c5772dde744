/*
 * Holds normal vectors and returns them by checked index. They are handed out as stored, with no
 * normalization at this point, and the result refers to the list element instead of a copy.
 */
#include <movri/core/X3DRendering_Normal.hxx>

#include <movri/core/X3DBase_NodeVisitor.hxx>

#include <Standard_OutOfRange.hxx>

namespace movri {

IMPLEMENT_STANDARD_RTTIEXT (X3DRendering_Normal, X3DCore_X3DNode)

X3DRendering_Normal::~X3DRendering_Normal() = default;

void X3DRendering_Normal::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    theVisitor.VisitEnter (*this);
    theVisitor.VisitLeave (*this);
}

const NCollection_Vec3<float>& X3DRendering_Normal::Value (int theIndex) const
{
    if (theIndex < 0 || theIndex >= Size()) {
        throw Standard_OutOfRange ("X3DRendering_Normal::Value: index out of range");
    }
    return myVectors[static_cast<size_t> (theIndex)];
}

}
