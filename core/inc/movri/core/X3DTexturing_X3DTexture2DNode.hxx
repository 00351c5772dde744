#ifndef _X3DTexturing_X3DTexture2DNode_HeaderFile
#define _X3DTexturing_X3DTexture2DNode_HeaderFile

#include <movri/core/X3DTexturing_X3DTextureNode.hxx>
#include <movri/core/X3DTexturing_TextureProperties.hxx>

namespace movri {

//! Base of the 2D textures: a repeat flag (true by default) and optional
//! texture properties, which are visited as the texture's child.
class MOVRICORE_EXPORT X3DTexturing_X3DTexture2DNode : public X3DTexturing_X3DTextureNode
{
    DEFINE_STANDARD_RTTIEXT (X3DTexturing_X3DTexture2DNode, X3DTexturing_X3DTextureNode)
public:
    ~X3DTexturing_X3DTexture2DNode() override;

    bool Repeat() const { return myRepeat; }
    void SetRepeat (bool theValue) { myRepeat = theValue; }

    const opencascade::handle<X3DTexturing_TextureProperties>& TextureProperties() const { return myProperties; }
    void SetTextureProperties (const opencascade::handle<X3DTexturing_TextureProperties>& theNode) { myProperties = theNode; }

protected:
    X3DTexturing_X3DTexture2DNode() = default;

private:
    bool                                                myRepeat = true;
    opencascade::handle<X3DTexturing_TextureProperties> myProperties;
};

}

#endif
