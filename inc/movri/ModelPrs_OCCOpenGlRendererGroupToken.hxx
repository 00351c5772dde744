#ifndef _ModelPrs_OCCOpenGlRendererGroupToken_HeaderFile
#define _ModelPrs_OCCOpenGlRendererGroupToken_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <Graphic3d_Aspects.hxx>

#include <memory>
#include <vector>

namespace movri {
namespace internal {

class ModelPrs_OCCOpenGlProxyGroup;
class ModelPrs_OCCOpenGlRendererArrayToken;
class ModelPrs_OCCOpenGlRendererStructToken;

//! The ranges placed for one proxy group and one structure (the group's own,
//! or one that instances it), with the aspects under which later arrays of
//! the group are placed. Owned by its struct token; every operation takes the
//! renderer lock and propagates to the same-group tokens of the instancers.
class MOVRIVIEW_EXPORT ModelPrs_OCCOpenGlRendererGroupToken
    : public std::enable_shared_from_this<ModelPrs_OCCOpenGlRendererGroupToken>
{
public:
    ModelPrs_OCCOpenGlRendererGroupToken (ModelPrs_OCCOpenGlRendererStructToken* theStruct,
                                          ModelPrs_OCCOpenGlProxyGroup* theGroup)
        : myStruct (theStruct), myGroup (theGroup) {}
    virtual ~ModelPrs_OCCOpenGlRendererGroupToken();

    ModelPrs_OCCOpenGlRendererStructToken* StructToken() const noexcept { return myStruct; }
    ModelPrs_OCCOpenGlProxyGroup* Group() const noexcept { return myGroup; }
    const Handle(Graphic3d_Aspects)& GroupAspect() const noexcept { return myGroupAspect; }
    const Handle(Graphic3d_Aspects)& PrimitivesAspect() const noexcept { return myPrimitivesAspect; }
    const std::vector<std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>>& Arrays() const noexcept { return myArrays; }

    //! Releases the instancers' same-group tokens, then drops the arrays and aspects.
    void Release();

    //! Sets the group aspect (and the primitives aspect when that is null), here and in the instancers.
    void SetGroupAspect (const Handle(Graphic3d_Aspects)& theAspect);
    //! Sets the primitives aspect (and the group aspect when that is null), here and in the instancers.
    void SetPrimitivesAspect (const Handle(Graphic3d_Aspects)& theAspect);

    //! Appends a placed range; every instancer's same-group token receives a duplicate.
    void AddArray (const std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>& theArray);

    //! Takes over another token's aspects (instancing).
    void CopyAspects (const ModelPrs_OCCOpenGlRendererGroupToken& theSource);
    //! Shares another token's very ranges (the first instancer).
    void ShareArrays (const ModelPrs_OCCOpenGlRendererGroupToken& theSource);

private:
    void release();

private:
    ModelPrs_OCCOpenGlRendererStructToken*                             myStruct;
    ModelPrs_OCCOpenGlProxyGroup*                                      myGroup;
    Handle(Graphic3d_Aspects)                                          myGroupAspect;
    Handle(Graphic3d_Aspects)                                          myPrimitivesAspect;
    std::vector<std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>> myArrays;
};

}
}

#endif
