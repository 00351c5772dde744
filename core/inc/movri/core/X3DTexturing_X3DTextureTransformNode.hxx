/*
 * Gives texture transforms a common handle type that an appearance can hold; the protected
 * constructor leaves creation to derived classes.
 */
#ifndef _X3DTexturing_X3DTextureTransformNode_HeaderFile
#define _X3DTexturing_X3DTextureTransformNode_HeaderFile

#include <movri/core/X3DCore_X3DNode.hxx>

namespace movri {

//! Base of the texture transform nodes.
class MOVRICORE_EXPORT X3DTexturing_X3DTextureTransformNode : public X3DCore_X3DNode
{
    DEFINE_STANDARD_RTTIEXT (X3DTexturing_X3DTextureTransformNode, X3DCore_X3DNode)
public:
    ~X3DTexturing_X3DTextureTransformNode() override;

protected:
    X3DTexturing_X3DTextureTransformNode() = default;
};

}

#endif
