/*
 * Hands out matrix slots from pooled buffers, grouped by an integer kind, and frees or measures
 * the pools as a whole. A caller gets a token naming one buffer and one slot; the buffers
 * themselves do the slot bookkeeping and the uploads.
 */
#include <movri/ModelPrs_OCCOpenGlMatricesManager.hxx>

#include <movri/ModelPrs_OCCOpenGlRendererMatrixToken.hxx>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlMatricesManager, OpenGl_Resource)

ModelPrs_OCCOpenGlMatricesManager::~ModelPrs_OCCOpenGlMatricesManager()
{
    Release (nullptr);
}

// Takes the first buffer of the kind with a free slot and adds a new one only when all are full.
// Existing buffers are not enlarged, so slots already handed out keep their place.
std::shared_ptr<ModelPrs_OCCOpenGlRendererMatrixToken> ModelPrs_OCCOpenGlMatricesManager::AllocateMatrix (int theKind)
{
    BufferList& aList = myBuffers[theKind];
    Handle(ModelPrs_OCCOpenGlMatrixBuffer) aBuffer;
    for (const Handle(ModelPrs_OCCOpenGlMatrixBuffer)& aCandidate : aList) {
        if (aCandidate->NbFree() >= 1) {
            aBuffer = aCandidate;
            break;
        }
    }
    if (aBuffer.IsNull()) {
        aBuffer = new ModelPrs_OCCOpenGlMatrixBuffer (this, myDefaultCapacity);
        aBuffer->Allocate (myDefaultCapacity);
        aList.push_back (aBuffer);
    }
    const int aSlot = aBuffer->TakeSlot();
    return std::make_shared<ModelPrs_OCCOpenGlRendererMatrixToken> (aBuffer, aSlot);
}

void ModelPrs_OCCOpenGlMatricesManager::Release (OpenGl_Context* theCtx)
{
    for (auto& aKind : myBuffers) {
        for (const Handle(ModelPrs_OCCOpenGlMatrixBuffer)& aBuffer : aKind.second) {
            aBuffer->Release (theCtx);
        }
    }
    myBuffers.clear();
}

// Drops only the GPU side: buffers, slots and matrix values stay, and the next UpdateGpuCopy
// uploads them whole. Release, in contrast, also empties the pools.
void ModelPrs_OCCOpenGlMatricesManager::ReleaseGpuCopies (OpenGl_Context* theCtx)
{
    for (auto& aKind : myBuffers) {
        for (const Handle(ModelPrs_OCCOpenGlMatrixBuffer)& aBuffer : aKind.second) {
            aBuffer->ReleaseGpuCopy (theCtx);
        }
    }
}

Standard_Size ModelPrs_OCCOpenGlMatricesManager::EstimatedDataSize() const
{
    Standard_Size aSize = 0;
    for (const auto& aKind : myBuffers) {
        for (const Handle(ModelPrs_OCCOpenGlMatrixBuffer)& aBuffer : aKind.second) {
            aSize += aBuffer->EstimatedDataSize();
        }
    }
    return aSize;
}

}
}
