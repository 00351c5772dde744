/*
 * Holds one matrix id per vertex in host memory and mirrors it into a vertex buffer, as 16-bit or
 * 32-bit integers. SetIds writes ids and marks them, and UpdateGpuCopy uploads the marked part or,
 * after a change of size, everything. Growing takes two steps: Grown builds the larger copy
 * without touching this object, then Adopt installs it, so a caller can finish its other
 * allocations in between.
 */
#include <movri/ModelPrs_OCCOpenGlMatrixIdVertexAttribs.hxx>

#include <OpenGl_Context.hxx>

#include <algorithm>
#include <cstring>

namespace movri {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCOpenGlMatrixIdVertexAttribs, OpenGl_Resource)

namespace {

// Ids start at zero, so a vertex that no placement has claimed refers to no placement's matrix.
// Throws std::bad_alloc when the buffer cannot be made.
Handle(Graphic3d_AttribBuffer) NewIds (bool theIs16Bit, int theNbVertices)
{
    Handle(Graphic3d_AttribBuffer) aCpu = new Graphic3d_AttribBuffer (Graphic3d_Buffer::DefaultAllocator());
    aCpu->SetMutable (true);
    const Graphic3d_Attribute anId = { Graphic3d_TOA_CUSTOM, theIs16Bit ? Graphic3d_TOD_USHORT : Graphic3d_TOD_UINT };
    if (!aCpu->Init (theNbVertices, &anId, 1)) {
        throw std::bad_alloc();
    }
    std::memset (aCpu->ChangeData(), 0, aCpu->Size());
    return aCpu;
}

}

ModelPrs_OCCOpenGlMatrixIdVertexAttribs::ModelPrs_OCCOpenGlMatrixIdVertexAttribs (bool theIs16Bit, int theNbVertices)
    : myIs16Bit (theIs16Bit)
{
    myCpu = NewIds (theIs16Bit, theNbVertices);
}

// The old ids keep their positions and the added tail stays zero. If the allocation throws, the
// current copy is unchanged.
Handle(Graphic3d_AttribBuffer) ModelPrs_OCCOpenGlMatrixIdVertexAttribs::Grown (int theNbVertices) const
{
    Handle(Graphic3d_AttribBuffer) aCpu = NewIds (myIs16Bit, theNbVertices);
    std::memcpy (aCpu->ChangeData(), myCpu->Data(), std::min (myCpu->Size(), aCpu->Size()));
    return aCpu;
}

void ModelPrs_OCCOpenGlMatrixIdVertexAttribs::Adopt (const Handle(Graphic3d_AttribBuffer)& theCpu)
{
    myCpu = theCpu;
    myIsResized = true;
}

ModelPrs_OCCOpenGlMatrixIdVertexAttribs::~ModelPrs_OCCOpenGlMatrixIdVertexAttribs()
{
    myGpu.Nullify();
    myCpu.Nullify();
}

int ModelPrs_OCCOpenGlMatrixIdVertexAttribs::Id (int theVertex) const
{
    if (theVertex < 0 || theVertex >= myCpu->NbMaxElements()) {
        return 0;  // not held yet: zero when the copy grows over it
    }
    const Standard_Byte* aData = myCpu->value (theVertex);
    return myIs16Bit ? static_cast<int> (*reinterpret_cast<const uint16_t*> (aData))
                     : static_cast<int> (*reinterpret_cast<const uint32_t*> (aData));
}

// The caller must keep the range inside the held vertices, since it is not checked here. An empty
// range returns early because the inclusive end passed to Invalidate would fall before its start.
void ModelPrs_OCCOpenGlMatrixIdVertexAttribs::SetIds (int theFirst, int theNbVertices, int theId)
{
    if (theNbVertices <= 0) {
        return;
    }
    if (myIs16Bit) {
        uint16_t* aData = reinterpret_cast<uint16_t*> (myCpu->changeValue (theFirst));
        std::fill (aData, aData + theNbVertices, static_cast<uint16_t> (theId));
    } else {
        uint32_t* aData = reinterpret_cast<uint32_t*> (myCpu->changeValue (theFirst));
        std::fill (aData, aData + theNbVertices, static_cast<uint32_t> (theId));
    }
    myCpu->Invalidate (theFirst, theFirst + theNbVertices - 1);
}

bool ModelPrs_OCCOpenGlMatrixIdVertexAttribs::UpdateGpuCopy (const Handle(OpenGl_Context)& theCtx)
{
    if (myGpu.IsNull()) {
        myGpu = new OpenGl_VertexBuffer();
        // Uploads the whole capacity and not just the drawn vertices, so later partial updates
        // always fall inside the data store.
        const bool isOk = myGpu->init (theCtx, 1, myCpu->NbMaxElements(), myCpu->Data(),
                                       myIs16Bit ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT, myCpu->Stride);
        myCpu->Validate();
        myIsResized = false;
        return isOk;
    }
    if (myIsResized) {
        // Same buffer object, new data store of the new size.
        myIsResized = false;
        const bool isOk = myGpu->init (theCtx, 1, myCpu->NbMaxElements(), myCpu->Data(),
                                       myIs16Bit ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT, myCpu->Stride);
        myCpu->Validate();
        return isOk;
    }
    const Graphic3d_BufferRange aRange = myCpu->InvalidatedRange();
    if (aRange.Length == 0) {
        return true;
    }
    // Turns bytes into vertices. With 16-bit ids, a change to vertices 10 to 19 gives start 20 and
    // length 20, hence first 10 and count 10.
    const int aFirst = aRange.Start / myCpu->Stride;
    const int aCount = aRange.Length / myCpu->Stride;
    const bool isOk = myGpu->subData (theCtx, aFirst, aCount, myCpu->Data() + aRange.Start,
                                      myIs16Bit ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT);
    myCpu->Validate();
    return isOk;
}

void ModelPrs_OCCOpenGlMatrixIdVertexAttribs::Release (OpenGl_Context* theCtx)
{
    // An OpenGL buffer can be deleted only with a live context, so without one the handle is kept.
    // The ids stay in host memory, and the next UpdateGpuCopy makes a new buffer from them.
    if (!myGpu.IsNull() && theCtx != nullptr && theCtx->IsValid()) {
        myGpu->Release (theCtx);
        myGpu.Nullify();
    }
}

Standard_Size ModelPrs_OCCOpenGlMatrixIdVertexAttribs::EstimatedDataSize() const
{
    return myCpu.IsNull() ? 0 : myCpu->Size();
}

}
}
