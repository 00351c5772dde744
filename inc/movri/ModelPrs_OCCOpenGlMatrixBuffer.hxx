#ifndef _ModelPrs_OCCOpenGlMatrixBuffer_HeaderFile
#define _ModelPrs_OCCOpenGlMatrixBuffer_HeaderFile

#include <movri/ModelPrs_Macro.hxx>

#include <Graphic3d_AttribBuffer.hxx>
#include <OpenGl_Resource.hxx>
#include <OpenGl_TextureBuffer.hxx>
#include <gp_Trsf.hxx>

#include <cstdint>
#include <vector>

namespace movri {
namespace internal {

class ModelPrs_OCCOpenGlMatricesManager;
class ModelPrs_OCCOpenGlRendererMatrixToken;

//! One buffer of model matrices of the batching renderer: a CPU copy of
//! capacity x 16 floats (one 64-byte slot per matrix, column-major) and, from
//! the first draw that uses it, a texture buffer (RGBA32F, 4 texels per
//! matrix) that follows the CPU copy by sub-data uploads of what changed.
//! Slot 0 is reserved and always zero. Held by OCCT handles (the matrices
//! manager, the matrix tokens of its slots and the merged arrays that address
//! it); used under the renderer lock only.
class MOVRIVIEW_EXPORT ModelPrs_OCCOpenGlMatrixBuffer : public OpenGl_Resource
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlMatrixBuffer, OpenGl_Resource)

public:
    static constexpr int THE_TEXELS_PER_MATRIX = 4;
    static constexpr int THE_FLOATS_PER_MATRIX = 16;
    static constexpr int THE_MATRIX_BYTES      = 64;
    static_assert (THE_FLOATS_PER_MATRIX * sizeof (float) == THE_MATRIX_BYTES, "one slot is 16 floats");
    //! Largest matrix id that fits into an unsigned 16-bit vertex attribute.
    static constexpr int THE_MAX_16BIT_ID = 65535;

    ModelPrs_OCCOpenGlMatrixBuffer (ModelPrs_OCCOpenGlMatricesManager* theManager, int theCapacity);
    ~ModelPrs_OCCOpenGlMatrixBuffer() override;

    //! Makes the CPU copy and the slot bits for theCapacity slots, only slot 0 used.
    void Allocate (int theCapacity);

    int  Capacity() const noexcept { return myCapacity; }
    int  NbUsed() const noexcept { return myCpu.IsNull() ? 0 : myCpu->NbElements; }
    int  NbFree() const noexcept { return myCapacity - NbUsed(); }
    bool Is16BitIds() const noexcept { return myIs16BitIds; }

    bool IsUsed (int theSlot) const noexcept { return testBit (myUsedBits, theSlot); }
    bool IsZero (int theSlot) const noexcept { return testBit (myZeroBits, theSlot); }

    //! Takes the lowest free slot, marks it used and zeroes it; -1 when full.
    int TakeSlot();

    //! Writes zeros into a slot unless it holds zeros already.
    void ZeroMatrix (int theSlot);

    //! Frees the token's slot (zeroed at once) and makes the token forget it.
    void FreeSlot (ModelPrs_OCCOpenGlRendererMatrixToken& theToken);

    //! Writes the whole placement of theTrsf into a slot; returns whether the
    //! slot held zeros before.
    bool WriteMatrix (int theSlot, const gp_Trsf& theTrsf);

    //! The 16 floats of a slot, column-major.
    const float* Matrix (int theSlot) const;

    const Handle(Graphic3d_AttribBuffer)& CpuCopy() const noexcept { return myCpu; }
    const Handle(OpenGl_TextureBuffer)& GpuCopy() const noexcept { return myGpu; }

    //! Makes the texture at the first call, else uploads the invalidated slots.
    bool UpdateGpuCopy (const Handle(OpenGl_Context)& theCtx);

    //! Releases the texture and resets the slots to only slot 0 used.
    void Release (OpenGl_Context* theCtx) override;

    //! Releases the texture only, keeping the slots and their matrices: the
    //! next UpdateGpuCopy makes it again from the CPU copy (in a new context).
    void ReleaseGpuCopy (OpenGl_Context* theCtx);

    Standard_Size EstimatedDataSize() const override
    {
        return static_cast<Standard_Size> (myCapacity) * THE_MATRIX_BYTES;
    }

    //! Whether the context offers texture buffer objects; logs its probe at level 2.
    static bool IsAvailable (const OpenGl_Context& theCtx);

private:
    static bool testBit (const std::vector<uint32_t>& theBits, int theIndex) noexcept
    {
        return theIndex >= 0 && static_cast<size_t> (theIndex >> 5) < theBits.size()
            && (theBits[theIndex >> 5] >> (theIndex & 31) & 1u) != 0;
    }
    static void setBit (std::vector<uint32_t>& theBits, int theIndex, bool theValue) noexcept
    {
        if (theValue) {
            theBits[theIndex >> 5] |= 1u << (theIndex & 31);
        } else {
            theBits[theIndex >> 5] &= ~(1u << (theIndex & 31));
        }
    }
    float* changeMatrix (int theSlot);
    void   writeZeros (int theSlot);

private:
    ModelPrs_OCCOpenGlMatricesManager* myManager;
    int                                myCapacity = 0;
    bool                               myIs16BitIds;
    Handle(Graphic3d_AttribBuffer)     myCpu;
    std::vector<uint32_t>              myUsedBits;
    std::vector<uint32_t>              myZeroBits;
    Handle(OpenGl_TextureBuffer)    myGpu;
};

}
}

#endif
