/*
 * Keeps a fixed number of 4x4 float matrices in host memory and mirrors them into an OpenGL
 * texture buffer, four texels per matrix. One bit per slot tells whether it is taken and another
 * whether its matrix is zero, which is how a placement is hidden. TakeSlot, WriteMatrix,
 * ZeroMatrix and FreeSlot change the host copy and mark the touched slots; UpdateGpuCopy later
 * sends the marked span. Allocate must run before the slots are used.
 */
#include <movri/ModelPrs_OCCOpenGlMatrixBuffer.hxx>

#include <movri/ModelPrs_OCCOpenGlRendererMatrixToken.hxx>
#include <movri/core/Base_Logger.hxx>

#include <NCollection_Mat4.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_GlCore11.hxx>

#include <cstring>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlMatrixBuffer, OpenGl_Resource)

namespace {
// GL_TEXTURE_BINDING_BUFFER (OpenGL 3.1), spelled out for headers that predate it.
constexpr GLenum THE_TEXTURE_BINDING_BUFFER = 0x8C2C;
}

// Ids fit 16 bits when the last texel index does: a capacity of 1000 has texels 0 to 3999.
ModelPrs_OCCOpenGlMatrixBuffer::ModelPrs_OCCOpenGlMatrixBuffer (ModelPrs_OCCOpenGlMatricesManager* theManager,
                                                                int theCapacity)
    : myManager (theManager),
      myIs16BitIds (THE_TEXELS_PER_MATRIX * theCapacity - 1 <= THE_MAX_16BIT_ID)
{
    (void) myManager;
}

ModelPrs_OCCOpenGlMatrixBuffer::~ModelPrs_OCCOpenGlMatrixBuffer()
{
    Release (nullptr);
    myCpu.Nullify();
}

void ModelPrs_OCCOpenGlMatrixBuffer::Allocate (int theCapacity)
{
    myCpu = new Graphic3d_AttribBuffer (Graphic3d_Buffer::DefaultAllocator());
    myCapacity = theCapacity;
    // Rounds up to whole words: 40 slots need (40 + 31) / 32 = 2 words.
    const size_t aWords = static_cast<size_t> ((theCapacity + 31) / 32);
    myUsedBits.assign (aWords, 0u);
    myZeroBits.assign (aWords, 0u);
    myCpu->SetMutable (true);
    const Graphic3d_Attribute aColumn = { Graphic3d_TOA_CUSTOM, Graphic3d_TOD_VEC4 };
    const Graphic3d_Attribute aColumns[THE_TEXELS_PER_MATRIX] = { aColumn, aColumn, aColumn, aColumn };
    if (!myCpu->Init (theCapacity, aColumns, THE_TEXELS_PER_MATRIX)) {
        throw std::bad_alloc();
    }
    // Slot 0 is reserved and filled with zeros. TakeSlot finds its bit set and so never hands it
    // out.
    myCpu->NbElements = 1;
    setBit (myUsedBits, 0, true);
    setBit (myZeroBits, 0, false);
    std::memset (changeMatrix (0), 0, THE_MATRIX_BYTES);
}

float* ModelPrs_OCCOpenGlMatrixBuffer::changeMatrix (int theSlot)
{
    return reinterpret_cast<float*> (myCpu->ChangeData() + static_cast<size_t> (theSlot) * THE_MATRIX_BYTES);
}

const float* ModelPrs_OCCOpenGlMatrixBuffer::Matrix (int theSlot) const
{
    return reinterpret_cast<const float*> (myCpu->Data() + static_cast<size_t> (theSlot) * THE_MATRIX_BYTES);
}

void ModelPrs_OCCOpenGlMatrixBuffer::writeZeros (int theSlot)
{
    setBit (myZeroBits, theSlot, true);
    std::memset (changeMatrix (theSlot), 0, THE_MATRIX_BYTES);
    myCpu->Invalidate (theSlot, theSlot);
}

int ModelPrs_OCCOpenGlMatrixBuffer::TakeSlot()
{
    if (myCpu.IsNull() || NbFree() < 1) {
        return -1;
    }
    for (size_t aWord = 0; aWord < myUsedBits.size(); ++aWord) {
        const uint32_t aFree = ~myUsedBits[aWord];
        if (aFree == 0u) {
            continue;
        }
        // The lowest set bit of the inverted word is the first free slot. With slots 0, 1 and 3
        // taken in word 0, it yields 2; the same pattern in word 1 yields 34.
        const int aSlot = static_cast<int> (aWord * 32) + __builtin_ctz (aFree);
        // The last word can have bits past the capacity, such as 40 to 63 for 40 slots, and these
        // look free.
        if (aSlot >= myCapacity) {
            return -1;
        }
        setBit (myUsedBits, aSlot, true);
        ++myCpu->NbElements;
        // A new slot starts hidden until WriteMatrix fills it. Zero bits start clear, so the first
        // use also overwrites uninitialised memory.
        ZeroMatrix (aSlot);
        return aSlot;
    }
    return -1;
}

