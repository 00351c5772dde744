/*
 * Owns one slot of a matrix buffer and tells the arrays placed with it when the matrix changes.
 * The array tokens are raw pointers, so each must be taken out before it dies.
 */
#include <movri/ModelPrs_OCCOpenGlRendererMatrixToken.hxx>

#include <movri/ModelPrs_OCCOpenGlPrimitiveArray.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererArrayToken.hxx>

#include <algorithm>

namespace movri {
namespace internal {

ModelPrs_OCCOpenGlRendererMatrixToken::~ModelPrs_OCCOpenGlRendererMatrixToken()
{
    if (!myBuffer.IsNull()) {
        // The local handle keeps the buffer alive during FreeSlot, whatever that call does to
        // myBuffer.
        Handle(ModelPrs_OCCOpenGlMatrixBuffer) aBuffer = myBuffer;
        aBuffer->FreeSlot (*this);
    }
}

void ModelPrs_OCCOpenGlRendererMatrixToken::RemoveArrayToken (ModelPrs_OCCOpenGlRendererArrayToken* theToken)
{
    auto anIter = std::find (myArrayTokens.begin(), myArrayTokens.end(), theToken);
    if (anIter != myArrayTokens.end()) {
        myArrayTokens.erase (anIter);
    }
}

void ModelPrs_OCCOpenGlRendererMatrixToken::Hide()
{
    // A slot already zeroed needs no new draw counts.
    if (myBuffer.IsNull() || myBuffer->IsZero (mySlot)) {
        return;
    }
    myBuffer->ZeroMatrix (mySlot);
    RefreshArrays();
}

void ModelPrs_OCCOpenGlRendererMatrixToken::RefreshArrays()
{
    for (ModelPrs_OCCOpenGlRendererArrayToken* aToken : myArrayTokens) {
        // Tokens without an array have no counts to update.
        if (aToken->Array() != nullptr) {
            aToken->Array()->UpdateDrawCounts (*aToken, ModelPrs_OCCOpenGlPrimitiveArray::DrawCounts_MatrixChanged);
        }
    }
}

}
}
