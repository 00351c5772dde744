#ifndef _ModelPrs_OCCOpenGlProxyGroup_HeaderFile
#define _ModelPrs_OCCOpenGlProxyGroup_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <OpenGl_Group.hxx>

#include <memory>

namespace movri {
namespace internal {

class ModelPrs_OCCOpenGlRendererGroupToken;

//! A group of a batched proxy structure: its segment arrays (under a line
//! aspect), triangle arrays (under a fill-area aspect) and point arrays
//! (under a marker aspect) are copied into
//! ranges of the renderer structure's merged arrays and never become OCCT
//! elements; every other primitive and every text stays an OCCT element that
//! the group draws itself. Bounding box, aspects, clearing and release stay
//! OCCT's. Held by OCCT handles.
class MOVRIVIEW_EXPORT ModelPrs_OCCOpenGlProxyGroup : public OpenGl_Group
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlProxyGroup, OpenGl_Group)

public:
    explicit ModelPrs_OCCOpenGlProxyGroup (const Handle(Graphic3d_Structure)& theStruct);
    ~ModelPrs_OCCOpenGlProxyGroup() override;

    //! The group token of the group's own structure; empty until the structure makes it.
    const std::weak_ptr<ModelPrs_OCCOpenGlRendererGroupToken>& GroupToken() const noexcept { return myToken; }
    void SetGroupToken (const std::shared_ptr<ModelPrs_OCCOpenGlRendererGroupToken>& theToken) { myToken = theToken; }

    //! Whether the group holds OCCT elements that it draws itself.
    bool HasPlainElements() const noexcept { return myNbPlain > 0; }

    void Clear (const Standard_Boolean theToUpdateStructureMgr) override;
    void SetGroupPrimitivesAspect (const Handle(Graphic3d_Aspects)& theAspect) override;
    void SetPrimitivesAspect (const Handle(Graphic3d_Aspects)& theAspect) override;
    void AddPrimitiveArray (const Graphic3d_TypeOfPrimitiveArray theType,
                            const Handle(Graphic3d_IndexBuffer)& theIndices,
                            const Handle(Graphic3d_Buffer)& theAttribs,
                            const Handle(Graphic3d_BoundBuffer)& theBounds,
                            const Standard_Boolean theToEvalMinMax) override;
    void AddText (const Handle(Graphic3d_Text)& theTextParams, const Standard_Boolean theToEvalMinMax) override;
    void Render (const Handle(OpenGl_Workspace)& theWorkspace) const override;
    void Release (const Handle(OpenGl_Context)& theGlCtx) override;

private:
    //! Places the array in the renderer; false when it stays an OCCT element.
    bool place (Graphic3d_TypeOfPrimitiveArray theType, const Handle(Graphic3d_IndexBuffer)& theIndices,
                const Handle(Graphic3d_Buffer)& theAttribs);

private:
    std::weak_ptr<ModelPrs_OCCOpenGlRendererGroupToken> myToken;
    int                                                 myNbPlain = 0;
};

}
}

#endif
