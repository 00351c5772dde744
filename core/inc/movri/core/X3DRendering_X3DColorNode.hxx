/*
 * Gives geometry nodes one handle type for their colour child, independent of the concrete colour
 * class.
 */
#ifndef _X3DRendering_X3DColorNode_HeaderFile
#define _X3DRendering_X3DColorNode_HeaderFile

#include <movri/core/X3DCore_X3DNode.hxx>

namespace movri {

//! Base of the colour nodes of geometry.
class MOVRICORE_EXPORT X3DRendering_X3DColorNode : public X3DCore_X3DNode
{
    DEFINE_STANDARD_RTTIEXT (X3DRendering_X3DColorNode, X3DCore_X3DNode)
public:
    ~X3DRendering_X3DColorNode() override;

protected:
    // Protected, so only derived classes can construct it.
    X3DRendering_X3DColorNode() = default;
};

}

#endif
