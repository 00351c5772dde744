#ifndef _X3DTexturing_MultiTexture_HeaderFile
#define _X3DTexturing_MultiTexture_HeaderFile

#include <movri/core/X3DTexturing_X3DTextureNode.hxx>

#include <vector>

namespace movri {

//! A list of textures applied together; the list may hold null entries.
class MOVRICORE_EXPORT X3DTexturing_MultiTexture : public X3DTexturing_X3DTextureNode
{
    DEFINE_STANDARD_RTTIEXT (X3DTexturing_MultiTexture, X3DTexturing_X3DTextureNode)
public:
    typedef std::vector<opencascade::handle<X3DTexturing_X3DTextureNode>> TextureList;

    X3DTexturing_MultiTexture() = default;
    ~X3DTexturing_MultiTexture() override;

    //! Visits the textures that are not null, in order, when VisitEnter says so.
    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    const TextureList& Textures() const { return myTextures; }
    void AddTexture (const opencascade::handle<X3DTexturing_X3DTextureNode>& theTexture) { myTextures.push_back (theTexture); }

private:
    TextureList myTextures;
};

}

#endif
