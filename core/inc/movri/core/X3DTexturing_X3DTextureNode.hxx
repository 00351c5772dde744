#ifndef _X3DTexturing_X3DTextureNode_HeaderFile
#define _X3DTexturing_X3DTextureNode_HeaderFile

#include <movri/core/X3DCore_X3DNode.hxx>

namespace movri {

//! Base of the texture nodes (image, pixel and multi textures).
class MOVRICORE_EXPORT X3DTexturing_X3DTextureNode : public X3DCore_X3DNode
{
    DEFINE_STANDARD_RTTIEXT (X3DTexturing_X3DTextureNode, X3DCore_X3DNode)
public:
    ~X3DTexturing_X3DTextureNode() override;

protected:
    X3DTexturing_X3DTextureNode() = default;
};

}

#endif
