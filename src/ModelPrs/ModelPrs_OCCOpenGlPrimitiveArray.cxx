/*
 * Merges many small primitive arrays of one type and vertex layout into shared index and vertex
 * buffers that draw together. PlaceArray cuts a range from the free set, grows the host buffers if
 * needed and tags the range's vertices with a matrix id; ReturnRange zeroes the indices and joins
 * the range with its free neighbours. Both call UpdateDrawCounts, which ends the draw at the last
 * visible range. Render uploads what changed, then draws either plainly with one matrix or with a
 * batched program that gets the ids and the matrix texture. Vertex 0 is reserved throughout.
 */
#include <movri/ModelPrs_OCCOpenGlPrimitiveArray.hxx>

#include <movri/ModelPrs_OCCOpenGlBatchedProgram.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererArrayToken.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererCStructure.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererGroup.hxx>
#include <movri/ModelPrs_OCCOpenGlRendererMatrixToken.hxx>
#include <movri/core/Base_Exception.hxx>

#include <Graphic3d_AttribBuffer.hxx>
#include <Graphic3d_MutableIndexBuffer.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_GlCore30.hxx>
#include <OpenGl_IndexBuffer.hxx>
#include <OpenGl_Workspace.hxx>

#include <algorithm>
#include <cstring>

