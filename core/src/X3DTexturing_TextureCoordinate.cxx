/*
 * Gives bounds-checked access to the node's 2D points, by reference through XY or as a
 * ModelData_Point2d through Value, and presents the node to visitors.
 */
#include <movri/core/X3DTexturing_TextureCoordinate.hxx>

#include <movri/core/ModelData_Point2d.hxx>
#include <movri/core/X3DBase_NodeVisitor.hxx>

#include <Standard_OutOfRange.hxx>

namespace movri {

IMPLEMENT_STANDARD_RTTIEXT (X3DTexturing_TextureCoordinate, X3DCore_X3DNode)

X3DTexturing_TextureCoordinate::~X3DTexturing_TextureCoordinate() = default;

void X3DTexturing_TextureCoordinate::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    theVisitor.VisitEnter (*this);
    theVisitor.VisitLeave (*this);
}

const gp_XY& X3DTexturing_TextureCoordinate::XY (int theIndex) const
{
    // Checked while theIndex is still signed; a negative one would turn into a huge size_t in the
    // cast.
    if (theIndex < 0 || theIndex >= Size()) {
        throw Standard_OutOfRange ("X3DTexturing_TextureCoordinate: index out of range");
    }
    return myPoints[static_cast<size_t> (theIndex)];
}

ModelData_Point2d X3DTexturing_TextureCoordinate::Value (int theIndex) const
{
    return ModelData_Point2d (XY (theIndex));
}

}
