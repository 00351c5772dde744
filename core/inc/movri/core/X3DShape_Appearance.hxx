/*
 * Bundles up to five references that say how a geometry is drawn, and does no checking or
 * conversion of its own: setters replace one handle, getters hand it back. The sub-nodes are held
 * by counted handles, so one material can serve several appearances, and a change made to it shows
 * in each of them. Code that reads an appearance has to test each part for null before using it.
 */
#ifndef _X3DShape_Appearance_HeaderFile
#define _X3DShape_Appearance_HeaderFile

#include <movri/core/X3DShape_X3DMaterialNode.hxx>
#include <movri/core/X3DShape_LineProperties.hxx>
#include <movri/core/X3DShape_FillProperties.hxx>
#include <movri/core/X3DTexturing_X3DTextureNode.hxx>
#include <movri/core/X3DTexturing_X3DTextureTransformNode.hxx>

namespace movri {

//! How a Shape's geometry is drawn: material, line and fill properties,
//! texture and texture transform, each optional (null). Visiting order:
//! material, line properties, fill properties, texture, texture transform.
class MOVRICORE_EXPORT X3DShape_Appearance : public X3DCore_X3DNode
{
    DEFINE_STANDARD_RTTIEXT (X3DShape_Appearance, X3DCore_X3DNode)
public:
    X3DShape_Appearance() = default;
    ~X3DShape_Appearance() override;

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    // Returns a reference to the member, as the other getters do, so a later SetMaterial changes
    // what the caller sees through it. Copy the handle to keep the earlier node alive.
    const opencascade::handle<X3DShape_X3DMaterialNode>& Material() const { return myMaterial; }
    // A null handle removes the material. The earlier node is released, and destroyed if this was
    // its last handle.
    void SetMaterial (const opencascade::handle<X3DShape_X3DMaterialNode>& theNode) { myMaterial = theNode; }

    const opencascade::handle<X3DShape_LineProperties>& LineProperties() const { return myLineProperties; }
    void SetLineProperties (const opencascade::handle<X3DShape_LineProperties>& theNode) { myLineProperties = theNode; }

    const opencascade::handle<X3DShape_FillProperties>& FillProperties() const { return myFillProperties; }
    void SetFillProperties (const opencascade::handle<X3DShape_FillProperties>& theNode) { myFillProperties = theNode; }

    const opencascade::handle<X3DTexturing_X3DTextureNode>& Texture() const { return myTexture; }
    void SetTexture (const opencascade::handle<X3DTexturing_X3DTextureNode>& theNode) { myTexture = theNode; }

    const opencascade::handle<X3DTexturing_X3DTextureTransformNode>& TextureTransform() const { return myTextureTransform; }
    void SetTextureTransform (const opencascade::handle<X3DTexturing_X3DTextureTransformNode>& theNode) { myTextureTransform = theNode; }

private:
    opencascade::handle<X3DShape_X3DMaterialNode>             myMaterial;
    opencascade::handle<X3DShape_LineProperties>              myLineProperties;
    opencascade::handle<X3DShape_FillProperties>              myFillProperties;
    opencascade::handle<X3DTexturing_X3DTextureNode>          myTexture;
    opencascade::handle<X3DTexturing_X3DTextureTransformNode> myTextureTransform;
};

}

#endif
