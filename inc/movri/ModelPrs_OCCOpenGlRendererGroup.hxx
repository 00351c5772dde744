#ifndef _ModelPrs_OCCOpenGlRendererGroup_HeaderFile
#define _ModelPrs_OCCOpenGlRendererGroup_HeaderFile

#include <movri/ModelPrs_OCCOpenGlMatrixBuffer.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererGroupKey.hxx>

#include <OpenGl_Group.hxx>

#include <memory>
#include <utility>
#include <vector>

namespace movri {
namespace internal {

class ModelPrs_OCCOpenGlPrimitiveArray;
class ModelPrs_OCCOpenGlRendererArrayToken;
class ModelPrs_OCCOpenGlRendererMatrixToken;

//! One group of the renderer structure: the merged arrays of one matrix kind,
//! aspect, closed flag and highlight flag. Its element list holds aspect
//! elements, each followed by the merged arrays drawn with it. Arrays that
//! lost their last range wait among the emptied arrays until the next draw
//! (which needs a context to release them). Held by OCCT handles; used under
//! the renderer lock only.
class MOVRIVIEW_EXPORT ModelPrs_OCCOpenGlRendererGroup : public OpenGl_Group
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlRendererGroup, OpenGl_Group)

public:
    ModelPrs_OCCOpenGlRendererGroup (const Handle(Graphic3d_Structure)& theHost,
                                     const ModelPrs_OCCOpenGlRendererGroupKey& theKey);
    ~ModelPrs_OCCOpenGlRendererGroup() override;

    int  MatrixKind() const noexcept { return myKind; }
    bool IsHighlight() const noexcept { return myIsHighlight; }
    //! Merged arrays made for this group and not destroyed yet.
    int  NbArrays() const noexcept { return myNbArrays; }
    const std::vector<ModelPrs_OCCOpenGlPrimitiveArray*>& EmptiedArrays() const noexcept { return myEmptied; }

    //! A merged array of this group, drawn with theAspect, that takes a source
    //! of that shape; made when none has room.
    ModelPrs_OCCOpenGlPrimitiveArray* AddArray (const Handle(Graphic3d_Aspects)& theAspect,
                                                const Handle(ModelPrs_OCCOpenGlMatrixBuffer)& theMatrices,
                                                Graphic3d_TypeOfPrimitiveArray theType,
                                                const Handle(Graphic3d_IndexBuffer)& theIndices,
                                                const Handle(Graphic3d_Buffer)& theAttribs,
                                                int theNbIndices, int theNbVertices);

    //! The listed ranges copied one after the other into one new range under theMatrix.
    std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>
        PlaceCopy (const std::shared_ptr<ModelPrs_OCCOpenGlRendererMatrixToken>& theMatrix,
                   const std::vector<std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>>& theSources);

    //! The aspect of the last aspect element before theArray; null when none.
    Handle(Graphic3d_Aspects) AspectOf (const ModelPrs_OCCOpenGlPrimitiveArray* theArray) const;

    //! Takes theArray out of the drawing, onto the emptied arrays.
    void MoveToEmptied (ModelPrs_OCCOpenGlPrimitiveArray* theArray);

    //! Whether theAspects is one of the group's aspect elements.
    bool OwnsAspects (const OpenGl_Aspects* theAspects) const;

    //! Whether some merged array of the element list draws something.
    bool HasDrawnArrays() const;

    void Clear (const Standard_Boolean theToUpdateStructureMgr) override;
    void Render (const Handle(OpenGl_Workspace)& theWorkspace) const override;
    void Release (const Handle(OpenGl_Context)& theCtx) override;

private:
    void destroyEmptied (OpenGl_Context* theCtx) const;
    void appendAspect (const Handle(Graphic3d_Aspects)& theAspect);
    Handle(Graphic3d_Aspects) originalOf (const OpenGl_Element* theElement) const;

private:
    int                                                    myKind;
    bool                                                   myIsHighlight;
    Handle(Graphic3d_PresentationAttributes)               myStyle;
    mutable int                                            myNbArrays = 0;
    mutable std::vector<ModelPrs_OCCOpenGlPrimitiveArray*> myEmptied;
    //! Aspect elements (drawing copies) with the aspects they were made for.
    std::vector<std::pair<const OpenGl_Element*, Handle(Graphic3d_Aspects)>> myOriginals;
};

}
}

#endif
