#ifndef _ModelPrs_OCCOpenGlRendererArrayToken_HeaderFile
#define _ModelPrs_OCCOpenGlRendererArrayToken_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <Graphic3d_Buffer.hxx>
#include <Graphic3d_IndexBuffer.hxx>

#include <memory>
#include <vector>

namespace movri {
namespace internal {

class ModelPrs_OCCOpenGlPrimitiveArray;
class ModelPrs_OCCOpenGlRendererGroupToken;
class ModelPrs_OCCOpenGlRendererMatrixToken;

//! One range of a merged array (Part of the batching renderer's bookkeeping):
//! the indices and vertices that one primitive array of one structure occupies
//! there. Held by std::shared_ptr (by a group token or a highlight copy); its
//! destruction gives the range back. Used under the renderer lock only.
class MOVRIVIEW_EXPORT ModelPrs_OCCOpenGlRendererArrayToken
{
public:
    ModelPrs_OCCOpenGlRendererArrayToken (ModelPrs_OCCOpenGlPrimitiveArray* theArray,
                                          const std::shared_ptr<ModelPrs_OCCOpenGlRendererMatrixToken>& theMatrix,
                                          int theFirstIndex, int theNbIndices, int theFirstVertex, int theNbVertices)
        : myArray (theArray), myMatrix (theMatrix),
          myFirstIndex (theFirstIndex), myNbIndices (theNbIndices),
          myFirstVertex (theFirstVertex), myNbVertices (theNbVertices) {}
    ~ModelPrs_OCCOpenGlRendererArrayToken();

    ModelPrs_OCCOpenGlRendererArrayToken (const ModelPrs_OCCOpenGlRendererArrayToken&) = delete;
    ModelPrs_OCCOpenGlRendererArrayToken& operator= (const ModelPrs_OCCOpenGlRendererArrayToken&) = delete;

    ModelPrs_OCCOpenGlPrimitiveArray* Array() const noexcept { return myArray; }
    const std::shared_ptr<ModelPrs_OCCOpenGlRendererMatrixToken>& Matrix() const noexcept { return myMatrix; }
    int FirstIndex() const noexcept { return myFirstIndex; }
    int NbIndices() const noexcept { return myNbIndices; }
    int FirstVertex() const noexcept { return myFirstVertex; }
    int NbVertices() const noexcept { return myNbVertices; }

    //! Copies theNbIndices indices from theFirstIndex and theNbVertices vertices
    //! from theFirstVertex of the source into this range, at the offsets given
    //! within the range; indices are rebased onto the range's first vertex.
    //! A null index buffer stands for the indices theFirstVertex onward.
    void Fill (const Handle(Graphic3d_IndexBuffer)& theIndices, const Handle(Graphic3d_Buffer)& theAttribs,
               int theFirstIndex, int theNbIndices, int theFirstVertex, int theNbVertices,
               int theIndexOffset, int theVertexOffset);

    //! Fills the range from several ranges one after the other.
    void FillFrom (const std::vector<std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>>& theSources);

    //! A copy of this range placed for the group token's structure (its own
    //! slot), in the renderer group that holds this range; null when that
    //! structure has no slot.
    std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken> Duplicate (const ModelPrs_OCCOpenGlRendererGroupToken& theGroup) const;

    //! Called by a merged array that is torn down: the token leaves it alone.
    void ForgetArray() noexcept { myArray = nullptr; }

private:
    ModelPrs_OCCOpenGlPrimitiveArray*                      myArray;
    std::shared_ptr<ModelPrs_OCCOpenGlRendererMatrixToken> myMatrix;
    int myFirstIndex;
    int myNbIndices;
    int myFirstVertex;
    int myNbVertices;
};

}
}

#endif