namespace movri {
namespace internal {

// Orders tokens by position in the buffers, which UpdateDrawCounts needs to walk back from the
// end. Ranges without indices can share a first index, and the set would then take them for
// duplicates, so two of those are compared by first vertex.
bool ModelPrs_OCCOpenGlPrimitiveArray::TokenLess::operator() (const ModelPrs_OCCOpenGlRendererArrayToken* theA,
                                                              const ModelPrs_OCCOpenGlRendererArrayToken* theB) const noexcept
{
    return theA->NbIndices() != 0 || theB->NbIndices() != 0 ? theA->FirstIndex() < theB->FirstIndex()
                                                            : theA->FirstVertex() < theB->FirstVertex();
}

namespace {

ModelPrs_OCCOpenGlArrayRange RangeOf (const ModelPrs_OCCOpenGlRendererArrayToken& theToken)
{
    return { theToken.FirstIndex(), theToken.NbIndices(), theToken.FirstVertex(), theToken.NbVertices() };
}

// The order of the attributes counts too: position then normal does not match normal then
// position, since vertices are stored with one fixed layout.
bool SameLayout (const Graphic3d_Buffer& theA, const Graphic3d_Buffer& theB)
{
    if (theA.NbAttributes != theB.NbAttributes) {
        return false;
    }
    for (int anIter = 0; anIter < theA.NbAttributes; ++anIter) {
        if (theA.Attribute (anIter).Id != theB.Attribute (anIter).Id
            || theA.Attribute (anIter).DataType != theB.Attribute (anIter).DataType) {
            return false;
        }
    }
    return true;
}

}

// The two counts are what the first source needs, not the limit. The capacities derived from them
// bound later growth, and the width of the indices is fixed here for the life of the array.
ModelPrs_OCCOpenGlPrimitiveArray::ModelPrs_OCCOpenGlPrimitiveArray (ModelPrs_OCCOpenGlRendererGroup* theGroup,
                                                                    const OpenGl_GraphicDriver* theDriver,
                                                                    const Handle(OpenGl_Context)& theCtx,
                                                                    Graphic3d_TypeOfPrimitiveArray theType,
                                                                    const Handle(ModelPrs_OCCOpenGlMatrixBuffer)& theMatrices,
                                                                    const Handle(Graphic3d_Buffer)& theAttribs,
                                                                    int theNbIndices, int theNbVertices)
    : OpenGl_PrimitiveArray (theDriver),
      myGroup (theGroup),
      myType (theType),
      myMatrices (theMatrices)
{
    myIndexCapacity  = std::max (theNbIndices, THE_MIN_INDEX_CAPACITY);
    // A point takes one index, a segment two, a triangle three.
    const int aNbIndicesPerPrimitive = theType == Graphic3d_TOPA_POINTS ? 1 : theType == Graphic3d_TOPA_SEGMENTS ? 2 : 3;
    // Makes room for sources that share no vertices: an index capacity of 3000 gives triangles at
    // least 1000 vertices and segments at least 1500.
    myVertexCapacity = std::max (theNbVertices, myIndexCapacity / aNbIndicesPerPrimitive);
    // Vertex numbers go up to the vertex capacity: beyond the 16-bit range the
    // indices are 32-bit from the start, so that none can wrap.
    myIs16Bit = myIndexCapacity <= THE_MAX_16BIT_INDEX && myVertexCapacity <= THE_MAX_16BIT_INDEX;

    // The buffers hold what the first source needs; they grow with the placements.
    const int aNbHeldIndices  = std::min (myIndexCapacity + 1, std::max (theNbIndices, 1));
    const int aNbHeldVertices = std::min (myVertexCapacity + 1, std::max (theNbVertices, 0) + 1);
    Handle(Graphic3d_MutableIndexBuffer) anIndices = newIndices (aNbHeldIndices);
    Handle(Graphic3d_AttribBuffer) aVertices = newVertices (aNbHeldVertices, *theAttribs);

    InitBuffers (theCtx, theType, anIndices, aVertices, Handle(Graphic3d_BoundBuffer)());
    // The buffers have room, but nothing is placed yet. Zero indices and one vertex, the reserved
    // one, is the state that UpdateDrawCounts reports as empty.
    anIndices->NbElements = 0;
    aVertices->NbElements = 1;

    myVertexArrays = new ModelPrs_OCCOpenGlVertexArray();
    myIds = new ModelPrs_OCCOpenGlMatrixIdVertexAttribs (theMatrices->Is16BitIds(), aNbHeldVertices);
    // One free range covers the full capacity, not just what is held, since reserve makes up the
    // difference. Its vertices start at 1 to leave out the reserved one.
    myFree.insert ({ 0, myIndexCapacity + 1, 1, myVertexCapacity });
}

std::atomic<bool> ModelPrs_OCCOpenGlPrimitiveArray::myToFailAllocations (false);

// The flag is shared by all arrays. While it is set, newIndices and newVertices throw
// std::bad_alloc, which exercises the path where growing fails.
void ModelPrs_OCCOpenGlPrimitiveArray::SetFailingAllocations (bool theToFail) noexcept
{
    myToFailAllocations = theToFail;
}

// Pass false for theToZero only when the caller fills the whole buffer itself, as reserve does;
// otherwise the memory stays uninitialised.
Handle(Graphic3d_MutableIndexBuffer) ModelPrs_OCCOpenGlPrimitiveArray::newIndices (int theNbIndices, bool theToZero) const
{
    Handle(Graphic3d_MutableIndexBuffer) anIndices = new Graphic3d_MutableIndexBuffer (Graphic3d_Buffer::DefaultAllocator());
    const bool isOk = !myToFailAllocations
                   && (myIs16Bit ? anIndices->Init<unsigned short> (theNbIndices) : anIndices->Init<unsigned int> (theNbIndices));
    if (!isOk) {
        throw std::bad_alloc();
    }
    if (theToZero) {
        std::memset (anIndices->ChangeData(), 0, anIndices->Size());
    }
    return anIndices;
}

Handle(Graphic3d_AttribBuffer) ModelPrs_OCCOpenGlPrimitiveArray::newVertices (int theNbVertices,
                                                                             const Graphic3d_Buffer& theLayout,
                                                                             bool theToZero) const
{
    Handle(Graphic3d_AttribBuffer) aVertices = new Graphic3d_AttribBuffer (Graphic3d_Buffer::DefaultAllocator());
    aVertices->SetMutable (true);
    // Interleaving keeps the attributes of a vertex together, so vertex n has the same byte offset
    // at any size. That lets reserve grow the buffer with one plain copy. It has to be set before
    // Init lays out the memory.
    aVertices->SetInterleaved (true);
    if (myToFailAllocations || !aVertices->Init (theNbVertices, theLayout.AttributesArray(), theLayout.NbAttributes)) {
        throw std::bad_alloc();
    }
    if (theToZero) {
        std::memset (aVertices->ChangeData(), 0, aVertices->Size());
    }
    return aVertices;
}

int ModelPrs_OCCOpenGlPrimitiveArray::NbHeldIndices() const noexcept
{
    return myIndices.IsNull() ? 0 : myIndices->NbMaxElements();
}

int ModelPrs_OCCOpenGlPrimitiveArray::NbHeldVertices() const noexcept
{
    return myAttribs.IsNull() ? 0 : myAttribs->NbMaxElements();
}

// Makes the host buffers hold at least the given end positions, which must lie within the capacity
// plus one. If either one is too small, indices, vertices and ids are all replaced together.
// Throws std::bad_alloc with the array unchanged.
void ModelPrs_OCCOpenGlPrimitiveArray::reserve (int theIndexEnd, int theVertexEnd)
{
    // Doubling keeps the copies of a filling array linear in what it holds.
    const auto aGrown = [] (int theHeld, int theNeeded, int theLimit) {
        // With 100 held, a need of 120 gives 200 and a need of 250 gives 250; a limit of 180 cuts
        // the first to 180.
        return theNeeded <= theHeld ? theHeld : std::min (theLimit, std::max (theNeeded, 2 * theHeld));
    };
    const int aNbIndices  = aGrown (NbHeldIndices(), theIndexEnd, myIndexCapacity + 1);
    const int aNbVertices = aGrown (NbHeldVertices(), theVertexEnd, myVertexCapacity + 1);
    if (aNbIndices == NbHeldIndices() && aNbVertices == NbHeldVertices()) {
        return;
    }
    // Everything is allocated before anything changes: a failure leaves the array as it was.
    Handle(Graphic3d_MutableIndexBuffer) anIndices = newIndices (aNbIndices, false);
    Handle(Graphic3d_AttribBuffer) aVertices = newVertices (aNbVertices, *myAttribs, false);
    Handle(Graphic3d_AttribBuffer) anIds = myIds->Grown (aNbVertices);
    std::memcpy (anIndices->ChangeData(), myIndices->Data(), myIndices->Size());
    std::memcpy (aVertices->ChangeData(), myAttribs->Data(), myAttribs->Size());
    // The new tail must be zero: its indices then name the reserved vertex until a source is
    // written there.
    std::memset (anIndices->ChangeData() + myIndices->Size(), 0, anIndices->Size() - myIndices->Size());
    std::memset (aVertices->ChangeData() + myAttribs->Size(), 0, aVertices->Size() - myAttribs->Size());
    // A new buffer counts all its elements as drawn, so the trimmed counts have to be carried
    // over.
    anIndices->NbElements = myIndices->NbElements;
    aVertices->NbElements = myAttribs->NbElements;
    myIndices = anIndices;
    myAttribs = aVertices;
    myIds->Adopt (anIds);
    // The buffer objects are made anew, with everything, at the next draw.
    myIsResized = true;
}

ModelPrs_OCCOpenGlPrimitiveArray::~ModelPrs_OCCOpenGlPrimitiveArray()
{
    // Has to come before the members are cleared, because it walks myUsed to make the tokens
    // forget this array.
    Release (nullptr);
    myFree.clear();
    myUsed.clear();
    myIds.Nullify();
    myVertexArrays.Nullify();
}

// The matrices must come from the same buffer object, since a draw binds a single matrix texture
// and an id means something only within it.
bool ModelPrs_OCCOpenGlPrimitiveArray::IsCompatible (Graphic3d_TypeOfPrimitiveArray theType,
                                                     const Handle(ModelPrs_OCCOpenGlMatrixBuffer)& theMatrices,
                                                     const Handle(Graphic3d_Buffer)& theAttribs) const
{
    // Every merged array has indices: sources without them get indices when placed.
    return theType == myType && theMatrices == myMatrices && !myAttribs.IsNull() && !theAttribs.IsNull()
        && SameLayout (*myAttribs, *theAttribs);
}

// Uses the same fit test as PlaceArray, so true means PlaceArray will find a range, though growing
// the buffers can still throw.
bool ModelPrs_OCCOpenGlPrimitiveArray::FindFreeRange (int theNbIndices, int theNbVertices) const
{
    for (const ModelPrs_OCCOpenGlArrayRange& aRange : myFree) {
        if (aRange.NbIndices >= theNbIndices && aRange.NbVertices >= theNbVertices) {
            return true;
        }
    }
    return false;
}

// Reserves a range and links it to the matrix, but copies no geometry; the indices stay zero until
// they are filled in. Returns null if nothing fits or there is no matrix. The array keeps only a
// raw pointer to the token, so the returned pointer is what owns it.
std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>
    ModelPrs_OCCOpenGlPrimitiveArray::PlaceArray (const std::shared_ptr<ModelPrs_OCCOpenGlRendererMatrixToken>& theMatrix,
                                                  int theNbIndices, int theNbVertices)
{
    FreeRanges::iterator aChoice = myFree.end();
    for (FreeRanges::iterator anIter = myFree.begin(); anIter != myFree.end(); ++anIter) {
        if (anIter->NbIndices < theNbIndices || anIter->NbVertices < theNbVertices) {
            continue;
        }
        // A later range wins only if it is smaller in both counts. For a need of 30 indices and 10
        // vertices, 36/12 replaces 60/20, but 30/50 does not replace 36/12.
        if (aChoice == myFree.end()
            || (anIter->NbIndices < aChoice->NbIndices && anIter->NbVertices < aChoice->NbVertices)) {
            aChoice = anIter;
        }
    }
    if (aChoice == myFree.end() || !theMatrix) {
        return std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken>();
    }
    // Copied because the erase below invalidates the iterator, while the numbers are still needed
    // for the token and the rest.
    const ModelPrs_OCCOpenGlArrayRange aRange = *aChoice;
    // This can throw, so it runs while the free set is still untouched; a failure then loses no
    // range.
    reserve (aRange.FirstIndex + theNbIndices, aRange.FirstVertex + theNbVertices);
    myFree.erase (aChoice);
    std::shared_ptr<ModelPrs_OCCOpenGlRendererArrayToken> aToken = std::make_shared<ModelPrs_OCCOpenGlRendererArrayToken> (
        this, theMatrix, aRange.FirstIndex, theNbIndices, aRange.FirstVertex, theNbVertices);
    theMatrix->AddArrayToken (aToken.get());
    myIds->SetIds (aRange.FirstVertex, theNbVertices, theMatrix->MatrixId());
    // Has to precede UpdateDrawCounts, which looks the token up in myUsed and does nothing if it
    // is not there.
    myUsed.insert (aToken.get());
    refreshOnlyMatrix();
    UpdateDrawCounts (*aToken, DrawCounts_Placed);
    // Indices and vertices are cut from the front together. Placing 30 indices and 10 vertices in
    // {0, 301, 1, 100} leaves {30, 271, 11, 90}.
    const ModelPrs_OCCOpenGlArrayRange aRest = { aRange.FirstIndex + theNbIndices, aRange.NbIndices - theNbIndices,
                                                 aRange.FirstVertex + theNbVertices, aRange.NbVertices - theNbVertices };
    if (aRest.NbIndices != 0 || aRest.NbVertices != 0) {
        myFree.insert (aRest);
    }
    return aToken;
}

// A zero matrix collapses all vertices of the range to one point, so a zero matrix and no matrix
// at all both count as invisible.
bool ModelPrs_OCCOpenGlPrimitiveArray::isHidden (const ModelPrs_OCCOpenGlRendererArrayToken& theToken) const
{
    return !theToken.Matrix() || theToken.Matrix()->IsZero();
}

// Recomputes how many indices and vertices are drawn after one range changed, usually without
// visiting the others. The token must still be in myUsed. Take A with indices 0 to 29 and vertices
// 1 to 10, and B with indices 30 to 59 and vertices 11 to 20, both visible: the counts are 60 and
// 21. Hiding B cuts them to 30 and 11, and hiding A as well gives 0 and 1, which is empty.
void ModelPrs_OCCOpenGlPrimitiveArray::UpdateDrawCounts (const ModelPrs_OCCOpenGlRendererArrayToken& theToken,
                                                         DrawCountsMode theMode)
{
    UsedRanges::iterator aPos = myUsed.find (const_cast<ModelPrs_OCCOpenGlRendererArrayToken*> (&theToken));
    if (aPos == myUsed.end() || myAttribs.IsNull()) {
        return;
    }
    int aNbIndices  = myIndices.IsNull() ? 0 : myIndices->NbElements;
    int aNbVertices = myAttribs->NbElements;
    const int anIndexEnd  = theToken.FirstIndex() + theToken.NbIndices();
    const int aVertexEnd  = theToken.FirstVertex() + theToken.NbVertices();
    bool toWalk = false;
    UsedRanges::iterator aWalk = aPos;
    switch (theMode) {
        case DrawCounts_Placed:
            // A range placed while hidden adds nothing; DrawCounts_MatrixChanged extends the draw
            // once its matrix is set.
            if (!isHidden (theToken)) {
                aNbIndices  = std::max (aNbIndices, anIndexEnd);
                aNbVertices = std::max (aNbVertices, aVertexEnd);
            }
            break;
        case DrawCounts_Removed:
            // Only the range that ends the draw can shorten it. The walk starts from its
            // predecessor, because the loop steps back before it looks.
            if (aNbIndices == anIndexEnd && aNbVertices == aVertexEnd) {
                aNbIndices  = theToken.FirstIndex();
                aNbVertices = theToken.FirstVertex();
                toWalk = true;
            }
            break;
        case DrawCounts_MatrixChanged:
            // The range lies at or past the drawn end, so a change of visibility can move that end
            // either way. Stepping forward once makes the loop look at this very range first.
            if (aNbIndices <= anIndexEnd && aNbVertices <= aVertexEnd) {
                ++aWalk;
                toWalk = true;
            }
            break;
    }
    // The draw ends with the last visible range: hidden ranges at the end are
    // cut off, hidden ranges before a visible one collapse through their zero matrix.
    while (toWalk && aWalk != myUsed.begin()) {
        --aWalk;
        const ModelPrs_OCCOpenGlRendererArrayToken& aRange = **aWalk;
        if (isHidden (aRange)) {
            aNbIndices  = aRange.FirstIndex();
            aNbVertices = aRange.FirstVertex();
            continue;
        }
        // The first visible range met going back decides the end, so earlier ranges need no visit.
        aNbIndices  = std::max (aNbIndices, aRange.FirstIndex() + aRange.NbIndices());
        aNbVertices = std::max (aNbVertices, aRange.FirstVertex() + aRange.NbVertices());
        break;
    }
    myIsEmpty = aNbIndices == 0 && aNbVertices == 1;
    if (!myIndices.IsNull()) {
        myIndices->NbElements = aNbIndices;
    }
    myAttribs->NbElements = aNbVertices;
}

// Takes back the range of a token: hides its primitives, shortens the draw if it was last and
// makes the space available again. The memory itself is not shrunk.
void ModelPrs_OCCOpenGlPrimitiveArray::ReturnRange (ModelPrs_OCCOpenGlRendererArrayToken& theToken)
{
    // Release walks myUsed while it detaches the tokens, and an erase from here would break that
    // walk.
    if (myIsTearingDown) {
        return;
    }
    Handle(Graphic3d_MutableIndexBuffer) anIndices = Handle(Graphic3d_MutableIndexBuffer)::DownCast (myIndices);
    if (!anIndices.IsNull() && theToken.NbIndices() > 0) {
        // Zero indices all name the reserved vertex 0: the primitives collapse.
        std::memset (anIndices->ChangeData() + static_cast<size_t> (anIndices->Stride) * theToken.FirstIndex(), 0,
                     static_cast<size_t> (anIndices->Stride) * theToken.NbIndices());
        anIndices->Invalidate (theToken.FirstIndex(), theToken.FirstIndex() + theToken.NbIndices() - 1);
    }
    // Must run before the erase, since it needs the token's place in myUsed to find the ranges
    // before it.
    UpdateDrawCounts (theToken, DrawCounts_Removed);
    myUsed.erase (&theToken);
    refreshOnlyMatrix();

    const ModelPrs_OCCOpenGlArrayRange aRange = RangeOf (theToken);
    FreeRanges::iterator aPos = myFree.find (aRange);
    if (aPos == myFree.end()) {
        aPos = myFree.insert (aRange).first;
    }
    FreeRanges::iterator aNext = std::next (aPos);
    // Only the index ends are compared, relying on PlaceArray cutting indices and vertices
    // together. Returning {30, 30, 11, 10} before a free {60, 241, 21, 80} gives {30, 271, 11,
    // 90}.
    if (aNext != myFree.end() && aPos->FirstIndex + aPos->NbIndices == aNext->FirstIndex) {
        const ModelPrs_OCCOpenGlArrayRange aJoined = { aPos->FirstIndex, aPos->NbIndices + aNext->NbIndices,
                                                       aPos->FirstVertex, aPos->NbVertices + aNext->NbVertices };
        myFree.erase (aNext);
        // Elements of a set cannot be changed in place, so both parts are erased and the joined
        // range is inserted at the same spot.
        aPos = myFree.insert (myFree.erase (aPos), aJoined);
    }
    // Joining backwards as well keeps free neighbours from staying split: {0, 30, 1, 10} and the
    // range above become {0, 301, 1, 100}, the full capacity again.
    if (aPos != myFree.begin()) {
        FreeRanges::iterator aPrev = std::prev (aPos);
        if (aPrev->FirstIndex + aPrev->NbIndices == aPos->FirstIndex) {
            const ModelPrs_OCCOpenGlArrayRange aJoined = { aPrev->FirstIndex, aPrev->NbIndices + aPos->NbIndices,
                                                           aPrev->FirstVertex, aPrev->NbVertices + aPos->NbVertices };
            myFree.erase (aPos);
            aPrev = myFree.erase (aPrev);
            myFree.insert (aPrev, aJoined);
        }
    }
    // Comes last, so the group receives an array whose free set is already up to date. Arrays of
    // highlight groups stay where they are.
    if (myUsed.empty() && myGroup != nullptr && !myGroup->IsHighlight()) {
        myGroup->MoveToEmptied (this);
    }
}

// Caches the matrix when exactly one range is in use, which saves Render the lookup. It has to be
// called after each change to myUsed, or the raw pointer could outlive its token.
void ModelPrs_OCCOpenGlPrimitiveArray::refreshOnlyMatrix() noexcept
{
    myOnlyMatrix = myUsed.size() == 1 ? (*myUsed.begin())->Matrix().get() : nullptr;
}

// Draws an array with a single placement through the ordinary OCCT path, with the matrix applied
// as a model transform instead of being looked up per vertex. Returns true when the array is dealt
// with, even if nothing was drawn, and false when Render must go on with the batched path.
bool ModelPrs_OCCOpenGlPrimitiveArray::renderOneMatrix (const Handle(OpenGl_Workspace)& theWorkspace) const
{
    const ModelPrs_OCCOpenGlRendererMatrixToken* aMatrix = myOnlyMatrix;
    // Points draw every vertex up to the drawn count, the reserved one too:
    // only the batched program keeps those of no range off the screen.
    if (aMatrix == nullptr || aMatrix->Buffer() != myMatrices || myType == Graphic3d_TOPA_POINTS) {
        return false;
    }
    // The only range is hidden, so there is nothing to draw and the batched path is not needed
    // either.
    if (aMatrix->IsZero()) {
        return true;
    }
    // The array's aspects draw with OCCT's standard program (a program of
    // the batched mode left by an earlier draw of more ranges goes).
    const OpenGl_Aspects* anAspects = theWorkspace->Aspects();
    if (anAspects != nullptr && !anAspects->Aspect().IsNull() && !anAspects->Aspect()->ShaderProgram().IsNull()
        && myGroup != nullptr && myGroup->OwnsAspects (anAspects)) {
        anAspects->Aspect()->SetShaderProgram (Handle(Graphic3d_ShaderProgram)());
        // The OpenGL side of the aspects has to be told about the change, or it would go on using
        // the program just removed.
        const_cast<OpenGl_Aspects*> (anAspects)->SynchronizeAspects();
    }
    // The old buffer objects have the old size. Clearing them and the init flag makes the base
    // Render build new ones from the grown host copies.
    if (myIsResized) {
        clearMemoryGL (theWorkspace->GetGlContext());
        myIsVboInit = Standard_False;
        myIsResized = false;
    }
    if (!myVboIndices.IsNull()) {
        myVboIndices->SetElemsNb (myIndices->NbElements);
    }
    if (!myVboAttribs.IsNull()) {
        myVboAttribs->SetElemsNb (myAttribs->NbElements);
    }
    const Handle(OpenGl_Context)& aCtx = theWorkspace->GetGlContext();
    OpenGl_Mat4 aModelWorld;
    std::memcpy (aModelWorld.ChangeData(), myMatrices->Matrix (aMatrix->Slot()), ModelPrs_OCCOpenGlMatrixBuffer::THE_MATRIX_BYTES);
    aCtx->ModelWorldState.Push();
    // The placement is multiplied on the right, so it acts on the vertices first and the
    // structure's own transformation follows.
    aCtx->ModelWorldState.SetCurrent (aCtx->ModelWorldState.Current() * aModelWorld);
    aCtx->ApplyModelViewMatrix();
    // Restores the matrix state on leaving the scope, also when Render throws; otherwise later
    // arrays would inherit this placement.
    struct Restore
    {
        const Handle(OpenGl_Context)& Ctx;
        ~Restore()
        {
            Ctx->ModelWorldState.Pop();
            Ctx->ApplyModelViewMatrix();
        }
    } aRestore { aCtx };
    OpenGl_PrimitiveArray::Render (theWorkspace);
    return true;
}

void ModelPrs_OCCOpenGlPrimitiveArray::renderPoints (const Handle(OpenGl_Workspace)& theWorkspace) const
{
    // OCCT draws markers (their size, colour and sprite) only for arrays
    // without indices; the indices of the ranges stay for the bookkeeping
    // and are hidden from the draw.
    const Handle(OpenGl_Context)& aCtx = theWorkspace->GetGlContext();
    // The buffer objects are built while the indices are still in place. Left to the base Render
    // below, they would be built without the index buffer and then count as complete.
    if (!myIsVboInit) {
        buildVBO (aCtx, Standard_False);
        myIsVboInit = Standard_True;
    }
    Handle(Graphic3d_IndexBuffer) anIndices;
    Handle(OpenGl_IndexBuffer) anIndexVbo;
    std::swap (anIndices, myIndices);
    std::swap (anIndexVbo, myVboIndices);
    // Refers to the members and the locals by reference and swaps them back on leaving the scope,
    // so the indices return even if the draw throws.
    struct Restore
    {
        Handle(Graphic3d_IndexBuffer)& Indices;
        Handle(OpenGl_IndexBuffer)& IndexVbo;
        Handle(Graphic3d_IndexBuffer)& Kept;
        Handle(OpenGl_IndexBuffer)& KeptVbo;
        ~Restore()
        {
            std::swap (Kept, Indices);
            std::swap (KeptVbo, IndexVbo);
        }
    } aRestore { myIndices, myVboIndices, anIndices, anIndexVbo };
    OpenGl_PrimitiveArray::Render (theWorkspace);
}

// Draws all visible ranges together. The order matters: the program comes first, then buffers of
// an old size are dropped, ids and matrices are uploaded, and only then are the vertex array, the
// id attribute and the matrix texture bound. Throws Base_Exception if the vertex array object
// cannot be created.
void ModelPrs_OCCOpenGlPrimitiveArray::Render (const Handle(OpenGl_Workspace)& theWorkspace) const
{
    if (myIsEmpty || renderOneMatrix (theWorkspace)) {
        return;
    }
    const Handle(OpenGl_Context)& aCtx = theWorkspace->GetGlContext();
    if (myVertexArrays->Name (aCtx.get()) == 0u) {
        if (aCtx->core30 == nullptr || !aCtx->IsValid() || !myVertexArrays->Create (*aCtx)) {
            throw Base_Exception ("OpenGL 3.0 not available");
        }
    }
    const bool hasNormals = myAttribs->FindAttribute (Graphic3d_TOA_NORM) >= 0;
    const bool hasColors  = myAttribs->FindAttribute (Graphic3d_TOA_COLOR) >= 0;
    const ModelPrs_OCCOpenGlRendererGroup* aGroup = myGroup;
    const ModelPrs_OCCOpenGlRendererCStructure* aRenderer =
        aGroup != nullptr ? dynamic_cast<const ModelPrs_OCCOpenGlRendererCStructure*> (aGroup->GlStruct()) : nullptr;
    // The program stays in effect until this object goes out of scope at the end of the method, so
    // it must outlive the draw calls below.
    const ModelPrs_OCCOpenGlBatchedProgram::Scope aProgram (
        theWorkspace, myType, hasNormals, hasColors,
        [aGroup] (const OpenGl_Aspects* theAspects) { return aGroup != nullptr && aGroup->OwnsAspects (theAspects); },
        aRenderer != nullptr ? &aRenderer->Programs() : nullptr);
    if (!aProgram.IsReady()) {
        return;
    }
    if (myIsResized) {
        clearMemoryGL (aCtx);
        myIsVboInit = Standard_False;
        myIsResized = false;
    }
    myIds->UpdateGpuCopy (aCtx);
    // The matrix buffer can be shared by several arrays. The first one drawn uploads the changes,
    // and the others find no changed range and return at once.
    myMatrices->UpdateGpuCopy (aCtx);
    myVertexArrays->Bind (*aCtx);

    const Handle(OpenGl_VertexBuffer)& anIds = myIds->GpuCopy();
    anIds->Bind (aCtx);
    aCtx->core30->glEnableVertexAttribArray (THE_MATRIX_ID_LOCATION);
    // The integer form of the call hands the ids to the shader as whole numbers, without
    // conversion to float. A stride of 0 means that they are tightly packed.
    aCtx->core30->glVertexAttribIPointer (THE_MATRIX_ID_LOCATION, 1,
                                          myIds->Is16Bit() ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT, 0, nullptr);
    const Handle(OpenGl_TextureBuffer)& aMatrices = myMatrices->GpuCopy();
    const Graphic3d_TextureUnit aMatrixUnit = static_cast<Graphic3d_TextureUnit> (THE_MATRIX_TEXTURE_UNIT);
    // Within one draw of the renderer structure the texture stays bound from
    // one array to the next: rebinding costs the driver a sampler update per array.
    ModelPrs_OCCOpenGlBatchedProgram::Memo* aMemo = aRenderer != nullptr ? &aRenderer->Programs() : nullptr;
    if (aMemo != nullptr) {
        aMemo->BindMatrices (aCtx, aMatrices, aMatrixUnit);
    } else {
        aMatrices->BindTexture (aCtx, aMatrixUnit);
    }

    // OCCT refreshes the drawn counts of its buffer objects only when data
    // was invalidated; hiding a range changes the counts alone.
    if (!myVboIndices.IsNull()) {
        myVboIndices->SetElemsNb (myIndices->NbElements);
    }
    if (!myVboAttribs.IsNull()) {
        myVboAttribs->SetElemsNb (myAttribs->NbElements);
    }
    if (myType == Graphic3d_TOPA_POINTS) {
        renderPoints (theWorkspace);
    } else {
        OpenGl_PrimitiveArray::Render (theWorkspace);
    }

    // With a memo the texture stays bound for the next array; without one, nobody else would
    // unbind it.
    if (aMemo == nullptr) {
        aMatrices->UnbindTexture (aCtx, aMatrixUnit);
    }
    aCtx->core30->glDisableVertexAttribArray (THE_MATRIX_ID_LOCATION);
    anIds->Unbind (aCtx);
    myVertexArrays->Unbind (*aCtx);
}

// Detaches all tokens and frees the OpenGL objects, but keeps the host buffers. Afterwards the
// tokens no longer refer to this array, so their later destruction cannot reach into it.
void ModelPrs_OCCOpenGlPrimitiveArray::Release (OpenGl_Context* theCtx)
{
    myIsTearingDown = true;
    myFree.clear();
    // The whole capacity becomes one free range again, but only while there are buffers to place
    // something in.
    if (!myIndices.IsNull() && !myAttribs.IsNull()) {
        myFree.insert ({ 0, myIndexCapacity + 1, 1, myVertexCapacity });
    }
    for (ModelPrs_OCCOpenGlRendererArrayToken* aToken : myUsed) {
        aToken->ForgetArray();
    }
    myUsed.clear();
    // The tokens are detached, so nothing here guarantees that the cached matrix stays alive.
    myOnlyMatrix = nullptr;
    if (!myIds.IsNull()) {
        myIds->Release (theCtx);
    }
    if (!myVertexArrays.IsNull()) {
        myVertexArrays->Release (theCtx);
    }
    myIsTearingDown = false;
    OpenGl_PrimitiveArray::Release (theCtx);
}

// The matrices are left out because their buffer can serve several arrays; the matrices manager
// adds up their size.
Standard_Size ModelPrs_OCCOpenGlPrimitiveArray::EstimatedDataSize() const
{
    // The host copies stay beside the buffer objects (the ranges are refilled):
    // what the array holds is what its host copies hold, drawn or not.
    Standard_Size aSize = 0;
    if (!myIndices.IsNull()) {
        aSize += myIndices->Size();
    }
    if (!myAttribs.IsNull()) {
        aSize += myAttribs->Size();
    }
    if (!myVertexArrays.IsNull()) {
        aSize += myVertexArrays->EstimatedDataSize();
    }
    if (!myIds.IsNull()) {
        aSize += myIds->EstimatedDataSize();
    }
    return aSize;
}

}
}
