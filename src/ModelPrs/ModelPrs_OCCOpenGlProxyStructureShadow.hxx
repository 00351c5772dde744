#ifndef _ModelPrs_OCCOpenGlProxyStructureShadow_HeaderFile
#define _ModelPrs_OCCOpenGlProxyStructureShadow_HeaderFile

#include "ModelPrs_OCCOpenGlProxyCStructure.hxx"

namespace movri {
namespace internal {

//! The shadow a batched proxy hands OCCT to show its presentation once more
//! (highlighted in another layer, for instance): it shares the proxy's token,
//! is that token's visibility source while it lives, and draws nothing
//! itself; its highlight goes to the renderer structure's copies.
class MOVRIVIEW_EXPORT ModelPrs_OCCOpenGlProxyStructureShadow : public ModelPrs_OCCOpenGlProxyCStructure
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlProxyStructureShadow, ModelPrs_OCCOpenGlProxyCStructure)

public:
    ModelPrs_OCCOpenGlProxyStructureShadow (const Handle(Graphic3d_StructureManager)& theManager,
                                            const std::weak_ptr<ModelPrs_OCCOpenGlRendererStructToken>& theToken);
    ~ModelPrs_OCCOpenGlProxyStructureShadow() override;

    //! Drops its highlight and lets the token go; the token's visibility
    //! source becomes the proxy again.
    void Detach();

    void SetTransformation (const Handle(TopLoc_Datum3D)& theTrsf) override;
    void Clear() override;
    void Connect (Graphic3d_CStructure&) override {}
    void Disconnect (Graphic3d_CStructure&) override {}
    Handle(Graphic3d_CStructure) ShadowLink (const Handle(Graphic3d_StructureManager)&) const override
    {
        return Handle(Graphic3d_CStructure)();
    }
    Handle(Graphic3d_Group) NewGroup (const Handle(Graphic3d_Structure)&) override { return Handle(Graphic3d_Group)(); }
    void RemoveGroup (const Handle(Graphic3d_Group)&) override {}
    void Render (const Handle(OpenGl_Workspace)&) const override {}
    void Release (const Handle(OpenGl_Context)& theGlCtx) override;
};

}
}

#endif
