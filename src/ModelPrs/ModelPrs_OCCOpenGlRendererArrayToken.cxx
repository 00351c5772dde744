/*
 * Looks after one range of indices and vertices inside a primitive array shared with other ranges.
 * Fill copies geometry into the range and rebases its indices, FillFrom packs several source
 * ranges one behind the other, and Duplicate asks the owner group for a new range and fills it
 * from this one. When the token goes, its range goes back to the array and its matrix slot is let
 * go.
 */
#include <movri/ModelPrs_OCCOpenGlRendererArrayToken.hxx>

#include <movri/ModelPrs_OCCOpenGlPrimitiveArray.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererGroup.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererGroupToken.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererMatrixToken.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererStructToken.hxx>

#include <Graphic3d_AttribBuffer.hxx>
#include <Graphic3d_MutableIndexBuffer.hxx>

#include <cstring>

namespace movri {
namespace internal {

ModelPrs_OCCOpenGlRendererArrayToken::~ModelPrs_OCCOpenGlRendererArrayToken()
{
    if (myMatrix) {
        myMatrix->RemoveArrayToken (this);
    }
    // An array that is being torn down gets no ranges back.
    if (myArray != nullptr && !myArray->IsTearingDown()) {
        myArray->ReturnRange (*this);
    }
    myArray = nullptr;
    // The slot goes last: the range above still addressed it.
    myMatrix.reset();
}

void ModelPrs_OCCOpenGlRendererArrayToken::Fill (const Handle(Graphic3d_IndexBuffer)& theIndices,
                                                 const Handle(Graphic3d_Buffer)& theAttribs,
                                                 int theFirstIndex, int theNbIndices,
                                                 int theFirstVertex, int theNbVertices,
                                                 int theIndexOffset, int theVertexOffset)
{
    // Nothing is copied without a target array or source vertices; indices may be null.
    if (myArray == nullptr || theAttribs.IsNull()) {
        return;
    }
    Handle(Graphic3d_MutableIndexBuffer) aTarget = Handle(Graphic3d_MutableIndexBuffer)::DownCast (myArray->Indices());
    if (theNbIndices != 0 && !aTarget.IsNull()) {
        // Moves source vertex numbers to where the vertices land here. With myFirstVertex 100,
        // theFirstVertex 40 and theVertexOffset 10 the base is 70, so source index 45 becomes 115:
        // the sixth vertex after the offset.
        const int aBase = myFirstVertex - theFirstVertex + theVertexOffset;
        for (int anIter = 0; anIter < theNbIndices; ++anIter) {
            // A source without indices draws its vertices in order.
            const int aSource = theIndices.IsNull() ? theFirstVertex + anIter : theIndices->Index (theFirstIndex + anIter);
            aTarget->SetIndex (myFirstIndex + theIndexOffset + anIter, aBase + aSource);
        }
        // The whole range is marked, not just the part written. The bounds are inclusive, so an
        // empty range must be kept out.
        if (myNbIndices > 0) {
            aTarget->Invalidate (myFirstIndex, myFirstIndex + myNbIndices - 1);
        }
    }
    Handle(Graphic3d_AttribBuffer) aVertices = Handle(Graphic3d_AttribBuffer)::DownCast (myArray->Attributes());
    if (aVertices.IsNull()) {
        return;
    }
    // The target's stride also steps through the source, so both buffers need the same vertex
    // layout.
    const size_t aStride = static_cast<size_t> (aVertices->Stride);
    if (theNbVertices > 0) {
        std::memcpy (aVertices->ChangeData() + aStride * static_cast<size_t> (myFirstVertex + theVertexOffset),
                     theAttribs->Data() + aStride * static_cast<size_t> (theFirstVertex),
                     aStride * static_cast<size_t> (theNbVertices));
    }
    if (myNbVertices > 0) {
        aVertices->Invalidate (myFirstVertex, myFirstVertex + myNbVertices - 1);
    }
}

void ModelPrs_OCCOpenGlRendererArrayToken::FillFrom (
    const std::vector<std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>>& theSources)
{
    // Running totals of what has been placed. After a source of 6 indices and 4 vertices, the next
    // one starts at index 6 and vertex 4 of this range, and Fill shifts its indices to match.
    int anIndexOffset = 0;
    int aVertexOffset = 0;
    for (const std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>& aSource : theSources) {
        if (!aSource || aSource->Array() == nullptr) {
            continue;
        }
        Fill (aSource->Array()->Indices(), aSource->Array()->Attributes(),
              aSource->FirstIndex(), aSource->NbIndices(), aSource->FirstVertex(), aSource->NbVertices(),
              anIndexOffset, aVertexOffset);
        anIndexOffset += aSource->NbIndices();
        aVertexOffset += aSource->NbVertices();
    }
}

std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>
    ModelPrs_OCCOpenGlRendererArrayToken::Duplicate (const ModelPrs_OCCOpenGlRendererGroupToken& theGroup) const
{
    // The copy takes its matrix slot from the structure of theGroup; without a structure or slot
    // the result is null.
    const ModelPrs_OCCOpenGlRendererStructToken* aStruct = theGroup.StructToken();
    if (myArray == nullptr || aStruct == nullptr || !aStruct->Matrix()) {
        return std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>();
    }
    ModelPrs_OCCOpenGlRendererGroup* aGroup = myArray->OwnerGroup();
    const Handle(Graphic3d_Aspects) anAspect = aGroup->AspectOf (myArray);
    ModelPrs_OCCOpenGlPrimitiveArray* aTarget =
        aGroup->AddArray (anAspect, aStruct->Matrix()->Buffer(), myArray->PrimitiveType(),
                          myArray->Indices(), myArray->Attributes(), myNbIndices, myNbVertices);
    if (aTarget == nullptr) {
        return std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>();
    }
    std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken> aCopy =
        aTarget->PlaceArray (aStruct->Matrix(), myNbIndices, myNbVertices);
    if (aCopy) {
        // The copy has a range to itself, so both offsets are zero.
        aCopy->Fill (myArray->Indices(), myArray->Attributes(), myFirstIndex, myNbIndices, myFirstVertex, myNbVertices, 0, 0);
    }
    return aCopy;
}

}
}