void ModelPrs_OCCOpenGlMatrixBuffer::ZeroMatrix (int theSlot)
{
    if (!IsZero (theSlot)) {
        writeZeros (theSlot);
    }
}

// Gives the slot back zeroed, so vertices that still carry its id collapse. Slot 0, a failed slot
// of -1 and a slot already free are left alone, but the token is cleared in any case.
void ModelPrs_OCCOpenGlMatrixBuffer::FreeSlot (ModelPrs_OCCOpenGlRendererMatrixToken& theToken)
{
    const int aSlot = theToken.Slot();
    if (!myCpu.IsNull() && aSlot > 0 && IsUsed (aSlot)) {
        ZeroMatrix (aSlot);
        --myCpu->NbElements;
        setBit (myUsedBits, aSlot, false);
    }
    theToken.Forget();
}

// Returns true when the slot was zero before, that is, when this write turns a hidden placement
// visible.
bool ModelPrs_OCCOpenGlMatrixBuffer::WriteMatrix (int theSlot, const gp_Trsf& theTrsf)
{
    const bool wasZero = IsZero (theSlot);
    setBit (myZeroBits, theSlot, false);
    // The whole placement, scale included: s R p + t, last row (0, 0, 0, 1).
    NCollection_Mat4<double> aMat;
    theTrsf.GetMat4 (aMat);
    NCollection_Mat4<float> aFloat;
    aFloat.ConvertFrom (aMat);
    std::memcpy (changeMatrix (theSlot), aFloat.GetData(), THE_MATRIX_BYTES);
    myCpu->Invalidate (theSlot, theSlot);
    return wasZero;
}

bool ModelPrs_OCCOpenGlMatrixBuffer::UpdateGpuCopy (const Handle(OpenGl_Context)& theCtx)
{
    if (myCpu.IsNull()) {
        return false;
    }
    if (myGpu.IsNull()) {
        myGpu = new OpenGl_TextureBuffer();
        const bool isOk = myGpu->Init (theCtx, 4, THE_TEXELS_PER_MATRIX * myCapacity,
                                       reinterpret_cast<const GLfloat*> (myCpu->Data()));
        myCpu->Validate();
        return isOk;
    }
    // The range is in bytes and spans all writes since the last upload. Writes to slots 2 and 5
    // give start 128 and length 256, hence first matrix 2 and count 4, sent as texels 8 to 23.
    const Graphic3d_BufferRange aRange = myCpu->InvalidatedRange();
    if (aRange.Length == 0) {
        return true;
    }
    const int aFirst = aRange.Start / THE_MATRIX_BYTES;
    const int aCount = aRange.Length / THE_MATRIX_BYTES;
    const bool isOk = myGpu->SubData (theCtx, THE_TEXELS_PER_MATRIX * aFirst, THE_TEXELS_PER_MATRIX * aCount,
                                      reinterpret_cast<const GLfloat*> (myCpu->Data() + aFirst * THE_MATRIX_BYTES));
    myCpu->Validate();
    return isOk;
}

void ModelPrs_OCCOpenGlMatrixBuffer::ReleaseGpuCopy (OpenGl_Context* theCtx)
{
    if (!myGpu.IsNull()) {
        myGpu->Release (theCtx);
        myGpu.Nullify();
    }
}

// Frees all slots but the reserved one and keeps the host memory. The zero bits stay as they are
// because the matrix values do too, so TakeSlot still knows which slots need clearing.
void ModelPrs_OCCOpenGlMatrixBuffer::Release (OpenGl_Context* theCtx)
{
    ReleaseGpuCopy (theCtx);
    if (!myCpu.IsNull()) {
        std::fill (myUsedBits.begin(), myUsedBits.end(), 0u);
        setBit (myUsedBits, 0, true);
        myCpu->NbElements = 1;
    }
}

// Probes for texture buffers by asking for a binding that only contexts with them know; others
// raise an error. The first glGetError takes away an error left by earlier calls, which would
// otherwise be read as the answer.
bool ModelPrs_OCCOpenGlMatrixBuffer::IsAvailable (const OpenGl_Context& theCtx)
{
    theCtx.core11fwd->glGetError();
    GLint aValue = -1;
    theCtx.core11fwd->glGetIntegerv (THE_TEXTURE_BINDING_BUFFER, &aValue);
    const GLenum anError = theCtx.core11fwd->glGetError();
    MOVRI_LOG (2, "Checking GL_TEXTURE_BINDING_BUFFER: value is " << aValue << "; error is " << anError);
    return anError == GL_NO_ERROR;
}

}
}
