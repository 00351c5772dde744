/*
 * Registers the node type with OCCT's run-time type information and lets visitors in, calling
 * VisitEnter and VisitLeave back to back.
 */
#include <movri/core/X3DTexturing_TextureProperties.hxx>

#include <movri/core/X3DBase_NodeVisitor.hxx>


namespace movri {

IMPLEMENT_STANDARD_RTTIEXT (X3DTexturing_TextureProperties, X3DCore_X3DNode)

X3DTexturing_TextureProperties::~X3DTexturing_TextureProperties() = default;

void X3DTexturing_TextureProperties::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    theVisitor.VisitEnter (*this);
    theVisitor.VisitLeave (*this);
}

}
