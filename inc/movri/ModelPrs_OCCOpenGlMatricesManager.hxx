#ifndef _ModelPrs_OCCOpenGlMatricesManager_HeaderFile
#define _ModelPrs_OCCOpenGlMatricesManager_HeaderFile

#include <movri/ModelPrs_OCCOpenGlMatrixBuffer.hxx>

#include <map>
#include <memory>
#include <vector>

namespace movri {
namespace internal {

//! The matrix slots of one renderer structure: per matrix kind a list of
//! buffers of 16384 slots in the order they were made; a full buffer is never
//! enlarged, the kind gets one more. Held by value by the renderer structure
//! and used under its lock only.
class MOVRIVIEW_EXPORT ModelPrs_OCCOpenGlMatricesManager : public OpenGl_Resource
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlMatricesManager, OpenGl_Resource)

public:
    static constexpr int THE_DEFAULT_CAPACITY = 16384;

    typedef std::vector<Handle(ModelPrs_OCCOpenGlMatrixBuffer)> BufferList;

    ModelPrs_OCCOpenGlMatricesManager() = default;
    ~ModelPrs_OCCOpenGlMatricesManager() override;

    //! A new slot of the kind, holding zeros.
    std::shared_ptr<ModelPrs_OCCOpenGlRendererMatrixToken> AllocateMatrix (int theKind);

    const std::map<int, BufferList>& Buffers() const noexcept { return myBuffers; }

    void Release (OpenGl_Context* theCtx) override;
    //! Releases the buffers' textures and keeps their slots (ModelPrs_OCCOpenGlMatrixBuffer::ReleaseGpuCopy).
    void ReleaseGpuCopies (OpenGl_Context* theCtx);
    Standard_Size EstimatedDataSize() const override;

private:
    int                       myDefaultCapacity = THE_DEFAULT_CAPACITY;
    std::map<int, BufferList> myBuffers;
};

}
}

#endif
