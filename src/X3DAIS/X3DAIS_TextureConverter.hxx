#ifndef _X3DAIS_TextureConverter_HeaderFile
#define _X3DAIS_TextureConverter_HeaderFile

#include <movri/core/X3DBase_VoidNodeVisitor.hxx>

#include <Graphic3d_Texture2Dmanual.hxx>

namespace movri {
namespace internal {

//! Makes the OCCT texture of an X3D texture node: the first image or pixel
//! texture met (through multi textures, their first entry only), then its
//! texture properties and a texture transform applied to it.
class X3DAIS_TextureConverter : public X3DBase_VoidNodeVisitor
{
public:
    X3DAIS_TextureConverter() = default;

    //! The texture made, or null.
    const Handle(Graphic3d_Texture2Dmanual)& Texture() const { return myTexture; }

    using X3DBase_VoidNodeVisitor::VisitEnter;
    bool VisitEnter (const X3DTexturing_ImageTexture& theNode) override;
    bool VisitEnter (const X3DTexturing_PixelTexture& theNode) override;
    bool VisitEnter (const X3DTexturing_MultiTexture& theNode) override;
    bool VisitEnter (const X3DTexturing_TextureProperties& theNode) override;
    bool VisitEnter (const X3DTexturing_TextureTransform& theNode) override;

private:
    Handle(Graphic3d_Texture2Dmanual) myTexture;
};

}
}

#endif
