#ifndef _ModelPrs_OCCOpenGlRendererMatrixToken_HeaderFile
#define _ModelPrs_OCCOpenGlRendererMatrixToken_HeaderFile

#include <movri/ModelPrs_Macro.hxx>
#include <movri/ModelPrs_OCCOpenGlMatrixBuffer.hxx>

#include <vector>

namespace movri {
namespace internal {

class ModelPrs_OCCOpenGlRendererArrayToken;

//! The owning handle of one matrix slot of the batching renderer, held by
//! std::shared_ptr (by struct tokens, highlight copies and every range placed
//! with the slot). The last owner frees the slot; owners drop it with the
//! renderer lock held.
class MOVRIVIEW_EXPORT ModelPrs_OCCOpenGlRendererMatrixToken
{
public:
    ModelPrs_OCCOpenGlRendererMatrixToken (const Handle(ModelPrs_OCCOpenGlMatrixBuffer)& theBuffer, int theSlot)
        : myBuffer (theBuffer), mySlot (theSlot) {}
    ~ModelPrs_OCCOpenGlRendererMatrixToken();

    ModelPrs_OCCOpenGlRendererMatrixToken (const ModelPrs_OCCOpenGlRendererMatrixToken&) = delete;
    ModelPrs_OCCOpenGlRendererMatrixToken& operator= (const ModelPrs_OCCOpenGlRendererMatrixToken&) = delete;

    const Handle(ModelPrs_OCCOpenGlMatrixBuffer)& Buffer() const noexcept { return myBuffer; }
    int Slot() const noexcept { return mySlot; }

    //! The id the vertices of this slot carry: the index of its first texel.
    int MatrixId() const noexcept { return ModelPrs_OCCOpenGlMatrixBuffer::THE_TEXELS_PER_MATRIX * mySlot; }

    //! True when the slot holds zeros (its structure is drawn nowhere).
    bool IsZero() const { return myBuffer.IsNull() || myBuffer->IsZero (mySlot); }

    //! Records a range placed with this slot (not owned), in order of placement.
    void AddArrayToken (ModelPrs_OCCOpenGlRendererArrayToken* theToken) { myArrayTokens.push_back (theToken); }
    void RemoveArrayToken (ModelPrs_OCCOpenGlRendererArrayToken* theToken);

    //! Zeroes the slot and refreshes the draw counts of the arrays that use it;
    //! nothing when the slot holds zeros already.
    void Hide();

    //! Refreshes the draw counts of every merged array holding a range of the slot.
    void RefreshArrays();

    //! Called by the buffer when the slot is freed.
    void Forget() noexcept { myBuffer.Nullify(); mySlot = 0; myArrayTokens.clear(); myArrayTokens.shrink_to_fit(); }

private:
    Handle(ModelPrs_OCCOpenGlMatrixBuffer)             myBuffer;
    int                                                mySlot;
    std::vector<ModelPrs_OCCOpenGlRendererArrayToken*> myArrayTokens;
};

}
}

#endif
