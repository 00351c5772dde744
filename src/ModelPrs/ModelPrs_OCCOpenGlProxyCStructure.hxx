#ifndef _ModelPrs_OCCOpenGlProxyCStructure_HeaderFile
#define _ModelPrs_OCCOpenGlProxyCStructure_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <OpenGl_Structure.hxx>

#include <memory>

namespace movri {
namespace internal {

class ModelPrs_OCCOpenGlRendererCStructure;
class ModelPrs_OCCOpenGlRendererStructToken;

//! OpenGL structure of a presentation that the batching renderer may draw.
//! Made by the graphic driver while a renderer structure exists; behaves as
//! OCCT's structure until its presentation opts in through SetDisplayMode
//! from `Compute`. A batched proxy draws nothing of its segment and triangle
//! arrays itself: its groups hand them to the renderer structure, and every
//! change OCCT makes to it (transformation, visibility, display state,
//! highlight, connection, groups, clearing, release) goes to its struct token.
//! Points, texts and other primitives stay OCCT elements that it draws itself.
//! Made without a renderer structure, or after its renderer let it go, it is
//! a plain OCCT structure. Held by OCCT handles.
class MOVRIVIEW_EXPORT ModelPrs_OCCOpenGlProxyCStructure : public OpenGl_Structure
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlProxyCStructure, OpenGl_Structure)

public:
    //! Matrix kind of every presentation display mode: 0 is not batched.
    static int KindOfDisplayMode (int theDisplayMode) noexcept;

    //! theRenderer may be null: the proxy is a plain structure for its whole life.
    ModelPrs_OCCOpenGlProxyCStructure (const Handle(Graphic3d_StructureManager)& theManager,
                                       ModelPrs_OCCOpenGlRendererCStructure* theRenderer = nullptr);
    ~ModelPrs_OCCOpenGlProxyCStructure() override;

    //! Chooses the batching kind of the structure from a presentation display
    //! mode; called before the presentation is cleared and rebuilt. Nothing
    //! happens when the link to the renderer has expired.
    void SetDisplayMode (int theDisplayMode);

    //! The struct token; null for a plain structure.
    std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> Token() const { return myToken.lock(); }

    //! A live token of a kind other than 0.
    bool IsBatched() const;

    //! The display state changed (OCCT displayed or erased the structure).
    void MarkDisplayDirty();

    void SetTransformation (const Handle(TopLoc_Datum3D)& theTrsf) override;
    void OnVisibilityChanged() override;
    void Clear() override;
    void Connect (Graphic3d_CStructure& theStructure) override;
    void Disconnect (Graphic3d_CStructure& theStructure) override;
    void GraphicHighlight (const Handle(Graphic3d_PresentationAttributes)& theStyle) override;
    void GraphicUnhighlight() override;
    Handle(Graphic3d_CStructure) ShadowLink (const Handle(Graphic3d_StructureManager)& theManager) const override;
    Handle(Graphic3d_Group) NewGroup (const Handle(Graphic3d_Structure)& theStruct) override;
    void RemoveGroup (const Handle(Graphic3d_Group)& theGroup) override;
    void Render (const Handle(OpenGl_Workspace)& theWorkspace) const override;
    void Release (const Handle(OpenGl_Context)& theGlCtx) override;

    //! Whether OCCT elements are left for this structure to draw itself
    //! (texts, points, plain groups, also of the structure it instances).
    bool HasPlainElements() const;

    //! Makes the renderer's highlight copy again while the structure stays
    //! highlighted (OCCT keeps the highlight through a recompute, which
    //! empties the renderer's ranges and copies); nothing otherwise.
    void RestoreHighlight() const;

protected:
    //! A shadow's token: that of the structure it shadows.
    explicit ModelPrs_OCCOpenGlProxyCStructure (const Handle(Graphic3d_StructureManager)& theManager,
                                                const std::weak_ptr<ModelPrs_OCCOpenGlRendererStructToken>& theToken);

    //! Lets the token go (the shadow's detach).
    std::shared_ptr<ModelPrs_OCCOpenGlRendererStructToken> takeToken();

private:
    //! Draws the token's ranges in theStyle in place of what was drawn (the
    //! structure's copy of another style, else the token's own slot).
    void placeHighlightCopy (const Handle(Graphic3d_PresentationAttributes)& theStyle) const;

private:
    std::weak_ptr<ModelPrs_OCCOpenGlRendererStructToken> myToken;
};

}
}

#endif
